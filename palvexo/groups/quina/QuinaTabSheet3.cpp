// The Quina combiner's "TabSheet3" strategies: a random set of X numbers cut down to a few
// five-number games, one row per X on the one preset runner; and the hidden 210-game row of
// "Semi Prontos".
#include "TFTrevanorcomposto_quina.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "DeliveredLook.h"

#include <QLabel>
#include <climits>

namespace Groups {

namespace {

using namespace Stages;
using Busy = PresetRow::Busy;

// One line of the strategy table: the names and captions of the radio and its run button, and the
// figures from which sheet3Row makes the stages.
struct Sheet3Row {
    const char *radio, *radioCaption, *button, *buttonCaption;
    // x is the size of the random set; games is the number first put into SpinEdit35, which the
    // user may change before the run.
    int x, games;
    const char *third;   // the hint's third line; nullptr: the common one
};

// The order is the order on the page, and buildTabSheet3 counts on it: the rows from the seventh
// on get red captions. Those same three rows have a third line of their own.
const Sheet3Row Sheet3Rows[] = {
    {"rbt_6", "6 pedras", "SpeedButton158", "1 Jogo", 6, 1, nullptr},
    {"rbt_7", "7 pedras", "SpeedButton160", "1 Jogo", 7, 1, nullptr},
    {"rbt_8", "8 pedras", "SpeedButton161", "1 Jogo", 8, 1, nullptr},
    {"rbt_9", "9 pedras", "SpeedButton162", "1 Jogo", 9, 1, nullptr},
    {"rbt_10", "10 pedras", "SpeedButton163", "1 Jogos", 10, 1, nullptr},
    {"rbt_11", "11 pedras", "SpeedButton164", "1 Jogos", 11, 1, nullptr},
    {"rbt_15", "15 pedras", "SpeedButton165", "2 jogo", 15, 2, "quer a mais. ex. está 2 você pode colocar 3 ou 10 etc"},
    {"rbt_18", "18 pedras", "SpeedButton166", "20 jogo", 18, 20,
     "quer a mais. ex. está 20 você pode colocar 20 ou 38 etc"},
    {"rbt_20", "20 pedras", "SpeedButton140", "35 jogo", 20, 35,
     "quer a mais. ex. está 35 você pode colocar 36 ou 50  etc"},
};

// Puts the hint together from the common text and the row's third line, and returns a pointer into
// storage that outlives the call, since a PresetRow keeps only the pointer.
const char *hintOf(const Sheet3Row &r)
{
    // Growing the vector moves the QByteArray objects but not the character data they own, so
    // pointers handed out earlier stay good as long as nothing is removed or changed here.
    static std::vector<QByteArray> texts;   // kept for the table's lifetime
    QByteArray h = QByteArray("Na caixa ao lado está o mínimo  para obter pontuações, se quer \r\n"
                              "criar mais jogos do que esta estipulado, é so acrescentar o que\r\n")
        + (r.third ? QByteArray(r.third) : QByteArray("quer a mais. ex. está 1 você pode colocar 2 ou 10 etc"))
        + "\r\nFará sempre pontuações sempre que acertar 5 dezenas dentro das\r\nescolhidas.";
    // A third line of its own also marks the large sets, so the warning about the waiting time
    // hangs on the same test.
    if (r.third)
        h += "\r\nEsta função processa milhares de codigos, por este motivo pode \r\ndemorar um pouco, é só aguardar.";
    texts.push_back(h);
    return texts.back().constData();
}

// Example with X = 18: 18 groups of one and a game of 18 give a single line in box 4, which
// SpeedButton16 loads and SelectFirstMatrix chooses. Games of five out of it are 8568 in box 1.
// SpinEdit16 then takes the count from SpinEdit35, 20 unless changed, SpeedButton132 marks lines
// by it and SpeedButton134 drops the unmarked ones before box 1 is sent.
PresetRow sheet3Row(const Sheet3Row &r, int top)
{
    PresetSetUp s;
    s.shape = PresetSetUp::Shape::Stages;
    s.armsUnattended = true;
    // Choosing the radio puts the row's own minimum back into SpinEdit35, so a count typed for
    // another row does not carry over.
    s.stages = {clearPad(),     poolMode(),           setSpins(0, 1, r.x, r.x),  markAll(),
                hideConfig(),   show("Label96"),      show("SpinEdit35"),        setSpin("SpinEdit35", r.games),
                setSpin("SpinEdit36", 1)};
    return {r.radio,
            r.radioCaption,
            {8, top},
            s,
            r.button,
            r.buttonCaption,
            hintOf(r),
            false,
            nullptr,   // silent guard, the pad untouched
            Busy::WorkArea,
            true,
            {draw(), build(4)},
            {press("SpeedButton16"), press("SelectFirstMatrix"), beginUnattended(), poolMode(),
             setSpins(0, 1, r.x, 5), draw(), build(1), setSpin("SpinEdit16", PresetValue::ofSpin("SpinEdit35")),
             press("SpeedButton132"), press("SpeedButton134")},
            // The save radio chosen without its save: a run never writes matrizlot.txt.
            {sendBox(1), clearAllBoxes(), endBusy(), restoreDialog(), keepBox(1, false), keepBox(3, false),
             checkQuietly("RadioButton17"), press("ClearMatrices")}};
}

PresetPage makeTabSheet3()
{
    PresetPage p{"TabSheet3",
                 "RadioButton1",
                 "Ãncora",
                 {8, 8},
                 "RadioButton1Click",
                 "SpinEdit36",
                 1,
                 "Label96",
                 "Coloque do lado  quantas jogos quer\r\nque o palvex faça para você, o que está\r\n"
                 "vendo na caixa é o mínimo necessário \r\npara prêmios",
                 nullptr,
                 nullptr,
                 {}};
    // Starts below the anchor radio at 8 and goes down by 24, so the ninth row stands at 224.
    int top = 32;
    for (const Sheet3Row &r : Sheet3Rows) {
        p.rows.push_back(sheet3Row(r, top));
        top += 24;
    }
    return p;
}

} // namespace

// Built once; this also keeps hintOf from storing its texts a second time.
const PresetPage &quinaTabSheet3()
{
    static const PresetPage page = makeTabSheet3();
    return page;
}

// Ten groups of four numbers and games of 16 mean four groups out of ten, which gives the 210
// games of the caption. makeQuinaSemiProntos takes the row in as its last one.
PresetRow quina210Row()
{
    PresetSetUp s;
    s.shape = PresetSetUp::Shape::Stages;
    // The run button and the video button are moved to fixed places, and the buttons named first
    // are hidden to clear that area.
    s.stages = {hide("spb_eliminar40_b"), hide("spb_eliminar50"), hide("spb_eliminar60"),
                move("spb_eliminar75", 377, 32, 93, 40), show("spb_eliminar75"), move("spb_video", 508, 32, 40, 40),
                show("spb_video"), show("Label30"), show("SpinEdit1")};
    return {"rb_eliminar75",
            "Eliminar 75 pedras",
            {8, 128},
            s,
            "spb_eliminar75",
            "210 Jogos",
            "",
            true,
            nullptr,
            Busy::WorkArea,
            false,
            {},
            {beginUnattended(), poolMode(), setSpins(0, 4, 10, 16), press("btnMarcarPares"), draw(), build(1),
             keepBox(1, true), unattendedOff()},
            {sendBox(1), endBusy(), restoreDialog(), setChecked("RadioButton2", true)}};
}

} // namespace Groups

// Runs after buildPresets and buildExtras. The handlers look their controls up when they are
// called, so RadioButton1Click may name SpinEdit35 before it is made further down.
void TFTrevanorcomposto_quina::buildTabSheet3()
{
    names().addOperation(QStringLiteral("RadioButton1Click"), [this] {
        ResetPad();
        showConfigControls(true);
        spinDezenasPorJogo->setValue(1);
        for (const char *n : {"Label96", "SpinEdit35", "SpinEdit36"})
            names().widget(QLatin1String(n))->hide();
    });
    // The first line of the matrix list as the pool; none there: nothing chosen, the run goes on.
    names().addOperation(QStringLiteral("SelectFirstMatrix"), [this] {
        BetListModel &list = *Listbox_matrizes->betList();
        // Index -1 means no choice; the click handler is still called, so it sees the empty choice
        // as well.
        list.setItemIndex(list.isEmpty() ? -1 : 0);
        Listbox_matrizesClick();
    });

    // addPresetPage comes first, because SpinEdit36 and Label96 are looked up by name right after
    // it. SpinEdit35 is made by hand, as the page table has room for one spin only.
    const Groups::PresetPage &p = Groups::quinaTabSheet3();
    addPresetPage(p);
    auto *spin36 = names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit36"));
    spin36->setMinValue(INT_MIN);
    spin36->setMaxValue(INT_MAX);
    spin36->setValue(1);
    auto *spin35 = new Controls::SpinEdit(TabSheet3);
    spin35->setObjectName(QStringLiteral("SpinEdit35"));
    spin35->setMinValue(INT_MIN);
    spin35->setMaxValue(INT_MAX);
    spin35->setValue(1);
    QWidget *label = names().widget(QStringLiteral("Label96"));
    // Set just under the label, 4 pixels below its lower edge, and hidden until a row's set-up
    // shows it.
    spin35->setGeometry(label->x(), label->geometry().bottom() + 4, 60, spin35->sizeHint().height());
    spin35->hide();
    // Each run button beside its radio, always shown; the last three in red.
    int i = 0;
    // The place is taken from the radio: one at y = 32 has its button at y = 30. The counter
    // reaches 6 at rbt_15, where the red captions begin.
    for (const Groups::PresetRow &row : p.rows) {
        auto *b = names().control<Controls::SpeedButton>(QLatin1String(row.button));
        QWidget *radio = names().widget(QLatin1String(row.radio));
        b->setGeometry(120, radio->y() - 2, 80, 22);
        b->show();
        // Their captions red under any skin: these rows build thousands of games.
        if (i++ >= 6)
            Look::setStateColours(b, QColor(), QColor(Qt::red));
    }
}
