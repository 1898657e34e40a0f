// The preset pages of the Lotomania composite combiner as rows of the one runner, and the
// few window operations their stages name that have no control of their own.
#include "LotomaniaPresets.h"
#include "LotomaniaTokens.h"
#include "TFTrevanorcomposto_lotomania.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "CompactLines.h"
#include "DialogService.h"
#include "ProgramFolder.h"

#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>

namespace LotomaniaPresets {

using namespace Tokens;
using Busy = Groups::PresetRow::Busy;
using Groups::PresetStage;

namespace {

// The tooltip of SpeedButton180 in addEliminandoPage repeats this wording, so a change of text has
// to be made in both places.
const char *const RepeatCaption = "Coloque ao lado quantas vezes quer\r\n repetir a combinação escolhida";

// The Shape tag tells the set-up that its content is the stage list. The other fields keep their
// defaults, which lets palvexRow switch on armsUnattended afterwards.
Groups::PresetSetUp stagesSetUp(Stages stages)
{
    Groups::PresetSetUp s;
    s.shape = Groups::PresetSetUp::Shape::Stages;
    s.stages = std::move(stages);
    return s;
}

// Label30 and SpinEdit1 shown, SpinEdit1 := 1.
Stages repeatShown()
{
    // The spin goes back to 1 each time such a row is chosen, so a repeat count typed for another
    // row does not carry over.
    return {show("Label30"), show("SpinEdit1"), setSpin("SpinEdit1", 1)};
}

// The closing of most rows of "Eliminando Dezenas" after box k's send.
Stages closeA(int box)
{
    // The box is sent before ClearAll is pressed. The matrix list is emptied once before the busy
    // state ends and again after the spins are reset. The box number must be one that Send has a
    // button for, here 1, 2 or 3.
    return Stages{Send(box), Anchor("RadioButton1"), D(1), ClearAll(), ShowConfig(), ClearMatrices(), BusyOff()}
        + RestoreDialog() + Stages{FPGD(0, 0, 0, 2), ClearMatrices(), UnmarkAll()};
}

// The index is the row's place from the top and sets its radio's position: index 0 lies at y = 32
// and index 5 at 32 + 24 * 5 = 152, below the anchor radio at y = 8. The returned list is
// positional, so its order has to follow the fields of PresetRow.
Groups::PresetRow row(const char *radio, const char *caption, int index, Stages setUp, const char *button,
                      const char *buttonCaption, bool clearPadFirst, const char *guard, Busy busy,
                      bool busyAfterPrologue, Stages prologue, Stages body, Stages epilogue)
{
    return {radio,
            caption,
            {8, 32 + 24 * index},
            stagesSetUp(std::move(setUp)),
            button,
            buttonCaption,
            "",
            clearPadFirst,
            guard,
            busy,
            busyAfterPrologue,
            std::move(prologue),
            std::move(body),
            std::move(epilogue)};
}

// The spins read as P numbers per group, G groups and D numbers per game. With 20, 5, 80 each game
// leaves one of five groups out, which gives the "5 Jogos" of the first row. The two rows on
// deal80 then split each 80-number line into 8 groups of ten and leave one out: 5 * 8 = 40 games.
// The 35 row goes on with 14 groups of five, 40 * 14 = 560 games, and keeps as many at random as
// SpinEdit18 says.
Groups::PresetPage makeEliminando()
{
    // One build of 80 numbers from the whole pad into box 1, kept for the next repetition.
    const Stages deal80{Unattended(), Pool(), FPGD(0, 20, 5, 80), MarkAll(), Draw(), press("ShowTabTabSheet2"),
                        Build(1),     Attended(), Keep(1)};
    // Each pass presses its quadrant button twice, with CheckBox24 on before the draw and off
    // after the build, so the next pass starts from its own quadrant. Pass q fills box q, and the
    // four boxes are joined only after the last pass.
    Stages quadrants;
    for (int q = 1; q <= 4; ++q)
        quadrants = quadrants + Stages{Unattended(), FPGD(0, 3, 8, 15)} + Quadrant(q, true)
            + Stages{Draw(), Build(q), Attended()} + Quadrant(q, false);
    quadrants = quadrants + Stages{Join(4), Keep(11), FormGames()};

    // One group of 40 with 40 numbers per game gives one game per round. Box 1's keep switch is
    // set in the row's prologue and again in each round, so ten rounds gather the "10 Jogos"
    // instead of replacing one another.
    Stages loop10{loop(10), Unattended(), Pool(), FPGD(0, 40, 1, 40), MarkAll(), Draw(), Build(1), Keep(1),
                  Matrices(4), loopEnd()};

    // Controls and operations are named by strings that the compiler cannot check.
    // ShowConfigControls, LoadMirrorFile and ShowTabTabSheet2 are registered in buildPresets, so a
    // rename there has to be repeated here and in the tokens.
    return {"TabSheet2", "RadioButton1", "Âncora", {8, 8}, "ShowConfigControls", "SpinEdit1", 1, "Label30",
            RepeatCaption, nullptr, nullptr,
            {
                row("rb_eliminar20_1", "Eliminar 20_1 pedras", 0,
                    Stages{HideConfig()} + repeatShown() + Stages{setSpin("SpinEdit18", 5)}, "spb_elimina20_1",
                    "5 Jogos", true, "Você deve primeiro marcar o campo,Eliminar20_1 pedras ", Busy::WorkArea, false,
                    {}, {Unattended(), FPGD(0, 20, 5, 80), MarkAll(), Draw(), Build(1), Attended(), Keep(1)},
                    closeA(1)),
                row("rb_eliminar30_1", "Eliminar 30 pedras de 100", 1,
                    Stages{HideConfig()} + repeatShown() + Stages{setSpin("SpinEdit18", 40), LoadMirrorFile()},
                    "spb_elimina30_1", "40 Jogos", true, "Você deve primeiro marcar o campo,Eliminar30_1 pedras ",
                    Busy::WorkArea, false, {}, deal80,
                    Stages{Matrices(1), UnattendedStar(), Pool(), FPGD(0, 10, 8, 70), MatrixBuild(2)} + closeA(2)),
                row("rb_60", "Eliminar 60 pedras", 2,
                    Stages{Pool(), FPGD(0, 40, 1, 40), MarkAll(), HideConfig(), show("Label30"), show("SpinEdit1")},
                    "SpeedButton23", "10 Jogos", true, "Você deve primeiro marcar o campo,Eliminar 60 pedras ",
                    Busy::WorkArea, true,
                    {UnattendedStar(), Pool(), FPGD(0, 40, 1, 40), MarkAll(), Draw(), Build(4), Attended(), Keep(1),
                     Matrices(4)},
                    loop10,
                    Stages{Send(1), Anchor("RadioButton1"), D(1), ClearAll(), ShowConfig(), ClearMatrices(),
                           BusyOff()}
                        + RestoreDialog()),
                row("rb_eliminar25", "eliminar 25 pedras", 3,
                    Stages{HideConfig()} + repeatShown() + Stages{setSpin("SpinEdit18", 4)}, "SpeedButton82",
                    "4 Jogos", true, "Você deve primeiro marcar o campo,eliminar 25 pedras", Busy::WorkArea, false, {},
                    {Unattended(), Pool(), FPGD(0, 25, 4, 75), MarkAll(), Draw(), press("ShowTabTabSheet2"), Build(1),
                     Attended(), Keep(1), ShowConfig()},
                    closeA(1)),
                row("rb_eliminar35", "Eliminar 35 pedras de 100", 4,
                    Stages{HideConfig(), show("Label30"), show("SpinEdit1"), show("SpinEdit18"),
                           setSpin("SpinEdit18", 40), setSpin("SpinEdit1", 1), LoadMirrorFile()},
                    "SpeedButton78", "40 Jogos", true, "Você deve primeiro marcar o campo,Eliminar35 pedras ",
                    Busy::WorkArea, false, {}, deal80,
                    Stages{Matrices(1), UnattendedStar(), Pool(), FPGD(0, 10, 8, 70), MatrixBuild(2), Matrices(2),
                           UnattendedStar(), Pool(), FPGD(0, 5, 14, 65), MatrixBuild(3)}
                        + KeepRandom(3, spin("SpinEdit18")) + closeA(3)),
                // Its own radio is the test; each quadrant pass draws from its quadrant alone.
                row("rb_eliminar40", "Eliminar 40 pedras de 100", 5,
                    Stages{Pool(), FPGD(0, 0, 0, 0), ClearPad(), HideConfig(), show("Label30"), show("SpinEdit1"),
                           setSpin("SpinEdit1", 1), show("SpinEdit18"), setSpin("SpinEdit18", 1)},
                    "SpeedButton119", "sua escolha", false, nullptr, Busy::PictureOnly, false, {}, quadrants,
                    Stages{BusyOff()} + RestoreDialog()),
            }};
}

// "Palvex da LOTOMANIA": a random base game stepped down five numbers at a time.
const char *const PalvexHint = "Na caixa ao lado está o mínimo  para obter pontuações, se quer \r\n"
                               "criar mais jogos do que esta estipulado, é so acrescentar o que\r\n"
                               "quer a mais. ex. está 1 você pode colocar 2-10 etc";

// A level's spins: games of D numbers leaving one group of five out, so G = D / 5 + 1.
PresetStage levelSpins(int d)
{
    // With d = 55 this gives G = 12, so 12 * 5 = 60 numbers are dealt and every game leaves five
    // out. The line feeding a level must therefore hold d + 5 numbers, and d must be a multiple of
    // 5.
    return FPGD(0, 5, d / 5 + 1, d);
}

// The random-keep rows: the base game as the pool, every level keeping S games at random;
// two levels (55, then 50) or three (60, 55, 50).
Stages randomKeep(PresetStage firstSpins, bool threeLevels)
{
    // This names the spin instead of holding a number, because the page is built without a window.
    // Every KeepRandom below refers to the same control, so one count governs all levels.
    const PresetValue s = spin("SpinEdit34");
    Stages out = Stages{Matrices(4), Select(0), Unattended(), Pool(), firstSpins, Draw(), Build(1)} + KeepRandom(1, s)
        + Stages{Clear(2), Matrices(1)};
    // Two levels end with their result in box 2. It is moved to box 3, and boxes 1 and 2 are
    // emptied, so that FormGames starts from the same state as after three levels. For rbt_60 the
    // second level makes 3 * 11 = 33 games and again keeps 3.
    if (!threeLevels)
        return out + Stages{levelSpins(50), MatrixBuild(2)} + KeepRandom(2, s)
            + Stages{Clear(3), Clear(1), Move23(), Clear(2), FormGames(), Keep(11), Clear(3)};
    // Box 3 is cleared before the third level is built into it, and the 55-number games kept in
    // box 2 serve as its matrices. The result already lies in box 3, so no move is needed before
    // FormGames.
    return out + Stages{levelSpins(55), MatrixBuild(2)} + KeepRandom(2, s)
        + Stages{Clear(3), Matrices(2), levelSpins(50), MatrixBuild(3)} + KeepRandom(3, s)
        + Stages{Clear(1), Clear(2), FormGames(), Keep(11), Clear(3)};
}

// One further step of a thinning row: d is the numbers per game for levelSpins, and pairs are the
// keep and drop counts that Thin applies in list order. A pair {8, 3} keeps 8 lines and drops 3.
struct Level {
    int d;
    Pairs pairs;
};

// T(D1; D2, D3: pairs; further levels: pairs).
Stages thinning(int d1, int d2, const Level &third, const std::vector<Level> &further)
{
    // The first three levels climb through the boxes: d1 into box 1, d2 from box 1's lines into
    // box 2, the third from box 2's lines into box 3. For rbt_75 that is 15 games of 70, then 15 *
    // 14 = 210 of 65, then 210 * 13 = 2730 of 60, which is why the pairs follow. Each size must be
    // five below the one before.
    Stages out{Unattended(), Pool(),     levelSpins(d1),       Draw(),          Build(1),
               Clear(2),     Matrices(1), levelSpins(d2),      MatrixBuild(2),  Matrices(2),
               levelSpins(third.d), MatrixBuild(3)};
    // Thin writes its survivors back into box 1 and empties boxes 2 and 3, whichever box it
    // started from.
    out = out + Thin(3, third.pairs);
    // Every further level can therefore start from box 1, build into box 2 and end in box 1 again.
    // An empty list leaves the result of the third level in place.
    for (const Level &l : further)
        out = out + Stages{Matrices(1), levelSpins(l.d), MatrixBuild(2)} + Thin(2, l.pairs);
    // The last level's survivors are in box 1 here, so the random keep works on that box and the
    // row has to close with send = 1.
    return out + KeepRandom(1, spin("SpinEdit34"));
}

Stages palvexClose(int send)
{
    // The box sent must be the one where the body left its games: 11 after randomKeep, 1 after
    // thinning. Afterwards box 1's keep switch is turned off, the anchor radio is chosen again,
    // and the matrix list is emptied together with its two labels.
    Stages out = Stages{Send(send), ClearAll(), BusyOff()} + RestoreDialog()
        + Stages{Build(10), Unkeep(1), Anchor("RadioButton14"), ClearMatricesPlus()};
    // Rows that finish in box 1 press ClearAll a second time, after Build(10) and the return to
    // the anchor.
    if (send == 1)
        out.push_back(ClearAll());
    return out;
}

// p * g is the size of the base game: 5 * 15 = 75 for rbt_75 and 10 * 7 = 70 for rbt_70. Since D
// equals the whole product, the prologue's draw and build put a single game with all the numbers
// into box 4. s is the count first offered in SpinEdit34.
Groups::PresetRow palvexRow(const char *radio, const char *caption, int index, int p, int g, int s, const char *texts,
                            const char *button, const char *buttonCaption, Stages body, int send)
{
    // SpinEdit40 is hidden and held at 1, because it fills the slot of the page record that
    // SpinEdit1, the repeat count, fills on the other page. The texts argument names an operation
    // that addPalvexPage registers.
    Groups::PresetSetUp setUp = stagesSetUp(
        {Pool(), FPGD(0, p, g, p * g), MarkAll(), HideConfig(), show("Label93"), show("SpinEdit34"),
         setSpin("SpinEdit34", s), hide("SpinEdit40"), setSpin("SpinEdit40", 1), hide("SpinEdit41"),
         press(texts)});
    setUp.armsUnattended = true;   // the count dialog answers by itself from the run's start
    // There is no guard text, and the busy state starts only after the prologue has made the base
    // game.
    return {radio,
            caption,
            {8, 32 + 24 * index},
            std::move(setUp),
            button,
            buttonCaption,
            PalvexHint,
            false,
            nullptr,
            Busy::WorkArea,
            true,
            {Draw(), Build(4)},
            std::move(body),
            palvexClose(send)};
}

Groups::PresetPage makePalvex()
{
    // Each equal pair keeps about half of the lines, so the three passes together leave about an
    // eighth: some 800 lines become about 100.
    const Pairs ten{{10, 10}, {9, 9}, {8, 8}};
    // The first spins are written out because rbt_70 drops two groups at once: 14 groups of five
    // are 70 numbers, and its games hold 60. levelSpins(60) would deal only 65. The counts 3, 5,
    // 10 and 25 also stand in the button captions and in the texts of addPalvexPage, so they
    // change together.
    return {"TabSheet17", "RadioButton14", "Ãncora", {8, 8}, "RadioButton14Click", "SpinEdit40", 1, nullptr, nullptr,
            nullptr, nullptr,
            {
                palvexRow("rbt_60", "60 pedras", 0, 1, 60, 3, "PalvexTexts_rbt_60", "SpeedButton158", "3 Jogos", randomKeep(FPGD(0, 5, 12, 55), false), 11),
                palvexRow("rbt_65", "65 pedras", 1, 5, 13, 5, "PalvexTexts_rbt_65", "SpeedButton160", "5", randomKeep(FPGD(0, 5, 13, 60), true), 11),
                palvexRow("rbt_70", "70 pedras", 2, 10, 7, 10, "PalvexTexts_rbt_70", "SpeedButton161", "10 Jogos", randomKeep(FPGD(0, 5, 14, 60), true), 11),
                palvexRow("rbt_75", "75 pedras", 3, 5, 15, 25, "PalvexTexts_rbt_75", "SpeedButton152", "25 jogos",
                          thinning(70, 65, {60, ten}, {{55, {{10, 10}, {9, 9}, {8, 3}}}, {50, ten}}), 1),
                palvexRow("rbt_80", "80 pedras", 4, 5, 16, 100, "PalvexTexts_rbt_80", "SpeedButton162", "Sua Escolha",
                          thinning(75, 70, {65, ten}, {{60, {{10, 10}, {9, 9}, {8, 8}, {8, 7}}}, {55, ten},
                                                       {50, {{10, 10}, {9, 9}}}}),
                          1),
                palvexRow("rbt_85", "85 pedras", 5, 5, 17, 600, "PalvexTexts_rbt_85", "SpeedButton170", "sua escolha",
                          thinning(80, 75, {70, {{10, 10}, {9, 9}, {8, 8}, {7, 7}, {6, 6}}},
                                   {{65, {{10, 10}, {9, 9}, {8, 3}}}, {60, {{10, 10}, {9, 9}, {8, 8}, {8, 7}}},
                                    {55, {{10, 10}, {9, 9}}}, {50, {{10, 10}, {9, 9}}}}),
                          1),
            }};
}

} // namespace

const Groups::PresetPage &eliminandoPage()
{
    // The page has to live as long as the program, because layRowButtons stores references to it
    // and to its rows in the click handlers. It is built on the first call.
    static const Groups::PresetPage page = makeEliminando();
    return page;
}

const Groups::PresetPage &palvexPage()
{
    // The same lifetime rule holds here, since this page's run buttons also refer to its rows.
    static const Groups::PresetPage page = makePalvex();
    return page;
}

} // namespace LotomaniaPresets

// ------------------------------------------------------------------ the window's side

void TFTrevanorcomposto_lotomania::buildPresets()
{
    // Operations are registered by name so that a stage can press them like a button. Their
    // handlers capture the window and look up the controls when they run.
    auto &n = names();
    n.addOperation(QStringLiteral("ShowConfigControls"), [this] { showConfigControls(true); });
    n.addOperation(QStringLiteral("ClearMatrices"), [this] { matrixList().clear(); });
    // Both labels must exist by the time this is pressed, because the lookup result is used
    // without a check.
    n.addOperation(QStringLiteral("ClearMatricesAndLabels"), [this] {
        matrixList().clear();
        for (const char *name : {"numeros", "itemselecionado2"})
            names().control<QLabel>(QLatin1String(name))->clear();
    });
    n.addOperation(QStringLiteral("LoadMirrorFile"), [this] { LoadMirrorFile(); });
    // Move12 presses this before the arrow button, which is how every line of box 1 goes along.
    n.addOperation(QStringLiteral("MarkAllLines1"), [this] { box(1).selectAll(); });
    // The captured pointer refers to a string literal, so it stays valid after the loop. The
    // lookup needs this-> because the loop variable hides the method page(). A tab that is not
    // found leaves the current one showing.
    for (const char *page : {"TabSheet2", "TabSheet17", "TabSheet18", "TabSheet19", "TabSheet21"})
        n.addOperation(QStringLiteral("ShowTab") + QLatin1String(page), [this, page] {
            if (QWidget *w = this->page(QLatin1String(page)))
                PageControl2->setCurrentWidget(w);
        });

    addEliminandoPage();
    addPalvexPage();
    addSuperenalotoPage();
    addMatricesPage();
    addCompletarPage();
}

// The message is copied out of the exception, and the dialog opens after the catch block has
// ended, so no exception is still being handled while it is on screen. Only types derived from
// std::exception are caught.
void TFTrevanorcomposto_lotomania::RunPresetGuarded(const Groups::PresetPage &p, const Groups::PresetRow &row)
{
    QString error;
    try {
        RunPreset(p, row);
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
    }
    if (!error.isEmpty())
        Dialogs::errorBox(error);
}

BetListModel &TFTrevanorcomposto_lotomania::matrixList()
{
    // The list is looked up by name on each call and must exist, since the result is dereferenced
    // at once.
    return *names().control<BetListView>(QStringLiteral("Listbox_matrizes"))->betList();
}

void TFTrevanorcomposto_lotomania::LoadMirrorFile()
{
    const QString path = ProgramFolder::file(QStringLiteral("mespelho.txt"));
    // Without the file the matrix list stays as it was, and no message appears.
    if (!QFileInfo::exists(path))
        return;
    // The lines are read into a separate object first, so a failed read reports its error and
    // leaves the list untouched.
    CompactLines read;
    if (const CompactLines::LinesReading r = read.readListFile(path); !r.file.ok()) {
        Dialogs::errorBox(r.file.message);
        return;
    }
    matrixList().setLines(std::move(read));
}

int TFTrevanorcomposto_lotomania::layRowButtons(const Groups::PresetPage &p)
{
    // Each run button beside its radio, always shown; returns where the free column starts.
    int right = 0;
    // The rightmost edge over all radios is needed before any button is placed, so that the
    // buttons form one straight column.
    for (const Groups::PresetRow &r : p.rows)
        right = qMax(right, names().widget(QLatin1String(r.radio))->geometry().right());
    int widest = 93;
    for (const Groups::PresetRow &r : p.rows) {
        QWidget *radio = names().widget(QLatin1String(r.radio));
        QWidget *button = names().widget(QLatin1String(r.button));
        // A caption 100 pixels wide gives a button of 116, and short captions get the minimum of
        // 93.
        const int width = qMax(93, button->fontMetrics().horizontalAdvance(QString::fromUtf8(r.buttonCaption)) + 16);
        widest = qMax(widest, width);
        button->setGeometry(right + 16, radio->y() - 2, width, 24);
        button->show();
        // The reference r is to the row inside the page, not to a loop copy, so the page must
        // outlive the button. The cast requires that every name in r.button belongs to a
        // SpeedButton.
        static_cast<Controls::SpeedButton *>(button)->onClick = [this, &p, &r] { RunPresetGuarded(p, r); };
    }
    // With the radios ending at 200 and the widest button at 116, the free column starts at 200 +
    // 16 + 116 + 24 = 356.
    return right + 16 + widest + 24;
}

void TFTrevanorcomposto_lotomania::addEliminandoPage()
{
    const Groups::PresetPage &p = LotomaniaPresets::eliminandoPage();
    // The radios must exist and be placed before layRowButtons measures them.
    addPresetPage(p);
    QWidget *tab = page(QLatin1String(p.page));
    const int left = layRowButtons(p);
    // The repeat spin with its label, and the games kept by "40 Jogos".
    auto *label = names().control<QLabel>(QStringLiteral("Label30"));
    label->move(left, 32);
    auto *repeat = names().widget(QStringLiteral("SpinEdit1"));
    // The label's bottom is read after its move, so each control in this column hangs from the one
    // above.
    repeat->move(left, label->geometry().bottom() + 4);
    SpinEdit18 = new Controls::SpinEdit(tab);
    SpinEdit18->setObjectName(QStringLiteral("SpinEdit18"));
    SpinEdit18->setValue(1);
    SpinEdit18->setGeometry(left, repeat->geometry().bottom() + 8, 60, SpinEdit18->sizeHint().height());
    SpinEdit18->hide();   // shown by the radios that read it
    // The neighbour must already have its final geometry, because the help button takes its height
    // and position from it. A hidden neighbour such as SpinEdit18 works too.
    auto help = [tab](const char *name, QWidget *beside, const char *hint) {
        auto *b = new Controls::SpeedButton(QStringLiteral("Ajuda"), tab);
        b->setObjectName(QLatin1String(name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setToolTip(QString::fromUtf8(hint));
        b->resize(qMax(48, b->fontMetrics().horizontalAdvance(b->text()) + 16), beside->height());
        b->move(beside->geometry().right() + 6, beside->y());
        return b;
    };
    help("SpeedButton180", repeat, "Coloque ao lado quantas vezes quer\r\n repetir a combinação escolhida");
    help("SpeedButton181", SpinEdit18,
         "Coloque ao lado quantos Jogos\r\nquer Criar - Sendo Mínimo o que\r\nestá escrito ao lado para obter \r\n"
         "boas premiações, porém pode\r\ncolocar quantos jogos quiser.");
    // expandedTo takes the larger value in each direction, so the tab's minimum can grow here but
    // not shrink.
    tab->setMinimumSize(tab->minimumSize().expandedTo(QSize(left + 140, SpinEdit18->geometry().bottom() + 8)));
}

void TFTrevanorcomposto_lotomania::addPalvexPage()
{
    const Groups::PresetPage &p = LotomaniaPresets::palvexPage();
    addPresetPage(p);
    QWidget *tab = page(QLatin1String(p.page));
    const int left = layRowButtons(p);
    auto label = [tab](const char *name, const char *text, int x, int y) {
        auto *l = new QLabel(QString::fromUtf8(text), tab);
        l->setObjectName(QLatin1String(name));
        l->adjustSize();
        l->move(x, y);
        return l;
    };
    Label93 = label("Label93",
                    "Coloque   quantas jogos quer que o palvex\r\nfaça para você, o que está vendo na caixa 1\r\n"
                    "é o mínimo necessário para prêmios",
                    left, 8);
    // A width of 200 becomes 200 * 6 / 5 + 12 = 252. SpinEdit34 is placed from the label's bottom,
    // so the resize has to come first.
    Label93->resize(Label93->width() * 6 / 5 + 12, Label93->height() + 8);   // room for the skin's font
    Label93->hide();
    SpinEdit34 = new Controls::SpinEdit(tab);
    SpinEdit34->setObjectName(QStringLiteral("SpinEdit34"));
    SpinEdit34->setValue(1);
    SpinEdit34->setGeometry(left, Label93->geometry().bottom() + 6, 70, SpinEdit34->sizeHint().height());
    SpinEdit34->hide();
    const int y = SpinEdit34->geometry().bottom() + 8;
    QLabel *minimo = label("Label106", "minimo", left, y);
    // The value labels start blank and would have almost no width, so a minimum of 40 leaves room
    // for the digits set later.
    label("Label107", "", minimo->geometry().right() + 6, y)->setMinimumWidth(40);
    QLabel *maximo = label("Label94", "maximo ", left, y + minimo->height() + 4);
    label("Label105", "", maximo->geometry().right() + 6, maximo->y())->setMinimumWidth(40);
    // This spin stays hidden, but it has to exist because the set-up of every Palvex row hides it
    // by name.
    auto *other = new Controls::SpinEdit(tab);
    other->setObjectName(QStringLiteral("SpinEdit41"));
    other->setValue(1);
    other->hide();
    auto *obs = new Controls::SpeedButton(QStringLiteral("obs"), tab);
    obs->setObjectName(QStringLiteral("SpeedButton151"));
    obs->setToolButtonStyle(Qt::ToolButtonTextOnly);
    obs->setGeometry(left, maximo->geometry().bottom() + 8, 48, 24);
    // Mouse tracking delivers move events without a pressed button, and the filter passes the
    // button's events to the window first.
    obs->setMouseTracking(true);
    obs->installEventFilter(this);
    // Choosing the anchor radio undoes what a row's set-up shows: the pad is reset, the count and
    // its label disappear, and the configuration controls return.
    names().addOperation(QStringLiteral("RadioButton14Click"), [this] {
        ResetPad();
        Label93->hide();
        SpinEdit34->hide();
        showConfigControls(true);
    });
    // Each minimum equals the count s that makePalvex gives the same row, and each operation name
    // must match the one passed there.
    const struct {
        const char *op, *minimo, *maximo;
    } texts[] = {{"PalvexTexts_rbt_60", "3", "132"},    {"PalvexTexts_rbt_65", "5", "300"},
                 {"PalvexTexts_rbt_70", "10", "500"},   {"PalvexTexts_rbt_75", "25", "1040"},
                 {"PalvexTexts_rbt_80", "100", "1560"}, {"PalvexTexts_rbt_85", "600", "2502"}};
    // The entry is captured by value because the local table is gone when a radio is clicked. Its
    // pointers refer to string literals and stay valid.
    for (const auto &t : texts)
        names().addOperation(QLatin1String(t.op), [this, t] {
            names().control<QLabel>(QStringLiteral("Label107"))->setText(QLatin1String(t.minimo));
            names().control<QLabel>(QStringLiteral("Label105"))->setText(QLatin1String(t.maximo));
        });
    tab->setMinimumSize(tab->minimumSize().expandedTo(QSize(left + Label93->width() + 8, obs->geometry().bottom() + 8)));
}

QString TFTrevanorcomposto_lotomania::obsText()
{
    // The lines are separated by a bare carriage return, without a line feed.
    return QString::fromUtf8(" Ao utilizar estas combinações , você deverá estar ciente, que pode demorar\r"
                             "um pouco mais do que o normal, pois são feitas milhares de operações\r"
                             "matemáticas pelo software, para que tenha um bom desempenho.\r"
                             "Quanto maior os números da sua escolha, mais tempo demandará.\r"
                             "podendo chegar até a 10 minutos no caso de 90 dezenas.");
}
