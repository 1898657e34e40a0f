// The Dupla Sena combiner's "Retirar Pedras" strategies, as rows of the one preset runner: the
// three the page shows (five random groups of ten numbers built into box 2 and sent) and three
// hidden ones (ten builds into box 1; forty builds formed into the total box; two matrix lines
// joined, formed and completed to fifteen numbers).
#include "TFTrevanorcomposto_dsena.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "CompleterWindow.h"
#include "TFGerarNumJogos.h"
#include "ToolWindows.h"

#include <QLabel>
#include <QTabWidget>
#include <climits>

namespace Groups {

namespace {

using namespace Stages;
using Busy = PresetRow::Busy;

// Makes the row of one shown strategy. perGame is what remains of the 50 marked numbers: 30 for
// "Eliminar 20", 20 for "Eliminar 30" and 10 for "Eliminar 40". passes is the number of builds
// into box 2 per round, and moreGames adds a return to the settings page with an emptied matrix
// list.
PresetRow retirar(const char *radio, const char *radioCaption, int top, const char *button, const char *guard,
                  int perGame, int passes, bool moreGames)
{
    PresetSetUp s;
    s.shape = PresetSetUp::Shape::Stages;
    // What the stages show and hide here, the RadioButton2Click operation undoes when the anchor
    // is chosen.
    s.stages = {show("Label30"), show("SpinEdit1"), hideConfig(), hide("spb_video")};
    std::vector<PresetStage> body;
    // A single pass needs no loop stage. With passes = 2 the steps below stand between loop(2) and
    // loopEnd(), so box 2 is built twice.
    if (passes > 1)
        body.push_back(loop(passes));
    // The order carries the result: pool and spins must be set before the draw, and the draw must
    // come before the build. Box 2 is ticked to keep its games after each build, so the next one
    // adds to them instead of replacing them.
    for (const PresetStage &st : {beginUnattended(), poolMode(), setSpins(0, 10, 5, perGame), markAll(), draw(),
                                  build(2), unattendedOff(), keepBox(2, true)})
        body.push_back(st);
    if (passes > 1)
        body.push_back(loopEnd());
    // The games are sent before the boxes are cleared, otherwise there would be nothing left to
    // send. Checking the anchor takes the mark off the strategy's radio, and the keep entries
    // leave three spins alone while the last goes back to 1.
    std::vector<PresetStage> finish{sendBox(2), setChecked("RadioButton2", true), setSpins(keep, keep, keep, 1),
                                    clearAllBoxes()};
    if (moreGames) {
        finish.push_back(press("SpeedButton23"));
        finish.push_back(press("ClearMatrices"));
    }
    // The keep tick is taken off only at the end, so that the user's next build into box 2 starts
    // afresh.
    for (const PresetStage &st : {keepBox(2, false), endBusy(), restoreDialog()})
        finish.push_back(st);
    return {radio, radioCaption, {8, top}, s, button, "10 jogos", "", true, guard, Busy::WorkArea, false, {},
            std::move(body), std::move(finish)};
}

// The hidden rows: ten or forty builds into box 1 per round.
PresetRow hiddenRow(const char *radio, const char *radioCaption, int top, const char *button, const char *caption,
                    const char *guard, bool video, Busy busy, std::vector<PresetStage> body,
                    std::vector<PresetStage> tail)
{
    PresetSetUp s;
    s.shape = PresetSetUp::Shape::Stages;
    s.stages = {show("Label30"), show("SpinEdit1"), hideConfig()};
    // All rows of the page share one spb_video button, so a row without a video hides it
    // explicitly; the row chosen before may have left it visible.
    if (video) {
        s.stages.push_back(move("spb_video", 508, 32, 40, 40));
        s.stages.push_back(show("spb_video"));
    } else {
        s.stages.push_back(hide("spb_video"));
    }
    // The caller's stages run first and the two closing ones are added here, so a tail must not
    // contain them itself.
    std::vector<PresetStage> finish = std::move(tail);
    for (const PresetStage &st : {endBusy(), restoreDialog()})
        finish.push_back(st);
    return {radio, radioCaption, {8, top}, s, button, caption, "", true, guard, busy, false, {}, std::move(body),
            std::move(finish)};
}

// One half of the "70 jogos" round: a pool of 25 (even or odd numbers) asked for 30, so the
// draw and box 4's build refuse; then lines 0 and 1 of the matrix list, seven pairs each, built
// into boxes 1 and 2, joined line by line, formed into the kept total box.
void seventyHalf(std::vector<PresetStage> &out, const char *parity, bool loadsMatrices, bool moreGamesAfterSecond)
{
    const std::vector<PresetStage> pool =
        loadsMatrices ? std::vector<PresetStage>{poolMode(), unmarkAll(), beginUnattended()}
                      : std::vector<PresetStage>{beginUnattended(), poolMode(), unmarkAll()};
    out.insert(out.end(), pool.begin(), pool.end());
    // Two groups of fifteen make the 30 numbers asked for, against the 25 that the parity button
    // marks.
    for (const PresetStage &st : {setSpins(0, 15, 2, 15), press(parity), draw(), build(4), unattendedOff()})
        out.push_back(st);
    // Lists the lines of box 4 through MatrixListFrom(4). Box 4 is not cleared until the last
    // group of stages, after both lines have been used.
    if (loadsMatrices)
        out.push_back(press("SpeedButton15"));
    // The first line goes to box 1 and the second to box 2, because JuntarClick joins exactly
    // these two. Seven groups of two use 14 numbers, with games of six; the spins are set again
    // before the second line.
    for (const PresetStage &st : {beginUnattended(), setSpins(0, 2, 7, 6), press("SelectFirstMatrix"), draw(), build(1),
                                  press("SpeedButton23"), beginUnattended(), setSpins(0, 2, 7, 6),
                                  press("SelectSecondMatrix"), draw(), build(2)})
        out.push_back(st);
    if (moreGamesAfterSecond)
        out.push_back(press("SpeedButton23"));
    // rb2 is ticked before the join. Box 2 is emptied next, as its lines are by then part of box
    // 1, and only then are the games formed. Ticking box 11 to keep its games lets the second half
    // add to those of the first.
    for (const PresetStage &st : {setChecked("rb2", true), press("JuntarClick"), clearBox(2), formGames(),
                                  keepBox(11, true), clearBox(4), clearBox(1), unattendedOff()})
        out.push_back(st);
}

// One round goes through the even numbers and then the odd ones. Only the second half loads the
// matrix list, and only the first presses SpeedButton23 after its second line.
std::vector<PresetStage> seventyRound()
{
    std::vector<PresetStage> round;
    seventyHalf(round, "btnMarcarPares", false, true);
    seventyHalf(round, "btnMarcarImpares", true, false);
    return round;
}

PresetPage makeRetirarPedras()
{
    // Rows must keep their order: buildPresets shows the first three and hides the rest by index.
    // In "Eliminar 44" ten builds pile up in box 1, which is then sent. In "Eliminar 48" each of
    // forty builds is also formed into games, and SpeedButton30 then fills box 2 from the matrix
    // list, so box 2 is the one sent. "Eliminar 45-2" sends no box but presses Complete, and
    // clears box 11 only after that hand-over.
    return {"TabSheet1", "RadioButton2", "Âncora", {8, 8}, "RadioButton2Click", "SpinEdit1", 1, "Label30",
            "Coloque ao lado quantas vezes quer\r\n repetir a combinação escolhida", nullptr, nullptr,
            {
                retirar("rb_eliminar20", "Eliminar 20 pedras", 32, "spb_elimina20",
                        "Você deve marcar o campo,Eliminar20 pedras primeiro", 30, 1, true),
                retirar("rb_eliminar30", "Eliminar 30 pedras", 56, "spb_elimina30",
                        "Você deve marcar o campo,Eliminar30 pedras primeiro", 20, 1, false),
                retirar("rb_eliminar40", "Eliminar 40 pedras", 80, "spb_elimina40",
                        "Você deve marcar o campo,Eliminar40 pedras primeiro", 10, 2, false),
                hiddenRow("rb_eliminar44", "Eliminar 44 pedras", 104, "spb_elimina45", "40 jogos",
                          "Você deve marcar o campo,Eliminar45 pedras primeiro", false, Busy::PictureOnly,
                          {loop(10), beginUnattended(), poolMode(), markAll(), setSpins(0, 10, 5, 10), draw(),
                           build(1), unattendedOff(), keepBox(1, true), loopEnd()},
                          {sendBox(1), setChecked("RadioButton2", true), setSpins(keep, keep, keep, 1),
                           clearAllBoxes(), keepBox(1, false), keepBox(2, false)}),
                hiddenRow("rb_eliminar48", "Eliminar 48 pedras", 128, "spb_elimina48", "200 jogos",
                          "Você deve marcar o campo,Eliminar48 pedras primeiro", true, Busy::WorkArea,
                          {loop(40), beginUnattended(), poolMode(), markAll(), setSpins(0, 3, 5, 15), draw(),
                           build(1), unattendedOff(), keepBox(1, true), formGames(), unmarkAll(), loopEnd(),
                           setSpins(0, 3, 5, 12), press("SpeedButton30")},
                          {sendBox(2), setChecked("RadioButton2", true), setSpins(keep, keep, keep, 1),
                           clearAllBoxes(), keepBox(2, false)}),
                hiddenRow("rb_eliminar45_2", "Eliminar 45 pedras-2", 152, "spb_elimina45_2", "70 jogos",
                          "Você deve marcar o campo,Eliminar45_2 pedras primeiro", true, Busy::WorkArea,
                          seventyRound(),
                          {setChecked("RadioButton2", true), setSpins(keep, keep, keep, 1), press("Complete"),
                           clearBox(11)}),
            }};
}

// The hidden "TabSheet3": 24 numbers, four groups of six, cut down to games of six.
PresetPage makeTwentyFour()
{
    // The numbers per game shrink step by step: 24 in box 4, 18 in box 1, 12 in box 2 through
    // SpeedButton30 and 6 in box 3 through SpeedButton27, which is the box sent. The first two
    // spins follow along, from four groups of six (6 × 4 = 24) to three groups of six (18) and six
    // pairs (12).
    PresetSetUp s;
    s.shape = PresetSetUp::Shape::Stages;
    s.armsUnattended = true;
    s.stages = {clearPad(), poolMode(), setSpins(0, 6, 4, 24), markAll(), hideConfig(), show("Label26"),
                show("SpinEdit3")};
    // The stages fall into three lists. The first builds box 4 and lists its lines, the second
    // builds box 1 from the first line and keeps its games, and the third lists box 1, narrows it
    // down, sends box 3 and puts the window back.
    PresetRow row{"rb_24",
                  "24 pedras",
                  {8, 32},
                  s,
                  "spb_24",
                  "24",
                  "Acertando 6  dentro das 24 jogadas, terá lucro",
                  false,
                  nullptr,
                  Busy::PictureOnly,
                  false,
                  {draw(), build(4), press("SpeedButton15")},
                  {beginUnattended(), poolMode(), setSpins(0, 6, 4, 18), press("SelectFirstMatrix"), draw(), build(1),
                   keepBox(1, true)},
                  {press("SpeedButton1"), beginUnattended(), poolMode(), setSpins(0, 6, 3, 12), press("SpeedButton30"),
                   beginUnattended(), poolMode(), setSpins(0, 2, 6, 6), press("SpeedButton27"), sendBox(3),
                   keepBox(1, false), keepBox(2, false), keepBox(3, false), endBusy(), restoreDialog(),
                   setChecked("RadioButton3", true), press("ClearMatrices"), press("SpeedButton23"), clearAllBoxes(), setChecked("RadioButton4", true)}};
    return {"TabSheet3", "RadioButton4", "Ãncora", {8, 8}, "RadioButton4Click", "SpinEdit3", 1, "Label26",
            "Coloque ao lado quantas vezes quer repetir a combinação escolhida", nullptr, nullptr, {row}};
}

} // namespace

// These names belong to the completer window, so SpeedButton3 here is not this window's generate
// button. The Complete operation reads them by index: the first two are checked, the last two
// pressed.
const std::array<const char *, 4> &duplaSenaCompleterSteps()
{
    static const std::array<const char *, 4> steps{"chk15", "RdbTodos", "SpeedButton5", "SpeedButton3"};
    return steps;
}

const PresetPage &duplaSenaTwentyFour()
{
    // Made once and kept until the program ends, so a reference to the page or to one of its rows
    // stays valid.
    static const PresetPage page = makeTwentyFour();
    return page;
}

const PresetPage &duplaSenaRetirarPedras()
{
    // Kept like the page above; buildPresets reads the rows through this reference again after
    // addPresetPage.
    static const PresetPage page = makeRetirarPedras();
    return page;
}

} // namespace Groups

void TFTrevanorcomposto_dsena::buildPresets()
{
    // Registered before the page is added, since the page data refers to this operation only by
    // name. It returns the window to its state without a strategy: pad reset, the extras of the
    // rows hidden, the settings shown again.
    names().addOperation(QStringLiteral("RadioButton2Click"), [this] {
        ResetPad();
        for (const char *n : {"Label30", "SpinEdit1", "spb_video"})
            names().widget(QLatin1String(n))->hide();
        // The count dialog's label comes back with the anchor, not only after a run.
        if (FGerarNumJogos)
            FGerarNumJogos->lbQteJogosAGerar->show();
        showConfigControls(true);
        numeros->clear();
        itemselecionado2->clear();
    });
    // The two labels describe a line of the list, so they are emptied together with it.
    names().addOperation(QStringLiteral("ClearMatrices"), [this] {
        Listbox_matrizes->betList()->clear();
        numeros->clear();
        itemselecionado2->clear();
    });
    // A line of the matrix list as the pool; none there: nothing chosen, the run goes on.
    auto selectLine = [this](int line) {
        BetListModel &list = *Listbox_matrizes->betList();
        list.setItemIndex(line < list.count() ? line : -1);
        // Setting the index alone is not relied on to pick the line; the click handler is called
        // to do so.
        Listbox_matrizesClick();
    };
    names().addOperation(QStringLiteral("SelectFirstMatrix"), [selectLine] { selectLine(0); });
    names().addOperation(QStringLiteral("SelectSecondMatrix"), [selectLine] { selectLine(1); });
    // The total box to the completer; its options and buttons only when the hand-off filled it
    // (an empty box leaves an open completer's own list alone).
    names().addOperation(QStringLiteral("Complete"), [this] {
        // Noted before the button is pressed: only with no build running and games in box 11 can
        // the completer receive anything.
        const bool handing = !isBuilding() && !box(11).isEmpty();
        names().press(QStringLiteral("spb_completarjogos3"));
        // The tick was set by the "70 jogos" stages; without it the next games formed replace the
        // old ones.
        keepBox(11)->setChecked(false);
        // The completer is looked up by class name among the tool windows and may be missing, in
        // which case the cast gives null.
        auto *completer = qobject_cast<CompleterWindow *>(
            ToolWindows::reference(QString::fromLatin1(Tfrm_combinacao_duplasena::staticMetaObject.className())));
        // Equal counts are the sign that the list arrived. With 70 games in box 11 and 12 older
        // lines in the completer, its options and buttons are left alone.
        if (!handing || !completer || completer->lines().count() != box(11).count())
            return;
        // From here names are looked up in the completer, not in this window, although some exist
        // in both.
        Controls::Named view(completer);
        const auto &steps = Groups::duplaSenaCompleterSteps();
        // Both options must be set before the buttons are pressed, as the presses act on them.
        view.setChecked(QLatin1String(steps[0]), true);
        view.setChecked(QLatin1String(steps[1]), true);
        view.press(QLatin1String(steps[2]));
        view.press(QLatin1String(steps[3]));
    });
    // The counterpart of RadioButton2Click for the 24-number page, with its own label and spin. It
    // also sets the numbers per game back to 1.
    names().addOperation(QStringLiteral("RadioButton4Click"), [this] {
        ResetPad();
        showConfigControls(true);
        spinDezenasPorJogo->setValue(1);
        for (const char *n : {"Label26", "SpinEdit3"})
            names().widget(QLatin1String(n))->hide();
    });
    // The page gets its name and its tab before addPresetPage runs, because the page data names it
    // as TabSheet1.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    PageControl2->addTab(page, QStringLiteral("Retirar Pedras"));
    const Groups::PresetPage &p = Groups::duplaSenaRetirarPedras();
    // Not part of the page data, so it is made by hand. The stages and RadioButton2Click reach it
    // by name and use it without a null check, so it must exist before a strategy is chosen.
    auto *video = new Controls::SpeedButton(page);
    video->setObjectName(QStringLiteral("spb_video"));
    video->setToolTip(QString::fromUtf8("Veja o Vídeo sobre esta combinação"));
    video->setGeometry(508, 32, 40, 40);
    video->hide();
    addPresetPage(p);
    // Can only be fetched after addPresetPage, which creates the page's controls from its data.
    auto *spin = names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit1"));
    spin->setMinValue(INT_MIN);
    spin->setMaxValue(INT_MAX);
    spin->setValue(1);
    // The shown strategies keep their run buttons beside their radios; the others stay hidden.
    for (size_t i = 0; i < p.rows.size(); ++i) {
        const Groups::PresetRow &row = p.rows[i];
        QWidget *radio = names().widget(QLatin1String(row.radio));
        QWidget *b = names().widget(QLatin1String(row.button));
        // Two pixels above the radio: a radio at 32 gets its button at 30, one at 56 at 54.
        b->setGeometry(160, radio->y() - 2, 80, 22);
        // Relies on the row order in makeRetirarPedras; a shown strategy added there needs this
        // limit and the one below raised together.
        b->setVisible(i < 3);
        radio->setVisible(i < 3);
    }
    // "Jogar com 15 pedras": a page not shown whose controls have no action.
    auto *page2 = new QWidget;
    page2->setObjectName(QStringLiteral("TabSheet2"));
    const int tab2 = PageControl2->addTab(page2, QStringLiteral("Jogar com 15 pedras"));
    PageControl2->setTabVisible(tab2, false);
    auto *anchor2 = new Controls::RadioButton(QString::fromUtf8("Ãncora"), page2);
    // Needed although its page is not shown: the last stages of the 24-number strategy check
    // RadioButton3 by name.
    anchor2->setObjectName(QStringLiteral("RadioButton3"));
    anchor2->move(8, 8);
    anchor2->adjustSize();
    anchor2->setChecked(true);
    auto *rb15 = new Controls::RadioButton(QStringLiteral("15 pedras"), page2);
    rb15->setObjectName(QStringLiteral("rb_15"));
    rb15->move(8, 32);
    rb15->adjustSize();
    auto *spb15 = new Controls::SpeedButton(QStringLiteral("200 jogos"), page2);
    spb15->setObjectName(QStringLiteral("spb_15"));
    spb15->setToolTip(QString::fromUtf8("Acertando 6  dentro das 15 jogadas, terá lucro"));
    spb15->setGeometry(160, 30, 80, 22);
    auto *label31 = new QLabel(QString::fromUtf8("Coloque ao lado quantas vezes quer\r\n repetir a combinação escolhida"),
                               page2);
    label31->setObjectName(QStringLiteral("Label31"));
    // The label must take its final size here, since the spin's position below is computed from
    // its height.
    label31->adjustSize();
    label31->move(Groups::PresetPlaces::ButtonLeft - 40, 80);
    label31->hide();
    auto *spin2 = new Controls::SpinEdit(page2);
    spin2->setObjectName(QStringLiteral("SpinEdit2"));
    spin2->setMinValue(INT_MIN);
    spin2->setMaxValue(INT_MAX);
    spin2->setValue(1);
    // Leaves a gap of 4 pixels under the label, whose top is at 80: a label 30 high ends at 110
    // and the spin starts at 114.
    spin2->setGeometry(Groups::PresetPlaces::ButtonLeft, 84 + label31->height(), 60, spin2->sizeHint().height());
    spin2->hide();

    // The 24-number page: its tab not shown.
    auto *page3 = new QWidget;
    page3->setObjectName(QStringLiteral("TabSheet3"));
    const int tab3 = PageControl2->addTab(page3, QStringLiteral("TabSheet3"));
    // Only the tab is hidden; the page and its controls exist and can still be reached by name.
    PageControl2->setTabVisible(tab3, false);
    addPresetPage(Groups::duplaSenaTwentyFour());
    auto *spin3 = names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit3"));
    spin3->setMinValue(INT_MIN);
    spin3->setMaxValue(INT_MAX);
    spin3->setValue(1);
    // Has to follow addPresetPage, which creates the button. The strategy's radio is placed at 32,
    // so the button stands two pixels higher, as on the first page.
    names().widget(QStringLiteral("spb_24"))->setGeometry(160, 30, 80, 22);
    names().widget(QStringLiteral("spb_24"))->show();
    // Takes back the hide() in the constructor, now that there is a page to show. The page is
    // chosen explicitly, so that the control opens on "Retirar Pedras" and not on one of the two
    // hidden tabs.
    PageControl2->show();
    PageControl2->setCurrentWidget(page);
}
