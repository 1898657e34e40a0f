// "Completar e ganhar-2" (TabSheet20): the ten partial-games rows with their cross and paired
// completions, and the right-hand column ("4 pedras" with "1 Jogo", "5 pedras" (a button
// without action) and "2 dez/60" with "90 Jogo"), as rows on the one runner.
#include "MegaSenaPageKit.h"
#include "BetListModel.h"

#include <QStyle>
#include <QTabWidget>

namespace MegaSenaPresets {

using namespace Kit;

namespace {

const char *const buttonHint = "Na caixa ao lado está o mínimo  para obter pontuações, se quer \n"
                               "criar mais jogos do que esta estipulado, é so acrescentar o que\n"
                               "quer a mais. ex. está 1 você pode colocar 2 ou 10 etc";

// The radios' set-up: the values, the configuration hidden, Label97 shown, then the two
// spins of "Completar e ganhar". SpinEdit11 is left without bounds: it is shared with the
// completion buttons and "90 Jogo".
PresetSetUp setUp(int p, int g, int d, bool picks)
{
    // Both branches set both spins, so no value is left over from the radio chosen before. With
    // picks the visible SpinEdit10 takes the user's number, while SpinEdit11, the repeat spin of
    // this page, stays hidden at 1. Without picks the roles are swapped and the user sets the
    // repeats.
    const Stages spins = picks ? Stages{show("SpinEdit10"), setSpin("SpinEdit10", 349), hide("SpinEdit11"),
                                        setSpin("SpinEdit11", 1)}
                               : Stages{hide("SpinEdit10"), setSpin("SpinEdit10", 1), show("SpinEdit11"),
                                        setSpin("SpinEdit11", 1)};
    return prepare(0, p, g, d, configuration(false) + Stages{show("Label97")} + spins);
}

// Shared by the two rows of the right-hand column that have an action. It ends what their bodies
// begin with Uon() and returns to this column's anchor, RadioButton17.
Stages closing()
{
    return {hideBusy(), Uoff(), keepOff("concatenar1"), ancora("RadioButton17"), matricesCleared(), selCleared()};
}

PresetPage makeRight()
{
    // Not built as a page: the tab's anchor and other rows are not these.
    PresetPage p{"TabSheet20", "RadioButton17", "Ãncora", {0, 0}, nullptr, "SpinEdit11", 1, "Label97", "", nullptr,
                 nullptr, {}};
    // The visible SpinEdit10 belongs to the user's side; its value is carried into SpinEdit34
    // before the two clicks, so SpeedButton152, the "Marcar linhas" of box 1, comes after the
    // transfer.
    p.rows.push_back(macro("rbt_4", "4 pedras", {772, 2}, setUp(1, 30, 4, true), "SpeedButton169", "1 Jogo", buttonHint,
                           Busy::WorkArea, {sortear()},
                           {Uon(), sorteio(), fixasShown(), fpgd(0, 1, 30, 4), sortear(), montar(1),
                            setSpin("SpinEdit34", PresetValue::ofSpin("SpinEdit10")), click("SpeedButton152"),
                            click("SpeedButton159")},
                           closing()));
    // The radio prepares 4 * 15 = 60, the number in its caption. The body then works with smaller
    // layouts and ends with montar(4). Its epilogue puts SpeedButton222, "Jogar para caixa 1",
    // ahead of limpar(4); keep that order, because limpar(4) clears the box just built.
    p.rows.push_back(macro("rbt_2", "2 dez/60", {780, 84}, setUp(4, 15, 60, false), "SpeedButton171", "90 Jogo",
                           buttonHint, Busy::WorkArea, {sortear(), montar(4)},
                           {matrizes(4), Uon(), sorteio(), fixasShown(), sorteio(), fpgd(0, 4, 10, 4), matriz(0),
                            sortear(), montar(1), matrizes(1), fpgd(0, 1, 4, 3), gerarMatrizes(), keepOff("concatenar2"),
                            limpar(1), formar(), limpar(2), keepOn("concatenar_total"), todas(), fpgd(0, 4, 10, 4),
                            sortear(), montar(4)},
                           Stages{click("SpeedButton222"), limpar(4)} + closing()));
    // "5 pedras": its radio prepares; its button has no action.
    p.rows.push_back(macro("rbt_5", "5 pedras", {773, 46}, setUp(1, 30, 5, true), "SpeedButton170", "1 Jogo",
                           buttonHint, Busy::WorkArea, {}, {}, {}));
    return p;
}

// Makes a radio by hand, since this page is not added through addPresetPage. The click keeps the
// addresses of the page and the row, so both arguments must come from the static page of
// completar2Right() and not from a temporary.
Controls::RadioButton *radio(TFTrevanorcomposto_msena *w, QWidget *page, const PresetPage &right, const PresetRow &row,
                             int width)
{
    auto *r = new Controls::RadioButton(utf8(row.radioCaption), page);
    r->setObjectName(utf8(row.radio));
    r->setGeometry(row.radioAt.left, row.radioAt.top, qMax(width, r->sizeHint().width()), 17);
    const PresetPage *self = &right;
    const PresetRow *line = &row;
    r->onClick = [w, self, line] { w->RunPresetStages(*self, line->setUp.stages); };
    return r;
}

// A hidden control that runs another control's click.
void forward(TFTrevanorcomposto_msena *w, QAbstractButton *from, const char *to)
{
    if (auto *r = qobject_cast<Controls::RadioButton *>(from))
        r->onClick = [w, to](QObject *sender) {
            // The target is looked up at the click, so it may be created after the hidden control.
            // Its handler is called directly with the original sender, and this call does not
            // itself change which radio is checked. The captured name must outlive the control, as
            // the string literals passed in do.
            w->names().control<Controls::RadioButton>(utf8(to))->onClick(sender);
        };
    else if (auto *b = qobject_cast<Controls::SpeedButton *>(from))
        b->onClick = [w, to](QObject *sender) {
            w->names().control<Controls::SpeedButton>(utf8(to))->onClick(sender);
        };
}

} // namespace

const PresetPage &completar2Right()
{
    static const PresetPage page = makeRight();
    return page;
}

void installCompletar2Right(TFTrevanorcomposto_msena *w)
{
    QWidget *page = w->names().widget(QStringLiteral("TabSheet20"));
    const PresetPage &right = completar2Right();
    struct Place {
        int width, buttonLeft, buttonTop;
    };
    // Runs parallel to the rows of makeRight(): "rbt_4", "rbt_2", "rbt_5". The loop below takes
    // the index from the rows, so a row added or moved there needs the same change here, or the
    // index no longer fits.
    const Place places[] = {{70, 775, 26}, {66, 775, 100}, {70, 776, 62}};
    for (size_t i = 0; i < right.rows.size(); ++i) {
        const PresetRow &row = right.rows[i];
        radio(w, page, right, row, places[i].width);
        auto *b = new Controls::SpeedButton(utf8(row.buttonCaption), page);
        b->setObjectName(utf8(row.button));
        b->setToolTip(utf8(row.buttonHint));
        b->setGeometry(places[i].buttonLeft, places[i].buttonTop, qMax(66, b->sizeHint().width()), 18);
        // Empty body and epilogue together are the sign for a button without action. Giving the
        // row either of them is enough to attach a handler and bind it as a run button.
        if (row.body.empty() && row.epilogue.empty())
            continue;   // "5 pedras": no action
        const PresetRow *self = &row;
        b->onClick = [w, self] { w->RunPreset(completar2Right(), *self); };
        bindRunButton(w, row.button);
    }
    // The hidden "3 pedras" and "10 Jogo" of this tab run the last row of "Completar e ganhar".
    const std::pair<const char *, const char *> hidden[] = {
        {"rbt_4_7", "rbt_3_7"}, {"rbt_5_7", "rbt_3_7"}, {"SpeedButton213", "SpeedButton168"}, {"SpeedButton242", "SpeedButton168"}};
    for (const auto &[name, target] : hidden) {
        if (w->names().has(utf8(name)))
            continue;
        // The cast gives both branches of the conditional one common type; two unrelated pointer
        // types would not compile. The "rbt" prefix picks the kind of control, and forward() looks
        // for a target of that same kind, so each pair in the table must join radio to radio or
        // button to button.
        QAbstractButton *c = QByteArray(name).startsWith("rbt")
                               ? static_cast<QAbstractButton *>(new Controls::RadioButton(QStringLiteral("3 pedras"), page))
                               : new Controls::SpeedButton(QStringLiteral("10 Jogo"), page);
        c->setObjectName(utf8(name));
        c->hide();
        forward(w, c, target);
    }
    // Also done by installCompletar2 for the same tab. As expandedTo keeps the larger value on
    // each axis, the two installers may run in either order.
    page->setMinimumSize(page->minimumSize().expandedTo(QSize(860, 125)));
}


// ------------------------------------------------------------------ the ten rows

namespace {

// The product p * g is the pool of the second build: "4 dez/32" has 4 * 8 = 32. In this table g
// also equals the number of games on the button. The hidden flag affects visibility alone; such a
// row still gets its controls and handlers.
struct Completar2Row {
    const char *radio, *caption, *button, *buttonCaption;
    int p, g;
    const char *cross, *paired;
    bool hidden;
};

// The position in this table decides the place on the tab: entries 0 to 4 form the left column, 5
// to 9 the right one. gamesRow and installCompletar2 both work this out from the index, so
// inserting a line shifts those after it.
const Completar2Row completar2Rows[] = {
    {"rbt_4_1", "4 dez/32", "SpeedButton218", "8 Jogo", 4, 8, "SpeedButton227", "SpeedButton241", false},
    {"rbt_4_2", "4 dez/36", "SpeedButton217", "9 Jogo", 4, 9, "SpeedButton226", "SpeedButton240", false},
    {"rbt_4_3", "4 dez/40", "SpeedButton215", "10 Jogo", 4, 10, "SpeedButton225", "SpeedButton239", false},
    {"rbt_4_4", "4 dez/44", "SpeedButton216", "11 Jogo", 4, 11, "SpeedButton224", "SpeedButton238", false},
    {"rbt_4_5", "4 dez 48", "SpeedButton219", "12 Jogo", 4, 12, "SpeedButton223", "SpeedButton237", true},
    {"rbt_5_1", "5 dez/30", "SpeedButton247", "6 Jogo", 5, 6, "SpeedButton255", "SpeedButton262", false},
    {"rbt_5_2", "5 dez/35", "SpeedButton246", "7 Jogo", 5, 7, "SpeedButton254", "SpeedButton261", false},
    {"rbt_5_3", "5 dez/40", "SpeedButton244", "8 Jogo", 5, 8, "SpeedButton253", "SpeedButton260", false},
    {"rbt_5_4", "5 dez/45", "SpeedButton245", "9 Jogo", 5, 9, "SpeedButton252", "SpeedButton259", false},
    {"rbt_5_5", "3 pedras", "SpeedButton248", "10 Jogo", 5, 10, "SpeedButton251", "SpeedButton258", true},
};

// The buttons drawn flat one at a time on this tab ("Jogos"'s SpeedButton149 among them).
const char *const completar2Highlight[] = {
    "SpeedButton213", "SpeedButton220", "SpeedButton219", "SpeedButton216", "SpeedButton215",
    "SpeedButton217", "SpeedButton218", "SpeedButton242", "SpeedButton243", "SpeedButton244",
    "SpeedButton245", "SpeedButton246", "SpeedButton247", "SpeedButton248", "SpeedButton149"};

const char *const completar2Anchor = "RadioButton19";
const char *const completionHint = "Quero que o Palvex Termine para mim";

// Two things differ for this row in gamesRow: its radio does not press a flat operation for its
// button, and its busy display is PictureOnly.
bool isRow10(const Completar2Row &r)
{
    return QByteArray(r.radio) == "rbt_5_5";
}

// The index gives the radio's place. For index 7 the column is 1 and the top is 4 + 19 * 2 + 14 =
// 56. installCompletar2 computes 18 + 19 * 2 = 56 for the same row, so a change to one formula has
// to be made in the other.
PresetRow gamesRow(const Completar2Row &r, int index)
{
    const int column = index < 5 ? 0 : 1;
    // These stages follow the common layout of 4 * 15 = 60 in the radio's set-up. SpinEdit40 is
    // shown and put back to 1, so repeats typed for another row are not carried over.
    Stages shows = configuration(false)
                 + Stages{show("Label97"), show("SpinEdit40"), setSpin("SpinEdit40", 1), hide("SpinEdit41"), limpar(2),
                          keepOff("concatenar2")};
    if (!isRow10(r))
        shows.push_back(press(flatOperation(r.button)));
    // The body repeats itself by SpinEdit40, which is why makeCompletar2 gives the page no repeat
    // spin. A pass for "rbt_4_1" uses fpgd(0, 4, 8, 4) for montar(1) and then fpgd(0, 4, 8, 32)
    // for montar(4). concatenar1 is switched on before montar(1) so that later passes add to box
    // 1, and the epilogue switches it off.
    PresetRow row = macro(r.radio, r.caption, {column == 0 ? 4 : 214, 4 + 19 * (index % 5) + 14}, prepare(0, 4, 15, 60, shows),
                          r.button, r.buttonCaption, buttonHint, isRow10(r) ? Busy::PictureOnly : Busy::WorkArea,
                          {sortear(), montar(4)},
                          {loop(PresetValue::ofSpin("SpinEdit40")), matrizes(4), Uon(), sorteio(), fpgd(0, r.p, r.g, r.p),
                           matriz(0), sortear(), keepOn("concatenar1"), montar(1), fpgd(0, r.p, r.g, r.p * r.g), sortear(),
                           montar(4), ancora("RadioButton18"), matrizes(4), matriz(0), loopEnd()},
                          {hideBusy(), Uoff(), keepOff("concatenar1"), ancora(completar2Anchor), selCleared()});
    return row;
}

// The cross (paired: false) or paired completion of a row: its radio checked first.
PresetRow completionRow(const Completar2Row &r, bool paired)
{
    PresetRow row{r.radio, r.caption, {0, 0}, {}, paired ? r.paired : r.cross, "", completionHint};
    row.setUp.armsUnattended = true;
    // The set-up here has no stages of its own, so the preparation depends on the row's radio
    // being selected first.
    row.selectFirst = r.radio;
    row.busy = Busy::WorkArea;
    row.busyAfterPrologue = true;
    // SpinEdit41 receives the line count of box 1 ahead of the loop that reads it: 8 lines there
    // ask for 8 passes. A number typed by the user is replaced.
    row.prologue = {setSpin("SpinEdit41", PresetValue::ofBoxLines(1)), keepOn("concatenar_total")};
    const PresetValue s = PresetValue::ofSpin("SpinEdit39");
    row.body = {loop(PresetValue::ofSpin("SpinEdit41")), Uon(), sorteio(), keepOn("concatenar2"), fpgd(0, s, 1, s),
                matriz(0), click("btn_espelho"), sortear(), montar(2)};
    if (paired)
        row.body.push_back(setChecked("rb2", true));
    row.body = row.body + Stages{limpar(4), criarMais(), loopEnd()};
    // The paired run joins the lines before formar() and then empties box 1. The cross run goes
    // straight to formar() and queues no limpar(1), so box 1 keeps its lines.
    if (paired)
        row.epilogue = {click("UnirJogos1"), formar(), limpar(1)};
    else
        row.epilogue = {formar()};
    // ShowGamesPage is an operation that installCompletar2 registers; the name here and there must
    // agree.
    row.epilogue = row.epilogue
                 + Stages{limpar(2), hideBusy(), Uoff(), keepOff("concatenar1"), ancora("RadioButton18"), selCleared(),
                          press("ShowGamesPage")};
    return row;
}

PresetPage makeCompletar2()
{
    PresetPage p{"TabSheet20", completar2Anchor, "Ãncora", {5, 0}, "RadioButton19Click", nullptr, 0, nullptr,
                 nullptr, nullptr, nullptr, {}};
    int i = 0;
    for (const Completar2Row &r : completar2Rows)
        p.rows.push_back(gamesRow(r, i++));
    return p;
}

PresetPage makeCompletar2Completions()
{
    PresetPage p{"TabSheet20", completar2Anchor, "Ãncora", {5, 0}, nullptr, nullptr, 0, nullptr, nullptr, nullptr,
                 nullptr, {}};
    // Gives twenty runs, the cross and the paired one of each table line side by side. They are
    // kept apart from completar2() because these buttons have neither a reset operation nor a
    // repeat spin.
    for (const Completar2Row &r : completar2Rows) {
        p.rows.push_back(completionRow(r, false));
        p.rows.push_back(completionRow(r, true));
    }
    return p;
}

} // namespace

const PresetPage &completar2()
{
    static const PresetPage page = makeCompletar2();
    return page;
}

const PresetPage &completar2Completions()
{
    // One lasting object, because the button handlers store pointers to its rows.
    static const PresetPage page = makeCompletar2Completions();
    return page;
}

std::vector<const char *> completar2HighlightSet()
{
    return {std::begin(completar2Highlight), std::end(completar2Highlight)};
}

// Builds the left part of TabSheet20. The page goes in first, because place() and placeButton()
// further down refer to its radios and buttons by name.
void installCompletar2(TFTrevanorcomposto_msena *w)
{
    addPage(w, completar2(), anchorC({"Label96", "SpinEdit40", "SpinEdit41"}));
    QWidget *page = w->names().widget(QStringLiteral("TabSheet20"));
    // Without a handler; hidden, so the highlight set is whole.
    for (const char *inert : {"SpeedButton220", "SpeedButton243"})
        if (!w->names().has(utf8(inert))) {
            auto *b = new Controls::SpeedButton(page);
            b->setObjectName(utf8(inert));
            b->hide();
        }
    addFlatOperations(w, completar2HighlightSet());
    const PresetPage &runs = completar2Completions();
    int i = 0;
    for (const Completar2Row &r : completar2Rows) {
        const int column = i < 5 ? 0 : 1;
        const int top = 18 + 19 * (i % 5);
        ++i;
        const int left = column == 0 ? 4 : 214;
        QWidget *radio = place(w, r.radio, left, top, 72, 17);
        placeButton(w, r.button, left + 76, top, 58, 17, !r.hidden);
        radio->setVisible(!r.hidden);
        // The games button ends at left + 76 + 58 = left + 134, so the first arrow starts 4 pixels
        // after it. In the right column the arrows stand at 352 and 372 and end at 390, clear of
        // the spins at 430.
        int at = left + 138;
        for (const char *name : {r.cross, r.paired}) {
            // No caption: an arrow, so the button can be seen and found.
            auto *b = new Controls::SpeedButton(page);
            b->setObjectName(utf8(name));
            b->setIcon(page->style()->standardIcon(QStyle::SP_ArrowRight));
            b->setToolTip(utf8(completionHint));
            b->setGeometry(at, top, 18, 17);
            b->setVisible(!r.hidden);
            at += 20;
            for (const PresetRow &row : runs.rows)
                if (QByteArray(row.button) == name) {
                    // The loop variable is a reference, so this is the address of the row inside
                    // the static page and stays valid for later clicks. A copy in the loop would
                    // leave the handler with a dangling pointer.
                    const PresetRow *self = &row;
                    b->onClick = [w, self] { w->RunPreset(completar2Completions(), *self); };
                }
            bindRunButton(w, name);
        }
    }
    auto addSpin = [&](const char *name, int value, int left, int top, const char *hint) {
        auto *spin = new Controls::SpinEdit(page);
        spin->setObjectName(utf8(name));
        spin->setGeometry(left, top, 57, 23);
        spin->setValue(value);
        if (hint)
            spin->setToolTip(utf8(hint));
        return spin;
    };
    addSpin("SpinEdit39", 4, 430, 16,
            "Coloque de quantos numeros quer criar os jogos\nse já tem 1 número, e quer criar de 6 então coloque\n"
            "5, se tem 2 números e quer criar de 6 coloque 4 se\nquer criar de 4 então coloque 2. etc");
    // Hidden until a radio's set-up shows it.
    addSpin("SpinEdit40", 1, 430, 48, nullptr)->hide();
    // Although hidden, this spin is in use: the completion prologue writes the line count of box 1
    // into it and the loop takes its passes from it.
    addSpin("SpinEdit41", 1, 430, 80, "Coloque aqui, quantos jogos quer fazer")->hide();
    if (!w->names().has(QStringLiteral("ShowGamesPage")))
        w->names().addOperation(QStringLiteral("ShowGamesPage"), [w] {
            // The index is looked up at each press because it can change when tabs move.
            // setTabVisible makes the tab visible but does not switch to it.
            w->PageControl1->setTabVisible(w->PageControl1->indexOf(w->TabJogos), true);
        });
    page->setMinimumSize(page->minimumSize().expandedTo(QSize(860, 125)));
}

} // namespace MegaSenaPresets
