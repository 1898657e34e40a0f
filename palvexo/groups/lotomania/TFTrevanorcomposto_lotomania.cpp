/*
 * Builds the Lotomania window on top of the shared CompositeCombiner and answers the controls this
 * game adds. The constructor runs the build steps in a fixed order, because later steps use
 * widgets that earlier ones made. The column, row and quadrant aids share one path: a click is
 * turned into a list of numbers, each is given a state on the pad, and syncGrids then brings the
 * grids into line. Handlers that would change the pad or the matrix list return at once while
 * isBuilding() is true, so a running build keeps the data it started with.
 */
#include "TFTrevanorcomposto_lotomania.h"
#include "GuardedApplication.h"
#include "InternalGames.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "BuildEngine.h"
#include "DialogService.h"
#include "MemberPadParts.h"
#include "NumberPad.h"
#include "ProgramFolder.h"
#include "CompositeMarking.h"
#include "Random.h"
#include "ToolWindows.h"

#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// One preset page: name is the object name that page() searches for, caption the text on the tab.
struct LotomaniaPageRow {
    const char *name;
    const char *caption;
};

// The preset pages, in order; their contents come with the presets.
const LotomaniaPageRow presetPages[] = {
    {"TabSheet1", "Quadrantes"},
    {"TabSheet2", "Eliminando Dezenas"},
    {"TabSheet17", "Palvex da LOTOMANIA"},
    {"TabSheet18", "Esta aba é para superenaloto da itália"},
    {"TabSheet21", "Criar Matrizes"},
    {"TabSheet19", "Completar e Ganhar"},
};

} // namespace

// The order of the steps matters. buildPages makes TabSheet1, on which buildPadAids lays a grid,
// and buildMatrixRuns adds its quadra buttons to that grid. buildMemberControls makes ComboBox5,
// which buildPadAids connects, and the run buttons that buildMatrixRuns finds by name.
// loadContests comes after both steps that set up the contest list.
TFTrevanorcomposto_lotomania::TFTrevanorcomposto_lotomania(QWidget *owner)
    : CompositeCombiner(Groups::lotomaniaConfig(), owner)
{
    buildPages();
    buildMemberControls();
    buildPadAids();
    buildMatrixRuns();
    buildFilters();
    buildLineTools();
    buildWorkList();
    buildPresets();
    loadContests();   // the contests' list of the pad aids
    watchHoverControls();
    // Ties the removal filters to the end of a build, so that their ticks do not carry over into
    // the next one.
    onBuildCompleted = [this] { ResetRemovalFilters(); };
    resize(1120, 570);
}

void TFTrevanorcomposto_lotomania::buildPages()
{
    TabFiltros = Groups::AddMemberPage(PageControl1, "TabFiltros", "Filtros");
    // The generic preset pages belong to Lotofácil: this game has its own.
    while (PageControl2->count() > 0) {
        // Removing a tab moves the rest down by one, so the page to take is at index 0 each time.
        QWidget *w = PageControl2->widget(0);
        PageControl2->removeTab(0);
        // removeTab only detaches the page and does not delete it. Until the event loop deletes it
        // the old page still exists, but page() looks only at pages held by the tabs and cannot
        // return it.
        w->deleteLater();
    }
    for (const LotomaniaPageRow &row : presetPages)
        Groups::AddMemberPage(PageControl2, row.name, row.caption);
    TabSheet1 = page(QStringLiteral("TabSheet1"));
    tabsemiprontos = TabSheet1;   // the page shown first
}

void TFTrevanorcomposto_lotomania::buildMemberControls()
{
    PanelContem->setObjectName(QStringLiteral("panelconten"));
    // The pad: 25 x 21 bold buttons.
    for (Controls::SpeedButton *b : padButtons()->buttons()) {
        b->setFixedSize(25, 21);
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
    // Has to follow the loop, since the size hint depends on the button sizes just set.
    padButtons()->setMinimumSize(padButtons()->sizeHint());
    rdoSortearDezenas->setText(QStringLiteral("Escolher dezenas para sorteio"));
    btnLimpar->setText(QStringLiteral("Limpar Tudo"));
    btnLimpar->setMinimumWidth(btnLimpar->fontMetrics().horizontalAdvance(btnLimpar->text()) + 16);
    spb_videos->setToolTip(QString());
    // Tools of the generic window this game does not have.
    names().widget(QStringLiteral("SpeedButton66"))->hide();
    names().widget(QStringLiteral("SpeedButton9"))->hide();   // "Montar Jogos 10": pressed by the presets

    // Count labels read their box numbers at design; box 1's is blanked on showing.
    for (int n = 1; n <= 10; ++n)
        boxLabel(n)->setText(QString::number(n));

    auto *modes = qobject_cast<QGridLayout *>(gboxMontagemGrupos->layout());
    btnMarcarRestantes = new Controls::SpeedButton(QStringLiteral("Marcar Restantes"), gboxMontagemGrupos);
    btnMarcarRestantes->setObjectName(QStringLiteral("btnMarcarRestantes"));
    btnMarcarRestantes->setToolButtonStyle(Qt::ToolButtonTextOnly);
    btnMarcarRestantes->onClick = [this] { btnMarcarRestantesClick(); };
    btnMarcarRestantes->hide();
    if (modes)
        modes->addWidget(btnMarcarRestantes, 4, 0);

    // "Marcar Restantes", once shown by the fixed choice, stays for the window's life.
    {
        // The handler already installed is copied and called from the new one, so the core's
        // reaction to the choice is kept. The flag is set before that call and nothing in this
        // file clears it again.
        Controls::Handler base = rdoEscolherFixas->onClick;
        rdoEscolherFixas->onClick = [this, base](QObject *sender) {
            m_restantesShown = true;
            base(sender);
        };
    }
    // Here the core's handler runs first and the visibility is set last, so the flag decides
    // whether the button shows, whatever the core did with it.
    for (Controls::RadioButton *r : {rdoMontagemManual, rdoSortearDezenas}) {
        Controls::Handler base = r->onClick;
        r->onClick = [this, base](QObject *sender) {
            base(sender);
            btnMarcarRestantes->setVisible(m_restantesShown);
        };
    }

    // Help mode: the picture over the pad while "Ajuda" is ticked (its message once per entry).
    Image3 = new QLabel(PanelContem);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(0, 0, 250, 230);
    // Without tracking, Qt sends a widget mouse moves only while a button is held down; the event
    // filter needs them from plain hovering.
    Image3->setMouseTracking(true);
    Image3->installEventFilter(this);
    Image3->hide();

    // Contest list (its aid comes with the pad aids).
    auto *contest = new QHBoxLayout;
    ComboBox5 = new QComboBox(TabConfigs);
    ComboBox5->setObjectName(QStringLiteral("ComboBox5"));
    ComboBox5->setMinimumWidth(70);
    edt_resultado = new QLineEdit(TabConfigs);
    edt_resultado->setObjectName(QStringLiteral("edt_resultado"));
    edt_resultado->setReadOnly(true);
    QFont bold = edt_resultado->font();
    bold.setBold(true);
    edt_resultado->setFont(bold);
    contest->addWidget(ComboBox5);
    contest->addWidget(edt_resultado, 1);

    btnAbrirJgsInterno = new Controls::SpeedButton(QStringLiteral("Abrir Jgs Interno"), TabConfigs);
    btnAbrirJgsInterno->setObjectName(QStringLiteral("SpeedButton191"));
    btnAbrirJgsInterno->setToolButtonStyle(Qt::ToolButtonTextOnly);
    btnAbrirJgsInterno->onClick = [this] { AbrirJgsInternoClick(); };
    QVBoxLayout *column = leftColumn();
    // Index of the last item. With five items it is 4: the contest row goes in at 4, the button at
    // 5, and the stretch ends up at 6, still last.
    const int at = column->count() - 1;   // before the stretch
    column->insertLayout(at, contest);
    column->insertWidget(at + 1, btnAbrirJgsInterno, 0, Qt::AlignLeft);

    // The run buttons of the matrices, placed by "Trab/ com Matrizes"; "Gerar com Matrizes"
    // shows at first. Their runs come with the matrix runs.
    const struct {
        const char *name, *caption;
    } runs[] = {{"SpeedButton30", "Gerar com Matrizes"},
                {"SpeedButton32", "Gerar com Matrizes"},
                {"SpeedButton36", "Gerar comx Matrizes"},
                {"g5", "g-5"}};
    for (const auto &r : runs) {
        auto *b = new Controls::SpeedButton(QLatin1String(r.caption), TabConfigs);
        b->setObjectName(QLatin1String(r.name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // At least 101 by 26, the size used in matrixSends, and wider if the caption needs it.
        b->resize(qMax(101, b->fontMetrics().horizontalAdvance(b->text()) + 12), 26);
        // These buttons are in no layout, so position and size are set by hand. All four start at
        // the place the first matrixSends row gives, one on top of another, and only one may be
        // visible there.
        b->move(1004, 236);
        b->setVisible(qstrcmp(r.name, "SpeedButton30") == 0);
    }

    // Jogos page: "Criar Mais Jogos".
    QBoxLayout *top = commandRow();
    SpeedButton14 = new Controls::SpeedButton(QStringLiteral("Criar Mais Jogos"), TabJogos);
    SpeedButton14->setObjectName(QStringLiteral("SpeedButton14"));
    SpeedButton14->setToolButtonStyle(Qt::ToolButtonTextOnly);
    SpeedButton14->onClick = [this] { SpeedButton14Click(); };
    if (top)
        top->insertWidget(1, SpeedButton14);
}

void TFTrevanorcomposto_lotomania::buildPadAids()
{
    // Makes one text-only button, wide enough for its caption plus 16 pixels. The width is
    // measured from the caption passed in, so callers that pass an empty one must set a width
    // themselves afterwards.
    auto button = [this](QWidget *parent, const char *name, const char *caption, Controls::Handler h) {
        auto *b = new Controls::SpeedButton(QString::fromUtf8(caption), parent);
        b->setObjectName(QLatin1String(name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 16);
        b->onClick = std::move(h);
        return b;
    };
    // The pool aids beside the core's marking buttons.
    if (auto *al = qobject_cast<QGridLayout *>(pnlAuxSorteio->layout())) {
        spb_anteriores = button(pnlAuxSorteio, "spb_anteriores", "Marcar Anteriores", [this] { spb_anterioresClick(); });
        btn_espelho = button(pnlAuxSorteio, "btn_espelho", "Espelho", [this] { LotomaniaMirror(); });
        al->addWidget(spb_anteriores, 3, 0);
        al->addWidget(btn_espelho, 3, 1);
        al->addWidget(button(pnlAuxSorteio, "SpeedButton149", "Espelho Impar",
                             [this] { MirrorParity(Groups::Parity::Odd); }), 4, 0);
        al->addWidget(button(pnlAuxSorteio, "SpeedButton150", "Espelho Par",
                             [this] { MirrorParity(Groups::Parity::Even); }), 4, 1);
        auto *cols = button(pnlAuxSorteio, "SpeedButton81", "", [this] { SpeedButton81Click(); });
        auto *uncols = button(pnlAuxSorteio, "SpeedButton83", "", [this] { SpeedButton83Click(); });
        cols->setMinimumWidth(24);
        uncols->setMinimumWidth(24);
        cols->setToolTip(QStringLiteral("Colunas 1 a 9"));
        uncols->setToolTip(QStringLiteral("Colunas 1 a 9"));
        al->addWidget(cols, 5, 0);
        al->addWidget(uncols, 5, 1);
    }

    // Column and row boxes without captions, lined up with the pad's columns and rows.
    QList<QWidget *> columnBoxes, rowBoxes;
    // Indexes 0 to 9 are columns and 10 to 19 rows, named CheckBox3 to CheckBox22, which leaves
    // CheckBox2 and CheckBox24 free for the two boxes made below. For example i = 12 is CheckBox15
    // with the hint "Linha 3", and its click marks 21 to 30.
    for (int i = 0; i < 20; ++i) {
        auto *box = new Controls::CheckBox(PanelContem);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(i + 3));
        box->setToolTip(i < 10 ? QStringLiteral("Coluna %1").arg(i + 1) : QStringLiteral("Linha %1").arg(i - 9));
        box->onClick = [this, i] { LineBoxClick(i); };
        lineBoxes[size_t(i)] = box;
        (i < 10 ? columnBoxes : rowBoxes) << box;
    }
    Groups::AddLineBoxesToPad(padButtons(), columnBoxes, rowBoxes);

    // Quadrants on "Quadrantes".
    auto *ql = new QGridLayout(TabSheet1);
    CheckBox24 = new Controls::CheckBox(QStringLiteral("CheckBox24"), TabSheet1);
    CheckBox24->setObjectName(QStringLiteral("CheckBox24"));
    ql->addWidget(CheckBox24, 0, 0, 1, 2);
    for (int q = 1; q <= 4; ++q) {
        auto *b = button(TabSheet1, "", "", [this, q] { QuadrantClick(q); });
        b->setObjectName(QStringLiteral("SPB_Q%1").arg(q));
        b->setText(QStringLiteral("Quadrante %1").arg(q));
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 16);
        // Two by two under the check box: quadrants 1 and 2 in grid row 1, 3 and 4 in row 2,
        // matching their places on the pad.
        ql->addWidget(b, 1 + (q - 1) / 2, (q - 1) % 2);
    }
    ql->setRowStretch(3, 1);

    // "Igual A  50 Clique Aqui" in the mode box.
    CheckBox2 = new Controls::CheckBox(QStringLiteral("Igual A  50 Clique Aqui"), gboxMontagemGrupos);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->onClick = [this] { CheckBox2Click(); };
    if (auto *gl = qobject_cast<QGridLayout *>(gboxMontagemGrupos->layout()))
        gl->addWidget(CheckBox2, 5, 0, 1, 2);

    // The contest's numbers into the pool.
    connect(ComboBox5, &QComboBox::activated, this, guarded([this] { ComboBox5Choose(ComboBox5->currentText()); }));

    // Random pick of N numbers.
    auto *pick = new QGroupBox(QStringLiteral("Sortear"), TabConfigs);
    pick->setObjectName(QStringLiteral("GroupBox6"));
    auto *pl = new QHBoxLayout(pick);
    spinQteSortear = new Controls::SpinEdit(pick);
    spinQteSortear->setObjectName(QStringLiteral("spinQteSortear"));
    spinQteSortear->setMinValue(0);
    spinQteSortear->setMaxValue(100);
    spinQteSortear->setValue(0);
    // Attached only after setValue, because the handler uses btnSortear, which is created a few
    // lines further down.
    spinQteSortear->onChange = [this] { spinQteSortearChange(); };
    spinQteSortear->onExit = [this] { spinQteSortearExit(); };
    spinQteSortear->installEventFilter(this);
    auto *dezenas = new QLabel(QStringLiteral("dezenas"), pick);
    dezenas->setObjectName(QStringLiteral("Label8"));
    btnSortear = button(pick, "btnSortear", "OK", [this] { btnSortearClick(); });
    // The count starts at 0, which cannot be drawn; spinQteSortearChange enables the button once
    // the count is usable.
    btnSortear->setEnabled(false);
    pl->addWidget(spinQteSortear);
    pl->addWidget(dezenas);
    pl->addWidget(btnSortear);
    middleColumn()->insertWidget(middleColumn()->count() - 1, pick);   // before the stretch
}

// The ten numbers of column c, counted from 1: column 3 gives 3, 13 and so on to 93, column 10
// gives 10 to 100 in tens.
QList<int> TFTrevanorcomposto_lotomania::columnNumbers(int c)
{
    QList<int> out;
    for (int r = 0; r < 10; ++r)
        out << 10 * r + c;
    return out;
}

// The ten numbers of row r, counted from 1: row 3 gives 21 to 30, row 10 gives 91 to 100.
QList<int> TFTrevanorcomposto_lotomania::rowNumbers(int r)
{
    QList<int> out;
    for (int c = 1; c <= 10; ++c)
        out << 10 * (r - 1) + c;
    return out;
}

// The 25 numbers of one quarter of the pad, 1 and 2 on top, odd ones on the left. Rows count from
// 0 here, unlike in rowNumbers. Quadrant 4 starts at row 5, column 6, and so runs from 56 to 60,
// then 66 to 70, down to 96 to 100.
QList<int> TFTrevanorcomposto_lotomania::quadrantNumbers(int q)
{
    const int firstRow = q <= 2 ? 0 : 5;
    const int firstColumn = q % 2 == 1 ? 1 : 6;
    QList<int> out;
    for (int r = firstRow; r < firstRow + 5; ++r)
        for (int c = firstColumn; c < firstColumn + 5; ++c)
            out << 10 * r + c;
    return out;
}

void TFTrevanorcomposto_lotomania::LotomaniaMirror()
{
    if (isBuilding())
        return;
    // Cells and count text emptied; free -> in group (no cell), group or pool -> free, fixed kept.
    pad().grids().clearCells();
    pad().setCountText(QString());
    // The mirror works on one parity at a time, so both calls are needed to cover the whole pad;
    // no number belongs to both, so none is turned twice.
    Groups::MirrorParity(pad(), Groups::Parity::Odd);
    Groups::MirrorParity(pad(), Groups::Parity::Even);
    syncGrids();
}

void TFTrevanorcomposto_lotomania::LineBoxClick(int index)
{
    if (isBuilding())
        return;
    const bool on = lineBoxes[size_t(index)]->isChecked();
    // Index 0 is column 1 and index 10 is row 1. A column and a row share one number, and the last
    // click decides its state: with both ticked, clearing row 1 also frees number 1 of column 1.
    const QList<int> numbers = index < 10 ? columnNumbers(index + 1) : rowNumbers(index - 9);
    for (int n : numbers)
        pad().SetNumberState(n, on ? Groups::CombinerPad::Pool : Groups::CombinerPad::Free);
    syncGrids();
}

void TFTrevanorcomposto_lotomania::QuadrantClick(int quadrant)
{
    if (isBuilding())
        return;
    // The quadrant buttons keep no state of their own; the check box says whether a click marks
    // the 25 numbers or frees them.
    const int mode = CheckBox24->isChecked() ? Groups::CombinerPad::Pool : Groups::CombinerPad::Free;
    for (int n : quadrantNumbers(quadrant))
        pad().SetNumberState(n, mode);
    syncGrids();
}

void TFTrevanorcomposto_lotomania::CheckBox2Click()
{
    spinDezenasPorJogo->setText(CheckBox2->isChecked() ? QStringLiteral("50") : QStringLiteral("2"));
}

void TFTrevanorcomposto_lotomania::SpeedButton81Click()
{
    // Stops at index 8, so column 10 and the row boxes stay as they are, as the button's hint
    // says.
    for (int i = 0; i < 9; ++i)
        lineBoxes[size_t(i)]->setChecked(true);
}

void TFTrevanorcomposto_lotomania::SpeedButton83Click()
{
    for (int i = 0; i < 9; ++i)
        lineBoxes[size_t(i)]->setChecked(false);
}

void TFTrevanorcomposto_lotomania::spinQteSortearChange()
{
    const QString text = spinQteSortear->text().trimmed();
    bool ok = false;
    const int n = text.toInt(&ok);
    // Empty text, text that is no number and counts outside 1 to 100 keep "OK" disabled. Since
    // Enter in the field is tied to the same state, this check guards both ways of starting a
    // draw.
    btnSortear->setEnabled(!text.isEmpty() && ok && n >= 1 && n <= 100);
}

void TFTrevanorcomposto_lotomania::spinQteSortearExit()
{
    const QString text = spinQteSortear->text().trimmed();
    bool ok = false;
    const int n = text.toInt(&ok);
    if (text.isEmpty() || (ok && n < 0))
        spinQteSortear->setValue(0);
}

void TFTrevanorcomposto_lotomania::btnSortearClick()
{
    bool ok = false;
    const int n = spinQteSortear->text().trimmed().toInt(&ok);
    if (ok)
        PickRandomNumbers(n);
}

// Draws n different numbers from all those that are not fixed, whether or not they are already
// marked. With 5 of the 100 fixed the urn holds 95: a count of 95 takes them all, while 96 brings
// the message and leaves the pad untouched.
void TFTrevanorcomposto_lotomania::PickRandomNumbers(int n)
{
    if (isBuilding())
        return;
    std::vector<int> urn;
    for (int k = 1; k <= pad().NumberCount(); ++k)
        if (pad().state(k) != nsFixed)
            urn.push_back(k);
    if (int(urn.size()) < n) {
        Dialogs::messageBox(QStringLiteral("Nr. de pedras disponiveis é insuficiente para sortear a quantidade solicitada"),
                            Groups::AttentionCaption());
        return;
    }
    // Must be a named local, so that it lasts through the draw; an unnamed temporary would be gone
    // at the end of its own line.
    Random::OneReseedScope once;
    // The draw happens once, before the first pass, so changing states inside the loop cannot
    // affect which numbers come out.
    for (int k : Groups::PickDistinct(urn, n))
        SetNumberState(k, Groups::CombinerPad::Toggle);
}

void TFTrevanorcomposto_lotomania::SpeedButton14Click()
{
    PageControl1->setCurrentWidget(TabConfigs);
}

void TFTrevanorcomposto_lotomania::AbrirJgsInternoClick()
{
    if (isBuilding())
        return;
    // An empty result leaves the matrix list as it was; otherwise the lines are moved into it.
    if (auto read = Groups::ReadInternalGames())
        Listbox_matrizes->betList()->setLines(std::move(*read));
}

// Each control is looked up only after has() confirms it, so a page without some of these filters
// is accepted. The check boxes are unticked, while for the spin fields only the lower limit is set
// to 0.
void TFTrevanorcomposto_lotomania::ResetRemovalFilters()
{
    // The removal filters of the "Filtros" page, where it has them.
    for (const char *name : {"chkRetirarPares", "chkRetirarImpares", "chkRetirarAleatorio"})
        if (names().has(QLatin1String(name)))
            names().control<Controls::CheckBox>(QLatin1String(name))->setChecked(false);
    for (const char *name : {"spinRetirarAbaixo", "spinRetirarAcima", "spinAbaixode", "spinAcimade"})
        if (names().has(QLatin1String(name)))
            names().control<Controls::SpinEdit>(QLatin1String(name))->setMinValue(0);
}

// Searches the main tabs first, then the preset tabs, and returns the first page with that object
// name, or nullptr if there is none.
QWidget *TFTrevanorcomposto_lotomania::page(const QString &name) const
{
    for (QTabWidget *tabs : {PageControl1, PageControl2})
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->objectName() == name)
                return tabs->widget(i);
    return nullptr;
}

bool TFTrevanorcomposto_lotomania::eventFilter(QObject *watched, QEvent *e)
{
    return atBoundaryOr(true, [&]() -> bool {
        // "obs": its message once per entry of the pointer, not at every move.
        if (watched->objectName() == QLatin1String("SpeedButton151")) {
            // A modal box makes the button lose the pointer too: only a real exit arms it again.
            auto *obs = static_cast<QWidget *>(watched);
            // Opening the message also causes a Leave event, while the pointer is still over the
            // button. Comparing the real cursor position tells that apart from moving away, so
            // closing the message does not at once bring it up again.
            if (e->type() == QEvent::Leave && !obs->rect().contains(obs->mapFromGlobal(QCursor::pos())))
                m_obsArmed = true;
            else if (e->type() == QEvent::MouseMove && m_obsArmed) {
                // Disarmed before the message opens, because a modal box runs its own event loop
                // and further moves could arrive while it is still up.
                m_obsArmed = false;
                Dialogs::showMessage(obsText());
            }
        }
        // Enter released in the count presses "OK" while it is enabled.
        if (watched == spinQteSortear && e->type() == QEvent::KeyRelease) {
            // Both the main Enter key and the one on the keypad count. The event is not consumed
            // and still goes on to the base class below.
            const int key = static_cast<QKeyEvent *>(e)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && btnSortear->isEnabled())
                btnSortear->Click();
        }
        return CompositeCombiner::eventFilter(watched, e);
    });
}

// An object at file scope, so its constructor runs at program start without being called. It has
// no other use in this file, but removing it would also remove that effect.
static const ToolWindowClass<TFTrevanorcomposto_lotomania> registerTFTrevanorcomposto_lotomania;
