// The ready-made strategies of the Quina composite combiner ("Semi Prontos", "Ganhar Sempre"),
// as rows of the one preset runner, and the matrix handlers they press.
#include "TFTrevanorcomposto_quina.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "DialogService.h"
#include "MatrixLineRun.h"

#include <QBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <climits>

namespace Groups {

namespace {

using namespace Stages;
using Busy = PresetRow::Busy;

// Used by both pages of this file as the text beside the repeat spin; the line break is part of
// the layout of that label.
const char *const QuinaRepeatCaption = "Coloque ao lado quantas vezes quer\r\n repetir a combinação escolhida";
// Goes into every "Ganhar Sempre" row through ganharSempre; the "Semi Prontos" rows made by
// semiPronto pass an empty hint instead.
const char *const WinHint = "Acertando 15  dentro das 22 jogadas, terá lucro";

// "Semi Prontos": the radio shows its button; the button does the whole set-up.
PresetRow semiPronto(const char *radio, const char *caption, int top, const char *button, const char *buttonCaption,
                     const char *guard, std::vector<PresetStage> body, std::vector<PresetStage> epilogue)
{
    // The fields are filled by position, so their order here must follow PresetRow. The empty
    // braces are the stage list that ganharSempre fills with its first draw; these rows have no
    // such step, and their whole run lies in body and epilogue.
    return {radio,   caption, {8, top}, PresetSetUp::shapeA(true), button, buttonCaption, "", true, guard,
            Busy::WorkArea, false, {}, std::move(body), std::move(epilogue)};
}

// "Ganhar Sempre": the radio leaves every number in the pool in G groups of one.
PresetRow ganharSempre(const char *radio, const char *caption, int top, int groups, const char *button,
                       const char *buttonCaption, const char *guard, Busy busy, std::vector<PresetStage> body,
                       std::vector<PresetStage> epilogue)
{
    // The four spins read as fixed numbers, numbers per group, groups, and numbers per game. With
    // groups = 16 they become 0, 1, 16, 16: sixteen groups of one number, and a game that takes
    // all sixteen.
    PresetSetUp s;
    s.shape = PresetSetUp::Shape::B;
    s.spins[0] = 0;
    s.spins[1] = 1;
    s.spins[2] = groups;
    s.spins[3] = groups;
    s.showsRepeat = true;
    // The stage list before the body makes the pool: draw, build it as a line in box 4, then
    // SpeedButton16 loads box 4 into the matrix list. The bodies press Listbox_matrizesFirst to
    // choose that line, so these three stages have to come before them.
    return {radio,
            caption,
            {8, top},
            s,
            button,
            buttonCaption,
            WinHint,
            false,
            guard,
            busy,
            true,
            {draw(), build(4), press("SpeedButton16")},
            std::move(body),
            std::move(epilogue)};
}

// The common ending of rows whose games lie in one box. The box is sent while its games are still
// there, and the keep tick of box 1 is taken off so that it does not carry over into a later
// build. The three keep values leave those spins alone; only the last one goes back to 1.
std::vector<PresetStage> semiEnd(int send)
{
    return {sendBox(send), endBusy(),  keepBox(1, false),          press("SpeedButton3"),
            restoreDialog(), resetTab(), setSpins(keep, keep, keep, 1)};
}

// Takes the row's own stages by value and adds the seven common ones behind them. The send stage
// has to be in head, because clearAllBoxes at the end empties the boxes: rb_16 hands in two stages
// and gets nine back.
std::vector<PresetStage> ganharEnd(std::vector<PresetStage> head)
{
    for (PresetStage s : {endBusy(), restoreDialog(), resetTab(), press("ClearMatrices"), setSpins(keep, keep, keep, 1),
                          press("SpeedButton3"), clearAllBoxes()})
        head.push_back(s);
    return head;
}

// The figures of the spins explain the captions. For "28 Jogos" they are 0, 5, 8, 10: eight groups
// of five numbers, ten numbers per game, so two groups of eight are joined, which gives 28 games.
PresetPage makeQuinaSemiProntos()
{
    // The first step shared by three of the rows: 20 fixed numbers and three groups of 20 use up
    // the 80 of the pad, and a game of 40 is the fixed part plus one group, so box 1 gets 3 games.
    // The keep tick comes after the build, so that whatever is built into box 1 next is added to
    // these games.
    const std::vector<PresetStage> deal40{beginUnattended(), poolMode(), setSpins(20, 20, 3, 40), markAll(), draw(),
                                          build(1), keepBox(1, true)};
    // Returns a fresh list on each call, so deal40 itself stays unchanged for the next row.
    auto with = [&](std::vector<PresetStage> tail) {
        std::vector<PresetStage> out = deal40;
        out.insert(out.end(), tail.begin(), tail.end());
        return out;
    };
    // Two passes of the same deal give 2 x 3 = 6 games. The second pass adds to the first because
    // deal40 leaves box 1 ticked as kept. unattendedOff stands inside the loop, as each pass
    // switches the unattended mode on again.
    std::vector<PresetStage> twice{loop(2)};
    for (const PresetStage &s : deal40)
        twice.push_back(s);
    twice.push_back(unattendedOff());
    twice.push_back(loopEnd());

    // For the row of 9: each of the 3 lines of 40 is split into 10 fixed numbers and three groups
    // of 10, and a game of 30 takes two of the groups, so 3 x 3 = 9 games. They are sent from box
    // 2, which must not be cleared before that.
    std::vector<PresetStage> end9{sendBox(2),           endBusy(),          keepBox(1, false), keepBox(2, false),
                                  keepBox(11, false),   clearBox(2),        press("SpeedButton3"), restoreDialog(),
                                  resetTab(),           setSpins(keep, keep, keep, 1)};
    // Here the second build is part of the ending. Each line of 40 makes four groups of 10, and a
    // game of 20 takes two of them, 6 ways, so 3 lines give 18 games. The spins must be set before
    // btnmatriz is pressed and box 2 sent after it.
    std::vector<PresetStage> end18{setSpins(0, 10, 4, 20), press("btnmatriz"), sendBox(2),     endBusy(),
                                   keepBox(1, false),      press("SpeedButton3"), restoreDialog(), resetTab(),
                                   setSpins(keep, keep, keep, 1), clearBox(2)};
    // The handler, label and spin names given here are the ones buildPresets registers with
    // AnchorClick. The rows stand 24 apart from 32 on, and quina210Row follows at 128.
    return {"TabSheet1", "RadioButton2", "Âncora", {8, 8}, "RadioButton2Click", "SpinEdit1", 1, "Label30",
            QuinaRepeatCaption, nullptr, nullptr,
            {
                semiPronto("rb_eliminar40", "Eliminar 40 pedras", 32, "spb_eliminar40_b", "6 Jogos",
                           "Você deve primeiro marcar o campo,Eliminar 40 pedras-2 ", twice, semiEnd(1)),
                semiPronto("rb_eliminar50", "Eliminar 50 pedras", 56, "spb_eliminar50", "9 Jogos",
                           "Você deve primeiro marcar o campo,Eliminar 50 pedras ",
                           with({press("SpeedButton7"), setSpins(10, 10, 3, 30), press("btnmatriz"), unattendedOff()}),
                           end9),
                semiPronto("rb_eliminar60", "Eliminar 60 pedras", 80, "spb_eliminar60", "18 Jogos",
                           "Você deve primeiro marcar o campo,Eliminar 60 pedras ",
                           with({press("SpeedButton7"), unattendedOff()}), end18),
                semiPronto("rb_eliminar70", "Eliminar 70 pedras", 104, "spb_eliminar70", "28 Jogos",
                           "Você deve primeiro marcar o campo,Eliminar 70 pedras ",
                           {beginUnattended(), poolMode(), setSpins(0, 5, 8, 10), markAll(), draw(), build(1),
                            keepBox(1, true), unattendedOff()},
                           semiEnd(1)),
                quina210Row(),
            }};
}

// Again the captions follow from the spins. "78 jogos": 3 fixed numbers and 2 out of 13 give 78.
// "15 jogos" of rb_15: 2 fixed numbers and 4 out of 6 pairs give 15 lines of ten, and each line
// then gives one game of five. "15 Jogos" of rb_20: 4 fixed numbers and 1 out of 15, from a pool
// of 19.
PresetPage makeGanharSempre()
{
    return {"TabSheet2", "RadioButton7", "Ãncora", {8, 8}, "RadioButton7Click", "SpinEdit3", 1, "Label27",
            QuinaRepeatCaption, nullptr, nullptr,
            {
                ganharSempre("rb_16", "16 pedras-2", 32, 16, "SpeedButton54", "78 jogos",
                             "Você deve primeiro marcar o campo,16-2  pedras ", Busy::PictureOnly,
                             {press("Listbox_matrizesFirst"), beginUnattended(), poolMode(), setSpins(3, 1, 13, 5),
                              draw(), build(1), keepBox(1, true), press("SpeedButton16")},
                             ganharEnd({sendBox(1), keepBox(1, false)})),
                ganharSempre("rb_15", "16 pedras", 56, 16, "SpeedButton11", "15 jogos",
                             "Você deve primeiro marcar o campo,16  pedras ", Busy::WorkArea,
                             {beginUnattended(), poolMode(), setSpins(2, 2, 6, 10), press("Listbox_matrizesFirst"),
                              draw(), build(1), keepBox(1, true), press("SpeedButton16")},
                             ganharEnd({press("SpeedButton7"), setSpins(0, 1, 5, 5), press("btnmatriz"), sendBox(2),
                                        keepBox(1, false)})),
                ganharSempre("rb_20", "20 pedras", 80, 19, "SpeedButton14", "15 Jogos",
                             "Você deve primeiro marcar o campo,20  pedras ", Busy::WorkArea,
                             {press("Listbox_matrizesFirst"), beginUnattended(), poolMode(), setSpins(4, 1, 15, 5),
                              draw(), build(1), keepBox(1, true), press("SpeedButton16")},
                             ganharEnd({sendBox(1), keepBox(1, false)})),
            }};
}

} // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const PresetPage &quinaSemiProntos()
{
    static const PresetPage page = makeQuinaSemiProntos();
    return page;
}

const PresetPage &quinaGanharSempre()
{
    static const PresetPage page = makeGanharSempre();
    return page;
}

} // namespace Groups

// Needs the pages, the matrix list and SpeedButton7, so it runs after buildPages, buildPadAids and
// buildBoxPage. The named handlers are registered before the pages whose rows refer to them are
// added.
void TFTrevanorcomposto_quina::buildPresets()
{
    // The handlers the rows press, by their names.
    names().addOperation(QStringLiteral("RadioButton2Click"), [this] { AnchorClick(QStringLiteral("Label30"), QStringLiteral("SpinEdit1")); });
    // buildExtras registers this name again with the hiding of spb_video added; that button does
    // not exist yet at this point.
    names().addOperation(QStringLiteral("RadioButton7Click"), [this] { AnchorClick(QStringLiteral("Label27"), QStringLiteral("SpinEdit3")); });
    // Empties the list together with the two labels that belong to its chosen line, so no text of
    // an old choice stays behind.
    names().addOperation(QStringLiteral("ClearMatrices"), [this] {
        Listbox_matrizes->betList()->clear();
        numeros->clear();
        itemselecionado2->clear();
    });
    names().addOperation(QStringLiteral("Listbox_matrizesFirst"), [this] {
        BetListModel &list = *Listbox_matrizes->betList();
        (void)list.text(0);   // the list's own error when it has no line
        // The click handler is called by hand after the index is set, so a preset goes down the
        // same path as a user's click on the line. SelectFirstMatrix in the "TabSheet3" code is
        // the variant that goes on with an empty list.
        list.setItemIndex(0);
        Listbox_matrizesClick();
    });

    // "Trabalhar Matrizes" under the matrix list; "Trabalhar com matrizes" of box 4.
    btnmatriz = new Controls::SpeedButton(QStringLiteral("Trabalhar Matrizes"), Listbox_matrizes->parentWidget());
    btnmatriz->setObjectName(QStringLiteral("btnmatriz"));
    btnmatriz->setMinimumWidth(btnmatriz->fontMetrics().horizontalAdvance(btnmatriz->text()) + 16);
    btnmatriz->onClick = [this] { btnmatrizClick(); };
    // Placed right below the list. With another kind of layout the cast gives null and the button
    // is left unplaced.
    if (auto *tl = qobject_cast<QBoxLayout *>(Listbox_matrizes->parentWidget()->layout()))
        tl->insertWidget(tl->indexOf(Listbox_matrizes) + 1, btnmatriz);
    auto *sb7 = names().widget(QStringLiteral("SpeedButton7"));
    SpeedButton16 = new Controls::SpeedButton(QStringLiteral("Trabalhar com matrizes"), sb7->parentWidget());
    SpeedButton16->setObjectName(QStringLiteral("SpeedButton16"));
    SpeedButton16->setToolButtonStyle(Qt::ToolButtonTextOnly);
    SpeedButton16->setMinimumWidth(SpeedButton16->fontMetrics().horizontalAdvance(SpeedButton16->text()) + 16);
    SpeedButton16->setMinimumHeight(24);
    SpeedButton16->setAutoRaise(true);
    SpeedButton16->setToolTip(QStringLiteral("Caixa 4"));
    SpeedButton16->onClick = [this] { SpeedButton16Click(); };
    if (QBoxLayout *row = commandRow())
        row->insertWidget(row->indexOf(sb7) + 1, SpeedButton16);

    // Both pages get the same additions. The repeat spin is looked up by the name in the page
    // table, so that can happen only after addPresetPage.
    for (const Groups::PresetPage *p : {&Groups::quinaSemiProntos(), &Groups::quinaGanharSempre()}) {
        addPresetPage(*p);
        QWidget *pageWidget = page(QString::fromUtf8(p->page));
        auto *video = new QLabel(QStringLiteral("aguarde o video"), pageWidget);
        video->setObjectName(QStringLiteral("lblAguardeVideo"));
        video->adjustSize();
        video->move(Groups::PresetPlaces::ButtonLeft + Groups::PresetPlaces::ButtonWidth + 12, 8);
        auto *spin = names().control<Controls::SpinEdit>(QString::fromUtf8(p->repeatSpin));
        spin->setMinValue(INT_MIN);
        spin->setMaxValue(INT_MAX);
        spin->setValue(1);
    }
    // The 210-game row stays hidden: nothing shows it.
    names().widget(QStringLiteral("rb_eliminar75"))->hide();
    names().widget(QStringLiteral("spb_eliminar75"))->hide();
    // The page widget is there since buildPages, so it can be made current although buildTabSheet3
    // fills it later.
    PageControl2->setCurrentWidget(TabSheet3);
}

// Shared by the anchor radios of both preset pages: it resets the pad, hides the repeat label and
// spin that a preset had shown, and brings the ordinary configuration controls back.
void TFTrevanorcomposto_quina::AnchorClick(const QString &label, const QString &spin)
{
    ResetPad();
    names().widget(label)->hide();
    names().widget(spin)->hide();
    showConfigControls(true);
}

// Box 4 as the source also ticks CheckBox2, so a following btnmatriz builds into box 3.
void TFTrevanorcomposto_quina::SpeedButton16Click()
{
    MatrixListFrom(4);
}

// Runs the build over the lines of the matrix list: RunMatrixLines gets one callback that picks
// the current line and one that presses the build button.
void TFTrevanorcomposto_quina::btnmatrizClick()
{
    if (isBuilding())
        return;
    // CheckBox2 is ticked when the lines came from box 2 or 4. Those go to box 3, other lines to
    // box 2, so box 2 is not built into while it is the source. The button is chosen once, before
    // the run, and the callback holds its own copy of the name.
    const QString build = CheckBox2->isChecked() ? QStringLiteral("btnMontarJogos3") : QStringLiteral("btnMontarJogos2");
    Groups::RunMatrixLines(*this, Listbox_matrizes, 2, [this] { Listbox_matrizesClick(); },
                           [this, build] { names().press(build); });
}
