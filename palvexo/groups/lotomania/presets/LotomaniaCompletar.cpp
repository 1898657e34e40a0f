// The Lotomania preset page "Completar e Ganhar": partial games cut from a random base game
// (N-Jogo) and their completion from the numbers outside the base by combination ("1") or
// by concatenation ("2").
#include "LotomaniaPresets.h"
#include "DeliveredLook.h"
#include "Controls.h"
#include "LotomaniaTokens.h"
#include "TFTrevanorcomposto_lotomania.h"
#include "TFGerarNumJogos.h"

#include <QLabel>

namespace LotomaniaPresets {

using namespace Tokens;
using Busy = Groups::PresetRow::Busy;

namespace {

// The last three arguments of an FPGD() stage. In each base shape d equals p times g (5 x 10 = 50,
// 10 x 8 = 80); a partial shape that has a run keeps the p and g of its base and lowers only d.
struct Shape {
    int p, g, d;
};

// A table row from which the set-up, the N-Jogo run and both completions are derived. Its names
// are pointers to string literals, so the operation lambdas can hold a copy of the row for as long
// as they like. The two limits are label texts only; the run takes its count from SpinEdit19.
struct CompletarRow {
    const char *radio, *caption;
    Shape base;
    int s;
    bool repeatShown;
    const char *minimo, *maximo;
    Shape partial;              // p 0: no run
    const char *nJogo, *nJogoCaption;
    const char *one, *two;
    const char *flat;
    const char *texts;          // the operation writing the two texts
    const char *flatOp;         // the operation drawing the flat button
    bool closingInBody;
    bool keepsBoxTwoFirst;      // Keep 2 before Build 1, "jogos cx1 x cx2" after the keep
};

// s is the number shown as minimo. In the rows that have a run, maximo is the number of ways to
// choose partial.d / p groups out of g: for rbt_35 that is 7 of 10, so 120; for rbt_40 8 of 10, so
// 45; for rbt_30_2 3 of 8, so 56. Change the shape and the text together.
const CompletarRow completarRows[] = {
    {"rbt_35", "35 Dez", {5, 10, 50}, 20, true, "20", "120", {5, 10, 35}, "SpeedButton200", "20 Jogo", "SpeedButton183",
     "SpeedButton263", "SpeedButton200", "CompletarTexts_rbt_35", "FlatSpeedButton200", true, false},
    {"rbt_40", "40 Dez", {5, 10, 50}, 15, true, "15", "45", {5, 10, 40}, "SpeedButton201", "15 Jogo", "SpeedButton184",
     "SpeedButton264", "SpeedButton201", "CompletarTexts_rbt_40", "FlatSpeedButton201", true, false},
    {"rbt_45", "45 Dez", {5, 10, 50}, 5, true, "5", "10", {5, 10, 45}, "SpeedButton202", "5 Jogo", "SpeedButton185",
     "SpeedButton265", "SpeedButton202", "CompletarTexts_rbt_45", "FlatSpeedButton202", true, false},
    {"rbt_30", "30 Dez-70", {10, 7, 70}, 10, true, "10", "35", {10, 7, 30}, "SpeedButton203", "10 Jogo",
     "SpeedButton186", "SpeedButton266", "SpeedButton203", "CompletarTexts_rbt_30", "FlatSpeedButton203", false, false},
    {"rbt_30_2", "30 Dez-80", {10, 8, 80}, 10, true, "10", "56", {10, 8, 30}, "SpeedButton208", "15 Jogo",
     "SpeedButton187", "SpeedButton267", "SpeedButton208", "CompletarTexts_rbt_30_2", "FlatSpeedButton208", false, true},
    {"rbt_30_1", "30 Dez-60", {5, 12, 60}, 10, false, "10", "45", {0, 0, 0}, "SpeedButton192", "10 Jogo",
     "SpeedButton193", "SpeedButton194", "SpeedButton203", "CompletarTexts_rbt_30_1", "FlatSpeedButton203", false, false},
};

// Going from base to partial in the 35 row turns FPGD(0, 5, 10, 50) into FPGD(0, 5, 10, 35).
PresetStage spinsOf(const Shape &s)
{
    return FPGD(0, s.p, s.g, s.d);
}

// Shared by the N-Jogo runs and both completions. Its last stage presses an operation that
// addCompletarPage() registers, so that name has to stay the same in both places.
Stages closing()
{
    return Stages{BusyOff()} + RestoreDialog()
        + Stages{Unkeep(1), Anchor("RadioButton15"), press("ClearMatrixLabels")};
}

Groups::PresetSetUp completarSetUp(const CompletarRow &r)
{
    Groups::PresetSetUp s;
    s.shape = Groups::PresetSetUp::Shape::Stages;
    // SpinEdit20 is set to 1 even in the row that hides it, so a number left there by another row
    // or by a completion is not carried over. The two operations at the end are looked up by the
    // names in the table.
    s.stages = {Pool(),
                spinsOf(r.base),
                MarkAll(),
                HideConfig(),
                show("Label93"),
                show("SpinEdit19"),
                setSpin("SpinEdit19", r.s),
                r.repeatShown ? show("SpinEdit20") : hide("SpinEdit20"),
                setSpin("SpinEdit20", 1),
                press(r.texts),
                press(r.flatOp)};
    s.armsUnattended = true;   // the count dialog answers by itself from the run's start
    return s;
}

// N-Jogo: S partial games of the base's numbers moved to box 2; the base rebuilt in box 4
// and selected again.
Groups::PresetRow nJogo(const CompletarRow &r, int index)
{
    // Box 4 already holds the base, because the row's opening stages draw and build it before this
    // body starts. Only then do the spins change to the partial shape, so the partial games come
    // from the numbers of that base.
    Stages body = Stages{Matrices(4), Unattended(), Pool(), spinsOf(r.partial), Select(0), Draw()};
    if (r.keepsBoxTwoFirst)
        body.push_back(Keep(2));
    // The page is built once and knows no window, so spin("SpinEdit19") names the control and its
    // number is read when the stage runs. What the user typed over S therefore counts.
    body = body + Stages{Build(1)} + KeepRandom(1, spin("SpinEdit19"));
    if (r.keepsBoxTwoFirst)
        body.push_back(press("SpeedButton188"));
    // The base shape has to be back in the spins before Draw() and Build(4), or box 4 would be
    // built with the partial d. The body thus ends with a base in box 4 and selected, the state it
    // started from.
    body = body + Stages{Keep(2)} + Move12()
        + Stages{spinsOf(r.base), Draw(), Build(4), Anchor("RadioButton15"), Matrices(4), Select(0)};
    Stages epilogue;
    // The 35, 40 and 45 rows close inside the body, the others in the epilogue; the stages are the
    // same either way.
    if (r.closingInBody)
        body = body + closing();
    else
        epilogue = closing();
    // The comma puts both clears under the one condition. With the empty opening stages and
    // Busy::None below, the 30 Dez-60 row keeps its set-up and loses its run.
    if (r.partial.p == 0)   // its row has a set-up and no run
        body.clear(), epilogue.clear();
    return {r.radio,
            r.caption,
            {8, 32 + 28 * index},
            completarSetUp(r),
            r.nJogo,
            r.nJogoCaption,
            "Eu complementarei manualmente os jogos",
            false,
            nullptr,
            r.partial.p == 0 ? Busy::None : Busy::WorkArea,
            true,
            r.partial.p == 0 ? Stages{} : Stages{Draw(), Build(4)},
            std::move(body),
            std::move(epilogue)};
}

// "1" (combination) and "2" (concatenation): C numbers from outside the base per partial game.
Groups::PresetRow completion(const CompletarRow &r, bool concatenate)
{
    // C is used for both p and d with a single group: with 15 in SpinEdit21 the stage is FPGD(0,
    // 15, 1, 15). Added to a partial game of 35 that makes 50, as 10 does for 40 and 5 for 45.
    const PresetValue c = spin("SpinEdit21");
    Stages body{Unattended(), Pool(), Keep(2), FPGD(0, c, 1, c), Select(0), Mirror(), Draw(), Build(2)};
    if (concatenate)
        body.push_back(setChecked("rb2", true));
    body = body + Stages{ShowConfig(), Clear(4)};
    Stages epilogue;
    // Join(2) depends on rb2, checked in the body, and has to come before Clear(1) and Clear(2),
    // which empty the boxes at the end of the run.
    if (concatenate)
        epilogue.push_back(Join(2));   // "Unir Arquivos" with "Unir 2"
    epilogue = epilogue + Stages{FormGames(), Clear(1), Clear(2)} + closing();
    // The position {8, 0} places nothing, since this page adds no controls; addCompletarPage()
    // creates and places the buttons itself and finds this row by its button name.
    return {r.radio,
            r.caption,
            {8, 0},
            completarSetUp(r),
            concatenate ? r.two : r.one,
            concatenate ? "2" : "1",
            concatenate ? "Quero que o Palvex Termine para mim\r\nusando concatenação"
                        : "Quero que o Palvex Termine para mim\r\nusando análise combinatória",
            false,
            nullptr,
            Busy::WorkArea,
            true,
            {setSpin("SpinEdit20", spin("SpinEdit39")), Keep(11)},
            std::move(body),
            std::move(epilogue)};
}

// Rows are stacked 28 pixels apart in table order, the first at y 32 and the sixth at 172.
Groups::PresetPage makeCompletar()
{
    Groups::PresetPage page{"TabSheet19", "RadioButton15", "Ãncora", {8, 8}, "RadioButton15Click", "SpinEdit20", 1,
                            nullptr, nullptr, nullptr, nullptr, {}};
    int i = 0;
    for (const CompletarRow &r : completarRows)
        page.rows.push_back(nJogo(r, i++));
    return page;
}

// The "1" and "2" rows share the page's radios: a page of their own that adds no controls.
Groups::PresetPage makeCompletions()
{
    // Copying the page keeps its radio, anchor and repeat spin the same as those of the N-Jogo
    // page. The five table rows with a run then give ten completions, "1" before "2".
    Groups::PresetPage page = makeCompletar();
    page.rows.clear();
    for (const CompletarRow &r : completarRows)
        if (r.partial.p != 0) {
            page.rows.push_back(completion(r, false));
            page.rows.push_back(completion(r, true));
        }
    return page;
}

} // namespace

const Groups::PresetPage &completarPage()
{
    static const Groups::PresetPage page = makeCompletar();
    return page;
}

// Built on the first call and kept until the program ends; the click handlers hold pointers to its
// rows, so the page must stay constant.
const Groups::PresetPage &completionsPage()
{
    static const Groups::PresetPage page = makeCompletions();
    return page;
}

} // namespace LotomaniaPresets

void TFTrevanorcomposto_lotomania::addCompletarPage()
{
    using namespace LotomaniaPresets;
    // addPresetPage() comes first: the radios, the N-Jogo buttons and SpinEdit20 looked up further
    // down exist only after it.
    const Groups::PresetPage &p = completarPage();
    addPresetPage(p);
    QWidget *tab = page(QLatin1String(p.page));
    int left = layRowButtons(p);
    // "1" and "2" beside each N-Jogo button: their radio checked first, then their row.
    const Groups::PresetPage &completions = completionsPage();
    int index = 0;
    for (const auto &r : LotomaniaPresets::completarRows) {
        QWidget *radio = names().widget(QLatin1String(r.radio));
        Look::setStateColours(radio, QColor(), QColor(0, 0, 255));
        QWidget *nJogo = names().widget(QLatin1String(r.nJogo));
        // With a right edge of 150, "1" goes to x 156 and "2" to 190, x ends at 224, and left
        // becomes at least 248. Taking the maximum over the rows puts the spins clear of the
        // widest one.
        int x = nJogo->geometry().right() + 6;
        for (bool two : {false, true}) {
            auto *b = new Controls::SpeedButton(QLatin1String(two ? "2" : "1"), tab);
            b->setObjectName(QLatin1String(two ? r.two : r.one));
            b->setGeometry(x, nJogo->y(), 28, nJogo->height());
            x += 34;
            // The button is already created and x moved on, so the layout stays even. Skipping
            // here also keeps row from being used as null, because completionsPage() has no entry
            // for this table row.
            if (r.partial.p == 0)
                continue;   // the row of "30 Dez-60" has no run
            const Groups::PresetRow *row = nullptr;
            // qstrcmp() compares the text, not the pointers. Each remaining button has exactly one
            // entry, so row is set after the loop.
            for (const Groups::PresetRow &c : completions.rows)
                if (qstrcmp(c.button, two ? r.two : r.one) == 0)
                    row = &c;
            b->setToolTip(QString::fromUtf8(row->buttonHint));
            b->onClick = [this, row, &completions] {
                names().setChecked(QLatin1String(row->radio), true);
                RunPresetGuarded(completions, *row);
            };
        }
        left = qMax(left, x + 24);
        ++index;
    }
    // Replaces the click handler with an empty one, so that a press of this N-Jogo button starts
    // no preset run.
    if (auto *inert = names().control<Controls::SpeedButton>(QStringLiteral("SpeedButton192")))
        inert->onClick = [] {};
    // S, the repeat, C and the two texts.
    auto spinAt = [tab](const char *name, int value, int x, int y) {
        auto *s = new Controls::SpinEdit(tab);
        s->setObjectName(QLatin1String(name));
        s->setValue(value);
        s->setGeometry(x, y, 70, s->sizeHint().height());
        return s;
    };
    // Stays hidden until a row's set-up shows it and writes S into it.
    spinAt("SpinEdit19", 1, left, 8)->hide();
    auto *repeat = names().widget(QStringLiteral("SpinEdit20"));
    repeat->setGeometry(left, 40, 70, repeat->sizeHint().height());
    auto *c = spinAt("SpinEdit21", 1, left, 72);
    c->setToolTip(QString::fromUtf8("Coloque aqui, quantas dezenas quer \r\nque o Palvex crie para completar seus\r\n"
                                    "jogos ex. 15 dezenas ou 10 dezenas\r\nou 5 dezenas etc."));
    auto label = [tab](const char *name, const char *text, int x, int y) {
        auto *l = new QLabel(QString::fromUtf8(text), tab);
        l->setObjectName(QLatin1String(name));
        l->adjustSize();
        l->move(x, y);
        return l;
    };
    QLabel *minimo = label("Label29", "minimo", left + 90, 10);
    // The label is sized while its text is empty and is in no layout, so the minimum width is what
    // leaves room for a number such as 120.
    label("Label51", "", minimo->geometry().right() + 6, 10)->setMinimumWidth(30);
    QLabel *maximo = label("Label48", "maximo ", left + 90, 42);
    label("Label50", "", maximo->geometry().right() + 6, 42)->setMinimumWidth(30);
    for (const auto &r : LotomaniaPresets::completarRows) {
        // The row is captured by value because the operation runs long after this loop is over.
        names().addOperation(QLatin1String(r.texts), [this, r] {
            names().control<QLabel>(QStringLiteral("Label51"))->setText(QLatin1String(r.minimo));
            names().control<QLabel>(QStringLiteral("Label50"))->setText(QLatin1String(r.maximo));
        });
        // Raises the other buttons and makes only r.flat flat. The two 30 Dez rows that share
        // FlatSpeedButton203 also share its flat button, so both registrations do the same thing.
        names().addOperation(QLatin1String(r.flatOp), [this, r] {
            for (const char *b : {"SpeedButton200", "SpeedButton201", "SpeedButton202", "SpeedButton203", "SpeedButton208"})
                Controls::setAutoRaise(names().control<Controls::SpeedButton>(QLatin1String(b)), qstrcmp(b, r.flat) == 0);
        });
    }
    names().addOperation(QStringLiteral("ClearMatrixLabels"), [this] {
        for (const char *name : {"numeros", "itemselecionado2"})
            names().control<QLabel>(QLatin1String(name))->clear();
    });
    // Label30 and SpinEdit1 are hidden while the configuration is reset and shown again at the
    // end, so they finish visible. FGerarNumJogos may be null, hence the test before each use; the
    // window's own controls are reset in either case.
    names().addOperation(QStringLiteral("RadioButton15Click"), [this] {
        for (const char *name : {"Label30", "SpinEdit1"})
            names().widget(QLatin1String(name))->hide();
        if (FGerarNumJogos)
            FGerarNumJogos->lbQteJogosAGerar->show();
        for (QWidget *w : {static_cast<QWidget *>(spinFixas), static_cast<QWidget *>(spinNrPedras),
                           static_cast<QWidget *>(spinNrGrupos)})
            w->show();
        spinNrGrupos->setValue(0);
        showConfigControls(true);
        names().press(QStringLiteral("ClearMatrixLabels"));
        for (const char *name : {"Label30", "SpinEdit1"})
            names().widget(QLatin1String(name))->show();
        if (FGerarNumJogos) {
            FGerarNumJogos->chkGerarQteJogos->show();
            FGerarNumJogos->spinGerarQteJogos->show();
        }
    });
    // expandedTo() takes the larger of each dimension, so the tab's minimum can only grow. Six
    // rows ask for a height of 32 + 168 + 8 = 208.
    tab->setMinimumSize(tab->minimumSize().expandedTo(QSize(left + 140, 32 + 28 * index + 8)));
}
