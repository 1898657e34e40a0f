// "Completar e ganhar" (TabSheet19) of the Mega-Sena composite combiner: twenty rows of a
// radio, a partial-games button and two completion buttons, as data on the one runner.
#include "MegaSenaPresets.h"
#include "BetListModel.h"
#include "MegaSenaTokens.h"
#include "TFTrevanorcomposto_msena.h"
#include "Utf8.h"

#include <QLabel>

namespace MegaSenaPresets {

using namespace Tokens;
using Groups::PresetPage;
using Groups::PresetRow;
using Groups::PresetSetUp;

namespace {

// The page, the epilogues below and installCompletar refer to the anchor radio by this one name.
// MegaSenaCompletar2.cpp spells "RadioButton18" out as a literal in its own ancora() stages, so a
// new name has to be changed there too.
const char *const completarAnchor = "RadioButton18";

// One table line feeds partialRow and two calls of completionRow. The product p * g is the number
// pool of the second fpgd stage: "2 dez/6" has p = 2, g = 3, so 6. A zero in a is not a size but
// the mark by which partialRow picks its separate "60 Jogo" body.
struct CompletarRow {
    const char *radio, *caption;
    int column;   // 1, 2 or 3: "1 dez", "2 dez", "3 dez"
    int top;
    const char *button, *buttonCaption;
    const char *first, *second;   // the completion buttons "1" and "2"
    int p, g, a;                  // groups of p, g groups, a numbers a partial game
    bool appends;                 // concatenar1+ before "Montar Jogos1"
};

// The radio and button names are also compared as text further down: "rbt_3_2" in setUp, "rbt_2_7"
// in firstVariant, "rbt_1_6" and several buttons in installCompletar. Renaming one here without
// those tests still compiles but silently drops its special case.
const CompletarRow rows[] = {
    {"rbt_1_1", "1 dez/3", 1, 13, "SpeedButton172", "3 Jogos", "SpeedButton182", "SpeedButton263", 1, 3, 1, false},
    {"rbt_1_2", "1 dez/6", 1, 32, "SpeedButton173", "6 Jogos", "SpeedButton183", "SpeedButton264", 1, 6, 1, false},
    {"rbt_1_3", "1 dez/15", 1, 50, "SpeedButton174", "15 Jogos", "SpeedButton184", "SpeedButton265", 1, 15, 1, false},
    {"rbt_1_4", "1 dez/20", 1, 68, "SpeedButton175", "20 Jogos", "SpeedButton185", "SpeedButton266", 1, 20, 1, false},
    {"rbt_1_5", "1 dez/30", 1, 87, "SpeedButton176", "30 Jogos", "SpeedButton186", "SpeedButton267", 1, 30, 1, false},
    {"rbt_1_6", "1 dez/40", 1, 105, "SpeedButton177", "40 Jogos", "SpeedButton187", "SpeedButton268", 1, 40, 1, false},
    {"rbt_2_1", "2 dez/3", 2, 2, "SpeedButton178", "3 Jogos", "SpeedButton191", "SpeedButton269", 1, 3, 2, false},
    {"rbt_2_2", "2 dez/6", 2, 19, "SpeedButton179", "3 Jogos", "SpeedButton192", "SpeedButton270", 2, 3, 2, true},
    {"rbt_2_3", "2 dez/10", 2, 36, "SpeedButton180", "5 Jogos", "SpeedButton193", "SpeedButton271", 2, 5, 2, true},
    {"rbt_2_4", "2 dez/16", 2, 53, "SpeedButton181", "8 Jogos", "SpeedButton194", "SpeedButton272", 2, 8, 2, true},
    {"rbt_2_5", "2 dez/20", 2, 70, "SpeedButton188", "10 Jogos", "SpeedButton195", "SpeedButton273", 2, 10, 2, true},
    {"rbt_2_6", "2 dez/30", 2, 87, "SpeedButton190", "15 Jogos", "SpeedButton196", "SpeedButton274", 2, 15, 2, true},
    {"rbt_2_7", "2 dez/40", 2, 104, "SpeedButton198", "60 Jogo", "SpeedButton199", "SpeedButton275", 4, 10, 0, true},
    {"rbt_3_1", "3 dez/4", 3, 2, "SpeedButton204", "4 Jogo", "SpeedButton212", "SpeedButton234", 1, 4, 3, true},
    {"rbt_3_2", "3 dez/31", 3, 19, "SpeedButton203", "15 Jogo", "SpeedButton211", "SpeedButton233", 3, 10, 3, true},
    {"rbt_3_3", "3 dez/39", 3, 36, "SpeedButton201", "13 Jogo", "SpeedButton210", "SpeedButton232", 3, 13, 3, true},
    {"rbt_3_4", "3 dez/45", 3, 53, "SpeedButton202", "15 Jogo", "SpeedButton209", "SpeedButton231", 3, 15, 3, true},
    {"rbt_3_5", "3 dez/51", 3, 70, "SpeedButton205", "17 Jogo", "SpeedButton208", "SpeedButton230", 3, 17, 3, true},
    {"rbt_3_6", "3 dez/54", 3, 87, "SpeedButton206", "18 Jogo", "SpeedButton207", "SpeedButton229", 3, 18, 3, true},
    {"rbt_3_7", "3 dez/57", 3, 104, "SpeedButton168", "19 Jogo", "SpeedButton200", "SpeedButton228", 3, 19, 3, true},
};

// Left of the radio, the partial-games button, "1" and "2" per column.
struct Columns {
    int radio, button, first, second, radioWidth;
};
// Entry 0 is a blank filler because CompletarRow::column counts from 1 and indexes this array
// directly. A row of column 2 therefore takes radio left 189 and button left 256.
const Columns columns[] = {{}, {4, 77, 135, 155, 70}, {189, 256, 313, 333, 66}, {384, 451, 508, 528, 61}};

const char *const partialHint = "Eu complementarei manualmente os jogos";

// Lists the stages for a row's radio; nothing runs here. The layout values multiply out to the
// last argument: 4 * 15 = 60 for the ordinary rows, and 1 + 2 * 15 = 31 for "rbt_3_2". The layout
// controls are then hidden, and SpinEdit10 goes back to 1 so that a repeat count typed for another
// row does not carry over.
Stages setUp(const CompletarRow &r)
{
    const bool thirtyOne = QByteArray(r.radio) == "rbt_3_2";
    Stages out = Stages{clearPad(), sorteio(), thirtyOne ? fpgd(1, 2, 15, 31) : fpgd(0, 4, 15, 60), todas()};
    for (const char *n : {"spinFixas", "spinNrPedras", "spinNrGrupos", "spinDezenasPorJogo", "gridGrupos", "gridFixas",
                          "Label5", "Label4"})
        out.push_back(hide(n));
    out = out + Stages{show("Label97"), show("SpinEdit10"), setSpin("SpinEdit10", 1), hide("SpinEdit11")};
    // The second and third columns also get limpar(2) and concatenar2 switched off; the first
    // column queues neither stage.
    if (r.column > 1)
        out = out + Stages{limpar(2), keepOff("concatenar2")};
    return out;
}

// Turns a table line into a full run: the set-up for the radio, a prologue, a body that builds
// twice, and an epilogue. The row keeps the table's char pointers, which are string literals and
// so outlive it.
PresetRow partialRow(const CompletarRow &r)
{
    PresetRow row{r.radio, r.caption, {columns[r.column].radio, r.top}, {}, r.button, r.buttonCaption, partialHint};
    row.setUp.shape = PresetSetUp::Shape::Stages;
    row.setUp.armsUnattended = true;   // u+, recorded for the run
    row.setUp.marksCurrent = true;
    row.setUp.stages = setUp(r);
    row.busy = PresetRow::Busy::WorkArea;
    row.busyAfterPrologue = true;
    row.prologue = {sortear(), montar(4)};
    // Uoff() answers the Uon() in both bodies, and keepOff("concatenar1") answers the keepOn that
    // only the appending rows queue. For the other rows that stage is simply queued as well, so
    // one epilogue serves the whole table.
    row.epilogue = {hideBusy(), Uoff(), keepOff("concatenar1"), ancora(completarAnchor), selCleared()};
    // This branch returns early and uses literal sizes, so p, g and appends of its table line are
    // not read here. Four numbers give 4 * 3 / 2 = 6 pairs, and 10 quadras give the caption's 60.
    // SpeedButton66 copies box 2 into box 1, which is why limpar(1) stands before it and limpar(2)
    // after it.
    if (r.a == 0) {
        // "60 Jogo": the pairs of 10 quadras over 40 numbers, sorted in box 1.
        row.body = {matrizes(4), Uon(), sorteio(), fixasShown(), fpgd(0, 4, 10, 4), matriz(0), sortear(),
                    keepOn("concatenar1"), montar(1), fpgd(0, 4, 10, 40), sortear(), montar(4), ancora(completarAnchor),
                    matrizes(4), click("SpeedButton146"), matriz(0), matrizes(1), fpgd(0, 1, 4, 2), gerarMatrizes(),
                    limpar(1), click("SpeedButton66"), limpar(2), limpar(4), click("SpeedButton135"), matrizes(4),
                    matriz(0)};
        return row;
    }
    // The body sets the layout twice with the same p and g: first with a for montar(1), then with
    // the pool b for montar(4). For "rbt_2_2" that is fpgd(0, 2, 3, 2) and later fpgd(0, 2, 3, 6).
    const int b = r.p * r.g;
    row.body = {matrizes(4), Uon(), sorteio(), fixasShown(), sorteio(), fpgd(0, r.p, r.g, r.a), matriz(0), sortear()};
    // The keepOn has to be queued before the montar(1) added next, since that is the build whose
    // lines are to be appended.
    if (r.appends)
        row.body.push_back(keepOn("concatenar1"));
    row.body = row.body
             + Stages{montar(1), fpgd(0, r.p, r.g, b), sortear(), montar(4), ancora(completarAnchor), matrizes(4), matriz(0)};
    return row;
}

PresetPage makeCompletar()
{
    PresetPage p{"TabSheet19",
                 completarAnchor,
                 "Ãncora",
                 {5, -1},
                 "CompletarAncora",
                 "SpinEdit10",
                 1,
                 "Label97",
                 "Coloque do lado  quantas jogos quer\nque o Palvex faça para você, o que está\nvendo na caixa é o "
                 "mínimo necessário \npara prêmios",
                 nullptr,
                 nullptr,
                 {}};
    for (const CompletarRow &r : rows)
        p.rows.push_back(partialRow(r));
    return p;
}

// RunCompletion(row radio, variant) as one row template. A, B: crossing (A empties box 1);
// C: crossing, S = 4, pages visible; D: pairing.
enum class Variant { A, B, C, D };

// Builds the run of a button "1" or "2". Its own set-up carries no stages; the preparation comes
// from the row's radio, which RunCompletion selects first.
PresetRow completionRow(const CompletarRow &r, Variant v, const char *button)
{
    PresetRow row{r.radio, r.caption, {0, 0}, {}, button, "", ""};
    row.setUp.armsUnattended = true;   // the row radio's u+
    row.busy = v == Variant::C ? PresetRow::Busy::PictureOnly : PresetRow::Busy::WorkArea;
    row.busyAfterPrologue = true;
    // The prologue overwrites SpinEdit11 with the line count of box 1 before the body's loop names
    // that spin. With 6 lines in box 1 the loop is given 6, whatever had been typed there.
    row.prologue = {press("SpinEdit11FromBox1"), keepOn("concatenar_total")};
    // No window is at hand while the rows are built, so the size can only be named here through
    // its spin. Variant C does not depend on SpinEdit12 and uses 4. In the body s is both the
    // group size and the last value, which makes one group of s numbers.
    const PresetValue s = v == Variant::C ? PresetValue(4) : PresetValue::ofSpin("SpinEdit12");
    row.body = {loop(PresetValue::ofSpin("SpinEdit11")), Uon(), sorteio(), fixasShown(), keepOn("concatenar2"),
                fpgd(0, s, 1, s), matriz(0), click("btn_espelho"), sortear(), montar(2)};
    if (v == Variant::D)
        row.body.push_back(setChecked("rb2", true));
    row.body = row.body + Stages{limpar(4), criarMais(), loopEnd()};
    // The pairing joins with "Unir 2" whether or not a repetition ran.
    if (v == Variant::D)
        row.epilogue = {setChecked("rb2", true), click("UnirJogos1")};
    row.epilogue.push_back(formar());
    // Box 1 is emptied after formar(), and only for A and D; B and C queue no limpar(1), so these
    // stages leave its lines in place.
    if (v == Variant::A || v == Variant::D)
        row.epilogue.push_back(limpar(1));
    row.epilogue = row.epilogue + Stages{limpar(2), hideBusy(), Uoff(), keepOff("concatenar1"), ancora(completarAnchor), selCleared()};
    return row;
}

// Chooses the variant for button "1" alone, as button "2" is given D directly in completions().
// The first column gets A, "rbt_2_7" gets C and the remaining rows get B.
Variant firstVariant(const CompletarRow &r)
{
    if (r.column == 1)
        return Variant::A;
    return QByteArray(r.radio) == "rbt_2_7" ? Variant::C : Variant::B;
}

// The runs of the forty buttons: one page without a repeat spin, the rows loop themselves.
struct Completions {
    PresetPage page;
    std::vector<std::pair<const char *, size_t>> buttons;   // button -> row
};

const Completions &completions()
{
    // Built once and kept for the life of the program. The click handlers hold pointers to single
    // rows of this page, so it must not be rebuilt or changed after installation.
    static const Completions c = [] {
        Completions out;
        out.page = PresetPage{"TabSheet19", completarAnchor, "Ãncora", {5, -1}, nullptr, nullptr, 0, nullptr, nullptr,
                              nullptr, nullptr, {}};
        // Each table line adds two runs, button "1" and then button "2", so line i lands at
        // positions 2i and 2i + 1. installCompletar does not rely on that order; it finds a run by
        // its button name.
        for (const CompletarRow &r : rows) {
            out.page.rows.push_back(completionRow(r, firstVariant(r), r.first));
            out.page.rows.push_back(completionRow(r, Variant::D, r.second));
        }
        return out;
    }();
    return c;
}

} // namespace

const PresetPage &completionPage()
{
    return completions().page;
}

void RunCompletion(TFTrevanorcomposto_msena *w, const Groups::PresetRow &row)
{
    // The row's radio first: its set-up runs when it was not selected; no refusal follows.
    w->names().setChecked(utf8(row.radio), true);
    w->RunPreset(completionPage(), row);
}

const PresetPage &completarEGanhar()
{
    static const PresetPage page = makeCompletar();
    return page;
}

// Registers the page's reset operation, adds the page, then places its controls and makes the
// extra ones. The placing looks widgets up by name and uses them at once, so it has to stay after
// addPresetPage.
void installCompletar(TFTrevanorcomposto_msena *w)
{
    // Static because the operation registered below uses it long after this function has returned;
    // a static local needs no capture.
    static const Stages anchorList = anchorC({"Label96", "SpinEdit10", "SpinEdit11"});
    const PresetPage *self = &completarEGanhar();
    w->names().addOperation(utf8(self->reset), [w, self] { w->RunPresetStages(*self, anchorList); });
    w->addPresetPage(*self);
    QWidget *page = w->names().widget(utf8(self->page));
    // Top 0, not -1: the anchor stays inside its page.
    w->names().widget(utf8(completarAnchor))->move(5, 0);
    for (const CompletarRow &r : rows) {
        const Columns &c = columns[r.column];
        QWidget *radio = w->names().widget(utf8(r.radio));
        const bool last = QByteArray(r.radio) == "rbt_1_6";
        const int width = QByteArray(r.radio) == "rbt_2_7" ? 65 : c.radioWidth;
        // At least what the caption needs in the layouts' font.
        radio->setGeometry(last ? 3 : c.radio, r.top, qMax(width, radio->sizeHint().width()), 17);
        bindRunButton(w, r.button);
        QWidget *button = w->names().widget(utf8(r.button));
        button->setGeometry(QByteArray(r.button) == "SpeedButton177" ? 76 : c.button, r.top, 55, 17);
        button->show();
        for (const char *name : {r.first, r.second}) {
            // Skipping leaves the existing control's caption, place and click alone. The hint loop
            // further down still reaches it through findChild if it belongs to the window.
            if (w->names().has(utf8(name)))
                continue;   // a name the window already uses elsewhere
            // This compares pointers, not text. It works because name was copied from r.first or
            // r.second a moment earlier, so equality tells which of the two buttons is being made.
            auto *b = new Controls::SpeedButton(name == r.first ? QStringLiteral("1") : QStringLiteral("2"), page);
            b->setObjectName(utf8(name));
            b->setGeometry(name == r.first ? c.first : c.second, r.top, 18, QByteArray(name) == "SpeedButton199" ? 18 : 17);
            const PresetPage &runs = completionPage();
            for (const PresetRow &row : runs.rows)
                if (QByteArray(row.button) == name) {
                    const PresetRow *self = &row;
                    b->onClick = [w, self] { RunCompletion(w, *self); };
                }
            bindRunButton(w, name);
        }
    }
    // The completion hints.
    const QString h1 = utf8("Quero que o Palvex Termine para mim\nusando análise combinatória");
    const QString h2 = utf8("Quero que o Palvex Termine para mim");
    const QString h3 = utf8("Quero que o Palvex Termine para mim\nusando concatenação");
    for (const CompletarRow &r : rows) {
        const QByteArray first(r.first);
        // Comparing names as text gives the numeric order here because the names in the table all
        // end in three digits. The hint h2 goes to 200 and 207 to 211, which are the third-column
        // rows from "rbt_3_2" on.
        const bool plain = first == "SpeedButton200" || (first >= "SpeedButton207" && first <= "SpeedButton211");
        if (QWidget *b = w->findChild<QWidget *>(utf8(r.first)))
            b->setToolTip(plain ? h2 : h1);
        // "SpeedButton" has 11 letters, so mid(11) leaves the number: "SpeedButton263" gives 263.
        // The test splits the rows just as the one above does: columns 1 and 2 and "rbt_3_1" get
        // h3, the others h2.
        const int second = QByteArray(r.second).mid(11).toInt();
        if (QWidget *b = w->findChild<QWidget *>(utf8(r.second)))
            b->setToolTip(second == 234 || (second >= 263 && second <= 275) ? h3 : h2);
    }
    auto *label = qobject_cast<QLabel *>(w->names().widget(QStringLiteral("Label97")));
    // Shown by the radios of this tab and of "Completar e ganhar-2": its caption whole.
    label->setGeometry(864, 72, qMax(191, label->sizeHint().width()), qMax(56, label->sizeHint().height()));
    // Starts hidden; the stages from setUp show it when a radio is chosen.
    label->hide();
    QWidget *repeat = w->names().widget(QStringLiteral("SpinEdit10"));
    repeat->setGeometry(797, 29, 64, 23);
    repeat->setToolTip(utf8("Coloca aqui quantas vezes quer\nquer fazer o minimo de jogos \npermitidos ex. no botão está\n"
                            "5 jogos se colocar 2 aqui , vai fazer\n10 jogos, se colocar 3 vai fazer\n15 jogos etc"));
    repeat->show();
    // This spin also serves the right-hand column of TabSheet20, whose page names it as its repeat
    // spin without creating it.
    auto *count = new Controls::SpinEdit(page);
    count->setObjectName(QStringLiteral("SpinEdit11"));
    count->setGeometry(797, 69, 64, 23);
    count->setValue(1);
    count->setToolTip(utf8("Coloque aqui, quantos jogos quer fazer"));
    auto *size = new Controls::SpinEdit(page);
    size->setObjectName(QStringLiteral("SpinEdit12"));
    size->setGeometry(616, 8, 57, 23);
    size->setValue(4);
    size->setToolTip(utf8("Coloque de quantos numeros quer criar os jogos\nse já tem 1 número, e quer criar de 6 então "
                          "coloque\n5, se tem 2 números e quer criar de 6 coloque 4 se\nquer criar de 4 então coloque 2. "
                          "etc"));
    // The prologue of the completion rows presses this operation by name. The lambda reads box 1
    // when pressed, not now, so it sees the lines present at the start of the run.
    w->names().addOperation(QStringLiteral("SpinEdit11FromBox1"),
                            [w, count] { count->setValue(w->box(1).count()); });
    if (!w->names().has(QStringLiteral("UnirJogos1")))
        w->names().addOperation(QStringLiteral("UnirJogos1"), [w] { w->JoinBoxLines(); });
    auto *help = new Controls::SpeedButton(QStringLiteral("Ajuda"), page);
    help->setObjectName(QStringLiteral("SpeedButton197"));
    help->setGeometry(801, 4, 49, 22);
    // expandedTo only enlarges, so a bigger minimum set earlier survives. The size covers the
    // label at its base size: 864 + 191 = 1055 across and 72 + 56 = 128 down.
    page->setMinimumSize(page->minimumSize().expandedTo(QSize(1060, 130)));
}

} // namespace MegaSenaPresets
