// The Lotomania preset pages "Esta aba é para superenaloto da itália" and "Criar Matrizes".
#include "LotomaniaPresets.h"
#include "LotomaniaTokens.h"
#include "TFTrevanorcomposto_lotomania.h"
#include "BetListModel.h"

#include <QLabel>

namespace LotomaniaPresets {

using namespace Tokens;
using Busy = Groups::PresetRow::Busy;

namespace {

const char *const SuperHint = "Na caixa ao lado está o mínimo  para obter pontuações, se quer \r\n"
                              "criar mais jogos do que esta estipulado, é so acrescentar o que\r\n"
                              "quer a mais. ex. está 1 você pode colocar 2-10 etc";

// Takes the stages by value and moves them on, so a caller can pass a temporary list without a
// further copy. Both pages here get their set-up this way.
Groups::PresetSetUp armedStages(Stages stages)
{
    Groups::PresetSetUp s;
    s.shape = Groups::PresetSetUp::Shape::Stages;
    s.stages = std::move(stages);
    s.armsUnattended = true;   // the count dialog answers by itself from the run's start
    return s;
}

// The pool is limited to 1 to 90 and drawn as 7 groups of 6, which makes the 42 numbers of the
// base. The games are then built with d lowered to 6, one group each, so there are 7 possible
// games; the set-up therefore starts SpinEdit47 at 7.
Groups::PresetPage makeSuperenaloto()
{
    // Used in the set-up and again in the body. It has to end with Row10(false): MarkAll() marks
    // the whole pad, and that last stage leaves its tenth row out.
    const Stages numbers1to90{MarkAll(), Row10(true), Row10(false)};
    // The body reads the base from box 4, which the opening stages fill. After the games are
    // formed it marks the numbers again, goes back to 42 and rebuilds box 4, so it ends with a new
    // base in place.
    Groups::PresetRow row{
        "rbt_3",
        "42 pedras/p3",
        {8, 32},
        armedStages(Stages{Pool(), FPGD(0, 6, 7, 42)} + numbers1to90
                    + Stages{HideConfig(), show("Label93"), show("SpinEdit47"), setSpin("SpinEdit47", 7),
                             show("SpinEdit48"), setSpin("SpinEdit48", 1), press("SuperenalotoTexts")}),
        "SpeedButton178",
        "sua escolha",
        SuperHint,
        false,
        nullptr,
        Busy::WorkArea,
        true,
        {Draw(), Build(4)},
        Stages{Matrices(4), Unattended(), Pool(), FPGD(0, 6, 7, 6), Select(0), Draw(), Build(1)}
            + KeepRandom(1, spin("SpinEdit47")) + Stages{FormGames(), Keep(11)} + numbers1to90
            + Stages{FPGD(0, 6, 7, 42), Draw(), Build(4)},
        Stages{Move111(), Clear(11), Send(1), ClearAll(), BusyOff()} + RestoreDialog()
            + Stages{Build(10), Unkeep(1), Anchor("RadioButton14"), ClearMatricesPlus()}};
    return {"TabSheet18", "RadioButton16", "Ãncora", {8, 8}, "RadioButton14Click", "SpinEdit48", 1, nullptr, nullptr,
            nullptr, nullptr, {row}};
}

Groups::PresetPage makeMatrices()
{
    // SpinEdit51 and SpinEdit52 are set to 1 here and back to 0 at the end of the run. SpinEdit53
    // is left alone, so the base size the user typed survives both.
    Groups::PresetSetUp setUp = armedStages(
        {ClearPad(), Pool(), MarkAll(), show("SpinEdit51"), show("SpinEdit52"), setSpin("SpinEdit51", 1),
         setSpin("SpinEdit52", 1)});
    // These name the controls rather than hold their numbers, which are read when the stages run.
    // With 90 in SpinEdit53 and 18 in SpinEdit51, the base is FPGD(keep, 90, 1, 90) and each
    // matrix FPGD(0, 18, 1, 18): a single group, so p and d are equal.
    const PresetValue size = spin("SpinEdit51"), base = spin("SpinEdit53");
    // In the epilogue the order matters: Save1() comes before MatricesFromFile(), and ClearAll()
    // only after both, when the results no longer depend on the boxes.
    Groups::PresetRow row{
        "rbt_matriz_1",
        "Matrizes",
        {8, 32},
        std::move(setUp),
        "SpeedButton190",
        "Sua Escolha",
        "",
        false,
        nullptr,
        Busy::PictureOnly,
        true,
        {MarkAll(), FPGD(keep, base, 1, base), ClearMatricesPlus(), Draw(), Build(4), Matrices(4)},
        {Matrices(4), Select(0), Unattended(), Pool(), FPGD(0, size, 1, size), Draw(), Build(1), Keep(1)},
        Stages{Save1(), MatricesFromFile(), Send(1), ClearAll(), BusyOff()} + RestoreDialog()
            + Stages{ShowConfig(), Unkeep(1), Anchor("RadioButton18"), UnmarkAll(), setSpin("SpinEdit51", 0),
                     setSpin("SpinEdit52", 0)}};
    return {"TabSheet21", "RadioButton18", "Ãncora", {8, 8}, "RadioButton18Click", "SpinEdit52", 0, nullptr, nullptr,
            nullptr, nullptr, {row}};
}

} // namespace

const Groups::PresetPage &superenalotoPage()
{
    static const Groups::PresetPage page = makeSuperenaloto();
    return page;
}

// The same object is given to addPresetPage() and, on each press of the anchor, to
// RunPresetStages(), so it has to outlive the call that builds the tab.
const Groups::PresetPage &matricesPage()
{
    static const Groups::PresetPage page = makeMatrices();
    return page;
}

} // namespace LotomaniaPresets

namespace {

// The label is sized to its text before it is returned, because callers place the next control
// from its right edge. The tab owns it; the pointer is only for further placing.
QLabel *pageLabel(QWidget *tab, const char *name, const char *text, int x, int y)
{
    auto *l = new QLabel(QString::fromUtf8(text), tab);
    l->setObjectName(QLatin1String(name));
    l->adjustSize();
    l->move(x, y);
    return l;
}

// A null hint leaves the spin without a tooltip. The object name is what the stages and names()
// use to find the control, so it must match the name in the page's definition.
Controls::SpinEdit *pageSpin(QWidget *tab, const char *name, int value, const char *hint, int x, int y)
{
    auto *s = new Controls::SpinEdit(tab);
    s->setObjectName(QLatin1String(name));
    s->setValue(value);
    if (hint)
        s->setToolTip(QString::fromUtf8(hint));
    s->setGeometry(x, y, 70, s->sizeHint().height());
    return s;
}

} // namespace

// The tab and SpinEdit48 come from addPresetPage(), so it runs before they are looked up.
// SpinEdit47 is created here, hidden, and appears when the row's set-up shows it.
void TFTrevanorcomposto_lotomania::addSuperenalotoPage()
{
    const Groups::PresetPage &p = LotomaniaPresets::superenalotoPage();
    addPresetPage(p);
    QWidget *tab = page(QLatin1String(p.page));
    const int left = layRowButtons(p);
    pageSpin(tab, "SpinEdit47", 1, nullptr, left, 8)->hide();
    auto *repeat = names().widget(QStringLiteral("SpinEdit48"));
    repeat->setGeometry(left, 40, 70, repeat->sizeHint().height());
    QLabel *minimo = pageLabel(tab, "Label109", "minimo", left + 90, 10);
    pageLabel(tab, "Label110", "", minimo->geometry().right() + 6, 10)->setMinimumWidth(30);
    QLabel *maximo = pageLabel(tab, "Label112", "maximo", left + 90, 42);
    pageLabel(tab, "Label111", "", maximo->geometry().right() + 6, 42)->setMinimumWidth(30);
    QLabel *about = pageLabel(tab, "Label114",
                              "Estes jogos aqui, é para a loteria superenaloto da Itália.\r\n"
                              "Não é especifica para  lotomania apesar de poder utilizar \r\n"
                              "para lotomania, porém não tem sentido.",
                              8, 80);
    // Room for the skin's font, applied after the window is built.
    about->resize(about->width() * 6 / 5 + 12, about->height() + 8);
    // Both limits are 7 because one group out of 7 can be chosen in 7 ways. The row's set-up
    // presses this operation by name.
    names().addOperation(QStringLiteral("SuperenalotoTexts"), [this] {
        names().control<QLabel>(QStringLiteral("Label110"))->setText(QStringLiteral("7"));
        names().control<QLabel>(QStringLiteral("Label111"))->setText(QStringLiteral("7"));
    });
    // Measured after the text was enlarged. A label 300 wide becomes 372, its right edge is 379,
    // and the tab needs at least 387.
    tab->setMinimumSize(tab->minimumSize().expandedTo(
        QSize(qMax(left + 200, about->geometry().right() + 8), about->geometry().bottom() + 8)));
}

void TFTrevanorcomposto_lotomania::addMatricesPage()
{
    const Groups::PresetPage &p = LotomaniaPresets::matricesPage();
    addPresetPage(p);
    QWidget *tab = page(QLatin1String(p.page));
    const int left = layRowButtons(p);
    pageSpin(tab, "SpinEdit51", 0, "coloque de quanto quer \r\nque o Palvex crie sua \r\nMatriz. Ex. 18 ou 20 etc", left, 8)
        ->hide();
    auto *count = names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit52"));
    count->setToolTip(QString::fromUtf8("Coloque aqui quantas Matrizes \r\nquer que o Palvex faça para \r\nvocê"));
    count->setGeometry(left, 40, 70, count->sizeHint().height());
    // Starts at 100, the whole Lotomania pad; a smaller number draws the matrices from fewer
    // numbers.
    auto *base = pageSpin(tab, "SpinEdit53", 100,
                          "coloque de quantas dezenas\r\nquer buscar as matrizes, ex.\r\nse quer tirar de 90 dezenas\r\n"
                          "ou de 50 dezenas, etc. e \r\nclique no botão.",
                          left, 72);
    // Clears the two labels directly instead of pressing ClearMatrixLabels, which the "Completar e
    // Ganhar" page registers, so this page does not depend on that one. The dialog is restored
    // last, through the same stages that a run uses.
    names().addOperation(QStringLiteral("RadioButton18Click"), [this] {
        showConfigControls(true);
        spinNrGrupos->setValue(0);
        for (const char *name : {"numeros", "itemselecionado2"})
            names().control<QLabel>(QLatin1String(name))->clear();
        names().widget(QStringLiteral("Label30"))->show();
        RunPresetStages(LotomaniaPresets::matricesPage(), LotomaniaPresets::Tokens::RestoreDialog());
    });
    // SpinEdit53 is the lowest of the three spins, so its bottom edge sets the height.
    tab->setMinimumSize(tab->minimumSize().expandedTo(QSize(left + 90, base->geometry().bottom() + 8)));
}
