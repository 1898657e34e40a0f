/*
 * Builds and runs the window where a player marks or draws numbers on a pad, collects them as bet
 * lines, and saves, opens, prints or sends the list. One class serves several lotteries: a
 * CardGame record chooses the captions, limits, optional controls and behaviour switches, while
 * BetCardLogic does the counting, filling, pricing and card generation. A pad press or fill
 * updates m_logic's picked count, btnaddClick turns the pressed numbers into a line in the list's
 * model, and ListApostasClick paints the selected line on the card views. The picked count lives
 * in m_logic and the pressed buttons in the pad, so code that clears one must reset the other.
 * buildControls has to finish before the window is shown, because the first showing runs FormShow
 * over the controls it made.
 */
#include "BetCardGeneratorWindow.h"
#include "Controls.h"
#include "BackgroundWork.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "BetSender.h"
#include "CurrencyEdit.h"
#include "DialogService.h"
#include "GuardedApplication.h"
#include "NumberCard.h"
#include "NumberPad.h"
#include "OutsideAddresses.h"
#include "PrintSetupHost.h"
#include "ProgramFolder.h"
#include "Services.h"
#include "TDM.h"
#include "ToolWindows.h"
#include "Utf8.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <exception>
#include <utility>

namespace {

// The two colour pairs do not match: red marks an odd number on the pad but an even one on the
// card views. The number 7 is red on the pad and green on a card, while 12 is blue on the pad and
// red on a card.
const QColor PickedOdd(255, 0, 0);
const QColor PickedEven(0, 0, 255);
const QColor CardEven(255, 0, 0);
const QColor CardOdd(0, 255, 0);

// Whether a control shows its hint; speed buttons show theirs only while "Ajuda" is ticked.
constexpr const char *HintsShownProperty = "cardHintsShown";

// A name that already has a suffix keeps it, whatever it is: with "txt" as the extension, "jogos"
// becomes "jogos.txt" and "jogos.apo" stays as typed.
QString withDefaultExtension(const QString &name, const QString &extension)
{
    return QFileInfo(name).suffix().isEmpty() ? name + QLatin1Char('.') + extension : name;
}

// The number shown counts from one, so callers pass the list index plus one.
QString cardTitle(int number)
{
    return QString::fromUtf8("Cartão ") + QString::number(number);
}

} // namespace

// The window keeps a pointer to the game record, not a copy, so the record must outlive the
// window. buildControls comes last because it reads both m_game and the members set up before it.
BetCardGeneratorWindow::BetCardGeneratorWindow(const CardGame &game, QWidget *owner)
    : QWidget(owner)
    , m_game(&game)
    , m_logic(game)
{
    setObjectName(QLatin1String(game.windowClass));
    setWindowTitle(game.captionText());
    buildControls();
}

BetCardGeneratorWindow::~BetCardGeneratorWindow() = default;

// The model is reached through the list view, so this may be called only after buildControls has
// created ListApostas.
BetListModel &BetCardGeneratorWindow::bets() const
{
    return *ListApostas->betList();
}

// An unknown tag gives null, and PaintCardNumber relies on that to pass over a view this game does
// not have.
NumberCard *BetCardGeneratorWindow::card(int tag) const
{
    return m_cards.value(tag);
}

// Finds only buttons made through addButton, by their object name. The pad's number buttons are
// not in this table, and an unknown name gives null.
Controls::SpeedButton *BetCardGeneratorWindow::button(const QString &name) const
{
    return m_buttons.value(name);
}

// ------------------------------------------------------------------ building

Controls::SpeedButton *BetCardGeneratorWindow::addButton(const char *name, const QString &caption,
                                                         void (BetCardGeneratorWindow::*handler)())
{
    // The window is the parent, so it deletes the button, and the handler's captured pointer to
    // the window cannot outlast it. The object name is also the key in m_buttons, so two buttons
    // must not share one: the later would replace the earlier there.
    auto *b = new Controls::SpeedButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumWidth(80);
    b->onClick = [this, handler] { (this->*handler)(); };
    m_buttons.insert(b->objectName(), b);
    return b;
}

// Creates controls in reading order, then hints and event filters, then the change and tick
// handlers. Controls that a game lacks are treated in two ways: some are created and hidden, so
// that handlers can use them unchecked, while others stay null and must be tested before use.
void BetCardGeneratorWindow::buildControls()
{
    const CardGame &g = *m_game;
    auto *outer = new QHBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);   // a window of fixed size

    // The pad and how numbers get onto it.
    auto *left = new QVBoxLayout;
    outer->addLayout(left);
    Label3 = new QLabel(QStringLiteral("Total de Dezenas"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    left->addWidget(Label3);
    left->addWidget(Label1);

    NumberPad::Options padOptions;
    padOptions.last = g.padLast;
    padOptions.columns = g.padColumns;
    if (g.hundredButton)
        padOptions.hundredName = QLatin1String(g.hundredButton);
    m_pad = new NumberPad(padOptions, this);
    m_pad->setObjectName(QStringLiteral("Pad"));
    m_pad->onClick = [this](QObject *sender) { SpeedButtonClick(sender); };
    if (g.padHint)
        for (Controls::SpeedButton *b : m_pad->buttons())
            b->setToolTip(utf8(g.padHint));
    left->addWidget(m_pad);

    auto *fillRow = new QHBoxLayout;
    SpinEdit1 = new Controls::SpinEdit(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setText(QLatin1String(g.spin1.text));
    SpinEdit1->setMinValue(g.spin1.min);
    SpinEdit1->setMaxValue(g.spin1.max);
    // The caption is data as well as a label: unless the game has a fixed fill count, SpbgClick
    // parses it as the number of picks, and btnaddClick may price a bet by it. It must therefore
    // always hold the text of SpinEdit1, which SpinEdit1Change and FormShow see to.
    m_fill = addButton(g.fillButton, QLatin1String(g.spin1.text), &BetCardGeneratorWindow::SpbgClick);
    fillRow->addWidget(SpinEdit1);
    fillRow->addWidget(m_fill);
    left->addLayout(fillRow);

    auto *padCommands = new QHBoxLayout;
    btnadd = addButton("btnadd", QStringLiteral("&Adicionar"), &BetCardGeneratorWindow::btnaddClick);
    btnadd->setEnabled(g.addEnabledAtOpen);
    btnLimpar = addButton("btnLimpar", QString::fromUtf8("&Limpar Botões"), &BetCardGeneratorWindow::btnLimparClick);
    btnLimpar->setEnabled(false);
    padCommands->addWidget(btnadd);
    padCommands->addWidget(btnLimpar);
    left->addLayout(padCommands);

    auto *modes = new QGroupBox(this);
    modes->setObjectName(QStringLiteral("GroupBoxModos"));
    auto *modesLayout = new QGridLayout(modes);
    cbindividual = new Controls::CheckBox(QString::fromUtf8("Em Cartões Individuais"), modes);
    cbindividual->setObjectName(QStringLiteral("cbindividual"));
    cbindividual->setChecked(true);   // before any handler is attached
    cb_eumarco = new Controls::CheckBox(QString::fromUtf8("Eu vou marcar os números"), modes);
    cb_eumarco->setObjectName(QStringLiteral("cb_eumarco"));
    cbaleatorios = new Controls::CheckBox(QString::fromUtf8("Gerar Cartões Aleatóriamente"), modes);
    cbaleatorios->setObjectName(QStringLiteral("cbaleatorios"));
    // Hidden rather than left out, because the handlers of the other two mode boxes untick it
    // without testing for null.
    cbaleatorios->setVisible(!g.modes.randomHidden);
    modesLayout->addWidget(cbindividual, 0, 0, 1, 2);
    modesLayout->addWidget(cb_eumarco, 1, 0, 1, 2);
    modesLayout->addWidget(cbaleatorios, 2, 0, 1, 2);

    auto *cartelasLabel = new QLabel(QStringLiteral("   Informe quantos \r\ncartões deseja gerar:"), modes);
    cartelas = new Controls::SpinEdit(modes);
    cartelas->setObjectName(QStringLiteral("cartelas"));
    cartelas->setText(QStringLiteral("0"));
    cartelas->setEnabled(false);
    auto *extraLabel = new QLabel(QString::fromUtf8(" Números \r\npor cartões"), modes);
    Extra = new Controls::SpinEdit(modes);
    Extra->setObjectName(QStringLiteral("Extra"));
    Extra->setText(QLatin1String(g.extra.text));
    Extra->setMinValue(g.extra.min);
    Extra->setMaxValue(g.extra.max);
    modesLayout->addWidget(cartelasLabel, 3, 0);
    modesLayout->addWidget(cartelas, 3, 1);
    modesLayout->addWidget(extraLabel, 4, 0);
    modesLayout->addWidget(Extra, 4, 1);
    dxbutton = addButton("dxbutton", QString::fromUtf8("Gerar Cartões"), &BetCardGeneratorWindow::dxbuttonClick);
    modesLayout->addWidget(dxbutton, 5, 0, 1, 2);
    loteria = new QComboBox(modes);
    loteria->setObjectName(QStringLiteral("loteria"));
    // The order of the items matters: dxbuttonClick passes the index to
    // BetCardLogic::loteriaRange, and the game's loteriaItem selects by index too.
    loteria->addItems({QStringLiteral("Mega Sena"), QString::fromUtf8("Lotofácil"), QStringLiteral("Quina"),
                       QStringLiteral("Lotomania"), QStringLiteral("Dupla-Sena")});
    // Nothing is selected until FormShow picks the game's own item. The box is disabled, so the
    // player cannot change the choice, and dxbuttonClick refuses to run while the index is
    // negative.
    loteria->setCurrentIndex(-1);
    loteria->setEnabled(false);
    modesLayout->addWidget(loteria, 6, 0, 1, 2);
    // A game without random cards still gets these controls, only hidden, since the pad and mode
    // handlers enable and disable dxbutton and cartelas without asking whether the game uses them.
    if (!g.randomCards) {
        for (QWidget *w : std::initializer_list<QWidget *>{cartelasLabel, cartelas, extraLabel, Extra, dxbutton, loteria})
            w->hide();
    }
    left->addWidget(modes);

    m_maker = addButton(g.makerButton, utf8(g.makerCaption), &BetCardGeneratorWindow::gerar_fixosealeatoriosClick);
    left->addWidget(m_maker);
    left->addStretch();

    // The bet list.
    auto *middle = new QVBoxLayout;
    outer->addLayout(middle);
    Label2 = new QLabel(QStringLiteral("Nova Aposta"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->hide();
    middle->addWidget(Label2);
    ListApostas = new BetListView(this);
    ListApostas->setObjectName(QStringLiteral("ListApostas"));
    ListApostas->setMinimumSize(g.padLast > 50 ? 300 : 200, 240);
    ListApostas->installEventFilter(this);
    connect(ListApostas, &QAbstractItemView::clicked, this, guarded([this] { ListApostasClick(); }));
    middle->addWidget(ListApostas, 1);

    auto *totals = new QGridLayout;
    totals->addWidget(new QLabel(QStringLiteral("Qtde Apostas"), this), 0, 0);
    m_count = new QLineEdit(this);
    m_count->setObjectName(QLatin1String(g.countEdit));
    m_count->setReadOnly(true);
    totals->addWidget(m_count, 0, 1);
    totals->addWidget(new QLabel(QStringLiteral("Valor Total"), this), 1, 0);
    CEdit1 = new CurrencyEdit(this);
    CEdit1->setObjectName(QStringLiteral("CEdit1"));
    totals->addWidget(CEdit1, 1, 1);
    middle->addLayout(totals);
    Label7 = new QLabel(this);
    Label7->setObjectName(QStringLiteral("Label7"));
    middle->addWidget(Label7);
    // The label exists only for games that count games. GameCountText returns at once when it is
    // null, so other code may call that method for any game.
    if (g.countsGames) {
        lbNumJogos = new QLabel(this);
        lbNumJogos->setObjectName(QStringLiteral("lbNumJogos"));
        middle->addWidget(lbNumJogos);
    }

    auto *listCommands = new QGridLayout;
    spb_salvar = addButton("spb_salvar", QStringLiteral("&Salvar Apostas"), &BetCardGeneratorWindow::spb_salvarClick);
    Abrir = addButton("Abrir", QStringLiteral("&Abrir Apostas"), &BetCardGeneratorWindow::AbrirClick);
    spb_limpar = addButton("spb_limpar", QStringLiteral("Limpar Todos os Jogos"), &BetCardGeneratorWindow::spb_limparClick);
    spb_conferir = addButton("spb_conferir", utf8(g.sendCaption), &BetCardGeneratorWindow::spb_conferirClick);
    spb_imprimir = addButton("spb_imprimir", QStringLiteral("&Imprimir"), &BetCardGeneratorWindow::spb_imprimirClick);
    spb_imprimir->setVisible(g.prints);
    int c = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{spb_salvar, Abrir, spb_limpar, spb_conferir, spb_imprimir}) {
        // Two buttons to a row: the third has index 2 and lands in row 1, column 0. The print
        // button comes last, at row 2, column 0, so hiding it leaves no gap among the others.
        listCommands->addWidget(w, c / 2, c % 2);
        ++c;
    }
    middle->addLayout(listCommands);

    // The card views and their navigation.
    auto *right = new QVBoxLayout;
    outer->addLayout(right);
    // Makes a card view laid out like the pad and files it in m_cards under its tag, which is how
    // paintLine finds it later. The second view gets the name suffix "A" and no cell for the
    // hundred.
    auto addCard = [&](int tag, const QString &suffix, const char *hundredCell) {
        NumberCard::Options o;
        o.last = g.padLast;
        o.columns = g.padColumns;
        o.nameSuffix = suffix;
        o.tag = tag;
        if (hundredCell)
            o.hundredName = QLatin1String(hundredCell);
        auto *view = new NumberCard(o, this);
        view->setObjectName(QStringLiteral("Card%1").arg(tag));
        m_cards.insert(tag, view);
        return view;
    };
    LBlG1 = new QLabel(this);
    LBlG1->setObjectName(QStringLiteral("LBlG1"));
    right->addWidget(LBlG1);
    right->addWidget(addCard(g.selectedTag, QString(), g.hundredCell));
    // Stays null for a game without a second card view. ListApostasClick tests nextTag before it
    // touches the label, so the label and nextTag must go together.
    LBlG2 = nullptr;
    if (g.nextTag) {
        LBlG2 = new QLabel(this);
        LBlG2->setObjectName(QStringLiteral("LBlG2"));
        right->addWidget(LBlG2);
        right->addWidget(addCard(g.nextTag, QStringLiteral("A"), nullptr));
    }
    // The third position has a title only. No card view is made for it, and ListApostasClick
    // writes its label without painting any numbers.
    if (g.thirdTitle) {
        LBlG3 = new QLabel(this);
        LBlG3->setObjectName(QStringLiteral("LBlG3"));
        right->addWidget(LBlG3);
    }

    auto *navigation = new QHBoxLayout;
    Primeiro = addButton("Primeiro", QStringLiteral("&Primeiro"), &BetCardGeneratorWindow::PrimeiroClick);
    Anterior = addButton("Anterior", QStringLiteral("Anterior"), &BetCardGeneratorWindow::AnteriorClick);
    Proximo = addButton("Proximo", QString::fromUtf8("Próximo"), &BetCardGeneratorWindow::ProximoClick);
    Ultimo = addButton("Ultimo", QString::fromUtf8("Último"), &BetCardGeneratorWindow::UltimoClick);
    // The tags follow the order of the list below: Primeiro 0, Anterior 1, Proximo 2, Ultimo 3.
    int tag = 0;
    for (Controls::SpeedButton *b : {Primeiro, Anterior, Proximo, Ultimo}) {
        b->setProperty("tag", tag++);
        navigation->addWidget(b);
    }
    // Under QuinaSteps the back button starts disabled. navigate enables it on a jump that is not
    // a single step, and spb_limparClick disables it again with the emptied list.
    if (g.navigation == Navigation::QuinaSteps)
        Anterior->setEnabled(false);
    right->addLayout(navigation);

    cb_ajuda = new Controls::CheckBox(QStringLiteral("Ajuda"), this);
    cb_ajuda->setObjectName(QStringLiteral("cb_ajuda"));
    right->addWidget(cb_ajuda);
    if (g.autoRelief) {
        autorelevo = new Controls::CheckBox(QStringLiteral("Auto Relevo"), this);
        autorelevo->setObjectName(QStringLiteral("autorelevo"));
        right->addWidget(autorelevo);
    }
    if (g.videoButton) {
        auto *videoRow = new QHBoxLayout;
        videoRow->addWidget(new QLabel(QString::fromUtf8("Assista o vídeo sobre o funcionamento deste móidulo"), this));
        videoButton = addButton(g.videoButton, QString::fromUtf8("Vídeo"), &BetCardGeneratorWindow::spb_videosClick);
        videoRow->addWidget(videoButton);
        right->addLayout(videoRow);
    }
    right->addStretch();

    // These two fields are hidden and belong to no layout. dxbuttonClick writes the last generated
    // card into Edit27 and empties Edit28.
    Edit27 = new QLineEdit(this);
    Edit27->setObjectName(QStringLiteral("Edit27"));
    Edit27->hide();
    Edit28 = new QLineEdit(this);
    Edit28->setObjectName(QStringLiteral("Edit28"));
    Edit28->hide();
    Ordenar = new QAction(QStringLiteral("Ordenar"), this);
    Ordenar->setObjectName(QStringLiteral("Ordenar"));

    // Hints: the fixed ones, and those that mouse moves write.
    for (const CardHint &h : g.layoutHints)
        if (QWidget *w = findChild<QWidget *>(QLatin1String(h.control)))
            w->setToolTip(utf8(h.text));
    // Only stored here. The texts reach their controls in hover, when the mouse passes over them,
    // because whether they show can depend on the "Ajuda" box at that moment.
    for (const CardHint &h : g.hoverHints)
        m_hoverTexts.insert(QLatin1String(h.control), utf8(h.text));
    // The fill button is listed even without a stored text, since hover composes its hint from its
    // current caption.
    QList<QWidget *> hovered{m_fill};
    for (auto it = m_hoverTexts.cbegin(); it != m_hoverTexts.cend(); ++it)
        if (QWidget *w = findChild<QWidget *>(it.key()))
            hovered << w;
    for (QWidget *w : hovered) {
        // Without tracking, Qt delivers mouse moves only while a mouse button is held, and the
        // hint would then be refreshed on entering the control but not while moving over it.
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    // The search is recursive, so it reaches the pad's number buttons as well as those from
    // addButton. All of them start with hints off, matching the unticked "Ajuda" box.
    const auto speedButtons = findChildren<Controls::SpeedButton *>();
    for (Controls::SpeedButton *b : speedButtons) {
        b->installEventFilter(this);
        setHintsShown(b, false);
    }

    // Handlers last, so that building the window runs none of them.
    SpinEdit1->onChange = [this] { SpinEdit1Change(); };
    cbindividual->onClick = [this] { cbindividualClick(); };
    cb_eumarco->onClick = [this] { cb_eumarcoClick(); };
    cbaleatorios->onClick = [this] { cbaleatoriosClick(); };
    cb_ajuda->onClick = [this] { cb_ajudaClick(); };
    if (autorelevo)
        autorelevo->onClick = [this] { autorelevoClick(); };
    if (lbNumJogos)
        GameCountText();
}

// ------------------------------------------------------------------ helpers

void BetCardGeneratorWindow::playSound(const char *file) const
{
    Services::sound().play(ProgramFolder::file(QLatin1String(file)));
}

// Accepts a decimal integer with blanks around it, so " 12 " gives 12. Empty text or "7a" shows
// the error box and returns false, leaving the caller's variable as it was; the caller needs only
// to return.
bool BetCardGeneratorWindow::readInteger(const QString &text, int *value) const
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    if (!ok) {
        Dialogs::errorBox(QStringLiteral("'%1' não é um valor inteiro válido").arg(text));
        return false;
    }
    *value = v;
    return true;
}

// Resets the buttons and colours but not the picked count in m_logic. btnaddClick and
// btnLimparClick zero the count themselves, and SpbgClick leaves it to the fill plan.
void BetCardGeneratorWindow::releasePad()
{
    m_pad->releaseAll();
    m_pad->resetColors(Qt::black);
}

void BetCardGeneratorWindow::colourPick(int number)
{
    // The colour follows the caption: "00" (100) counts as even.
    m_pad->setNumberColor(number, (number % 100) % 2 ? PickedOdd : PickedEven);
}

void BetCardGeneratorWindow::setTotal(double value)
{
    CEdit1->setValue(value);
}

void BetCardGeneratorWindow::clearTotal()
{
    CEdit1->setValue(0);
    CEdit1->clear();
}

// Charges one unit price for every line, which fits because a list holds bets of one size: a price
// of 2 with 3 lines gives 6. The lines are counted at the time of the call, so the list must
// already be up to date. When the size has no price, the count and total keep what they showed.
void BetCardGeneratorWindow::showPrice(const QString &sizeText)
{
    const std::optional<double> price = m_logic.unitPrice(sizeText);
    if (!price)
        return;
    const int lines = bets().count();
    m_count->setText(QString::number(lines));
    setTotal(*price * lines);
}

// ------------------------------------------------------------------ pad

void BetCardGeneratorWindow::SpeedButtonClick(QObject *sender)
{
    // The sender must be the pad's own button for that number; anything else is ignored before the
    // picked count can change.
    const int n = NumberPad::numberOf(sender);
    Controls::SpeedButton *b = m_pad->button(n);
    if (!b || b != sender)
        return;
    // The button has already changed state when this runs, so its down state is the new one.
    // m_logic adjusts the count and answers what the press meant, and the window only mirrors that
    // answer.
    switch (m_logic.press(b->isDownState())) {
    case BetCardLogic::Press::Released:
        m_pad->setNumberColor(n, palette().color(QPalette::WindowText));
        playSound("Cartas.wav");
        break;
    case BetCardLogic::Press::Picked:
        playSound("Letra.wav");
        colourPick(n);
        break;
    case BetCardLogic::Press::Refused:
        // The limit is reached, but the button is already down. It has to be put back up in its
        // normal colour, and the early return leaves the label and the command buttons as they
        // were.
        Dialogs::showMessage(QStringLiteral("Já foram selecionados %1 numeros.").arg(m_game->maxPicks));
        m_pad->setNumberColor(n, palette().color(QPalette::WindowText));
        m_pad->setDown(n, false);
        return;
    case BetCardLogic::Press::Unchanged:
        break;
    }

    const int picked = m_logic.pickedCount();
    // With exactly one number picked, neither button changes state here. An enabled "&Adicionar"
    // is therefore no proof of enough numbers, and btnaddClick checks the minimum itself.
    if (m_game->padRule == PadRule::MegaSena) {
        if (picked > 1) {
            btnadd->setEnabled(true);
            btnLimpar->setEnabled(true);
        } else if (picked == 0) {
            btnLimpar->setEnabled(false);
        }
        Label1->setText(utf8(m_game->pressLabel) + QString::number(picked));
        // SpinEdit1 carries the count, which prices "&Adicionar"; the list stays.
        m_keepListOnSizeChange = true;
        // Setting the text runs SpinEdit1Change, which would empty the list if the flag were not
        // up. The flag must cover this call and nothing more, so that a size typed by the player
        // still empties it. The fill button's caption is updated either way.
        SpinEdit1->setText(QString::number(picked));
        m_keepListOnSizeChange = false;
        return;
    }
    dxbutton->setEnabled(picked >= 2);
    btnLimpar->setEnabled(picked != 0);
    // Marking by hand, the marks make the next bet: "&Adicionar", disabled by the bet
    // just added or by a cleared pad, comes back with them.
    if (cb_eumarco->isChecked() && picked >= 2)
        btnadd->setEnabled(true);
    Label1->setText(utf8(m_game->pressLabel) + QString::number(picked));
}

void BetCardGeneratorWindow::SpbgClick()
{
    if (m_game->fillZeroDoesNothing && SpinEdit1->text() == QLatin1String("0"))
        return;
    // A fixed count in the game record wins. Zero there means that the count comes from the fill
    // button's caption, and unreadable text ends the click before the pad is touched.
    int wanted = m_game->fixedFillCount;
    if (!wanted && !readInteger(m_fill->text(), &wanted))
        return;

    // One slot more than the highest number, so that numbers index the list directly: a pad up to
    // 60 needs 61 slots for down[60] to exist.
    QList<bool> down(m_game->padLast + 1, false);
    for (int n : m_pad->downNumbers())
        down[n] = true;
    // The logic works out a plan from the wanted count and the pressed numbers, and the window
    // then applies it. Releasing must come before pressing, or it would undo the new picks. The
    // count used afterwards comes from m_logic, not from counting buttons.
    const BetCardLogic::Fill plan = m_logic.fill(wanted, down);
    if (plan.releaseAll)
        releasePad();
    for (int n : plan.picks) {
        m_pad->setDown(n, true);
        colourPick(n);
    }
    playSound("Letra.wav");
    const int picked = m_logic.pickedCount();
    btnLimpar->setEnabled(true);
    btnadd->setEnabled(picked >= 2);
    Label1->setText(utf8(m_game->fillLabel) + QString::number(picked));
}

void BetCardGeneratorWindow::btnaddClick()
{
    const int picked = m_logic.pickedCount();
    if (picked < m_game->cardMinimum) {
        Dialogs::showMessage(utf8(m_game->minimumMessage));
        return;
    }
    // The line is taken from the pad here, before releasePad further down lets the numbers go.
    const QString line = m_logic.betLine(m_pad->downNumbers());
    // The count is padded to two digits, so six picks show as "(06) " in front of the line.
    if (m_game->addShowsLine)
        Dialogs::showMessage(QStringLiteral("(%1) ").arg(picked, 2, 10, QLatin1Char('0')) + line);
    bets().add(line);
    // Pricing follows the add, because showPrice multiplies by the lines in the list; called
    // earlier, it would leave the new bet out of the count and the total.
    showPrice(m_game->addPricedByFillCaption ? m_fill->text() : SpinEdit1->text());
    playSound("Certa.wav");
    playSound("clique2.wav");

    // The pad and the picked count are cleared together. With the count left over, the next bet
    // would start as if numbers were already picked.
    releasePad();
    m_logic.setPickedCount(0);
    btnLimpar->setEnabled(false);
    if (m_game->addDisablesButton)
        btnadd->setEnabled(false);
    Label2->setText(QStringLiteral("Nova aposta:"));
    if (m_game->countsGames) {
        Label1->clear();
        GameCountText();
    }
    // Indexes start at zero, so this is the second line being selected. Repainting lets the views
    // after it show a bet that did not exist when they were last painted.
    if (m_game->repaintAfterAddOnSecond && bets().itemIndex() == 1)
        ListApostasClick();
}

void BetCardGeneratorWindow::btnLimparClick()
{
    playSound("clique2.wav");
    releasePad();
    m_logic.setPickedCount(0);
    btnLimpar->setEnabled(false);
    btnadd->setEnabled(false);
    Label2->setText(QStringLiteral("Nova aposta:"));
}

// ------------------------------------------------------------------ random cards

void BetCardGeneratorWindow::dxbuttonClick()
{
    if (cartelas->text() == QLatin1String("0")) {
        Dialogs::showMessage(QString::fromUtf8("Escolha a quantidade de cartões deseja gerar"));
        return;
    }
    if (loteria->currentIndex() < 0) {
        Dialogs::showMessage(QStringLiteral("Selecione o Jogo para Gerar"));
        return;
    }
    // Both numbers are read before the list goes: a typing slip costs no bets.
    int count = 0;
    int size = 0;
    if (!readInteger(cartelas->text(), &count) || !readInteger(Extra->text(), &size))
        return;
    // The checks on both numbers stand before emptyBets, so a refused request leaves the current
    // list in place.
    if (count > MaxCards) {
        Dialogs::showMessage(QString::fromUtf8("Escolha no máximo %1 cartões.").arg(MaxCards));
        return;
    }
    if (size < 1) {
        Dialogs::showMessage(QString::fromUtf8("Escolha quantos números terá cada cartão."));
        return;
    }

    emptyBets();
    // The range to draw from depends on the selected lottery, not on the pad.
    CompactLines cards = m_logic.makeCards(count, size, BetCardLogic::loteriaRange(loteria->currentIndex()));
    // Taken while cards still owns the lines, since they are moved into the list below and must
    // not be read after that. An empty result leaves the field as it was.
    if (!cards.isEmpty())
        Edit27->setText(QString::fromLatin1(cards.line(cards.count() - 1)));
    Edit28->clear();
    // From the first random cards on, the list keeps text order.
    bets().setSorted(true);
    bets().setLines(std::move(cards));
    showPrice(Extra->text());
}

// ------------------------------------------------------------------ card views and navigation

void BetCardGeneratorWindow::clearCards()
{
    // Blanks the number cells only; the titles above the views keep their text until
    // ListApostasClick writes them again.
    for (NumberCard *c : std::as_const(m_cards))
        c->clear();
}

// The card views and the count label show no bet of a list that is gone.
void BetCardGeneratorWindow::emptyBets()
{
    // The list must go first, because GameCountText reads its line count and first line. The bet
    // count field and the total are not touched here.
    bets().clear();
    clearCards();
    GameCountText();
}

// Lights one number of a bet on the view with the given tag. The painted list belongs to one line,
// so a number that occurs twice in it is handled once, and an empty piece, as between two spaces,
// is dropped.
void BetCardGeneratorWindow::PaintCardNumber(int tag, const QString &piece, QStringList &painted)
{
    if (piece.isEmpty() || painted.contains(piece))
        return;
    painted << piece;
    NumberCard *view = card(tag);
    // Only a cell's own text lights anything: pieces of other texts are passed over.
    if (!view || !view->cellWithText(piece))
        return;
    // The colour follows the numeric value of the cell's text: "07" is 7 and takes the odd colour,
    // while "00" is 0 and takes the even one.
    const int value = piece.toInt();
    view->paintText(piece, value % 2 == 0 ? CardEven : CardOdd);
}

// A piece ends at a space, so each number needs one after it, the last included: "01 02 " paints
// 01 and 02. Text after the final space is not painted.
void BetCardGeneratorWindow::paintLine(int tag, const QString &line)
{
    QStringList painted;
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) != QLatin1Char(' '))
            continue;
        PaintCardNumber(tag, line.mid(start, i - start), painted);
        start = i + 1;
    }
}

// The one place that shows the selected bet; clicks, key releases and the navigation methods all
// end here. The views are cleared before the index is checked, so with nothing selected they stay
// blank. With the first line selected, the titles read card 1, then 2 and 3 for the positions the
// game has and the list can fill.
void BetCardGeneratorWindow::ListApostasClick()
{
    clearCards();
    const int i = bets().itemIndex();
    if (i < 0 || i >= bets().count())
        return;
    LBlG1->setText(cardTitle(i + 1));
    paintLine(m_game->selectedTag, bets().text(i));
    if (m_game->nextTag && i + 1 < bets().count()) {
        LBlG2->setText(cardTitle(i + 2));
        paintLine(m_game->nextTag, bets().text(i + 1));
    }
    if (LBlG3 && i + 2 < bets().count())
        LBlG3->setText(cardTitle(i + 3));
}

// BetCardLogic works out the new index from the current one, the number of bets and the direction.
// The cards are then painted explicitly, because the view's clicked signal comes from the mouse
// and not from an index set in code.
void BetCardGeneratorWindow::NavigateBets(int direction)
{
    bets().setItemIndex(BetCardLogic::NavigateBets(bets().itemIndex(), bets().count(), direction));
    ListApostasClick();
}

void BetCardGeneratorWindow::StepBetsQuina(int direction)
{
    bets().setItemIndex(BetCardLogic::StepBetsQuina(bets().itemIndex(), bets().count(), direction));
    ListApostasClick();
}

// A game with Plain navigation moves whatever the list holds, while the others ask for at least
// two bets first. Under QuinaSteps, directions 1 and 2 go to the single-step rule, and the rest
// enable the back button and use the common rule.
void BetCardGeneratorWindow::navigate(int direction)
{
    if (m_game->navigation != Navigation::Plain && bets().count() < 2) {
        Dialogs::showMessage(QString::fromUtf8("você tem que gerar alguns jogos"));
        return;
    }
    if (m_game->navigation == Navigation::QuinaSteps) {
        if (direction == 1 || direction == 2) {
            StepBetsQuina(direction);
            return;
        }
        Anterior->setEnabled(true);
    }
    NavigateBets(direction);
}

// ------------------------------------------------------------------ modes

void BetCardGeneratorWindow::cbindividualClick()
{
    if (!cbindividual->isChecked())
        return;
    // Unticking the other boxes runs their handlers at once, inside this one. m_ticking tells
    // cb_eumarcoClick which box caused that, so it does not untick the box the player has just
    // ticked. The former value is put back afterwards, which lets these handlers nest.
    QObject *const outer = std::exchange(m_ticking, cbindividual);
    cbaleatorios->setChecked(false);
    cb_eumarco->setChecked(false);
    m_ticking = outer;
    m_fill->setEnabled(true);
    cartelas->setEnabled(false);
    if (m_game->modes.individualTouchesGenerate)
        dxbutton->setEnabled(false);
    if (m_game->modes.individualEmptiesList)
        emptyBets();
}

void BetCardGeneratorWindow::cbaleatoriosClick()
{
    // Unticking this box changes no other mode; at most it disables the generate button, for games
    // whose settings ask for that.
    if (!cbaleatorios->isChecked()) {
        if (m_game->modes.randomTouchesGenerate)
            dxbutton->setEnabled(false);
        return;
    }
    QObject *const outer = std::exchange(m_ticking, cbaleatorios);
    cbindividual->setChecked(false);
    cb_eumarco->setChecked(false);
    m_ticking = outer;
    // Random cards take their size from Extra and their number from cartelas, so the fill button
    // goes off and cartelas comes on. cbindividualClick reverses both.
    m_fill->setEnabled(false);
    cartelas->setEnabled(true);
    if (m_game->modes.randomTouchesGenerate)
        dxbutton->setEnabled(true);
    if (m_game->modes.randomTickEmptiesList)
        emptyBets();
}

void BetCardGeneratorWindow::cb_eumarcoClick()
{
    const CardModes &m = m_game->modes;
    const bool ticked = cb_eumarco->isChecked();
    // For most settings unticking ends here, ticking cbindividual again if the game wants it. With
    // ownMarkEitherWay set, unticking also goes through the steps below, except for the last
    // block, which needs the box ticked.
    if (!ticked && !m.ownMarkEitherWay) {
        if (m.ownMarkUntickReticksIndividual)
            cbindividual->setChecked(true);
        return;
    }
    if (m.ownMarkEmptiesList)
        emptyBets();
    // The box being ticked right now (whose handler unticked this one) stays ticked.
    if (m_ticking != cbindividual)
        cbindividual->setChecked(false);
    if (m_ticking != cbaleatorios)
        cbaleatorios->setChecked(false);
    if (ticked) {
        btnadd->setEnabled(true);
        m_fill->setEnabled(false);
    }
}

// Runs for changes made by the player and by code alike. The caption is copied even when the list
// is kept, because the fill button must go on matching the size.
void BetCardGeneratorWindow::SpinEdit1Change()
{
    // A list holds bets of one size.
    if (!m_keepListOnSizeChange)
        emptyBets();
    m_fill->setText(SpinEdit1->text());
}

// ------------------------------------------------------------------ save, open, clear

void BetCardGeneratorWindow::spb_salvarClick()
{
    const QString chosen = Dialogs::saveFileName(QStringLiteral("Salvando Apostas"), QDir::currentPath(),
                                                 QStringLiteral("txt (*.txt);;apo (*.apo)"), QString(),
                                                 Dialogs::Overwrite::CallerAsks);
    if (chosen.isEmpty())
        return;
    // The extension is added before the check for an existing file, so the question is about the
    // name really written: choosing "jogos" asks about "jogos.txt". This is why the dialog was
    // told to leave the overwrite question to its caller. Any answer but yes ends the save.
    const QString name = withDefaultExtension(chosen, QStringLiteral("txt"));
    if (QFileInfo::exists(name)
        && Dialogs::messageDlg(QStringLiteral("O arquivo: ") + name + QString::fromUtf8(" já existe. Deseja sobregravar."),
                               Dialogs::DlgType::Confirmation, Dialogs::Yes | Dialogs::No | Dialogs::Cancel)
            != Dialogs::Yes)
        return;
    // Written off the window's thread (the list may be the whole game); "Parar" leaves
    // the old file as it was.
    const CompactLines &lines = bets().lines();
    try {
        BackgroundWork::run(this, QStringLiteral("Gravando o arquivo %1...").arg(QFileInfo(name).fileName()),
                            [&](BackgroundWork::Control &control) {
                                // The callback passes progress on and returns false once a stop is
                                // requested, which is how saveFile learns that it should give up.
                                lines.saveFile(name, [&control](qint64 done, qint64 total) {
                                    control.progress(done, total);
                                    return !control.stopRequested();
                                });
                            });
    } catch (const std::exception &e) {
        Dialogs::errorBox(QString::fromStdString(e.what()));
    }
}

void BetCardGeneratorWindow::AbrirClick()
{
    const QString file = Dialogs::openFileName(QString(), QDir::currentPath(), TDM::OpenDialog11Filter());
    CompactLines lines;
    // With no file name, as after a cancelled dialog, reading is skipped but the method goes on:
    // the list is replaced by no lines and the count shows 0.
    if (!file.isEmpty()) {
        // Read before the list goes: a file that cannot be opened leaves the list whole.
        // The read and the split into lines run off the window's thread (the file may
        // hold the whole game); "Parar" leaves the list whole too.
        BetCardLogic::Read read;
        if (BackgroundWork::run(this, QStringLiteral("Lendo o arquivo %1...").arg(QFileInfo(file).fileName()),
                                [&](BackgroundWork::Control &) { read = m_logic.readBetFile(file, true); })
            == BackgroundWork::Outcome::Stopped)
            return;
        if (!read.ok()) {
            Dialogs::errorBox(read.error);
            return;
        }
        // From here the read has succeeded. The returns above all come before emptyBets, so the
        // old list is given up only for lines that are ready to take its place.
        lines = std::move(read.lines);
    }
    emptyBets();
    bets().setLines(std::move(lines));
    const int count = bets().count();

    if (m_game->openNormalisesLines) {
        // The pad stays as it is.
        bets().setItemIndex(0);
        // This also copes with an empty file: ListApostasClick checks the index against the count
        // before it reads a line.
        ListApostasClick();
    } else {
        // Clearing the pad comes first because btnLimparClick rewrites Label2 and disables the
        // clear button; both are set after it to show the file name and leave the button enabled.
        btnLimparClick();
        btnadd->setEnabled(false);
        Label2->setText(QFileInfo(file).fileName());
        Label1->clear();
        btnLimpar->setEnabled(true);
    }
    m_count->setText(QString::number(count));
    // Opened lines share one price, multiplied by their number: 10 lines at 2 make 20. When the
    // game gives no price for them, the total is cleared rather than left over from the previous
    // list.
    if (const std::optional<double> price = m_logic.openLinePrice())
        setTotal(*price * count);
    else
        clearTotal();
    if (m_game->countsGames)
        GameCountText();
}

// Empties the list with its count and total, but leaves the numbers marked on the pad and the
// picked count alone.
void BetCardGeneratorWindow::spb_limparClick()
{
    playSound("clique2.wav");
    emptyBets();
    m_count->clear();
    clearTotal();
    Label7->clear();
    clearCards();
    if (m_game->navigation == Navigation::QuinaSteps)
        Anterior->setEnabled(false);
}

void BetCardGeneratorWindow::GameCountText()
{
    if (!lbNumJogos)
        return;
    const QString first = bets().isEmpty() ? QString() : bets().text(0);
    lbNumJogos->setText(BetCardLogic::GameCountText(bets().count(), first));
}

// ------------------------------------------------------------------ send, print, maker

void BetCardGeneratorWindow::spb_conferirClick()
{
    SendBetLines(bets().wholeText(), m_game->game, m_game->sendStartFirst ? SendMode::StartFirst : SendMode::LookFirst);
}

void BetCardGeneratorWindow::spb_imprimirClick()
{
    if (!m_game->prints)
        return;
    if (bets().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Você tem que gerar algum ou alguns jogos para abrir a Impressão"));
        return;
    }
    PrintSetupHost *setup = PrintSetup::open(PrintSetup::betToolsWindow(m_game->game), this);
    if (!setup)
        return;
    BetListModel &list = setup->Listapostas();
    list.clear();
    {
        // The batch covers the whole copy and ends with the inner braces, before the setup window
        // is asked to change page.
        BetListModel::Batch batch(list);
        for (int i = 0; i < bets().count(); ++i) {
            list.add(bets().bytes(i));
            setup->clearTabelaMemoria3();
            setup->appendBlankTabelaMemoria3();
        }
    }
    if (m_game->printShowsListPage)
        setup->showTabSheet3();
    playSound("Certa.wav");
}

void BetCardGeneratorWindow::gerar_fixosealeatoriosClick()
{
    const QString maker = QLatin1String(m_game->makerClass);
    // In this mode the maker belongs to this window, which stays open with its list.
    if (m_game->makerOpening == MakerOpening::OwnedOpenOrActivate) {
        OpenToolWindow(maker, this);
        return;
    }
    // A new maker beside any live one; this window then goes, with its list.
    if (!ToolWindows::isRegistered(maker))
        return;
    // Forgetting the registered reference makes the next open create a new maker instead of
    // reaching the live one. The maker gets no owner, so it is not tied to this window, which
    // closes only if the maker did open.
    ToolWindows::clearReference(maker);
    if (OpenToolWindow(maker, nullptr))
        close();
}

// ------------------------------------------------------------------ help and appearance

void BetCardGeneratorWindow::setHintsShown(QWidget *w, bool shown)
{
    // Only sets a flag on the control; eventFilter reads it when a tooltip is about to show. A
    // control that was never given the flag shows its hint normally.
    w->setProperty(HintsShownProperty, shown);
}

void BetCardGeneratorWindow::cb_ajudaClick()
{
    const bool on = cb_ajuda->isChecked();
    const auto speedButtons = findChildren<Controls::SpeedButton *>();
    for (Controls::SpeedButton *b : speedButtons) {
        if (on)
            b->setCursor(Qt::WhatsThisCursor);
        setHintsShown(b, on);
    }
    // These fields are not speed buttons, so the loop above does not reach them, and only some
    // games extend the help to them.
    if (on && m_game->helpCoversFields) {
        for (QWidget *w : std::initializer_list<QWidget *>{cbindividual, cb_eumarco, cbaleatorios, m_count, CEdit1,
                                                           Extra, cartelas}) {
            w->setCursor(Qt::WhatsThisCursor);
            setHintsShown(w, true);
        }
    }
}

// Rewrites the hint of the control under the mouse just before it can show, so that it follows the
// current caption and help state. Controls without a stored text keep the hint that buildControls
// gave them.
void BetCardGeneratorWindow::hover(QWidget *w)
{
    const bool help = cb_ajuda->isChecked();
    if (w == m_fill) {
        const QString caption = m_fill->text();
        if (m_game->plainFillHint) {
            w->setToolTip(help ? QString::fromUtf8("Click aqui para gerar um\r\n Cartão Com  ") + caption
                                     + QString::fromUtf8(" Números.")
                               : QString());
            return;
        }
        bool ok = false;
        const int n = caption.toInt(&ok);
        // The hint is written only for a numeric caption inside the game's range, both ends
        // included; for any other caption the control keeps the hint it had.
        if (ok && n >= m_game->fillHintMin && n <= m_game->fillHintMax)
            w->setToolTip(QString::fromUtf8("clique aqui para gerar \r\njogos com %1 números").arg(caption));
        return;
    }
    const auto it = m_hoverTexts.constFind(w->objectName());
    if (it == m_hoverTexts.constEnd())
        return;
    // The "Auto Relevo" box shows its hint whether or not help is on. The others depend on help
    // only in games that ask for it, and lose their text while it is off.
    const bool always = !m_game->hoverHintsFollowHelp || w == autorelevo;
    w->setToolTip(always || help ? it.value() : QString());
}

// In Qt, auto-raise draws a button's frame only under the mouse, so a permanently raised look
// means turning it off. The pad handles its own buttons through setRaised, which is why the loop
// passes over its children.
void BetCardGeneratorWindow::autorelevoClick()
{
    const bool raised = autorelevo && autorelevo->isChecked();
    m_pad->setRaised(raised);
    const auto speedButtons = findChildren<Controls::SpeedButton *>();
    for (Controls::SpeedButton *b : speedButtons)
        if (b->parentWidget() != m_pad)
            Controls::setAutoRaise(b, !raised);
}

void BetCardGeneratorWindow::spb_videosClick()
{
    if (m_game->videoAddressKey)
        OutsideAddresses::openInBrowser(QLatin1String(m_game->videoAddressKey));
}

// ------------------------------------------------------------------ window

void BetCardGeneratorWindow::FormShow()
{
    const CardGame &g = *m_game;
    ShowMainControls({QLatin1String(g.sidePanel), QLatin1String(g.sidePanelButton)});
    if (g.runsIndividualOnShow)
        cbindividualClick();
    m_logic.setPickedCount(0);
    loteria->setCurrentIndex(g.loteriaItem);
    emptyBets();
    auto setSpin = [](Controls::SpinEdit *s, const CardSpin &c) {
        s->setText(QLatin1String(c.text));
        s->setMinValue(c.min);
        s->setMaxValue(c.max);
    };
    // The order can matter because setting SpinEdit1 runs SpinEdit1Change, which empties the list
    // and recaptions the fill button, while Extra has no such handler here.
    if (g.spin1First) {
        setSpin(SpinEdit1, g.spin1);
        setSpin(Extra, g.extra);
    } else {
        setSpin(Extra, g.extra);
        setSpin(SpinEdit1, g.spin1);
    }
    // Written directly as well, since a spin box that already holds this text may report no
    // change, and the caption must match before the first fill.
    m_fill->setText(SpinEdit1->text());
}

void BetCardGeneratorWindow::FormClose()
{
    HideMainControls({QLatin1String(m_game->sidePanelButton)});
}

bool BetCardGeneratorWindow::eventFilter(QObject *watched, QEvent *e)
{
    return atBoundaryOr(true, [&]() -> bool {
        switch (e->type()) {
        // Returning true swallows the event, so Qt shows no tooltip. Only controls flagged with
        // hints off are stopped; those without the flag pass through.
        case QEvent::ToolTip: {
            const QVariant shown = watched->property(HintsShownProperty);
            if (shown.isValid() && !shown.toBool())
                return true;
            break;
        }
        case QEvent::Enter:
        case QEvent::MouseMove:
            // The list is filtered for its keys alone and takes no part in the hover hints.
            if (watched != ListApostas && watched->isWidgetType())
                hover(static_cast<QWidget *>(watched));
            break;
        case QEvent::KeyRelease:
            // Moving through the list with the keys shows the cards as a click does.
            if (watched == ListApostas) {
                // Handled on release because the view moves its current line on the press; by now
                // the model can give the new index. The event still goes on to the base class.
                const int key = static_cast<QKeyEvent *>(e)->key();
                if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown
                    || key == Qt::Key_Home || key == Qt::Key_End)
                    ListApostasClick();
            }
            break;
        default:
            break;
        }
        return QWidget::eventFilter(watched, e);
    });
}

void BetCardGeneratorWindow::showEvent(QShowEvent *e)
{
    atBoundary([&] {
        QWidget::showEvent(e);
        // Only the first showing starts the window afresh: an MDI child shows again when it
        // is restored, and that must not cost the player the list.
        if (!m_started) {
            m_started = true;
            FormShow();
        }
    });
}

void BetCardGeneratorWindow::closeEvent(QCloseEvent *e)
{
    atBoundary([&] {
        FormClose();
        QWidget::closeEvent(e);
    });
}

// ------------------------------------------------------------------ the five windows

TFrm_gerarcartoeslotofacil::TFrm_gerarcartoeslotofacil(QWidget *owner)
    : BetCardGeneratorWindow(cardGame(GameCode::Lotofacil), owner)
{
}

// These constructors do nothing but choose the game record. The base class keeps a pointer to what
// cardGame returns, so that record has to exist for as long as the window does.
TFrm_gerarcartoesquina::TFrm_gerarcartoesquina(QWidget *owner)
    : BetCardGeneratorWindow(cardGame(GameCode::Quina), owner)
{
}

TFrm_gerarcartoesmegasena::TFrm_gerarcartoesmegasena(QWidget *owner)
    : BetCardGeneratorWindow(cardGame(GameCode::MegaSena), owner)
{
}

TFrm_gerarcartoesduplasena::TFrm_gerarcartoesduplasena(QWidget *owner)
    : BetCardGeneratorWindow(cardGame(GameCode::DuplaSena), owner)
{
}

TFrm_gerarcartoeslotomania::TFrm_gerarcartoeslotomania(QWidget *owner)
    : BetCardGeneratorWindow(cardGame(GameCode::Lotomania), owner)
{
}

// Opened by name from the toolbars, the menu, the side panels and the tutorials window.
static const ToolWindowClass<TFrm_gerarcartoeslotofacil> registerLotofacil;
// These objects exist for what their constructors do at program start, which is to make the
// classes available by name. Nothing else here refers to them, yet removing one would take its
// window out of reach of code that opens it by name.
static const ToolWindowClass<TFrm_gerarcartoesquina> registerQuina;
static const ToolWindowClass<TFrm_gerarcartoesmegasena> registerMegaSena;
static const ToolWindowClass<TFrm_gerarcartoesduplasena> registerDuplaSena;
static const ToolWindowClass<TFrm_gerarcartoeslotomania> registerLotomania;
