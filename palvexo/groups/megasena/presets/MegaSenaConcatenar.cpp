// The Mega-Sena preset tabs "concatenar2" (33 members of one frame: a seed game as the only
// matrix, passes dealt into the line page and reshaped into bets) and "concatenar meu" (the
// same with the player's values), as rows on the one runner.
#include "MegaSenaPageKit.h"

namespace MegaSenaPresets {

using namespace Kit;

namespace {

// The position in this array is the link to Member::keeps: count i of a member goes to the spin
// named at i, with keep counts at even places and exclude counts at odd ones. Reordering one side
// alone would send counts to the wrong spins.
const char *const keepNames[] = {"spinDeixarLinha_1", "spinExclLinha_1", "spinDeixarLinha_2", "spinExclLinha_2",
                                 "spinDeixarLinha_3", "spinExclLinha_3", "spinDeixarLinha_4", "spinExclLinha_4"};
// Has to be a value that is no count: 0 would be written to the spin like any other number, while
// -1 makes reshaping() pass the spin over, so whatever it held before still applies.
constexpr int dot = -1;   // the spin is not set and keeps its value

// One member of the frame.
struct Member {
    // Lookup key of the table. A button that shares another button's handler has no entry under
    // its own name; memberOf() maps it first.
    const char *button;
    // The seed asks for p1 x g1 numbers in one game, so that game holds the whole set: 5 x 7 gives
    // 35.
    int p1, g1;        // seed: one game of p1 x g1 numbers
    // concat() puts 1 in pp, so gp alone carries the size of the set. lineToColumns() repeats p1
    // and g1 here, so its passes deal in the seed's own shape.
    int pp, gp;        // a pass: gp groups of pp; dp = pp
    int n;             // passes per repetition
    int keeps[8];      // the concatenation's keep and exclude counts; all dots: line to column
    // Picks the whole branch in reshaping(); when it is true the keeps are not read.
    bool lineToColumn;
    bool hidesPages;   // ShowBusy (else ShowBusy')
    bool sends;        // the sending ending
    // When false the passes read matriz(0), the seed. When true frameRow() wraps a loop over the
    // matrices around the n passes and reads them through the window's cursor.
    bool perMatrix;    // n passes for every matrix
};

// Concatenation: one number per line, the pattern, then six lines per bet.
Member concat(const char *b, int p1, int g1, int n, std::array<int, 8> k, bool hides, bool sends, bool perMatrix = false)
{
    // The pass shape is derived, not given: groups of 1 and p1 x g1 of them, so SpeedButton72 with
    // 5 x 7 deals 35 groups of one. The empty braces fill keeps with 0, which is a count and not a
    // dot, so the loop below has to overwrite all eight.
    Member m{b, p1, g1, 1, p1 * g1, n, {}, false, hides, sends, perMatrix};
    for (int i = 0; i < 8; ++i)
        m.keeps[i] = k[size_t(i)];
    return m;
}
// Line to column: the seed's groups listed, their columns the bets.
Member lineToColumns(const char *b, int p1, int g1, int n, bool hides, bool sends)
{
    // The same p1 and g1 serve as seed shape and pass shape; only the numbers per game differ
    // later, p1 x g1 for the seed and p1 for a pass. SpeedButton84 seeds 25 numbers and then deals
    // 5 groups of 5 with 5 a game.
    return Member{b, p1, g1, p1, g1, n, {dot, dot, dot, dot, dot, dot, dot, dot}, true, hides, sends, false};
}

// Built on the first call and constant afterwards, so the references that member() hands out stay
// valid. Order matters only for the first entry, which member() falls back to.
const std::vector<Member> &members()
{
    const int _ = dot;
    // In these rows the two numbers after the name are the seed's shape and the third is n: 1, 18,
    // 11 is a game of 18 numbers followed by eleven passes. The two closing flags are hides and
    // sends; only the first row adds perMatrix.
    static const std::vector<Member> m = {
        concat("SpeedButton65", 1, 10, 11, {2, 3, 1, 1, _, _, _, _}, false, false, true),
        concat("SpeedButton80", 1, 12, 1, {2, 3, 2, 2, _, 1, _, _}, false, false),
        concat("SpeedButton81", 1, 15, 11, {2, 4, 2, 3, _, 2, _, _}, false, false),
        concat("SpeedButton68", 1, 18, 11, {_, 3, 1, 4, 1, 3, 1, 2}, true, true),
        concat("SpeedButton69", 1, 20, 11, {_, 5, 1, 4, 2, 3, 1, 2}, true, true),
        concat("SpeedButton70", 1, 25, 11, {_, 6, 1, 6, 2, 4, 1, 3}, true, true),
        concat("SpeedButton71", 1, 30, 11, {_, 7, 2, 8, 1, 4, 3, 5}, false, false),
        concat("SpeedButton72", 5, 7, 11, {_, 8, 3, 7, 2, 8, 1, 6}, false, false),
        concat("SpeedButton73", 1, 40, 11, {_, 10, 3, 12, 2, 8, 1, 4}, false, false),
        concat("SpeedButton74", 1, 45, 11, {_, 11, 2, 5, 1, 13, 1, 7}, false, false),
        concat("SpeedButton99", 1, 45, 11, {_, 11, 2, 7, 1, 13, 3, 8}, false, false),
        concat("SpeedButton76", 1, 50, 11, {_, 10, 2, 15, 1, 10, 3, 9}, false, false),
        concat("SpeedButton100", 1, 50, 11, {_, 10, 2, 15, 1, 10, 3, 9}, false, false),
        concat("SpeedButton77", 1, 20, 11, {_, 4, 1, 5, 1, 3, 1, 2}, false, false),
        concat("SpeedButton78", 1, 60, 11, {1, 24, 1, 15, 2, 15, 2, _}, false, false),
        lineToColumns("SpeedButton91", 2, 5, 1, false, true),
        lineToColumns("SpeedButton103", 2, 6, 1, false, true),
        lineToColumns("SpeedButton93", 4, 5, 1, false, true),
        lineToColumns("SpeedButton84", 5, 5, 1, true, true),
        lineToColumns("SpeedButton95", 2, 15, 10, false, true),
        lineToColumns("SpeedButton96", 7, 5, 1, true, true),
        lineToColumns("SpeedButton94", 7, 6, 2, false, false),
        lineToColumns("SpeedButton102", 7, 5, 2, false, false),
        lineToColumns("SpeedButton105", 5, 6, 11, false, true),
        lineToColumns("SpeedButton107", 2, 25, 11, false, true),
        lineToColumns("SpeedButton108", 2, 20, 11, false, true),
        lineToColumns("SpeedButton109", 4, 15, 11, false, true),
        lineToColumns("SpeedButton110", 5, 10, 11, false, true),
        // The button beside "60 pedras" of column 4: the 36 numbers its radio prepares, six
        // groups of six a pass, two passes, no ending.
        lineToColumns("SpeedButton83", 6, 6, 2, false, false),
    };
    return m;
}

// The second button of a handler bound to two buttons runs the first one's member.
const char *memberOf(const char *button)
{
    // Read as {second button, button whose member it runs}. placeConcatenar2() lists the same four
    // pairs to let either radio start the run, so a change here has to be made there too.
    static const std::pair<const char *, const char *> shared[] = {{"SpeedButton92", "SpeedButton68"},
                                                                   {"SpeedButton98", "SpeedButton73"},
                                                                   {"SpeedButton101", "SpeedButton77"},
                                                                   {"SpeedButton104", "SpeedButton81"}};
    // The name is wrapped in a QByteArray so that the text is compared; == on two plain char
    // pointers would compare addresses.
    for (const auto &s : shared)
        if (QByteArray(s.first) == button)
            return s.second;
    return button;
}

const Member &member(const char *button)
{
    // The alias is resolved before the search, so SpeedButton92 is looked up as SpeedButton68.
    const QByteArray name(memberOf(button));
    for (const Member &m : members())
        if (name == m.button)
            return m;
    // A name found in neither table gets the first entry, the 10-number one, without any error. A
    // new radio row therefore needs its button in members() or in the shared pairs.
    return members().front();
}

Stages reshaping(const Member &m)
{
    // frameRow() puts these stages inside the pass loop, so the reshaping runs once per deal and
    // not once at the end.
    if (m.lineToColumn)
        return {click("btn_Linha_coluna")};
    // With one number per line, six lines make a bet of six numbers.
    Stages out = {setSpin("spinnumlinhas", 6)};
    for (int i = 0; i < 8; ++i)
        if (m.keeps[i] != dot)
            out.push_back(setSpin(keepNames[i], m.keeps[i]));
    // The clicks come after all the spins because their handlers can only work with values already
    // set, and the exclusion is clicked before the concatenation.
    return out + Stages{setSpin("spinDeixarExclLinhasVezes", 1), click("btnEscluirProximas"), click("btnconcatenar")};
}

PresetRow frameRow(const char *radio, const char *caption, PresetSetUp setUp, const char *button,
                   const char *buttonCaption)
{
    // The member's numbers drive the macro, while setUp carries what the radio prepares, and the
    // two may differ in shape: rb_conc_3ms2 prepares 1 x 20, but its SpeedButton93 seeds 4 x 5.
    const Member &m = member(button);
    // The last fpgd value is the full product, so one game takes in every number of the set.
    // montar(4) and matrizes(4) name the same page, which is how the drawn game becomes the matrix
    // that the passes read.
    const Stages seed = {uOn(),        sorteio(), fpgd(0, m.p1, m.g1, m.p1 * m.g1), sortear(),
                         fixasShown(), montar(4), uOff(),                          keepOn("concatenar1"),
                         matrizes(4)};
    const PresetStage line = m.perMatrix ? press("MatrixAtCursor") : matriz(0);
    // Runs from loop(n) to its loopEnd(): deal from the matrix, list on page 14, reshape. Mind the
    // case of the helpers: uOn and Uon, uOff and Uoff are different names in C++, and both
    // spellings are used here.
    Stages pass = Stages{loop(m.n), Uon(), sorteio(), fixasShown(), fpgd(0, m.pp, m.gp, m.pp), line, sortear(),
                         montar(14), keepOn("concatenar9")}
                + reshaping(m) + Stages{uOff(), loopEnd()};
    // Puts the pass loop inside a loop over the matrices. The cursor moves only after the inner
    // loopEnd(), so with n = 11 matrix 0 gets eleven passes before matrix 1 is read. The last
    // loopEnd() closes the outer loop.
    if (m.perMatrix)
        pass = Stages{press("MatrixCursorStart"), loopPerMatrixLine()} + pass
             + Stages{press("MatrixCursorNext"), loopEnd()};
    // Runs after the passes and only for members that send: it switches off the concatenar1 flag
    // set by the seed, returns to the page's anchor and clears matrices and selection. The others
    // leave their result and their matrix in place.
    const Stages ending = m.sends ? Stages{click("SpeedButton45"), keepOff("concatenar1"), ancora("RadioButton14"),
                                           hideBusy(), Uoff(), matricesCleared(), selCleared()}
                                  : Stages{};
    // {0, 0} is only a placeholder for the radio's position; makeConcatenar2() fills in radioAt
    // once the row is stored.
    return macro(radio, caption, {0, 0}, std::move(setUp), button, buttonCaption, "",
                 m.hidesPages ? Busy::WorkArea : Busy::PictureOnly, seed, pass, ending);
}

struct RadioRow {
    const char *radio, *caption;
    // Group size, number of groups and numbers per game that the radio prepares; they go to
    // prepare() and not to the button's macro.
    int p, g, d;
    bool hides;
    const char *button;
    // column indexes radioLefts and buttonLefts, so it has to stay within 0 to 4; top is a pixel
    // offset shared by the radio and its button.
    int column, top;
};

const RadioRow radioRows[] = {
    {"rb_conc_1ms", "10 pedras", 1, 10, 10, false, "SpeedButton65", 0, 18},
    {"rb_conc_12ms", "12 pedras", 1, 12, 12, false, "SpeedButton80", 0, 36},
    {"rb_conc_13ms", "15 pedras", 1, 15, 15, false, "SpeedButton81", 0, 54},
    {"rb_conc_2ms", "18 pedras", 1, 18, 18, true, "SpeedButton68", 0, 72},
    {"rb_conc_3ms", "20 pedras", 1, 20, 20, true, "SpeedButton69", 0, 90},
    {"rb_conc_4ms", "25 pedras", 1, 25, 25, true, "SpeedButton70", 0, 107},
    {"rb_conc_5ms", "30 pedras", 1, 30, 30, false, "SpeedButton71", 1, 0},
    {"rb_conc_6ms", "35 pedras", 1, 35, 35, false, "SpeedButton72", 1, 18},
    {"rb_conc_7ms", "40 pedras", 1, 40, 40, false, "SpeedButton73", 1, 36},
    {"rb_conc_8ms", "45 pedras", 1, 45, 45, false, "SpeedButton74", 1, 54},
    {"rb_conc_9ms", "50 pedras", 1, 50, 50, false, "SpeedButton76", 1, 72},
    {"rb_conc_10ms", "55 pedras", 1, 60, 60, false, "SpeedButton77", 1, 90},
    {"rb_conc_11ms", "60 pedras", 1, 60, 60, false, "SpeedButton78", 1, 107},
    {"rb_conc_1ms2", "10 pedras", 2, 5, 10, false, "SpeedButton91", 2, 0},
    {"rb_conc_12ms2", "12 pedras", 2, 6, 12, false, "SpeedButton103", 2, 18},
    {"rb_conc_13ms2", "15 pedras", 1, 15, 15, false, "SpeedButton104", 2, 36},
    {"rb_conc_2ms2", "18 pedras", 1, 18, 18, true, "SpeedButton92", 2, 54},
    {"rb_conc_3ms2", "20 pedras", 1, 20, 20, true, "SpeedButton93", 2, 72},
    {"rb_conc_4ms2", "25 pedras", 5, 5, 25, false, "SpeedButton84", 2, 90},
    {"rb_conc_5ms2", "30 pedras", 2, 15, 30, false, "SpeedButton95", 2, 107},
    {"rb_conc_6ms2", "35 pedras", 5, 7, 35, false, "SpeedButton96", 3, 0},
    {"rb_conc_7ms2", "40 pedras", 1, 40, 40, false, "SpeedButton98", 3, 18},
    {"rb_conc_8ms2", "45 pedras", 1, 45, 45, false, "SpeedButton99", 3, 36},
    {"rb_conc_9ms2", "50 pedras", 1, 50, 50, false, "SpeedButton100", 3, 54},
    {"rb_conc_10ms2", "55 pedras", 1, 60, 60, false, "SpeedButton101", 3, 72},
    {"rb_conc_11ms2", "60 pedras", 6, 6, 36, false, "SpeedButton83", 3, 90},
    {"rb_conc_14ms2", "60/40", 7, 6, 42, false, "SpeedButton94", 3, 107},
    {"rb_conc_15ms2", "60/35", 7, 5, 35, false, "SpeedButton102", 4, 0},
    {"rb_conc_16ms2", "60/30", 5, 6, 30, false, "SpeedButton105", 4, 18},
    {"rb_conc_17ms2", "60/25", 2, 25, 50, false, "SpeedButton107", 4, 36},
    {"rb_conc_18ms2", "60/20", 2, 20, 40, false, "SpeedButton108", 4, 54},
    {"rb_conc_19ms2", "60/15", 4, 15, 60, false, "SpeedButton109", 4, 72},
    {"rb_conc_20ms2", "60/10", 5, 10, 50, false, "SpeedButton110", 4, 90},
};

// One left edge per column, paired by index with buttonLefts. Buttons start 75 pixels after their
// radio, except in the last column, where 530 - 479 leaves 51.
const int radioLefts[] = {0, 117, 245, 363, 479};
const int buttonLefts[] = {75, 192, 320, 438, 530};

PresetPage makeConcatenar2()
{
    // The strings name the tab, its anchor, the repeat spin and its label; addPage() and
    // placeConcatenar2() work from those names, so a renamed control has to change in both places.
    PresetPage p{"TabSheet15", "RadioButton14", "Âncora", {2, 2}, "RadioButton14Click", "SpinEdit32", 1, "Label92",
                 " repetir a combinação\n escolhida", nullptr, nullptr, {}};
    for (const RadioRow &r : radioRows) {
        // Rows marked hides switch the configuration off before the repeat label and spin are
        // shown; the other rows only show these two.
        const Stages shows = (r.hides ? configuration(false) : Stages{}) + Stages{show("Label92"), show("SpinEdit32")};
        const QByteArray b(r.button);
        // Both buttons of the 18-number member carry the game count in their caption, since they
        // run the same draw.
        const char *caption = b == "SpeedButton68" || b == "SpeedButton92" ? " 110 Jogos" : " Jogos";
        p.rows.push_back(frameRow(r.radio, r.caption, prepare(0, r.p, r.g, r.d, shows), r.button, caption));
        // Has to follow push_back, because it overwrites the {0, 0} position of the row just
        // stored.
        p.rows.back().radioAt = {radioLefts[r.column], r.top};
    }
    return p;
}

// ------------------------------------------------------------------ concatenar meu

PresetPage makeConcatenarMeu()
{
    PresetPage p{"TabSheet14",
                 "RadioButton13",
                 "Ãncora",
                 {8, 0},
                 "RadioButton13Click",
                 "SpinEdit16",
                 1,
                 "Label47",
                 "Coloque no primeiro  quantas vezes \nquer repetir a combinação escolhida",
                 nullptr,
                 nullptr,
                 {}};
    // Names of spins and not numbers: the page is built before placeConcatenarMeu() creates these
    // spins. The same stage serves the radio's set-up and the passes, so both follow the player's
    // entries.
    const Stages values = {fpgd(PresetValue::ofSpin("SpinEdit17"), PresetValue::ofSpin("SpinEdit18"),
                                PresetValue::ofSpin("SpinEdit19"), PresetValue::ofSpin("SpinEdit20"))};
    PresetSetUp setUp;
    setUp.shape = PresetSetUp::Shape::Stages;
    setUp.armsUnattended = true;
    // The pad is cleared first and the whole pad marked after the values are set. SpinEditvezes is
    // shown as well, because it drives the inner loop of the pass.
    setUp.stages = Stages{clearPad(), sorteio()} + values
                 + Stages{todas(), show("Label47"), show("SpinEdit16"), show("SpinEditvezes")};
    // Outer loop over the matrices, inner loop as often as SpinEditvezes says. With 2 repetitions
    // and 3 matrices the cursor reads 0, 0, 1, 1, 2, 2, since MatrixCursorNext comes after the
    // inner loopEnd(). The spins are set before the lines are marked, excluded and concatenated.
    const Stages pass =
        Stages{press("MatrixCursorStart"), loopPerMatrixLine(), loop(PresetValue::ofSpin("SpinEditvezes")), sorteio(),
               fixasShown()}
        + values
        + Stages{press("MatrixAtCursor"),
                 sortear(),
                 montar(14),
                 setSpin("spinnumlinhas", PresetValue::ofSpin("SpinEdit21")),
                 setSpin("spinLinhasPorGrupo", PresetValue::ofSpin("SpinEdit22")),
                 keepOn("concatenar9"),
                 setSpin("SpinEdit24", PresetValue::ofSpin("SpinEdit23")),
                 click("spb_marcarlinhas"),
                 click("spbExcluiJogosMarcados"),
                 click("btnconcatenar"),
                 loopEnd(),
                 press("MatrixCursorNext"),
                 loopEnd()};
    // The seed list is empty, so this macro draws no matrix of its own and loops over those
    // already there. The ending is empty too, so they remain after the run.
    p.rows.push_back(
        macro("rb_concatenar_5", "57 pedras", {0, 54}, setUp, "SpeedButton67", " Jogos", "", Busy::None, {}, pass, {}));
    return p;
}

// ------------------------------------------------------------------ binding

void placeConcatenar2(TFTrevanorcomposto_msena *w, const PresetPage &page)
{
    QWidget *tab = w->names().widget(utf8(page.page));
    for (const RadioRow &r : radioRows) {
        // The last column has only 51 pixels between radio and button, so its radios are 48 wide
        // instead of 70.
        place(w, r.radio, radioLefts[r.column], r.top, r.column == 4 ? 48 : 70, 17);
        placeButton(w, r.button, buttonLefts[r.column], r.top, 38, QByteArray(r.button) == "SpeedButton84" ? 16 : 17);
    }
    place(w, "RadioButton14", 2, 2);
    place(w, "Label92", 761, 0);
    place(w, "SpinEdit32", 777, 50);
    // A handler bound to two buttons: either row's radio lets it run.
    for (const auto &pair : {std::pair{"SpeedButton68", "SpeedButton92"}, std::pair{"SpeedButton73", "SpeedButton98"},
                             std::pair{"SpeedButton77", "SpeedButton101"}, std::pair{"SpeedButton81", "SpeedButton104"}}) {
        // Points into page.rows, which must neither move nor change while the window lives. That
        // holds because the page is the static const object from concatenar2().
        const PresetRow *rows[2] = {nullptr, nullptr};
        for (const PresetRow &row : page.rows) {
            if (QByteArray(row.button) == pair.first)
                rows[0] = &row;
            if (QByteArray(row.button) == pair.second)
                rows[1] = &row;
        }
        const PresetPage *self = &page;
        for (const char *b : {pair.first, pair.second}) {
            auto *button = w->names().control<Controls::SpeedButton>(utf8(b));
            Controls::Handler guarded = button->onClick;   // the run button's wrapper
            // Replaces the handler on both buttons of the pair with the same search over both
            // rows, so a click on SpeedButton92 works while the radio of SpeedButton68 is the one
            // checked.
            button->onClick = [w, self, rows, guarded](QObject *sender) {
                Q_UNUSED(guarded);
                // The first row whose radio is checked runs, and with neither checked the click
                // does nothing. The radios are read at click time, not when the handler is bound.
                for (const PresetRow *row : rows)
                    if (w->names().control<QAbstractButton>(utf8(row->radio))->isChecked()) {
                        w->RunPreset(*self, *row);
                        return;
                    }
                Q_UNUSED(sender);
            };
            bindRunButton(w, b);
        }
    }
    // expandedTo only enlarges, so a larger minimum set earlier is kept. The width has to take in
    // SpinEdit32 at 777.
    tab->setMinimumSize(tab->minimumSize().expandedTo(QSize(850, 130)));
}

void placeConcatenarMeu(TFTrevanorcomposto_msena *w)
{
    QWidget *tab = w->names().widget(QStringLiteral("TabSheet14"));
    place(w, "rb_concatenar_5", 0, 54);
    placeButton(w, "SpeedButton67", 2, 26, 66, 20);
    struct Row {
        const char *label, *caption;
        int labelLeft, labelTop;
        const char *spin;
        int left, top, value;
    };
    const Row rows[] = {
        {"Label48", "Número de dezenas fixas:", 105, 6, "SpinEdit17", 264, 2, 0},
        {"Label49", "Número de dezenas por grupo:", 106, 28, "SpinEdit18", 264, 26, 1},
        {"Label50", "Número de grupos:", 105, 56, "SpinEdit19", 264, 50, 1},
        {"Label51", "Número de dezenas por jogo:", 113, 80, "SpinEdit20", 263, 78, 0},
        {"Label52", "Número de dezenas fixas:", 345, 6, "SpinEdit21", 504, 2, 1},
        {"Label53", "Número de dezenas por grupo:", 346, 28, "SpinEdit22", 504, 26, 1},
        {"Label54", "Número de dezenas por grupo:", 346, 52, "SpinEdit23", 504, 50, 1},
    };
    // Labels and spins are created here and not by the page. Their object names must match the
    // ones in makeConcatenarMeu(), since the stages find the spins by name; the tab owns them as
    // their parent.
    for (const Row &r : rows) {
        auto *l = new QLabel(utf8(r.caption), tab);
        l->setObjectName(utf8(r.label));
        l->adjustSize();
        l->move(r.labelLeft, r.labelTop);
        auto *s = new Controls::SpinEdit(tab);
        s->setObjectName(utf8(r.spin));
        s->setValue(r.value);
        s->setGeometry(r.left, r.top, 60, 22);
    }
    // D of every pass: 0 to 100 by its arrows only, with the handlers of spinFixas.
    auto *d = w->names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit20"));
    // Limits are set before the handlers are attached, so setting them up does not act on the
    // configuration.
    d->setMinValue(0);
    d->setMaxValue(100);
    d->setEditorEnabled(false);
    d->setFocusPolicy(Qt::NoFocus);
    d->setCursor(Qt::PointingHandCursor);
    d->onChange = [w] { w->spinFixasChange(); };
    d->onExit = [w](QObject *sender) { w->spinFixasExit(sender); };
    // Already created by addPage(), so it is only moved here. It stays hidden until the radio's
    // set-up shows it.
    auto *repeat = place(w, "SpinEdit16", 600, 2);
    repeat->hide();
    // The inner repeat count, separate from the page's own repeat spin. It starts at 1, a single
    // run per matrix, and takes its size from SpinEdit16 beside it.
    auto *times = new Controls::SpinEdit(tab);
    times->setObjectName(QStringLiteral("SpinEditvezes"));
    times->setValue(1);
    times->setGeometry(680, 2, repeat->width(), repeat->height());
    times->hide();
    place(w, "Label47", 583, 40)->hide();
    tab->setMinimumSize(tab->minimumSize().expandedTo(QSize(760, 110)));
}

} // namespace

const PresetPage &concatenar2()
{
    // Built on first use and kept for the rest of the program; click handlers hold pointers to
    // this page and its rows, so it must not become a temporary.
    static const PresetPage page = makeConcatenar2();
    return page;
}
const PresetPage &concatenarMeu()
{
    static const PresetPage page = makeConcatenarMeu();
    return page;
}

void installConcatenar(TFTrevanorcomposto_msena *w)
{
    // "Matriz j" inside a loop nested in the matrix loop: j kept as a cursor of the window.
    w->names().addOperation(QStringLiteral("MatrixCursorStart"), [w] { w->setProperty("matrixCursor", 0); });
    w->names().addOperation(QStringLiteral("MatrixCursorNext"),
                            [w] { w->setProperty("matrixCursor", w->property("matrixCursor").toInt() + 1); });
    w->names().addOperation(QStringLiteral("MatrixAtCursor"), [w] { w->PickMatrix(w->property("matrixCursor").toInt()); });
    // addPage() comes before the place function for both tabs, because placing looks up by name
    // the controls that the page creates.
    addPage(w, concatenar2(), anchorB({"Label92", "SpinEdit32"}));
    placeConcatenar2(w, concatenar2());
    addPage(w, concatenarMeu(), anchorB({"Label47", "SpinEdit16", "SpinEditvezes"}));
    placeConcatenarMeu(w);
}

} // namespace MegaSenaPresets
