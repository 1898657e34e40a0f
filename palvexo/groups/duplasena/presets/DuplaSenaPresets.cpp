// The Dupla Sena combiner's "Retirar Pedras" strategies, as rows of the one preset runner: the
// three the page shows (five random groups of ten numbers built into box 2 and sent) and two
// hidden ones (ten builds into box 1; forty builds formed into the total box).
#include "TFTrevanorcomposto_dsena.h"
#include "BetListModel.h"
#include "BetListView.h"

#include <QLabel>
#include <QTabWidget>
#include <climits>

namespace Groups {

namespace {

using namespace Stages;
using Busy = PresetRow::Busy;

PresetRow retirar(const char *radio, const char *radioCaption, int top, const char *button, const char *guard,
                  int perGame, int passes, bool moreGames)
{
    PresetSetUp s;
    s.shape = PresetSetUp::Shape::Stages;
    s.stages = {show("Label30"), show("SpinEdit1"), hideConfig(), hide("spb_video")};
    std::vector<PresetStage> body;
    if (passes > 1)
        body.push_back(loop(passes));
    for (const PresetStage &st : {beginUnattended(), poolMode(), setSpins(0, 10, 5, perGame), markAll(), draw(),
                                  build(2), unattendedOff(), keepBox(2, true)})
        body.push_back(st);
    if (passes > 1)
        body.push_back(loopEnd());
    std::vector<PresetStage> finish{sendBox(2), setChecked("RadioButton2", true), setSpins(keep, keep, keep, 1),
                                    clearAllBoxes()};
    if (moreGames) {
        finish.push_back(press("SpeedButton23"));
        finish.push_back(press("ClearMatrices"));
    }
    for (const PresetStage &st : {keepBox(2, false), endBusy(), endUnattended()})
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
    if (video) {
        s.stages.push_back(move("spb_video", 508, 32, 40, 40));
        s.stages.push_back(show("spb_video"));
    } else {
        s.stages.push_back(hide("spb_video"));
    }
    std::vector<PresetStage> finish = std::move(tail);
    for (const PresetStage &st : {endBusy(), endUnattended()})
        finish.push_back(st);
    return {radio, radioCaption, {8, top}, s, button, caption, "", true, guard, busy, false, {}, std::move(body),
            std::move(finish)};
}

PresetPage makeRetirarPedras()
{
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
            }};
}

// The hidden "TabSheet3": 24 numbers, four groups of six, cut down to games of six.
PresetPage makeTwentyFour()
{
    PresetSetUp s;
    s.shape = PresetSetUp::Shape::Stages;
    s.armsUnattended = true;
    s.stages = {clearPad(), poolMode(), setSpins(0, 6, 4, 24), markAll(), hideConfig(), show("Label26"),
                show("SpinEdit3")};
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
                   keepBox(1, false), keepBox(2, false), keepBox(3, false), endBusy(), endUnattended(),
                   press("ClearMatrices"), press("SpeedButton23"), clearAllBoxes(), setChecked("RadioButton4", true)}};
    return {"TabSheet3", "RadioButton4", "Ãncora", {8, 8}, "RadioButton4Click", "SpinEdit3", 1, "Label26",
            "Coloque ao lado quantas vezes quer repetir a combinação escolhida", nullptr, nullptr, {row}};
}

} // namespace

const PresetPage &duplaSenaTwentyFour()
{
    static const PresetPage page = makeTwentyFour();
    return page;
}

const PresetPage &duplaSenaRetirarPedras()
{
    static const PresetPage page = makeRetirarPedras();
    return page;
}

} // namespace Groups

void TFTrevanorcomposto_dsena::buildPresets()
{
    names().addOperation(QStringLiteral("RadioButton2Click"), [this] {
        ResetPad();
        for (const char *n : {"Label30", "SpinEdit1", "spb_video"})
            names().widget(QLatin1String(n))->hide();
        showConfigControls(true);
        numeros->clear();
        itemselecionado2->clear();
    });
    names().addOperation(QStringLiteral("ClearMatrices"), [this] {
        Listbox_matrizes->betList()->clear();
        numeros->clear();
        itemselecionado2->clear();
    });
    // The first line of the matrix list as the pool; none there: nothing chosen, the run goes on.
    names().addOperation(QStringLiteral("SelectFirstMatrix"), [this] {
        BetListModel &list = *Listbox_matrizes->betList();
        list.setItemIndex(list.isEmpty() ? -1 : 0);
        Listbox_matrizesClick();
    });
    names().addOperation(QStringLiteral("RadioButton4Click"), [this] {
        ResetPad();
        showConfigControls(true);
        spinDezenasPorJogo->setValue(1);
        for (const char *n : {"Label26", "SpinEdit3"})
            names().widget(QLatin1String(n))->hide();
    });
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    PageControl2->addTab(page, QStringLiteral("Retirar Pedras"));
    const Groups::PresetPage &p = Groups::duplaSenaRetirarPedras();
    auto *video = new Controls::SpeedButton(page);
    video->setObjectName(QStringLiteral("spb_video"));
    video->setToolTip(QString::fromUtf8("Veja o Vídeo sobre esta combinação"));
    video->setGeometry(508, 32, 40, 40);
    video->hide();
    addPresetPage(p);
    auto *spin = names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit1"));
    spin->setMinValue(INT_MIN);
    spin->setMaxValue(INT_MAX);
    spin->setValue(1);
    // The shown strategies keep their run buttons beside their radios.
    // The shown strategies keep their run buttons beside their radios; the others stay hidden.
    for (size_t i = 0; i < p.rows.size(); ++i) {
        const Groups::PresetRow &row = p.rows[i];
        QWidget *radio = names().widget(QLatin1String(row.radio));
        QWidget *b = names().widget(QLatin1String(row.button));
        b->setGeometry(160, radio->y() - 2, 80, 22);
        b->setVisible(i < 3);
        radio->setVisible(i < 3);
    }
    // The 24-number page: its tab not shown.
    auto *page3 = new QWidget;
    page3->setObjectName(QStringLiteral("TabSheet3"));
    const int tab3 = PageControl2->addTab(page3, QStringLiteral("TabSheet3"));
    PageControl2->setTabVisible(tab3, false);
    addPresetPage(Groups::duplaSenaTwentyFour());
    auto *spin3 = names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit3"));
    spin3->setMinValue(INT_MIN);
    spin3->setMaxValue(INT_MAX);
    spin3->setValue(1);
    names().widget(QStringLiteral("spb_24"))->setGeometry(160, 30, 80, 22);
    names().widget(QStringLiteral("spb_24"))->show();
    PageControl2->show();
    PageControl2->setCurrentWidget(page);
}
