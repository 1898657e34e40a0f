// The Mega-Sena preset tabs "15 Pedras" and "18 Pedras" as rows on the one runner. Their
// tabs stay hidden; "15 Pedras" is shown without its tab by "54" of "Retirar Pedras".
#include "MegaSenaPageKit.h"
#include "OutsideAddresses.h"
#include "PageControl.h"

namespace MegaSenaPresets {

using namespace Kit;

namespace {

// The steps after the repetitions of "60 Jogos" and the rows written "as SpeedButton46".
Stages after46()
{
    // This list closes six of the nine "18 pedras" rows, so a change here reaches them all. The
    // "126 Jogos" row has its own ending, because it opens box 1 through matrices first and
    // finishes with conf(2).
    return {conf(1),     limparTodos(),     keepOff("concatenar1"), ancora("RadioButton1"),
            hideBusy(),  matricesCleared(), selCleared(),           Uoff()};
}

// The three macros that join boxes: "10 jogos" and the two hidden "12 Jogos".
Stages seedOfBox12() { return {sortear(), montar(12), matrizes(12)}; }
// The anchor passed in must be the page's own anchor radio: "RadioButton3" for 15 pedras,
// "RadioButton1" for 18. Here limparTodos() comes last, after criarMais(), while after46() has it
// second, so the two endings are not interchangeable.
Stages afterJoining(const char *anchor)
{
    return {conf(11),   uOff(),            keepOff("concatenar1"), hideBusy(), Uoff(), ancora(anchor),
            matricesCleared(), selCleared(), criarMais(),          limparTodos()};
}

// One repetition of "10 jogos" (p = 5) or of the first hidden "12 Jogos" (p = 6): three groups
// of p into box 1, each of them a matrix giving the pairs of box j + 1, joined by three.
Stages joinThree(int p)
{
    // With p = 5 the first fpgd asks for three groups of five, five numbers a game, and each later
    // one for five groups of one number, two a game. matrizes(1) has to read box 1 before the
    // second montar(1), since that step puts the first pairs into the same box.
    return {Uon(),     sorteio(),   fixasShown(),   fpgd(0, p, 3, p), matriz(0),         sortear(),
            montar(1), matrizes(1), fpgd(0, 1, p, 2), matriz(0),       sortear(),         montar(1),
            matrizEspelho(), fpgd(0, 1, p, 2), matriz(1), sortear(),   montar(2),         matrizEspelho(),
            fpgd(0, 1, p, 2), matriz(2), sortear(), montar(3)};
}

// k is the number of boxes to join and must equal the number the caller filled: three boxes of
// pairs or six of single numbers, both giving six numbers a game. matrizes(12) goes last because
// the next repetition opens with matriz(0), which would otherwise pick from the groups loaded from
// box 1.
Stages closeJoin(int k)
{
    return unir(k) + Stages{formar(), keepOn("concatenar_total"), matrizes(12)};
}

// Both rows carry the caption "15 pedras", so only the radio and button names tell them apart.
// placeFifteen() looks up the same names as strings, and a rename has to be made in both places.
PresetPage makeFifteen()
{
    PresetPage p{"TabSheet2",
                 "RadioButton3",
                 "Ãncora",
                 {8, 9},
                 "RadioButton3Click",
                 "SpinEdit2",
                 1,
                 "Label31",
                 "Coloque ao lado quantas vezes quer\n repetir a combinação escolhida",
                 "spb_video4",
                 videoHint,
                 {}};
    const Stages shows = configuration(false) + Stages{show("Label31"), show("SpinEdit2")};
    // The seed is fifteen groups of one number, fifteen a game, so box 4 gets a single game that
    // the body uses as its matrix. Each of the two passes then asks for ten numbers a game, and
    // the closing steps load box 1 as matrices and break those games down to six numbers.
    p.rows.push_back(macro("rb_15", "15 pedras", {9, 32}, prepare(0, 1, 15, 15, videoAt("spb_video4") + shows),
                           "spb_15", "30 jogos", hint15, Busy::WorkArea,
                           {uOn(), sorteio(), fpgd(0, 1, 15, 15), sortear(), montar(4), matrizes(4)},
                           {loop(2), Uon(), sorteio(), fixasShown(), fpgd(2, 2, 6, 10), matriz(0), sortear(), montar(1),
                            keepOn("concatenar1"), matrizes(4), loopEnd()},
                           {matrizes(1), fpgd(0, 1, 6, 6), gerarMatrizes(), conf(2), uOff(), keepOff("concatenar1"),
                            hideBusy(), Uoff(), ancora("RadioButton3"), matricesCleared(), selCleared(), criarMais(),
                            limparTodos()}));
    // Three groups of five use up the fifteen stones. This row takes the show stages without the
    // video step.
    p.rows.push_back(macro("rb_15_1", "15 pedras", {9, 56}, prepare(0, 1, 15, 15, shows), "SpeedButton119",
                           "10 jogos", hint15, Busy::PictureOnly, seedOfBox12(), joinThree(5) + closeJoin(3),
                           afterJoining("RadioButton3")));
    return p;
}

// In each row the second and third arguments of prepare() multiply to the 18 stones, as in 3 x 6,
// 2 x 9, 9 x 2 and 6 x 3. Keep that product when changing a row.
PresetPage makeEighteen()
{
    PresetPage p{"TabSheet3",
                 "RadioButton1",
                 "Ãncora",
                 {8, 0},
                 "RadioButton1Click",
                 "SpinEdit3",
                 1,
                 "Label26",
                 "Coloque abaixo  quantas vezes quer\n repetir a combinação escolhida",
                 "spb_videos5",
                 videoHint,
                 {}};
    const Stages repeat = {show("Label26"), show("SpinEdit3")};
    // The first four: the video first, the repeat controls shown, the configuration hidden,
    // the repeat controls shown again.
    const Stages withVideo = videoAt("spb_videos5") + repeat + configuration(false) + repeat;
    // Shared by the 126 and 364 rows. The first row adds matrizEspelho() before montar(4) and the
    // "28 Jogos" row leaves out keepOn, so they spell out their own seeds.
    const Stages seedOf4 = {sortear(), montar(4), matrizes(4), keepOn("concatenar1")};
    // Builds a loop of n draws into box 1. The arguments p, g and d are numbers a group, groups,
    // and numbers a game; keepsBox1 chooses whether a pass ends with keepOn("concatenar1") or has
    // uOff() before criarMais(). The closing loopEnd() must stay last to pair with loop(n).
    auto passes = [](int n, PresetValue f, int p, int g, int d, bool keepsBox1) {
        Stages out = {loop(n), Uon(), sorteio(), fixasShown(), fpgd(f, p, g, d), matriz(0), sortear(), montar(1)};
        out = out + (keepsBox1 ? Stages{criarMais(), keepOn("concatenar1")} : Stages{uOff(), criarMais()});
        out.push_back(loopEnd());
        return out;
    };
    // Unlike seedOf4 this sets the group values itself. Its p and g repeat those of the row's
    // prepare(), and with 18 numbers a game all groups land in one game in box 4.
    auto seedOfValues = [](int p, int g) {
        return Stages{uOn(), sorteio(), fpgd(0, p, g, 18), sortear(), fixasShown(), montar(4), uOff(),
                      keepOn("concatenar1"), matrizes(4)};
    };
    // The same steps as one pass with keepsBox1 false, but without the loop stages.
    auto once = [](int p, int g, int d) {
        return Stages{Uon(), sorteio(), fixasShown(), fpgd(0, p, g, d), matriz(0), sortear(), montar(1), uOff(),
                      criarMais()};
    };
    // Six groups of three at six numbers a game means two groups out of six, 15 ways; four passes
    // give the 60 of the caption. Captions are plain text, so a new pass count needs a new
    // caption.
    p.rows.push_back(macro("rb_18", "18 pedras", {8, 17}, prepare(0, 3, 6, 18, withVideo), "SpeedButton46", "60 Jogos",
                           "", Busy::WorkArea, {sortear(), matrizEspelho(), montar(4), matrizes(4), keepOn("concatenar1")},
                           passes(4, 0, 3, 6, 6, false), after46()));
    // Two groups of nine give two games a pass, 42 over 21 passes. The ending splits each nine
    // into three groups of three and takes two of them, 3 ways, and 42 x 3 = 126.
    p.rows.push_back(macro("rb_18_1", "18 pedras", {8, 38}, prepare(0, 2, 9, 18, withVideo), "SpeedButton18",
                           "126 Jogos", "", Busy::WorkArea, seedOf4, passes(21, 0, 9, 2, 9, false),
                           gerar250()
                               + Stages{matrizes(1), fpgd(0, 3, 3, 6), gerarMatrizes(), conf(2), limparTodos(),
                                        keepOff("concatenar1"), ancora("RadioButton1"), hideBusy(), matricesCleared(),
                                        selCleared(), Uoff()}));
    // The 4 and the 14 add up to 18. Choosing 2 of 14 gives 91 ways, and four passes of 91 agree
    // with the 364 on the button.
    p.rows.push_back(macro("rb_18_2", "18 pedras", {8, 59}, prepare(0, 9, 2, 18, withVideo), "SpeedButton19",
                           "364 Jogos", "", Busy::WorkArea, seedOf4, passes(4, 4, 1, 14, 6, false), after46()));
    // Six groups of one number at six a game make one game a pass, hence 28 passes.
    p.rows.push_back(macro("rb_18_3", "18 pedras", {158, 17}, prepare(0, 6, 3, 18, withVideo), "SpeedButton26",
                           "28 Jogos", "", Busy::WorkArea, {sortear(), montar(4), matrizes(4)},
                           passes(28, 0, 1, 6, 6, true), after46()));
    p.rows.push_back(macro("rb_18_4", "18 pedras", {160, 49}, prepare(0, 6, 3, 18, repeat), "SpeedButton112",
                           "60 Jogos", "", Busy::WorkArea, seedOfValues(6, 3), once(6, 3, 6), after46()));
    p.rows.push_back(macro("rb_18_5", "18 pedras", {160, 73}, prepare(0, 3, 6, 18, repeat), "SpeedButton113",
                           "60 Jogos", "", Busy::WorkArea, seedOfValues(3, 6), once(3, 6, 3), after46()));
    p.rows.push_back(macro("rb_18_6", "18 pedras", {161, 97}, prepare(0, 6, 3, 18, repeat), "SpeedButton116",
                           "12 Jogos", "", Busy::WorkArea, seedOfValues(6, 3), passes(12, 0, 1, 6, 6, false),
                           after46()));
    p.rows.push_back(macro("rb_18_7", "18 pedras", {313, 97}, prepare(0, 6, 3, 18, repeat), "SpeedButton120",
                           "12 Jogos", "", Busy::PictureOnly, seedOfBox12(), joinThree(6) + closeJoin(3),
                           afterJoining("RadioButton1")));
    // Six matrices of 3, each giving the three one-number games of box j + 1, joined by six.
    Stages six = {Uon(), sorteio(), fixasShown(), fpgd(0, 3, 6, 3), matriz(0), sortear(), montar(1), matrizes(1)};
    // Box 1 is reused for j = 0, which works because matrizes(1) has already loaded the six
    // groups. As in joinThree(), the mirror step follows boxes 1 and 2 only.
    for (int j = 0; j < 6; ++j) {
        six = six + Stages{fpgd(0, 1, 3, 1), matriz(j), sortear(), montar(j + 1)};
        if (j < 2)
            six.push_back(matrizEspelho());
    }
    p.rows.push_back(macro("rb_18_8", "18 pedras", {465, 97}, prepare(0, 6, 3, 18, repeat), "SpeedButton121",
                           "12 Jogos", "", Busy::PictureOnly, seedOfBox12(), six + closeJoin(6),
                           afterJoining("RadioButton1")));
    return p;
}

// The handler keeps the bare pointers anchor and key, so callers must pass strings that outlive
// the window, such as literals. While the anchor radio is checked no row is chosen, and a click
// does nothing.
void videoButton(TFTrevanorcomposto_msena *w, const char *video, const char *anchor, const char *key)
{
    auto *b = w->names().control<Controls::SpeedButton>(utf8(video));
    b->setCursor(Qt::PointingHandCursor);
    b->onClick = [w, anchor, key] {
        if (!w->names().control<QAbstractButton>(utf8(anchor))->isChecked())
            OutsideAddresses::openInBrowser(utf8(key));
    };
}

void placeFifteen(TFTrevanorcomposto_msena *w)
{
    QWidget *page = w->names().widget(QStringLiteral("TabSheet2"));
    place(w, "rb_15", 9, 32, 73, 17);
    place(w, "rb_15_1", 9, 56, 73, 17)->hide();
    placeButton(w, "spb_15", 81, 30, 75, 19);
    placeButton(w, "SpeedButton119", 81, 54, 75, 19, false);
    place(w, "Label31", 137, 0);
    place(w, "SpinEdit2", 337, 2);
    place(w, "spb_video4", 564, 19, 40, 40)->hide();
    videoButton(w, "spb_video4", "RadioButton3", "VideoMega15Pedras");
    // expandedTo() takes the larger value of each dimension: a minimum of 700 x 60 becomes 700 x
    // 80, so another page part's wider demand is kept.
    page->setMinimumSize(page->minimumSize().expandedTo(QSize(680, 80)));
}

void placeEighteen(TFTrevanorcomposto_msena *w)
{
    QWidget *page = w->names().widget(QStringLiteral("TabSheet3"));
    // One shown flag covers the radio and its button, so a pair cannot end up half visible.
    struct At {
        const char *radio;
        int rl, rt;
        const char *button;
        int bl, bt;
        bool shown;
    };
    // The radio positions repeat those in makeEighteen(); these are applied after addPage().
    const At rows[] = {{"rb_18", 8, 17, "SpeedButton46", 82, 13, true},
                       {"rb_18_1", 8, 38, "SpeedButton18", 82, 34, true},
                       {"rb_18_2", 8, 59, "SpeedButton19", 82, 55, true},
                       {"rb_18_3", 158, 17, "SpeedButton26", 232, 13, true},
                       {"rb_18_4", 160, 49, "SpeedButton112", 234, 45, true},
                       {"rb_18_5", 160, 73, "SpeedButton113", 234, 69, true},
                       {"rb_18_6", 161, 97, "SpeedButton116", 235, 93, true},
                       {"rb_18_7", 313, 97, "SpeedButton120", 387, 93, false},
                       {"rb_18_8", 465, 97, "SpeedButton121", 539, 93, false}};
    for (const At &a : rows) {
        place(w, a.radio, a.rl, a.rt, 71, 17)->setVisible(a.shown);
        placeButton(w, a.button, a.bl, a.bt, 66, 20, a.shown);
    }
    place(w, "Label26", 329, 8);
    place(w, "SpinEdit3", 369, 42);
    place(w, "spb_videos5", 620, 19, 40, 40)->hide();
    videoButton(w, "spb_videos5", "RadioButton1", "VideoMega18Pedras");
    // The line page, when its tab is shown.
    auto *lines = new Controls::SpeedButton(page);
    lines->setObjectName(QStringLiteral("SpeedButton43"));
    lines->setGeometry(680, 16, 23, 22);
    lines->hide();
    lines->onClick = [w] { Controls::showPage(w->PageControl1, w->Tabconcatenar); };
    page->setMinimumSize(page->minimumSize().expandedTo(QSize(710, 120)));
}

} // namespace

// Built on the first call and then kept until the program ends, so the reference handed to
// addPage() stays valid.
const PresetPage &fifteenStones()
{
    static const PresetPage page = makeFifteen();
    return page;
}
const PresetPage &eighteenStones()
{
    static const PresetPage page = makeEighteen();
    return page;
}

// Each page is added before it is placed, because the place functions look up its controls by
// name.
void installFifteenEighteen(TFTrevanorcomposto_msena *w)
{
    addPage(w, fifteenStones(), anchorB({"Label31", "SpinEdit2", "spb_video4"}));
    placeFifteen(w);
    addPage(w, eighteenStones(), anchorB({"Label26", "SpinEdit3", "spb_videos5"}));
    placeEighteen(w);
}

} // namespace MegaSenaPresets
