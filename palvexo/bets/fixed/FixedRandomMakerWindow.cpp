/*
 * Builds and runs the bet maker window shared by five lottery games, with one FixedRandomGame row
 * supplying what differs between them. Presets and tick boxes define the pool, and the pad defines
 * the fixed numbers, which m_maker holds. generate() joins both, checks them and streams each
 * drawn line into the bet list owned by MemoJogos. Saving, sending and printing then read from
 * that same list. buildControls() must finish before any handler runs, because the handlers use
 * the control pointers without testing most of them. OpenFixedRandomMaker() at the end picks the
 * window class for a game.
 */
#include "FixedRandomMakerWindow.h"
#include "Controls.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "BetSender.h"
#include "CurrencyEdit.h"
#include "DialogService.h"
#include "GuardedApplication.h"
#include "LongLoop.h"
#include "NumberPad.h"
#include "OutsideAddresses.h"
#include "PrintSetupHost.h"
#include "ToolWindows.h"
#include "Utf8.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QVBoxLayout>

#include <exception>
#include <stdexcept>

namespace {

using Preset = FixedRandomBetMaker::Preset;
using Outcome = FixedRandomBetMaker::Outcome;

// The whole text of a spin edit as an integer; a text that is none is an error with
// the class library's wording, which the generation shows as it is.
int integerOf(const Controls::SpinEdit *edit)
{
    const QString text = edit->text();
    bool ok = false;
    // Spaces around the number are accepted, so " 12 " gives 12. An empty text, "1,5" or a value
    // too large for an int clears ok, and the message then quotes the text untrimmed, as the user
    // typed it.
    const int v = text.trimmed().toInt(&ok, 10);
    if (!ok)
        throw std::runtime_error(QStringLiteral("'%1' não é um valor inteiro válido").arg(text).toStdString());
    return v;
}

// Serves twice: as the upper limit of the quantity spin edit and as the clamp in generate(), which
// reads the edit's text and not its limited value.
constexpr int MaxBets = 9999;

} // namespace

// Only a pointer to the row is kept, so the row must outlive the window. buildControls() runs last
// because it reads m_game.
FixedRandomMakerWindow::FixedRandomMakerWindow(const FixedRandomGame &game, QWidget *owner)
    : QWidget(owner)
    , m_game(&game)
    , m_maker(game)
{
    setObjectName(QLatin1String(game.windowClass));
    setWindowTitle(utf8(game.caption));
    buildControls();
}

FixedRandomMakerWindow::~FixedRandomMakerWindow() = default;

// Stays in the status bar until the first bet arrives or the run ends early. The ESC it promises
// is honoured by the cancel callback in generate().
QString FixedRandomMakerWindow::calculatingText()
{
    return QStringLiteral("Calculando...  Pressione ESC para cancelar.");
}

// Answers the maker's Refused outcome, which comes from check() before any bet is drawn.
QString FixedRandomMakerWindow::refusalText()
{
    return QStringLiteral("Você não selecionou uma faixa de número suficiente para sortear.\r\nSelecione mais números.");
}

// Shown from the pad, at the click that makes the fixed count equal to the bet size, not from the
// generation.
QString FixedRandomMakerWindow::allFixedText()
{
    return QStringLiteral("Você selecionou todos os números possíveis de sorteio como fixos.\r\nDesmarque alguns números.");
}

// Answers the maker's TooManyFixed outcome at generation time.
QString FixedRandomMakerWindow::tooManyFixedText()
{
    return QStringLiteral("Você selecionou mais números fixos do que os números possíveis de cada jogo.\r\n"
                          "Desmarque alguns números.");
}

// The view's model is the only copy of the bets this window keeps. MemoJogos must exist, so this
// can't be called before buildControls() has created it.
BetListModel &FixedRandomMakerWindow::bets() const
{
    return *MemoJogos->betList();
}

Controls::CheckBox *FixedRandomMakerWindow::poolBox(int number) const
{
    // Number n sits at index n - 1. Outside 1..100 the result is null, whereas a number above the
    // game's last one still gives its hidden box.
    return number >= 1 && number <= 100 ? m_boxes.at(number - 1) : nullptr;
}

Controls::SpeedButton *FixedRandomMakerWindow::command(const char *name) const
{
    // An unknown name gives null just like a null one, since the hash returns its default value.
    // The video button is found here too, although addCommand() did not make it.
    return name ? m_commands.value(QLatin1String(name)) : nullptr;
}

// ------------------------------------------------------------------ building

Controls::SpeedButton *FixedRandomMakerWindow::addCommand(const MakerControl &c,
                                                          void (FixedRandomMakerWindow::*handler)())
{
    // A control without a name does not exist in this game. The null result lets the caller leave
    // it out of the layout.
    if (!c)
        return nullptr;
    auto *b = new Controls::SpeedButton(utf8(c.caption), this);
    b->setObjectName(QLatin1String(c.name));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumWidth(90);
    // The handler is a member pointer, so one function serves the same role in every game whatever
    // name the row gives its button.
    b->onClick = [this, handler] { (this->*handler)(); };
    m_commands.insert(b->objectName(), b);
    return b;
}

void FixedRandomMakerWindow::buildControls()
{
    const FixedRandomGame &g = *m_game;
    auto *outer = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    outer->addLayout(columns);

    // Pool tick boxes and presets.
    auto *left = new QVBoxLayout;
    columns->addLayout(left);
    auto *poolGroup = new QGroupBox(QStringLiteral("Números para sortear"), this);
    poolGroup->setObjectName(QStringLiteral("GroupBoxPool"));
    auto *poolGrid = new QGridLayout(poolGroup);
    poolGrid->setSpacing(1);
    // All 100 boxes are made for every game, and those above lastNumber are only hidden. The loops
    // over 1..100 in applyPreset() and generate() can therefore index m_boxes without asking the
    // game. With 10 columns, number 37 lands in row 36 / 10 = 3, column 36 % 10 = 6.
    for (int n = 1; n <= 100; ++n) {
        auto *box = new Controls::CheckBox(NumberPad::caption(n), poolGroup);
        box->setObjectName(QStringLiteral("CB%1").arg(n, 3, 10, QLatin1Char('0')));
        if (g.hasNumber(n))
            poolGrid->addWidget(box, (n - 1) / g.padColumns, (n - 1) % g.padColumns);
        else
            box->hide();
        m_boxes.append(box);
    }
    left->addWidget(poolGroup);

    auto *presets = new QGroupBox(this);
    presets->setObjectName(QStringLiteral("GroupBoxPresets"));
    auto *presetLayout = new QGridLayout(presets);
    auto radio = [presets](const char *name, const QString &caption) {
        auto *r = new Controls::RadioButton(caption, presets);
        r->setObjectName(QLatin1String(name));
        return r;
    };
    rb_todos = radio("rb_todos", QStringLiteral("Deixar Todos"));
    rb_pares = radio("rb_pares", QStringLiteral("Números Pares"));
    rb_impares = radio("rb_impares", QStringLiteral("Números Ímpares"));
    rb_maior50 = radio("rb_maior50", utf8(g.upper.caption));
    rb_menor50 = radio("rb_menor50", utf8(g.lower.caption));
    rb_voumarcar = radio("rb_voumarcar", QStringLiteral("Eu vou escolher"));
    const QList<Controls::RadioButton *> presetRadios{rb_todos, rb_pares, rb_impares, rb_maior50, rb_menor50,
                                                      rb_voumarcar};
    // Two per row, the six presets fill rows 0 to 2, which leaves row 3 free for the help radio
    // added below.
    for (int i = 0; i < presetRadios.size(); ++i)
        presetLayout->addWidget(presetRadios[i], i / 2, i % 2);
    if (g.helpSwitch) {
        helpSwitch = radio(g.helpSwitch, QStringLiteral("Ajuda"));
        if (g.helpSwitchHint)
            helpSwitch->setToolTip(utf8(g.helpSwitchHint));
        presetLayout->addWidget(helpSwitch, 3, 0);
    }
    if (g.inertHelpRadio) {
        inertHelpRadio = radio(g.inertHelpRadio, QStringLiteral("Ajuda"));
        presetLayout->addWidget(inertHelpRadio, 3, 0);
    }
    // Shown selected before any handler is attached: opening the window applies nothing.
    if (g.allPresetShownAtOpen)
        rb_todos->setChecked(true);
    rb_todos->onClick = [this] { rb_todosClick(); };
    rb_pares->onClick = [this] { rb_paresClick(); };
    rb_impares->onClick = [this] { rb_imparesClick(); };
    rb_maior50->onClick = [this] { rb_maior50Click(); };
    rb_menor50->onClick = [this] { rb_menor50Click(); };
    rb_voumarcar->onClick = [this] { rb_voumarcarClick(); };
    left->addWidget(presets);
    left->addStretch();

    // Fixed numbers.
    auto *middle = new QVBoxLayout;
    columns->addLayout(middle);
    auto *fixedLabel = new QLabel(QStringLiteral("Selecionar  Números Fixos"), this);
    middle->addWidget(fixedLabel);
    EditSelFixos = new QLineEdit(this);
    EditSelFixos->setObjectName(QStringLiteral("EditSelFixos"));
    EditSelFixos->setReadOnly(true);
    middle->addWidget(EditSelFixos);
    middle->addWidget(addCommand(g.poolToPad, &FixedRandomMakerWindow::enviarClick), 0, Qt::AlignLeft);
    NumberPad::Options padOptions;
    padOptions.last = g.lastNumber;
    padOptions.columns = g.padColumns;
    m_pad = new NumberPad(padOptions, this);
    m_pad->setObjectName(QStringLiteral("PadFixos"));
    m_pad->onClick = [this](QObject *sender) { SpeedButton1Click(sender); };
    middle->addWidget(m_pad);
    middle->addStretch();

    // Sizes, commands and the list.
    auto *right = new QGridLayout;
    columns->addLayout(right);
    // A label uses the current row and the field beside it advances the counter, so both share one
    // line. An optional control that is left out takes up no row.
    int row = 0;
    right->addWidget(new QLabel(QStringLiteral("Números Possíveis:"), this), row, 0);
    SpinEditNumPossiveis = new Controls::SpinEdit(this);
    SpinEditNumPossiveis->setObjectName(QStringLiteral("SpinEditNumPossiveis"));
    SpinEditNumPossiveis->setMinValue(g.sizeMin);
    SpinEditNumPossiveis->setMaxValue(g.sizeMax);
    SpinEditNumPossiveis->setValue(g.sizeDefault);
    SpinEditNumPossiveis->setMaxLength(1);
    right->addWidget(SpinEditNumPossiveis, row++, 1);
    right->addWidget(new QLabel(QStringLiteral("Quantidade de Jogos:"), this), row, 0);
    SpinEditQuantJogos = new Controls::SpinEdit(this);
    SpinEditQuantJogos->setObjectName(QStringLiteral("SpinEditQuantJogos"));
    SpinEditQuantJogos->setMinValue(1);
    SpinEditQuantJogos->setMaxValue(MaxBets);
    SpinEditQuantJogos->setValue(1);
    SpinEditQuantJogos->setMaxLength(4);
    right->addWidget(SpinEditQuantJogos, row++, 1);

    auto *commands = new QGridLayout;
    int c = 0;
    // The braced list is evaluated from left to right, which fixes the order of creation as well
    // as of display. Counting only the buttons that exist closes the gaps: with all seven, the
    // close button is at index 6, row 3, column 0; without a print button it moves to index 5, row
    // 2, column 1.
    for (auto *b : {addCommand(g.generate, &FixedRandomMakerWindow::BtnJogarClick),
                    addCommand(g.clearList, &FixedRandomMakerWindow::BtnLimparJogosClick),
                    addCommand(g.reset, &FixedRandomMakerWindow::BtnLimparClick),
                    addCommand(g.saveButton, &FixedRandomMakerWindow::btnsalvarClick),
                    addCommand(g.send, &FixedRandomMakerWindow::ConferenciaClick),
                    addCommand(g.print, &FixedRandomMakerWindow::btn_imprimirClick),
                    addCommand(g.close, &FixedRandomMakerWindow::BtnSairClick)}) {
        if (!b)
            continue;
        commands->addWidget(b, c / 2, c % 2);
        ++c;
    }
    right->addLayout(commands, row++, 0, 1, 2);

    MemoJogos = new BetListView(this);
    MemoJogos->setObjectName(QStringLiteral("MemoJogos"));
    MemoJogos->setMinimumSize(260, 220);
    right->addWidget(MemoJogos, row++, 0, 1, 2);

    right->addWidget(new QLabel(QStringLiteral("Qtde Apostas"), this), row, 0);
    Edit51 = new QLineEdit(this);
    Edit51->setObjectName(QStringLiteral("Edit51"));
    Edit51->setReadOnly(true);
    right->addWidget(Edit51, row++, 1);
    right->addWidget(new QLabel(QStringLiteral("Valor Total"), this), row, 0);
    CEdit1 = new CurrencyEdit(this);
    CEdit1->setObjectName(QStringLiteral("CEdit1"));
    CEdit1->setMinimumWidth(140);
    Edit51->setMinimumWidth(140);
    right->addWidget(CEdit1, row++, 1);

    // Without this option autorelevo stays null, which is why autorelevoClick() and eventFilter()
    // allow for that.
    if (g.autoRelief) {
        autorelevo = new Controls::CheckBox(QStringLiteral("Auto Relevo"), this);
        autorelevo->setObjectName(QStringLiteral("autorelevo"));
        autorelevo->onClick = [this] { autorelevoClick(); };
        right->addWidget(autorelevo, row++, 0, 1, 2);
    }
    if (g.videoButton) {
        auto *video = new Controls::SpeedButton(QStringLiteral("Vídeo"), this);
        video->setObjectName(QLatin1String(g.videoButton));
        video->onClick = [this] { spb_videosClick(); };
        m_commands.insert(video->objectName(), video);
        right->addWidget(new QLabel(QStringLiteral("Assista o vídeo sobre o funcionamento deste móidulo"), this), row,
                         0);
        right->addWidget(video, row++, 1);
    }

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    outer->addWidget(StatusBar);

    // Has to come after all controls are built, because they are looked up by object name. A name
    // with no matching control is skipped silently.
    for (const MakerHoverText &h : g.hoverTexts) {
        if (QWidget *w = findChild<QWidget *>(QLatin1String(h.control))) {
            m_hoverTexts.insert(w, utf8(h.text));
            // Without tracking, a widget gets mouse moves only while a button is held, and
            // eventFilter() refreshes the tool tip on those moves.
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
    }
}

// ------------------------------------------------------------------ presets and pad

void FixedRandomMakerWindow::applyPreset(Preset preset)
{
    // The tick boxes are overwritten for all numbers, so ticks set by hand do not survive a
    // preset.
    for (int n = 1; n <= 100; ++n)
        m_boxes[n - 1]->setChecked(m_maker.presetTicks(preset, n));
    if (FixedRandomBetMaker::presetShowsWholePad(preset)) {
        MostrarTodosSpeedButtons();
    } else {
        // The pad then offers only the numbers that the preset puts in the pool.
        for (int n : m_pad->numbers())
            m_pad->setNumberShown(n, m_maker.presetTicks(preset, n));
    }
    // Hiding a pad button does not release its number in m_maker. A preset that does not keep the
    // fixed numbers therefore clears them explicitly here.
    if (!FixedRandomBetMaker::presetKeepsFixed(preset))
        ResetarSpeedButtons();
}

void FixedRandomMakerWindow::rb_todosClick()
{
    applyPreset(Preset::All);
}

void FixedRandomMakerWindow::rb_paresClick()
{
    applyPreset(Preset::Even);
}

void FixedRandomMakerWindow::rb_imparesClick()
{
    applyPreset(Preset::Odd);
}

void FixedRandomMakerWindow::rb_maior50Click()
{
    applyPreset(Preset::Upper);
}

void FixedRandomMakerWindow::rb_menor50Click()
{
    applyPreset(Preset::Lower);
}

void FixedRandomMakerWindow::rb_voumarcarClick()
{
    applyPreset(Preset::Choose);
}

void FixedRandomMakerWindow::MostrarTodosSpeedButtons()
{
    m_pad->showAll();
}

// The fixed numbers live in three places: the maker, the text field and the pressed pad buttons.
// They are cleared together so that what is shown matches what generate() will use.
void FixedRandomMakerWindow::ResetarSpeedButtons()
{
    m_maker.clearFixed();
    EditSelFixos->clear();
    m_pad->releaseAll();
}

void FixedRandomMakerWindow::enviarClick()
{
    // Changes only which pad buttons are visible. A number already fixed stays fixed in m_maker
    // even when its button disappears.
    for (int n : m_pad->numbers())
        m_pad->setNumberShown(n, m_boxes[n - 1]->isChecked());
}

void FixedRandomMakerWindow::SpeedButton1Click(QObject *sender)
{
    const int value = NumberPad::captionValue(sender);
    const auto *button = qobject_cast<const QAbstractButton *>(sender);
    // A negative value means that the sender's caption is not a number, so there is nothing to
    // fix.
    if (value < 0 || !button)
        return;
    // The button captioned "00" gives 0 and stands for number 100, as in the pool. The button's
    // state after the click decides whether the number is fixed or released.
    m_maker.setFixed(value == 0 ? 100 : value, button->isChecked());
    EditSelFixos->setText(m_maker.fixedText());
    // Tests for equality, not for excess. With size 15 the message comes at the 15th fixed number
    // and not at the 16th, but again when one of 16 is released. Numbers above the size are left
    // to check() in generate().
    if (m_maker.fixedCount() == SpinEditNumPossiveis->value())
        Dialogs::showMessage(allFixedText());
}

// ------------------------------------------------------------------ generation

void FixedRandomMakerWindow::setStatus(const QString &text)
{
    if (text.isEmpty())
        StatusBar->clearMessage();
    else
        StatusBar->showMessage(text);
}

void FixedRandomMakerWindow::BtnJogarClick()
{
    generate();
}

void FixedRandomMakerWindow::generate()
{
    // The list, the pad and the window stay usable while the bets are drawn; a second
    // run of this window and its closing wait for this one.
    LongLoop loop(this);
    // Not running means that another run of this window is still active. Leaving here keeps that
    // run's list and status untouched.
    if (!loop.isRunning())
        return;

    // Happens before the input is checked, so a refused run also leaves the list empty in the
    // games that do not append.
    if (!m_game->appendsOnPlay)
        bets().clear();
    setStatus(calculatingText());

    try {
        // Reads the text and not the spin value, so that an invalid entry raises an error the user
        // sees.
        const int size = integerOf(SpinEditNumPossiveis);
        const int asked = integerOf(SpinEditQuantJogos);

        FixedRandomBetMaker::Pool ticked;
        for (int n = 1; n <= 100; ++n) {
            // A number is fixed or in the pool, never both.
            if (m_maker.isFixed(n))
                m_boxes[n - 1]->setChecked(false);
            // Taken after the untick above, so a fixed number enters the pool as false. The ticks
            // are copied once, before drawing starts, and later clicks on the boxes do not alter
            // this run's pool.
            ticked[n] = m_boxes[n - 1]->isChecked();
        }
        const FixedRandomBetMaker::Pool pool = m_maker.poolFrom(ticked);

        // Handled ahead of check(), with a message of its own for a size of zero or less.
        if (size < 1) {
            setStatus(QString());
            Dialogs::showMessage(QStringLiteral("Escolha quantos números terá cada jogo."));
            return;
        }
        // Both refusals clear the "Calculando..." status before their message opens, as the dialog
        // would otherwise stand over a window that still claims to be working.
        switch (m_maker.check(pool, size)) {
        case Outcome::TooManyFixed:
            setStatus(QString());
            Dialogs::showMessage(tooManyFixedText());
            return;
        case Outcome::Refused:
            setStatus(QString());
            Dialogs::showMessage(refusalText());
            return;
        default:
            break;
        }

        // The typed text can lie outside the spin limits: 12000 would become 9999 and -3 would
        // become 0.
        const int quantity = qBound(0, asked, MaxBets);
        const Outcome outcome = m_maker.generate(
            pool, size, quantity,
            [this](QByteArrayView line) {
                // Each bet goes into the list as soon as it is drawn, so a cancelled run keeps the
                // bets made so far.
                bets().add(line);
                setStatus(QString());
            },
            [&loop] {
                // Events must be processed first, since it is here that the ESC key or a request
                // to close the window reaches the loop. Asking before pumping would notice them
                // one step late.
                loop.pump();
                return loop.escapePressed() || loop.closeRequested();
            });
        if (outcome == Outcome::Cancelled) {
            setStatus(QString());
            return;
        }
    } catch (const std::exception &e) {
        // Errors from integerOf() end here as well as those of the maker. The code then goes on to
        // the totals: with an invalid quantity but a valid size the list is still counted, while
        // an invalid size makes updateCountAndTotal() return at once.
        setStatus(QString());
        Dialogs::showMessage(QString::fromStdString(e.what()));
    }
    updateCountAndTotal(SpinEditNumPossiveis->text());
}

void FixedRandomMakerWindow::updateCountAndTotal(const QString &sizeText)
{
    bool ok = false;
    const int size = sizeText.trimmed().toInt(&ok);
    double price = 0;
    // A size that is no number or has no price leaves both fields as they were.
    if (!ok || !m_maker.price(size, &price))
        return;
    // Counts the whole list, including bets kept from earlier runs in the games that append. Three
    // bets at 2,50 show 3 and 7,50.
    const int count = bets().count();
    Edit51->setText(QString::number(count));
    CEdit1->setValue(price * count);
}

void FixedRandomMakerWindow::BtnLimparJogosClick()
{
    bets().clear();
}

void FixedRandomMakerWindow::BtnLimparClick()
{
    // Applies the "Eu vou escolher" preset directly, because selecting a radio that is already
    // selected changes nothing.
    rb_voumarcarClick();
    rb_voumarcar->setChecked(true);
    SpinEditNumPossiveis->setValue(m_game->sizeAfterReset);
    SpinEditQuantJogos->setValue(1);
    // Called whatever the preset did, since a preset may be one that keeps the fixed numbers.
    ResetarSpeedButtons();
    bets().clear();
}

// ------------------------------------------------------------------ save, send, print

void FixedRandomMakerWindow::writeList(const QString &fileName)
{
    // A failed write ends in an error box and is not passed on, so the callers cannot tell whether
    // the file was written.
    try {
        bets().saveToFile(fileName);
    } catch (const std::exception &e) {
        Dialogs::errorBox(QString::fromStdString(e.what()));
    }
}

bool FixedRandomMakerWindow::confirmReplace(const QString &fileName)
{
    // A new file needs no question. For an existing one only Yes allows the write; No and Cancel
    // both count as a refusal.
    if (!QFileInfo::exists(fileName))
        return true;
    return Dialogs::messageDlg(QStringLiteral("O arquivo: ") + fileName + QStringLiteral(" já existe. Deseja sobregravar."),
                               Dialogs::DlgType::Confirmation, Dialogs::Yes | Dialogs::No | Dialogs::Cancel)
        == Dialogs::Yes;
}

namespace {
// A name typed without an extension gets the dialog's default one.
QString withDefaultExtension(const QString &name, const QString &extension)
{
    // "jogos" becomes "jogos.txt", while "jogos.dat" keeps its own extension.
    return QFileInfo(name).suffix().isEmpty() ? name + QLatin1Char('.') + extension : name;
}
} // namespace

void FixedRandomMakerWindow::btnsalvarClick()
{
    const FixedRandomGame &g = *m_game;
    const QString title = g.saveTitle ? utf8(g.saveTitle) : QString();
    const QString filter = QLatin1String(g.saveFilter);
    const QString noGames = QStringLiteral("Não há nenhum jogo para ser salvo.");

    switch (g.save) {
    case MakerSaveStyle::ConfirmEachSave: {
        if (bets().isEmpty()) {
            Dialogs::showMessage(noGames);
            return;
        }
        const QString chosen = Dialogs::saveFileName(title, QDir::currentPath(), filter);
        if (chosen.isEmpty()) {
            Dialogs::showMessage(QStringLiteral("Erro na gravação do arquivo."));
            return;
        }
        const QString name = withDefaultExtension(chosen, QStringLiteral("txt"));
        // Names the target before the write begins, so it does not confirm success; a failure
        // still follows as an error box from writeList().
        Dialogs::showMessage(QStringLiteral("File : ") + name);
        writeList(name);
        return;
    }
    case MakerSaveStyle::AskBeforeReplace:
    case MakerSaveStyle::AskBeforeReplaceAnyList:
    case MakerSaveStyle::TxtAppended: {
        // Three styles share this branch, but only this one refuses an empty list. The other two
        // go on to the dialog and can write an empty file.
        if (g.save == MakerSaveStyle::AskBeforeReplace && bets().isEmpty()) {
            Dialogs::showMessage(noGames);
            return;
        }
        // The window that adds ".txt" itself gets the name back as typed.
        const QString chosen = Dialogs::saveFileName(title, QDir::currentPath(), filter, QString(),
                                                     Dialogs::Overwrite::CallerAsks,
                                                     g.save == MakerSaveStyle::TxtAppended ? Dialogs::Extension::AsTyped
                                                                                           : Dialogs::Extension::FromFilter);
        if (chosen.isEmpty())
            return;
        // TxtAppended adds the ending even when one was typed, so "jogos.txt" becomes
        // "jogos.txt.txt". The question about replacing comes after this step because it must
        // concern the final name, not the one chosen in the dialog.
        const QString name = g.save == MakerSaveStyle::TxtAppended ? chosen + QStringLiteral(".txt")
                                                                   : withDefaultExtension(chosen, QStringLiteral("txt"));
        if (!confirmReplace(name))
            return;
        writeList(name);
        return;
    }
    case MakerSaveStyle::Plain: {
        const QString chosen = Dialogs::saveFileName(title, QDir::currentPath(), filter);
        if (chosen.isEmpty())
            return;
        writeList(withDefaultExtension(chosen, QStringLiteral("txt")));
        return;
    }
    }
}

void FixedRandomMakerWindow::ConferenciaClick()
{
    SendBetLines(bets().wholeText(), m_game->game, m_game->sendStartFirst ? SendMode::StartFirst : SendMode::LookFirst);
}

void FixedRandomMakerWindow::btn_imprimirClick()
{
    const FixedRandomGame &g = *m_game;
    if (!g.printEmptyMessage)
        return;
    // Tested before the print window opens, so an empty list never replaces what that window
    // holds.
    if (bets().isEmpty()) {
        Dialogs::showMessage(utf8(g.printEmptyMessage));
        return;
    }
    PrintSetupHost *setup = PrintSetup::open(PrintSetup::betToolsWindow(g.game), this);
    if (!setup)
        return;
    BetListModel &list = setup->Listapostas();
    // The print window's list is replaced, not extended. It receives the lines as they are now,
    // and bets drawn later need another print command.
    list.clear();
    list.appendLines(bets().lines());
}

// ------------------------------------------------------------------ window

// Every maker's "Sair" closes its own window, Dupla Sena's too: ending the whole program
// from here would lose the unsaved lists of every other window.
void FixedRandomMakerWindow::BtnSairClick()
{
    close();
}

void FixedRandomMakerWindow::autorelevoClick()
{
    // Ticked means that the buttons keep their raised border, hence the negation below. The search
    // covers nested children, so speed buttons inside group boxes or the pad are included.
    const bool raised = autorelevo && autorelevo->isChecked();
    const auto buttons = findChildren<Controls::SpeedButton *>();
    for (Controls::SpeedButton *b : buttons)
        Controls::setAutoRaise(b, !raised);
}

void FixedRandomMakerWindow::spb_videosClick()
{
    if (m_game->videoAddressKey)
        OutsideAddresses::openInBrowser(QLatin1String(m_game->videoAddressKey));
}

// Reached by two routes: the frame's aboutToActivate signal inside an MDI area, and the
// WindowActivate event for a free window. The handler is called directly when the radio is already
// selected, as setting it again would have no effect.
void FixedRandomMakerWindow::FormActivate()
{
    // The pool starts again empty, and "Eu vou escolher" shows selected: a click on any
    // other preset, the one selected before included, applies it.
    if (rb_voumarcar->isChecked())
        rb_voumarcarClick();
    else
        rb_voumarcar->setChecked(true);
}

void FixedRandomMakerWindow::watchFrame()
{
    auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget());
    // Staying with the same frame must not connect a second time, or FormActivate() would run
    // twice per activation.
    if (frame == m_frame)
        return;
    // The old frame may live on after the window has moved out of it, and its activation must no
    // longer reset this pool. If it was destroyed, the QPointer is already null.
    if (m_frame)
        disconnect(m_frame, nullptr, this, nullptr);
    m_frame = frame;
    if (frame)
        connect(frame, &QMdiSubWindow::aboutToActivate, this, guarded(this, &FixedRandomMakerWindow::FormActivate));
}

bool FixedRandomMakerWindow::event(QEvent *e)
{
    return atBoundaryOr(true, [&]() -> bool {
        switch (e->type()) {
        // Placing the window in an MDI frame changes its parent, which makes this the moment to
        // follow the new frame.
        case QEvent::ParentChange:
            watchFrame();
            break;
        case QEvent::WindowActivate:
            // An MDI child hears of its frame's activation instead.
            if (isWindow())
                FormActivate();
            break;
        default:
            break;
        }
        return QWidget::event(e);
    });
}

bool FixedRandomMakerWindow::eventFilter(QObject *watched, QEvent *e)
{
    return atBoundaryOr(true, [&]() -> bool {
        // The tool tip is set on entering and moving, ahead of the moment when Qt shows it.
        // Switching the help on or off therefore takes effect at the next mouse movement, without
        // touching every control.
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
            const auto it = m_hoverTexts.constFind(watched);
            if (it != m_hoverTexts.constEnd()) {
                const bool always = m_game->autoReliefHintAlways && watched == autorelevo;
                const bool on = always || (helpSwitch && helpSwitch->isChecked());
                static_cast<QWidget *>(watched)->setToolTip(on ? it.value() : QString());
            }
        }
        return QWidget::eventFilter(watched, e);
    });
}

void FixedRandomMakerWindow::showEvent(QShowEvent *e)
{
    atBoundary([&] {
        // A game without a side panel button leaves the main window's controls alone, both here
        // and in closeEvent().
        if (m_game->sidePanelButton)
            ShowMainControls({QLatin1String(m_game->sidePanel), QLatin1String(m_game->sidePanelButton)});
        QWidget::showEvent(e);
    });
}

void FixedRandomMakerWindow::closeEvent(QCloseEvent *e)
{
    atBoundary([&] {
        if (m_game->sidePanelButton)
            HideMainControls({QLatin1String(m_game->sidePanelButton)});
        QWidget::closeEvent(e);
    });
}

// ------------------------------------------------------------------ the five windows

TFrm_loterias::TFrm_loterias(QWidget *owner)
    : FixedRandomMakerWindow(fixedRandomGame(GameCode::Lotofacil), owner)
{
}

TFrm_loterias_quina::TFrm_loterias_quina(QWidget *owner)
    : FixedRandomMakerWindow(fixedRandomGame(GameCode::Quina), owner)
{
}

TFrm_loterias_megasena::TFrm_loterias_megasena(QWidget *owner)
    : FixedRandomMakerWindow(fixedRandomGame(GameCode::MegaSena), owner)
{
}

TFrm_loterias_dplsena::TFrm_loterias_dplsena(QWidget *owner)
    : FixedRandomMakerWindow(fixedRandomGame(GameCode::DuplaSena), owner)
{
}

Tfrm_loterias_lotomania::Tfrm_loterias_lotomania(QWidget *owner)
    : FixedRandomMakerWindow(fixedRandomGame(GameCode::Lotomania), owner)
{
}

// Opened by name too (the Dupla Sena side panel, the generators).
static const ToolWindowClass<TFrm_loterias> registerLotofacil;
static const ToolWindowClass<TFrm_loterias_quina> registerQuina;
static const ToolWindowClass<TFrm_loterias_megasena> registerMegaSena;
static const ToolWindowClass<TFrm_loterias_dplsena> registerDuplaSena;
static const ToolWindowClass<Tfrm_loterias_lotomania> registerLotomania;

// The switch itself decides between reusing and reopening; it does not read openOrActivate from
// the row, so the two have to be kept in step. A game without a maker gives null, which callers
// must expect.
FixedRandomMakerWindow *OpenFixedRandomMaker(GameCode game, QWidget *opener)
{
    switch (game) {
    case GameCode::Lotofacil:
        return OpenToolWindow<TFrm_loterias>(opener);
    case GameCode::DuplaSena:
        return OpenToolWindow<TFrm_loterias_dplsena>(opener);
    case GameCode::Quina:
        // The remembered window is forgotten first, so that the call below creates another one
        // instead of activating it. The text must match the class name exactly, including the
        // lower-case "f" in the Lotomania class.
        ToolWindows::clearReference(QStringLiteral("TFrm_loterias_quina"));
        return OpenToolWindow<TFrm_loterias_quina>(nullptr);
    case GameCode::MegaSena:
        ToolWindows::clearReference(QStringLiteral("TFrm_loterias_megasena"));
        return OpenToolWindow<TFrm_loterias_megasena>(nullptr);
    case GameCode::Lotomania:
        ToolWindows::clearReference(QStringLiteral("Tfrm_loterias_lotomania"));
        return OpenToolWindow<Tfrm_loterias_lotomania>(nullptr);
    }
    return nullptr;
}
