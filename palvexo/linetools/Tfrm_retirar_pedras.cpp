/*
 * Takes the numbers ticked on a pad out of every line of the first list and gathers the lines that
 * come down to the minimum in the second. Lines come from a file or from ReceiveFromCompleter, and
 * long work runs under BackgroundWork on local results that replace the members only when it ends.
 * One counter per line of the first list is kept beside it, so whatever changes that list must
 * change the counters too. HabilitaCheckBox has to follow a change of the list or of the minimum,
 * because it decides whether ticking and removal are possible.
 */
#include "Tfrm_retirar_pedras.h"
#include "BetListModel.h"
#include "BackgroundWork.h"
#include "BetListView.h"
#include "BetSender.h"
#include "DialogService.h"
#include "GuardedApplication.h"
#include "LargePages.h"
#include "LineFileLoading.h"
#include "LineFileSaving.h"
#include "LineFiles.h"
#include "NumberRemoval.h"
#include "ToolWindows.h"

#include <QFocusEvent>
#include <QScopedValueRollback>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// One row per game, tying the radio's object name to the game code and to the shape of its number
// grid.
struct RemoverGame {
    const char *radio;
    // Holds accented letters, so it is read as UTF-8, while the radio name is plain ASCII.
    const char *caption;
    int code;
    int last;      // highest number (Lotomania 100, written "00")
    // Must not exceed 10, and last / columns must not need more than 10 rows, or boxes would fall
    // outside the pad's fixed size.
    int columns;
};

constexpr RemoverGame RemoverGames[] = {
    {"rb_lotofacil", "Lotofácil", 2, 25, 5},
    {"rb_quina", "Quina", 5, 80, 10},
    {"rb_lotomania", "Lotomania", 3, 100, 10},
    {"rb_megasena", "Megasena", 4, 60, 10},
    {"rb_duplasena", "DuplaSena", 1, 50, 10},
};

// Gives nullptr for a name outside the table, which callers must check.
const RemoverGame *gameOfRadio(const QString &name)
{
    for (const RemoverGame &g : RemoverGames)
        if (name == QLatin1String(g.radio))
            return &g;
    return nullptr;
}

// One cell of the pad in pixels; its 10 by 10 cells make it 440 by 220.
constexpr int BoxWidth = 44;
constexpr int BoxHeight = 22;

} // namespace

Tfrm_retirar_pedras::Tfrm_retirar_pedras(QWidget *owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("frm_retirar_pedras"));
    setWindowTitle(QStringLiteral("Retirar Pedras"));
    buildControls();
}

Tfrm_retirar_pedras::~Tfrm_retirar_pedras() = default;

BetListModel &Tfrm_retirar_pedras::box1() const
{
    return *LstNumeros_2->betList();
}

BetListModel &Tfrm_retirar_pedras::box2() const
{
    return *recebe_numeros->betList();
}

// Numbers count from 1 and the list from 0, so 100 is the last box, index 99. Outside 1 to 100 the
// answer is nullptr.
Controls::CheckBox *Tfrm_retirar_pedras::numberBox(int number) const
{
    return number >= 1 && number <= 100 ? m_boxes[number - 1] : nullptr;
}

// The text must match a token of a line exactly, hence two characters for every number on the pad:
// 7 gives "07", 42 stays "42" and 100 gives "00".
QByteArray Tfrm_retirar_pedras::numberText(int number)
{
    return number == 100 ? QByteArray("00") : QByteArray::number(number).rightJustified(2, '0');
}

void Tfrm_retirar_pedras::buildControls()
{
    auto *outer = new QHBoxLayout(this);

    // The two lists.
    auto *lists = new QVBoxLayout;
    outer->addLayout(lists, 1);
    auto makeButton = [this](const char *name, const QString &caption) {
        auto *b = new Controls::SpeedButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    LstNumeros_2 = new BetListView(this);
    LstNumeros_2->setObjectName(QStringLiteral("LstNumeros_2"));
    // Lets eventFilter see the list gaining the focus without a subclass of the view.
    LstNumeros_2->installEventFilter(this);
    lbNumJogos = new QLabel(QStringLiteral("Contagem"), this);
    lbNumJogos->setObjectName(QStringLiteral("lbNumJogos"));
    SpeedButton6 = makeButton("SpeedButton6", QStringLiteral("Conferência"));
    auto *row1 = new QHBoxLayout;
    row1->addWidget(lbNumJogos, 1);
    row1->addWidget(SpeedButton6);
    lists->addLayout(row1);
    lists->addWidget(LstNumeros_2, 1);

    recebe_numeros = new BetListView(this);
    recebe_numeros->setObjectName(QStringLiteral("recebe_numeros"));
    lbnumjogos2 = new QLabel(QStringLiteral("Contagem"), this);
    lbnumjogos2->setObjectName(QStringLiteral("lbnumjogos2"));
    SpeedButton5 = makeButton("SpeedButton5", QStringLiteral("Limpar Caixa 2"));
    SpeedButton8 = makeButton("SpeedButton8", QStringLiteral("Conferência"));
    auto *row2 = new QHBoxLayout;
    row2->addWidget(lbnumjogos2, 1);
    row2->addWidget(SpeedButton5);
    lists->addLayout(row2);
    lists->addWidget(recebe_numeros, 1);
    lists->addWidget(SpeedButton8, 0, Qt::AlignLeft);

    // Loading rule and files.
    auto *right = new QVBoxLayout;
    outer->addLayout(right);
    auto *keep = new QGroupBox(this);
    keep->setObjectName(QStringLiteral("GroupBoxCarregar"));
    auto *keepLayout = new QHBoxLayout(keep);
    cb_concatenar = new Controls::RadioButton(QStringLiteral("Não limpar ao buscar jogos"), keep);
    cb_concatenar->setObjectName(QStringLiteral("cb_concatenar"));
    RadioButton1 = new Controls::RadioButton(QStringLiteral("Âncora"), keep);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    // Replacing is the starting rule: with this button set, a loaded file takes the place of the
    // first list instead of being appended.
    RadioButton1->setChecked(true);
    keepLayout->addWidget(cb_concatenar);
    keepLayout->addWidget(RadioButton1);
    right->addWidget(keep);
    auto *files = new QHBoxLayout;
    SpeedButton1 = makeButton("SpeedButton1", QStringLiteral("abrir arquivos"));
    SpeedButton2 = makeButton("SpeedButton2", QStringLiteral("Salvar arquivos"));
    SpeedButton3 = makeButton("SpeedButton3", QStringLiteral("Sair"));
    files->addWidget(SpeedButton1);
    files->addWidget(SpeedButton2);
    files->addWidget(SpeedButton3);
    files->addStretch();
    right->addLayout(files);

    // The removal tab.
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("PageControl1"));
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    tabs->addTab(page, QStringLiteral("Retirar números escolhidos por mim"));
    right->addWidget(tabs, 1);
    auto *pageLayout = new QVBoxLayout(page);

    m_pad = new QWidget(page);
    m_pad->setObjectName(QStringLiteral("PainelNumeros"));
    m_pad->setFixedSize(10 * BoxWidth, 10 * BoxHeight);
    // Boxes are appended in number order, so m_boxes[n - 1] is the box of number n; numberBox,
    // arrange and tickedBoxes depend on that.
    for (int n = 1; n <= 100; ++n) {
        auto *box = new Controls::CheckBox(QString::fromLatin1(numberText(n)), m_pad);
        // Padded to three digits, as in CB007 and CB100.
        box->setObjectName(QStringLiteral("CB%1").arg(n, 3, 10, QLatin1Char('0')));
        box->resize(BoxWidth, BoxHeight);
        // Stays hidden until arrange() places the boxes of a game.
        box->hide();
        box->onClick = [this](QObject *s) { clicacheckbox(s); };
        m_boxes.append(box);
    }
    pageLayout->addWidget(m_pad);

    auto *marked = new QHBoxLayout;
    marked->addWidget(new QLabel(QStringLiteral("Números Marcados"), page));
    lblChkMarcados = new QLabel(QStringLiteral("0"), page);
    lblChkMarcados->setObjectName(QStringLiteral("lblChkMarcados"));
    marked->addWidget(lblChkMarcados);
    marked->addStretch();
    SpeedButton4 = makeButton("SpeedButton4", QStringLiteral("Retirar Números"));
    marked->addWidget(SpeedButton4);
    pageLayout->addLayout(marked);

    auto *minimum = new QHBoxLayout;
    minimum->addWidget(new QLabel(QStringLiteral("Qtd minima de números a ficar"), page));
    semaximo = new Controls::SpinEdit(page);
    semaximo->setObjectName(QStringLiteral("semaximo"));
    semaximo->setValue(0);
    minimum->addWidget(semaximo);
    minimum->addStretch();
    pageLayout->addLayout(minimum);

    auto *games = new QWidget(page);
    games->setObjectName(QStringLiteral("PainelLoterias"));
    auto *gamesLayout = new QHBoxLayout(games);
    // Every row of the table must get its radio into the map, because gameCode() dereferences the
    // looked-up radio without a check.
    for (const RemoverGame &g : RemoverGames) {
        auto *r = new Controls::RadioButton(QString::fromUtf8(g.caption), games);
        r->setObjectName(QLatin1String(g.radio));
        // Only ReceiveFromCompleter shows a radio, the one of the game its lines belong to.
        r->hide();
        r->onClick = [this](QObject *s) { gameRadioClick(s); };
        gamesLayout->addWidget(r);
        m_gameRadios.insert(r->objectName(), r);
    }
    gamesLayout->addStretch();
    pageLayout->addWidget(games);
    pageLayout->addStretch();

    SpeedButton1->onClick = [this] { SpeedButton1Click(); };
    SpeedButton2->onClick = [this] { SpeedButton2Click(); };
    SpeedButton3->onClick = [this] { SpeedButton3Click(); };
    SpeedButton4->onClick = [this] { SpeedButton4Click(); };
    SpeedButton5->onClick = [this] { SpeedButton5Click(); };
    SpeedButton6->onClick = [this] { SpeedButton6Click(); };
    SpeedButton8->onClick = [this] { SpeedButton8Click(); };
    semaximo->onChange = [this] { HabilitaCheckBox(); };
    // Comes last because it reads the minimum and touches every box and SpeedButton4, which must
    // all exist by now. With an empty list it starts them disabled.
    HabilitaCheckBox();
}

// ------------------------------------------------------------------ game and boxes

void Tfrm_retirar_pedras::gameRadioClick(QObject *sender)
{
    if (auto *r = qobject_cast<QWidget *>(sender))
        if (const RemoverGame *g = gameOfRadio(r->objectName()))
            arrange(g->code);
}

// Lays the boxes out row by row and hides those above the game's highest number. For Quina, number
// 34 has i = 33, so column 3 and row 3, at x = 132 and y = 66. An unknown code leaves the pad as
// it was.
void Tfrm_retirar_pedras::arrange(int code)
{
    const RemoverGame *game = nullptr;
    for (const RemoverGame &g : RemoverGames)
        if (g.code == code)
            game = &g;
    if (!game)
        return;
    for (int n = 1; n <= 100; ++n) {
        Controls::CheckBox *box = m_boxes[n - 1];
        if (n > game->last) {
            box->hide();
            continue;
        }
        const int i = n - 1;   // Lotomania's 00 (100) comes last, after 99
        box->move((i % game->columns) * BoxWidth, (i / game->columns) * BoxHeight);
        box->show();
    }
}

// Gives 0 when no game radio is checked.
int Tfrm_retirar_pedras::gameCode() const
{
    for (const RemoverGame &g : RemoverGames)
        if (m_gameRadios.value(QLatin1String(g.radio))->isChecked())
            return g.code;
    return 0;
}

// Keeps the count by difference instead of recounting: one up when the box is now ticked, one down
// when it is now clear. It must therefore run exactly once per change of a box.
void Tfrm_retirar_pedras::clicacheckbox(QObject *sender)
{
    auto *box = qobject_cast<QCheckBox *>(sender);
    if (!box)
        return;
    m_marked += box->isChecked() ? 1 : -1;
    lblChkMarcados->setText(QString::number(m_marked));
}

// Follows the order of m_boxes, so numbers come out ascending with "00" last. The removal and its
// messages use the same order.
QList<Controls::CheckBox *> Tfrm_retirar_pedras::tickedBoxes() const
{
    QList<Controls::CheckBox *> out;
    for (Controls::CheckBox *b : m_boxes)
        if (b->isChecked())
            out.append(b);
    return out;
}

// Ticking and removing need both a minimum above 0 and a line to work on; with either lacking, the
// boxes and the removal button are off.
void Tfrm_retirar_pedras::HabilitaCheckBox()
{
    const bool on = semaximo->value() > 0 && !box1().isEmpty();
    for (Controls::CheckBox *b : m_boxes)
        b->setEnabled(on);
    SpeedButton4->setEnabled(on);
}

// ------------------------------------------------------------------ lists

void Tfrm_retirar_pedras::InformaNumJogos()
{
    lbNumJogos->setText(LineFiles::gameCountText(box1().lines()));
}

void Tfrm_retirar_pedras::InformaNumJogos2()
{
    lbnumjogos2->setText(LineFiles::gameCountText(box2().lines()));
}

// Replaces the list with every counter back at 0. The counters are sized first because the count
// has to be read before the lines are moved away.
void Tfrm_retirar_pedras::setBox1(CompactLines lines)
{
    LargePages::assignOnCores(m_counters, size_t(lines.count()), 0);
    box1().setLines(std::move(lines));
}

// Takes a new list in from outside, replacing the first list or joined after it, and starts a
// fresh round of removals: no ticks, no numbers taken, all counters 0, those of the kept lines
// included.
void Tfrm_retirar_pedras::ReceiveFromCompleter(const QString &radioName, CompactLines lines)
{
    // The join with the lines kept and the counters of the new list are made off the
    // window's thread: a first touch of the counters of millions of lines alone holds a
    // thread for a quarter of a second.
    const bool joining = cb_concatenar->isChecked() && !box1().isEmpty();
    // Only a reference, read by the background work; it holds because the first list is not
    // changed until that work has returned.
    const CompactLines &kept = box1().lines();
    CompactLines all;
    std::vector<int> counters;
    if (BackgroundWork::run(this, joining ? QStringLiteral("Juntando os jogos...") : QStringLiteral("Recebendo os jogos..."),
                            [&](BackgroundWork::Control &) {
                                if (joining) {
                                    all = kept;
                                    all.appendLines(lines);
                                }
                                LargePages::assignOnCores(counters, size_t(joining ? all.count() : lines.count()), 0);
                            })
        == BackgroundWork::Outcome::Stopped)
        return;
    // From here both cases are alike: `lines` is the whole new list and `counters` has one entry
    // for each of its lines.
    if (joining)
        lines = std::move(all);
    for (Controls::CheckBox *b : m_boxes)
        b->setChecked(false);
    // An empty list of removed numbers also keeps the next removal from reporting numbers as not
    // found, as that needs an earlier removal.
    m_removed.clear();
    // An unknown name gives a null radio, and then the game choice stays as it is.
    if (Controls::RadioButton *r = m_gameRadios.value(radioName)) {
        r->show();
        r->setChecked(true);
    }
    HabilitaCheckBox();
    m_counters.swap(counters);
    box1().setLines(std::move(lines));
    // Asked again because the list may have just gone from empty to filled, which the call above
    // could not see.
    HabilitaCheckBox();
    InformaNumJogos();
}

// Gives the index from 0 of the first line that the ticked numbers would bring below the minimum,
// or -1; nothing is changed.
int Tfrm_retirar_pedras::verificamaximo() const
{
    QList<QByteArray> ticked;
    for (Controls::CheckBox *b : tickedBoxes())
        ticked.append(b->text().toLatin1());
    return int(NumberRemoval::firstBelowMinimum(box1().lines(), ticked, semaximo->value()));
}

// Removes all ticked numbers or none. With a minimum of 15, a line of 17 numbers holding two
// ticked ones ends at 15 and moves to the second list; holding three it would end at 14, and the
// whole removal is refused.
void Tfrm_retirar_pedras::SpeedButton4Click()
{
    // The minimum and the ticks are read here, before the work starts, because Qt widgets may be
    // used only from the window's thread.
    const int minimum = semaximo->value();
    QList<QByteArray> ticked;
    for (Controls::CheckBox *b : tickedBoxes())
        ticked.append(b->text().toLatin1());
    // The check and the removal run off the window's thread (the list may be the whole
    // game); the lists, the counters and the numbers taken change only once both are done.
    qsizetype below = -1;
    CompactLines kept;
    NumberRemoval::Outcome out;
    // The counters are read where they stand; the lines' new ones go to a list of their own.
    std::vector<int> counters;
    // A copy, since removeInto changes the list it is given; m_removed must stay as it was after a
    // stop or a refusal.
    QStringList removed = m_removed;
    const CompactLines &lines = box1().lines();
    const BackgroundWork::Outcome outcome = BackgroundWork::run(
        this, QStringLiteral("Retirando os números..."), [&](BackgroundWork::Control &) {
            // One pass looks for a line that would fall below the minimum and measures the
            // lists; a second, when there is none, writes them.
            out = NumberRemoval::removeInto(lines, kept, m_counters, counters, removed, ticked, minimum, true);
            below = out.below;
        });
    // Everything written so far is in locals, so leaving here keeps the lists, the counters and
    // the ticks unchanged.
    if (outcome == BackgroundWork::Outcome::Stopped)
        return;
    if (below >= 0) {
        QString numbers;
        // tickedBoxes() returns a list of its own, so clearing ticks inside the loop does not
        // disturb the walk.
        for (Controls::CheckBox *b : tickedBoxes()) {
            // Numbers taken in an earlier removal keep their tick. With "05" already removed and
            // 05 and 12 ticked, only 12 is cleared and named in the message.
            if (m_removed.contains(b->text()))
                continue;
            b->setChecked(false);
            // The blank after each number also separates the last one from the word that follows
            // %2 in the message.
            numbers += b->text() + QLatin1Char(' ');
        }
        // `below` counts from 0 and the player's lines from 1, hence the added 1.
        Dialogs::errorBox(QStringLiteral("a linha %1 vai ficar número menor que o necessário\r\n"
                                         " favor diminuir a quantidade de números escolhidos \r\n"
                                         " O(s) número(s) %2foram desmarcados")
                              .arg(below + 1)
                              .arg(numbers));
        return;
    }
    // The three results come from the same pass and must be put in place together: entry i of the
    // new counters belongs to line i of the kept lines.
    m_removed = std::move(removed);
    box1().setLines(std::move(kept));
    m_counters = std::move(counters);
    // Finished lines pile up over several removals; an empty second list can take them over whole
    // instead of by appending.
    if (box2().isEmpty())
        box2().setLines(std::move(out.finished));
    else
        box2().appendLines(out.finished);
    InformaNumJogos();
    InformaNumJogos2();
    // Shown last, one message per number, when the lists and counts on the window are already up
    // to date.
    for (const QString &text : std::as_const(out.notFound))
        Dialogs::showMessage(text);
}

// Loads a file into the first list by the rule of the two radio buttons. When no lines come back,
// the list and its counters stay as they were.
void Tfrm_retirar_pedras::SpeedButton1Click()
{
    // The counters of a list of millions of lines are made ready on the reading thread:
    // their first touch costs the window's thread a tenth of a second and more otherwise.
    const bool replacing = RadioButton1->isChecked();
    std::vector<int> counters;
    std::optional<CompactLines> read = LineFileLoading::askSortedFile(
        this, cb_concatenar->isChecked(), QString(), [&](const CompactLines &lines) {
            if (replacing)
                LargePages::assignOnCores(counters, size_t(lines.count()), 0);
        });
    if (!read)
        return;
    // The file's lines become the list as they are, or go after the lines kept; either
    // way every line starts with no numbers removed.
    if (RadioButton1->isChecked()) {
        // The prepared counters serve only if there is one per line read. If the rule was not
        // replacing when the dialog opened they are empty, and setBox1 makes them on the spot.
        if (counters.size() == size_t(read->count())) {
            m_counters.swap(counters);
            box1().setLines(std::move(*read));
        } else {
            setBox1(std::move(*read));
        }
    } else {
        // The append goes first because the counters are sized from the joined list: 100 kept
        // lines and 50 read give 150 zeros, the kept lines starting over as well.
        box1().appendLines(*read);
        LargePages::assignOnCores(m_counters, size_t(box1().count()), 0);
    }
    InformaNumJogos();
    HabilitaCheckBox();
}

// Saves the second list, the finished lines; lines still waiting in the first are not written.
void Tfrm_retirar_pedras::SpeedButton2Click()
{
    LineFileSaving::askAndSave(this, box2().lines());
}

void Tfrm_retirar_pedras::SpeedButton3Click()
{
    close();
}

void Tfrm_retirar_pedras::SpeedButton5Click()
{
    box2().clear();
    InformaNumJogos2();
}

// Sends the whole first list with the code of the checked game, or 0 when none is checked.
void Tfrm_retirar_pedras::SpeedButton6Click()
{
    SendBetLines(box1().lines(), GameCode(gameCode()), SendMode::StartFirst);
}

void Tfrm_retirar_pedras::SpeedButton8Click()
{
    SendBetLines(box2().lines(), GameCode(gameCode()), SendMode::StartFirst);
}

// The player entering the first list prepares it by the loading rule: either it is emptied, or an
// empty line is added at its end with a counter of 0 to keep the two in step.
void Tfrm_retirar_pedras::LstNumeros_2Enter()
{
    if (RadioButton1->isChecked()) {
        setBox1(CompactLines());
    } else if (cb_concatenar->isChecked()) {
        box1().add(QByteArrayView());
        m_counters.push_back(0);
    }
    InformaNumJogos();
    HabilitaCheckBox();
}

// Watches the first list for the focus arriving and then hands the event on to the base class, so
// that the list still receives it.
bool Tfrm_retirar_pedras::eventFilter(QObject *watched, QEvent *e)
{
    return atBoundaryOr(true, [&]() -> bool {
        // Only the player's move into the list counts: activation of the window (its MDI
        // frame gives the focus to its first control as a Tab would), a dialog closing and
        // code do not.
        if (watched == LstNumeros_2 && e->type() == QEvent::FocusIn) {
            const Qt::FocusReason why = static_cast<QFocusEvent *>(e)->reason();
            // A Tab reason counts only while m_tabbing is set, that is, inside focusNextPrevChild;
            // a mouse click counts by itself.
            if (why == Qt::MouseFocusReason || (m_tabbing && (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason)))
                LstNumeros_2Enter();
        }
        return QWidget::eventFilter(watched, e);
    });
}

// Marks a real Tab move for eventFilter while the base class shifts the focus. The rollback
// restores the flag on every way out, an exception included.
bool Tfrm_retirar_pedras::focusNextPrevChild(bool next)
{
    const QScopedValueRollback<bool> tabbing(m_tabbing, true);
    return QWidget::focusNextPrevChild(next);
}

// Drops the lines of both lists and the counters, which could otherwise stay in memory with a
// window that is closed but not destroyed. HabilitaCheckBox comes after the emptying, so the pad
// ends up disabled.
void Tfrm_retirar_pedras::closeEvent(QCloseEvent *e)
{
    atBoundary([&] {
        setBox1(CompactLines());
        box2().clear();
        HabilitaCheckBox();
        QWidget::closeEvent(e);
    });
}

// Constructed during static initialization, so no function here needs to call or name it.
static const ToolWindowClass<Tfrm_retirar_pedras> registerTfrm_retirar_pedras;
