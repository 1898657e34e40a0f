// The Mega-Sena preset tabs "Pedras Diamante", "40 dez", "Grupos que dão prêmios sempre." and
// "varios" as rows on the one runner. Their tabs stay hidden; the pages work whenever their
// handlers run.
#include "MegaSenaPageKit.h"
#include "OutsideAddresses.h"

namespace MegaSenaPresets {

using namespace Kit;

namespace {

// Two wordings because the spin sits below the label on some tabs and beside it on others; each
// has to match the positions given in the place functions.
const char *const repeatBelow = "Coloque abaixo  quantas vezes quer\n repetir a combinação escolhida";
const char *const repeatBeside = "Coloque ao lado quantas vezes quer\n repetir a combinação escolhida";

// A prepare radio that leaves the pad empty: its macros mark the numbers themselves.
PresetSetUp prepareWithoutPad(int f, int p, int g, int d, Stages shows)
{
    // The pad is cleared and the four values are set, but no number is marked. Used by the first
    // two diamond rows, whose macros call pares(), impares() or todas() before drawing.
    PresetSetUp s;
    s.shape = PresetSetUp::Shape::Stages;
    s.armsUnattended = true;
    s.stages = Stages{clearPad(), sorteio(), fpgd(f, p, g, d)} + shows;
    return s;
}

// ------------------------------------------------------------------ Pedras Diamante

Stages sendAndBack(const char *anchor)
{
    // Ending shared by two tabs: it takes the anchor's name so that each returns to its own radio.
    // It also switches off the concatenar1 flag that the passes turned on and clears matrices and
    // selection, so nothing of the run carries over into the next.
    return {conf(1), limparTodos(), keepOff("concatenar1"), ancora(anchor), hideBusy(), Uoff(), matricesCleared(),
            selCleared()};
}

Stages draw3(Stages pad)
{
    // One game of 3 from whatever pad marks, added to the games already listed. nenhuma() comes
    // last so that the marks of this draw do not mix with those of the next, as when the evens are
    // followed by the odds.
    return Stages{fpgd(0, 1, 3, 3)} + pad + Stages{sortear(), montar(1), criarMais(), keepOn("concatenar1"), nenhuma()};
}

PresetPage makeDiamante()
{
    PresetPage p{"TabSheet9", "RadioButton8", "Ãncora", {8, 0}, "RadioButton8Click", "SpinEdit8", 1, "Label29",
                 repeatBelow, "spb_videos6", videoHint, {}};
    // Used by the first two rows, which also show the video button and switch the configuration
    // off; the two partition rows below use the shorter list.
    const Stages withVideo = videoAt("spb_videos6") + configuration(false) + shown({"Label29", "SpinEdit8"});
    const Stages repeat = shown({"Label29", "SpinEdit8"});
    // The radio prepares the same 0, 1, 5, 3 that the macro sets again, so the macro does not
    // depend on the spins being untouched between radio and button.
    p.rows.push_back(macro("rb_diamante", "Diamante", {8, 19}, prepareWithoutPad(0, 1, 5, 3, withVideo),
                           "SpeedButton31", "4 Jogos", "", Busy::PictureOnly, {},
                           {Uon(), sorteio(), fixasShown(), fpgd(0, 1, 5, 3), pares(), sortear(), montar(1), criarMais(),
                            keepOn("concatenar1")},
                           sendAndBack("RadioButton8")));
    // Three draws in a row, from the even numbers, the odd numbers and the whole pad. Each sets
    // its own values and unmarks the pad afterwards, so their order can change without touching
    // draw3().
    p.rows.push_back(macro("rb_diamante2", "Diamante", {8, 41}, prepareWithoutPad(0, 1, 3, 3, withVideo),
                           "SpeedButton34", "4 Jogos", "", Busy::PictureOnly, {},
                           Stages{Uon(), sorteio(), fixasShown()} + draw3({pares()}) + draw3({impares()})
                               + draw3({todas()}),
                           sendAndBack("RadioButton8")));
    // Splits all 60 numbers into groups, 4 x 15 or 5 x 12. The seed has no fpgd of its own and
    // draws with the values the radio prepared, 60 a game; the pass then lowers the numbers per
    // game to the group size and deals from that matrix.
    auto partition = [&](const char *radio, int top, int p4, int g4, const char *button, int buttonTop) {
        Q_UNUSED(buttonTop);
        return macro(radio, p4 == 4 ? "Diamante 60 dez_4" : "Diamante 60 dez_5", {8, top}, prepare(0, p4, g4, 60, repeat),
                     button, "4 Jogos", "", Busy::PictureOnly, {sortear(), montar(4), matrizes(4)},
                     {Uon(), sorteio(), fixasShown(), fpgd(0, p4, g4, p4), matriz(0), sortear(), montar(1), criarMais(),
                      keepOn("concatenar1")},
                     {});
    };
    p.rows.push_back(partition("rb_diamante3", 65, 4, 15, "SpeedButton117", 61));
    p.rows.push_back(partition("rb_diamante4", 89, 5, 12, "SpeedButton118", 85));
    return p;
}

// ------------------------------------------------------------------ 40 dez

PresetPage makeForty()
{
    PresetPage p{"TabSheet18", "RadioButton16", "Ãncora", {8, 9}, "RadioButton16Click", "SpinEdit26", 1, "Label87",
                 repeatBeside, nullptr, nullptr, {}};
    const Stages repeat = shown({"Label87", "SpinEdit26"});
    // One game of all 40 marked numbers, turned into the matrix through page 4, so both rows start
    // from the same kind of seed.
    const Stages seed = {uOn(), sorteio(), fpgd(0, 1, 40, 40), sortear(), fixasShown(), montar(4), uOff(),
                         keepOn("concatenar1"), matrizes(4)};
    // loop(n) is the outer loop and the matrix loop the inner one, closed by the two loopEnd() in
    // reverse order. matriz(0) names the first matrix on every turn, and the numbers per game
    // equal the group size p.
    auto passes = [](int n, int p, int g) {
        return Stages{loop(n), loopPerMatrixLine(), Uon(), sorteio(), fixasShown(), fpgd(0, p, g, p), matriz(0),
                      sortear(), montar(1), keepOn("concatenar1"), matrizes(4), loopEnd(), loopEnd()};
    };
    // 13 groups of 3 need 39 of the 40 numbers, and the deal is repeated 20 times.
    p.rows.push_back(macro("rb_40", "40 pedras", {9, 32}, prepare(0, 1, 40, 40, repeat), "SpeedButton124", "13jogos",
                           hint20, Busy::PictureOnly, seed, passes(20, 3, 13), {}));
    // Same set-up and seed as the row above; only the deal differs: 10 groups of 4 use all 40
    // numbers, twice.
    p.rows.push_back(macro("rb_40_1", "40 pedras", {9, 64}, prepare(0, 1, 40, 40, repeat), "SpeedButton125",
                           "48Jogos", hint20, Busy::PictureOnly, seed, passes(2, 4, 10), {}));
    return p;
}

// ------------------------------------------------------------------ Grupos que dão prêmios sempre.

PresetPage makeGroups()
{
    PresetPage p{"TabSheet12", "RadioButton9", "Âncora", {5, 0}, "RadioButton9Click", "SpinEdit14", 1, "Label45",
                 repeatBeside, "spb_video10", videoHint, {}};
    // The seed draws with the radio's values, 8 groups of 5 making 40 numbers, and is mirrored by
    // matrizEspelho() before it is listed and taken as matrix. Five passes then deal 5 groups of
    // 5, 25 numbers a game, from matriz(0).
    p.rows.push_back(macro("rb_grupo2", "Eliminar 20 pedras", {5, 41},
                           prepare(0, 5, 8, 40, shown({"Label45", "SpinEdit14"})), "SpeedButton64", "15 jogos", "",
                           Busy::PictureOnly,
                           {sortear(), matrizEspelho(), montar(4), matrizes(4), keepOn("concatenar1")},
                           {loop(5), Uon(), sorteio(), fixasShown(), fpgd(0, 5, 5, 25), matriz(0), sortear(), montar(1),
                            uOff(), criarMais(), loopEnd()},
                           {}));
    return p;
}

// "15 jogos" of the first row reads the repeat spin of "Retirar Pedras": a page of its own,
// not built; its radio is show-only over that tab's controls.
PresetPage makeGroupsFirst()
{
    // The anchor's click handler is null here: this page is not given to addPage(), and
    // placeGroups() uses it only for its single row. The anchor itself belongs to the page from
    // makeGroups().
    PresetPage p{"TabSheet12", "RadioButton9", "Âncora", {5, 0}, nullptr, "SpinEdit1", 1, "Label30", repeatBeside,
                 nullptr, nullptr, {}};
    // Unlike the other set-ups in this file it neither clears the pad nor sets values, and
    // armsUnattended keeps its default.
    PresetSetUp showOnly;
    showOnly.shape = PresetSetUp::Shape::Stages;
    showOnly.stages = shown({"Label30", "SpinEdit1"}) + configuration(false) + shown({"Label30", "SpinEdit1"})
                    + Stages{move("spb_video", 608, 32, 40, 40), show("spb_video")};
    PresetRow r = macro("rb_grupo1", "Eliminar 20 pedras", {5, 17}, showOnly, "spb_grupo1", "15 jogos", "",
                        Busy::WorkArea, {},
                        {Uon(),        sorteio(),     fpgd(0, 1, 4, 3), markPool({6, 7, 11, 12}), sortear(),
                         fixasShown(), montar(1),     conf(4),          nenhuma(),                sorteio(),
                         fpgd(0, 1, 4, 2), markPool({16, 17, 21, 22}), sortear(), fixasShown(), montar(2),
                         keepOn("concatenar4"), nenhuma(), sorteio(), fpgd(0, 1, 4, 2), markPool({8, 9, 13, 14})},
                        {show("PageControl1")});
    // The radio's set-up has no clearPad(), so the row itself asks for an empty pad before
    // markPool() marks its numbers.
    r.clearPadFirst = true;
    p.rows.push_back(r);
    return p;
}

// Shape A, the video of "Retirar Pedras" hidden.
Stages groupsAnchor()
{
    // Undoes what the radios of this tab show: the repeat label and spin go, the configuration
    // comes back, and spb_video, which rb_grupo1 moves and shows, is hidden again.
    return Stages{press("ResetCombiner"), hide("Label45"), hide("SpinEdit14"), show("TFGerarNumJogos.lbQteJogosAGerar")}
         + configuration(true) + Stages{hide("spb_video"), selCleared()};
}

// ------------------------------------------------------------------ varios

PresetPage makeVarios()
{
    PresetPage p{"TabSheet13", "RadioButton11", "Ãncora", {8, 0}, "RadioButton11Click", "SpinEdit15", 1, "Label46",
                 repeatBelow, "spb_video33", videoHint, {}};
    const Stages repeat = shown({"Label46", "SpinEdit15"});
    // No fpgd here, so the seed uses what the chosen radio prepared: 12 x 2 gives a matrix of 24
    // numbers, 10 x 6 one of 60. The radio's set-up is therefore part of the macro's result.
    const Stages seed = {sortear(), montar(4), matrizes(4), keepOn("concatenar1")};
    const Stages after = sendAndBack("RadioButton11");
    // Takes 6 single numbers from the 24-number matrix in each of 126 passes; the loop lies inside
    // the pass list, so the seed is drawn once for all of them.
    p.rows.push_back(macro("rb_12", "12 Pedras", {8, 19},
                           prepare(0, 12, 2, 24, videoAt("spb_video33") + configuration(false) + repeat),
                           "SpeedButton55", "126", "", Busy::WorkArea, seed,
                           {loop(126), Uon(), sorteio(), fixasShown(), fpgd(0, 1, 6, 6), matriz(0), sortear(),
                            montar(1), uOff(), criarMais(), keepOn("concatenar1"), loopEnd()},
                           after));
    // Deals the 60 numbers again in another shape, seeded as 6 groups of 10 and dealt as 5 groups
    // of 12 with 12 a game.
    p.rows.push_back(macro("rb_12_2", "12 Pedras", {8, 43}, prepare(0, 10, 6, 60, configuration(false) + repeat),
                           "spb12dez", "126", "", Busy::WorkArea, seed,
                           {Uon(), sorteio(), fixasShown(), fpgd(0, 12, 5, 12), matriz(0), sortear(), montar(1), uOff(),
                            criarMais(), keepOn("concatenar1")},
                           after));
    // The pass keeps the seed's 6 groups of 10 but lowers the game from 60 numbers to 10. It has
    // no ending, so matrices and selection stay as the run leaves them.
    p.rows.push_back(macro("srb_10", "10 Pedras", {8, 67}, prepare(0, 10, 6, 60, repeat), "SpeedButton130", "126", "",
                           Busy::PictureOnly, seed,
                           {Uon(), sorteio(), fixasShown(), fpgd(0, 10, 6, 10), matriz(0), sortear(), montar(1), uOff(),
                            criarMais(), keepOn("concatenar1")},
                           {}));
    // Marks the whole pad and leaves the configuration values alone: they come from the four spins
    // that placeVarios() puts in Panel3, whose changes reach the configuration by themselves.
    PresetSetUp noSpins;
    noSpins.shape = PresetSetUp::Shape::Stages;
    noSpins.armsUnattended = true;
    noSpins.stages = Stages{clearPad(), sorteio(), todas()} + repeat;
    // The seed draws with the configuration as it stands, and only the pass sets the four spin
    // values, read by name because the page is built before those spins exist.
    p.rows.push_back(macro("rb_varios", "12 Pedras", {400, 11}, noSpins, "SpeedButton138", "", "", Busy::PictureOnly,
                           {uOn(), sorteio(), sortear(), fixasShown(), montar(4), uOff(), keepOn("concatenar1"),
                            matrizes(4)},
                           {Uon(), sorteio(), fixasShown(),
                            fpgd(PresetValue::ofSpin("SpinEdit29"), PresetValue::ofSpin("SpinEdit30"),
                                 PresetValue::ofSpin("SpinEdit31"), PresetValue::ofSpin("SpinEdit33")),
                            matriz(0), sortear(), montar(1), keepOn("concatenar1"), uOff()},
                           {}));
    return p;
}

// ------------------------------------------------------------------ binding

// "spb_video3Click": the page while the anchor of "Varias Matrizes" is not checked; without
// that radio on the window it counts as checked (its state when the window opens).
void bindVideo3(TFTrevanorcomposto_msena *w, const char *video)
{
    auto *b = w->names().control<Controls::SpeedButton>(utf8(video));
    b->setCursor(Qt::PointingHandCursor);
    // Decided at click time: with RadioButton4 missing or checked nothing happens, and only an
    // unchecked one opens the page. has() is asked first, so control() runs only for a name that
    // is there.
    b->onClick = [w] {
        const QString anchor = QStringLiteral("RadioButton4");
        if (w->names().has(anchor) && !w->names().control<QAbstractButton>(anchor)->isChecked())
            OutsideAddresses::openInBrowser(QStringLiteral("VideoMegaDiamante"));
    };
}

// The label is sized to its caption before it is moved, and the parent owns it. Positions are
// relative to that parent, which for placeVarios() is the panel and not the tab.
QLabel *addLabel(QWidget *parent, const char *name, const char *caption, int left, int top)
{
    auto *l = new QLabel(utf8(caption), parent);
    l->setObjectName(utf8(name));
    l->adjustSize();
    l->move(left, top);
    return l;
}

void placeDiamante(TFTrevanorcomposto_msena *w)
{
    // These arrays run in parallel: index i describes one radio with its button, so a new row
    // needs an entry in all of them and a higher loop bound. Button tops lie 4 pixels above the
    // radio's, 19 against 15.
    const int widths[] = {82, 82, 117, 109};
    const char *radios[] = {"rb_diamante", "rb_diamante2", "rb_diamante3", "rb_diamante4"};
    const char *buttons[] = {"SpeedButton31", "SpeedButton34", "SpeedButton117", "SpeedButton118"};
    const int tops[] = {19, 41, 65, 89}, buttonTops[] = {15, 37, 61, 85};
    for (int i = 0; i < 4; ++i) {
        place(w, radios[i], 8, tops[i], widths[i], 17);
        placeButton(w, buttons[i], 136, buttonTops[i], 66, 20);
    }
    place(w, "Label29", 329, 8);
    place(w, "SpinEdit8", 369, 42);
    // Hidden at the start; the set-ups that use withVideo bring it back when their radio is
    // chosen.
    place(w, "spb_videos6", 564, 19, 40, 40)->hide();
    bindVideo3(w, "spb_videos6");
    // Sets the minimum outright, where the other tabs only enlarge it. 620 leaves room for the
    // video button, which ends at 564 + 40 = 604.
    w->names().widget(QStringLiteral("TabSheet9"))->setMinimumSize(620, 120);
}

void placeForty(TFTrevanorcomposto_msena *w)
{
    QWidget *page = w->names().widget(QStringLiteral("TabSheet18"));
    place(w, "rb_40", 9, 32, 73, 17);
    place(w, "rb_40_1", 9, 64, 73, 17);
    placeButton(w, "SpeedButton124", 81, 30, 75, 19);
    placeButton(w, "SpeedButton125", 81, 62, 75, 19);
    // In the radio group only; a button that only shows its hint.
    auto *inert = new Controls::RadioButton(QStringLiteral("40 pedras"), page);
    inert->setObjectName(QStringLiteral("RadioButton15"));
    // The width is at least 73 but grows with the size hint, so the caption is not cut in a wider
    // font.
    inert->setGeometry(9, 88, qMax(73, inert->sizeHint().width()), 17);
    auto *hintOnly = new Controls::SpeedButton(QStringLiteral("48Jogos"), page);
    hintOnly->setObjectName(QStringLiteral("SpeedButton126"));
    // Has the same hint as the two working buttons; no click handler is given to it here.
    hintOnly->setToolTip(utf8(hint20));
    hintOnly->setGeometry(81, 86, qMax(75, hintOnly->sizeHint().width()), 19);
    place(w, "Label87", 417, 0);
    place(w, "SpinEdit26", 617, 2);
    page->setMinimumSize(page->minimumSize().expandedTo(QSize(680, 110)));
}

void placeGroups(TFTrevanorcomposto_msena *w, const PresetPage &first)
{
    QWidget *page = w->names().widget(QStringLiteral("TabSheet12"));
    // The row comes from the static page of groupsThatPayFirst(), so the pointer kept in the
    // handler below stays valid.
    const PresetRow &row = first.rows.front();
    // The first row's radio and button: not built by the page.
    auto *radio = new Controls::RadioButton(utf8(row.radioCaption), page);
    // The name has to be set before place() further down looks the radio up by it.
    radio->setObjectName(utf8(row.radio));
    const PresetPage *self = &first;
    // Runs the set-up stages directly on click, with the first page as context, because no
    // addPage() has wired this radio. Choosing it shows controls and draws nothing.
    radio->onClick = [w, self] { w->RunPresetStages(*self, self->rows.front().setUp.stages); };
    // Creates the run button for the row; it must come before placeButton() positions spb_grupo1
    // by name.
    addExtraButton(w, first, row, page);
    place(w, "rb_grupo1", 5, 17, 108, 19);
    placeButton(w, "spb_grupo1", 120, 17, 78, 21);
    place(w, "RadioButton9", 5, 0, 65, 17);
    place(w, "rb_grupo2", 5, 41, 108, 19);
    placeButton(w, "SpeedButton64", 120, 41, 78, 21);
    place(w, "Label45", 433, 0);
    place(w, "SpinEdit14", 657, 2, 49, 23);
    place(w, "spb_video10", 812, 27, 40, 40)->hide();
    // Only the cursor is set here; unlike the video buttons of the other two tabs, this one does
    // not go through bindVideo3().
    w->names().control<Controls::SpeedButton>(QStringLiteral("spb_video10"))->setCursor(Qt::PointingHandCursor);
    page->setMinimumSize(page->minimumSize().expandedTo(QSize(860, 80)));
}

void placeVarios(TFTrevanorcomposto_msena *w)
{
    QWidget *page = w->names().widget(QStringLiteral("TabSheet13"));
    struct At {
        const char *radio;
        int top;
        const char *button;
        int buttonTop;
    };
    // Three rows of the same layout, with the button 4 pixels above its radio. rb_varios stands
    // apart at 400 because its four spins are placed to its right.
    for (const At &a : {At{"rb_12", 19, "SpeedButton55", 15}, At{"rb_12_2", 43, "spb12dez", 39},
                        At{"srb_10", 67, "SpeedButton130", 63}}) {
        place(w, a.radio, 8, a.top, 82, 17);
        placeButton(w, a.button, 96, a.buttonTop, 66, 20);
    }
    place(w, "rb_varios", 400, 11, 82, 17);
    placeButton(w, "SpeedButton138", 496, 8, 65, 22);
    place(w, "Label46", 177, 8);
    place(w, "SpinEdit15", 185, 42);
    place(w, "spb_video33", 300, 67, 40, 40)->hide();
    bindVideo3(w, "spb_video33");
    // The player's F, P, G and D for "SpeedButton138"; their changes act on the configuration.
    auto *panel = new QWidget(page);
    // Its children use the panel's own coordinates, so moving the panel moves all four labels and
    // spins together.
    panel->setObjectName(QStringLiteral("Panel3"));
    panel->setGeometry(616, 1, 236, 97);
    struct Spin {
        const char *label, *caption, *spin;
        int top, high;
        // A member function pointer, so the one loop below can attach a different change handler
        // to each spin. The functions belong to CompositeCombiner and are called on the window.
        void (CompositeCombiner::*change)();
    };
    // The numbers after the spin's name are its top and its upper limit: fixed numbers go to 10,
    // groups to 30, and the two counts of numbers to 60. The spin names have to match those read
    // by the last row of makeVarios().
    const Spin spins[] = {
        {"Label91", "Número de dezenas fixas:", "SpinEdit29", 4, 10, &CompositeCombiner::spinFixasChange},
        {"Label93", "Número de dezenas por grupo:", "SpinEdit30", 26, 60, &CompositeCombiner::spinNrPedrasChange},
        {"Label94", "Número de grupos:", "SpinEdit31", 49, 30, &CompositeCombiner::spinNrGruposChange},
        {"Label95", "Número de dezenas por jogo:", "SpinEdit33", 72, 60, &CompositeCombiner::spinNrGruposChange},
    };
    for (const Spin &s : spins) {
        addLabel(panel, s.label, s.caption, 4, s.top + 3);
        auto *spin = new Controls::SpinEdit(panel);
        spin->setObjectName(utf8(s.spin));
        // Limits and start value are set before onChange is attached, so building the tab does not
        // touch the configuration.
        spin->setMinValue(0);
        spin->setMaxValue(s.high);
        spin->setValue(0);
        spin->setGeometry(168, s.top, 60, 22);
        auto change = s.change;
        // The handler captures its own copy of the function pointer. s refers to an array that is
        // gone when this function returns, so capturing it by reference would leave the handler
        // with a dangling one.
        spin->onChange = [w, change] { (w->*change)(); };
    }
    page->setMinimumSize(page->minimumSize().expandedTo(QSize(860, 110)));
}

} // namespace

const PresetPage &diamante()
{
    // Built once on first use and shared by later calls; it holds only names, numbers and stages
    // and no pointer to a window.
    static const PresetPage page = makeDiamante();
    return page;
}
const PresetPage &fortyNumbers()
{
    static const PresetPage page = makeForty();
    return page;
}
const PresetPage &groupsThatPay()
{
    static const PresetPage page = makeGroups();
    return page;
}
const PresetPage &groupsThatPayFirst()
{
    // A separate static page because its repeat spin and label differ from those of
    // groupsThatPay(). The radio made in placeGroups() keeps a pointer to it, so it has to outlive
    // the window.
    static const PresetPage page = makeGroupsFirst();
    return page;
}
const PresetPage &varios()
{
    static const PresetPage page = makeVarios();
    return page;
}

void installDiamante(TFTrevanorcomposto_msena *w)
{
    // For each tab the page is added first and placed second, since the place functions find by
    // name the controls that addPage() creates. The last argument lists what the anchor radio
    // does, mostly hiding the controls that the rows show.
    addPage(w, diamante(), anchorB({"Label29", "SpinEdit8", "spb_videos6"}));
    placeDiamante(w);
    // nenhuma() is added to the anchor's stages, so going back to the anchor also unmarks the pad,
    // where both radios of this tab mark 40 numbers.
    addPage(w, fortyNumbers(), anchorC({"Label87", "SpinEdit26"}) + Stages{nenhuma()});
    placeForty(w);
    addPage(w, groupsThatPay(), groupsAnchor());
    // The second page goes straight to the placing step and never through addPage(), which already
    // has the anchor of this tab from the first.
    placeGroups(w, groupsThatPayFirst());
    addPage(w, varios(), anchorB({"Label46", "SpinEdit15"}));
    placeVarios(w);
}

} // namespace MegaSenaPresets
