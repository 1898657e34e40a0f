// The checking workbench's window: one class per game, the tabs put together, the
// first showing and the closing.
#include "CheckWorkbench.h"
#include "DeliveredLook.h"
#include "PageControl.h"
#include "GuardedApplication.h"
#include "WorkbenchParts.h"
#include "NumberRangeModel.h"
#include "FixedRowGridView.h"
#include "BetListModel.h"
#include "CheckEngines.h"
#include "MemoryTableModel.h"
#include "TControlColunas.h"
#include "SuperConfere.h"
#include <QAbstractProxyModel>
#include <QFontMetricsF>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

using namespace WorkbenchParts;

// Builds, fills and closes the window that checks bets for one lottery game, with a global pointer
// per game naming the window now attached. The constructor puts the widgets together and then, as
// g_making says, stops there, binds the grids to the engine's tables, or runs through attach() to
// the first filling. A window made as a spare or ahead of its list needs attach() later, which
// sets the game's pointer and fills the lists. The grids show the engine's tables, some through
// proxies that add colours or blank cells and leave the data alone. Closing gives the pointer back
// before the closing handler runs.
CheckWorkbench *FConfereDS = nullptr;
CheckWorkbench *FConfereLF = nullptr;
CheckWorkbench *FConfereLM = nullptr;
CheckWorkbench *FConfereMS = nullptr;
CheckWorkbench *FConfereQN = nullptr;

namespace {

// How the workbench being constructed is made: the game's window at once, its controls
// bound while its list is read (prepareWorkbench), or its controls alone (a spare).
enum class Making { Window, Prepared, Spare };
// Read at the end of the CheckWorkbench constructor. The factories in kMembers take a parent and
// nothing else, so the mode travels beside the call instead of through it.
Making g_making = Making::Window;

// Holds the mode for as long as one construction lasts, and restores it even if the constructor
// throws. The end sets Window, not the mode found at the start, so scopes must not be nested: the
// inner one's end would drop the outer one's mode.
struct MakingScope {
    explicit MakingScope(Making how) { g_making = how; }
    ~MakingScope() { g_making = Making::Window; }
    MakingScope(const MakingScope &) = delete;
    MakingScope &operator=(const MakingScope &) = delete;
};

// Gives each game's constructor the same plain function type, so that a row of kMembers can hold
// it.
template <class W>
CheckWorkbench *make(QWidget *parent)
{
    return new W(parent);
}

// The row holds the address of the game's global pointer, not its value, so a lookup sees
// whichever window is attached at that moment. A game needs its row here before its window can be
// built: buildWindow dereferences what memberOf finds.
const Member kMembers[] = {
    {GameCode::DuplaSena, "DUPLASENA", &FConfereDS, &make<TFConfereDS>, 10, 10, 0, false},
    {GameCode::Lotofacil, "LOTOFACIL", &FConfereLF, &make<TFConfereLF>, 5, 5, 0, true},
    {GameCode::Lotomania, "LOTOMANIA", &FConfereLM, &make<TFConfereLM>, 10, 20, 0, true},
    {GameCode::MegaSena, "MEGASENA", &FConfereMS, &make<TFConfereMS>, 10, 20, 30, true},
    {GameCode::Quina, "QUINA", &FConfereQN, &make<TFConfereQN>, 10, 20, 40, false},
};

// Extra roles on top of a grid model: colours, fonts, blanked cells.
class StyledProxy : public QIdentityProxyModel {
public:
    using Styler = std::function<QVariant(const QModelIndex &, int, bool &)>;
    StyledProxy(Styler styler, QObject *parent) : QIdentityProxyModel(parent), m_styler(std::move(styler)) {}
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Asked by the view while it paints: a styler that fails leaves the cell plain
        // (a box here would come back with every repaint).
        bool handled = false;
        QVariant v;
        try {
            // The styler's value counts when it sets handled; otherwise the source model answers.
            v = m_styler(index, role, handled);
        } catch (const std::exception &) {
            // The styler may have set the flag before it threw, as the bet grid's does early on,
            // so it is taken back here.
            handled = false;
        }
        // An invalid value marked as handled is passed on as it is: the view then uses its own
        // default, not what the source model would say.
        return handled ? v : QIdentityProxyModel::data(index, role);
    }

private:
    Styler m_styler;
};

// A prize grid's view: the TOTAL row's "Quant." and "Rateio (CEF)" cells blank.
StyledProxy *prizeProxy(QObject *parent)
{
    return new StyledProxy(
        [](const QModelIndex &i, int role, bool &handled) -> QVariant {
            // The index belongs to the proxy, so reading column 0 comes back into this same
            // function. The column test fails there first, which ends the recursion.
            if (role == Qt::DisplayRole && (i.column() == 1 || i.column() == 2)
                && i.siblingAtColumn(0).data().toString() == QLatin1String("TOTAL")) {
                handled = true;
                return QString();
            }
            return {};
        },
        parent);
}

} // namespace

// The result points into the static table and stays valid while the program runs; an unknown code
// gives null.
const Member *WorkbenchParts::memberOf(qint64 gameCode)
{
    for (const Member &m : kMembers)
        if (qint64(m.code) == gameCode)
            return &m;
    return nullptr;
}

int WorkbenchParts::textColumnWidth(QAbstractItemView *view, int designed, const QString &widest)
{
    // The cell's text between the focus margins, as the item delegate lays it: its
    // width in whole pixels rounded up, or the delegate cuts the last letter.
    const QFontMetricsF fm(view->font());
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    // With a designed width of 40, a text 52.3 pixels wide and a focus margin of 2, the margins
    // are 2 * (2 + 1) = 6 and the column becomes 53 + 6 + 1 = 60. A short text leaves the designed
    // 40.
    return std::max(designed, int(std::ceil(fm.horizontalAdvance(widest))) + margins + 1);   // and the grid line
}

void WorkbenchParts::fitColumnsToTotals(QTableView *view)
{
    QAbstractItemModel *m = view->model();
    const int rows = m ? m->rowCount() : 0;
    QHeaderView *header = view->horizontalHeader();
    // A view without a model counts as zero rows, which makes the column bound zero too, so m is
    // not touched.
    for (int c = 0; c < (rows > 0 ? m->columnCount() : 0); ++c) {
        // Starting from the present width means a column can grow here but not shrink.
        int width = header->sectionSize(c);
        // The last two rows are measured, or the single one if there is no more. The text comes
        // from the view's own model, so a cell blanked by a proxy asks for no width.
        for (int r = std::max(0, rows - 2); r < rows; ++r)
            width = textColumnWidth(view, width, m->index(r, c).data().toString());
        header->resizeSection(c, width);
    }
}

// Measures the total's title and the row count itself, which has as many digits as the longest row
// number: for 1234 rows the text is "1234". A negative count is measured as "0".
int WorkbenchParts::numberColumnWidth(QAbstractItemView *view, int designed, const QString &totalTitle, int rows)
{
    return std::max(textColumnWidth(view, designed, totalTitle),
                    textColumnWidth(view, designed, QString::number(std::max(rows, 0))));
}

QString workbenchCaption(int gameCode)
{
    const Member *m = memberOf(gameCode);
    return m ? QString::fromLatin1(m->caption) : QString();
}

// Built in the default mode, the window has attached itself by the time it is returned. It takes
// over the game's pointer even if another window held it. An unknown code gives null.
CheckWorkbench *createWorkbench(int gameCode, QWidget *parent)
{
    const Member *m = memberOf(gameCode);
    return m ? m->create(parent) : nullptr;
}

// Takes the spare if it belongs to this game and has not been attached; ownership then passes to
// the caller. A spare that doesn't fit is destroyed with the parameter, and a new window is made
// instead. Either way the result still waits for attach().
CheckWorkbench *prepareWorkbench(int gameCode, std::unique_ptr<CheckWorkbench> spare)
{
    if (spare && spare->m_game->codeValue() == gameCode && !spare->m_attached) {
        spare->bindTables();
        return spare.release();
    }
    const Member *m = memberOf(gameCode);
    if (!m)
        return nullptr;
    // Has to stay alive across the create call, since the constructor reads the mode while it
    // runs.
    const MakingScope making(Making::Prepared);
    return m->create(nullptr);
}

std::unique_ptr<CheckWorkbench> makeSpareWorkbench(int gameCode)
{
    const Member *m = memberOf(gameCode);
    if (!m)
        return nullptr;
    const MakingScope making(Making::Spare);
    return std::unique_ptr<CheckWorkbench>(m->create(nullptr));
}

// Null means either an unknown code or a game with no attached window; spare and prepared windows
// are not found here.
CheckWorkbench *workbenchOf(int gameCode)
{
    const Member *m = memberOf(gameCode);
    return m ? *m->reference : nullptr;
}

CheckWorkbench::CheckWorkbench(int gameCode, CheckWorkbench **reference, QWidget *parent)
    : QMdiSubWindow(parent)
    , m_game(findGame(gameCode))
    , m_reference(reference)
    , m_mask(std::make_unique<TControlColunas>())
    , m_bets(new BetListModel(this))
{
    Q_ASSERT(m_game);
    // An accepted close leads to the object's deletion, so a pointer to the window must not be
    // kept past it. That is why closing gives back the global one.
    setAttribute(Qt::WA_DeleteOnClose);
    // A tool-window frame without frame buttons: the window is left through "Fechar".
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(workbenchCaption(gameCode));
    m_bets->setSelectionMode(BetListModel::SelectionMode::Multi);
    // Must come before any binding: bindTables sets models on the views created here.
    buildWindow();
    // A window made while its list is read binds its grids then: attaching it is the
    // only step left once the list is in. A spare binds nothing until it is taken.
    if (g_making == Making::Prepared)
        bindTables();
    else if (g_making == Making::Window)
        attach();
}

void CheckWorkbench::attach(Contests contests)
{
    if (m_attached)
        return;
    // Both the flag and the global pointer are set before the filling starts, so code reached from
    // fill() already finds this window through workbenchOf, and a second attach() returns at once.
    m_attached = true;
    *m_reference = this;
    fill(contests);
}

void CheckWorkbench::fill(Contests contests)
{
    if (m_filled)
        return;
    // Set before the work, so a nested call can't fill the lists twice. firstShow appends to the
    // list of available numbers and would double its entries.
    m_filled = true;
    firstShow(contests);
}

CheckWorkbench::~CheckWorkbench()
{
    // Covers a window deleted without having been closed. After a normal close the pointer no
    // longer names this window and nothing happens.
    clearReference();
}

GameCheckEngine *CheckWorkbench::engine() const
{
    GameCheckEngine *e = checkEngineOf(m_game->codeValue());
    // An engine that exists but is not yet created counts as none, so callers have to test for
    // null each time they ask.
    return e && e->created() ? e : nullptr;
}

// In a game that stores the hundred as zero, 100 is written "00"; other numbers go through
// twoDigits.
QString CheckWorkbench::numberText(int n) const
{
    return n == 100 && m_game->hundredStoredAsZero ? QStringLiteral("00") : twoDigits(n);
}

void CheckWorkbench::buildWindow()
{
    const Member &m = *memberOf(m_game->codeValue());
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    PageControl1 = named(new QTabWidget, "PageControl1");
    Controls::repaintPagesOnlyWhenMoved(PageControl1);
    PageControl1->addTab(named(buildSimpleTab(), "tabRezezizoverAimples"), QStringLiteral("Conferência Simples"));
    PageControl1->addTab(named(buildAdvancedTab(), "tabConferenciaAvancada"), QStringLiteral("Conferência Avançada"));
    PageControl1->addTab(named(buildBlocksTab(), "tabMatrizes"), QStringLiteral("Matrizes"));
    // The page at index 2 is the blocks tab added just above. It is hidden rather than left out,
    // so its grids exist and bindTables can treat every game alike.
    if (m.code == GameCode::DuplaSena || m.code == GameCode::Quina)
        PageControl1->setTabVisible(2, false);
    layout->addWidget(PageControl1);

    // File and list buttons.
    auto *buttons = new QGridLayout;
    auto *abrir = button(QStringLiteral("Abrir"), "btnAbrirArqJogos");
    const bool ds = m.code == GameCode::DuplaSena;
    auto *abrirInternos = button(ds ? QStringLiteral("Abrir J/internos") : QStringLiteral("Abrir jogos internos"),
                                 "SpeedButton1");
    auto *salvarInternos = button(ds ? QStringLiteral("Salvar J/internos") : QStringLiteral("Salvar Jogos interno"),
                                  ds ? "SpeedButton2" : "btn_composto");
    auto *salvar = button(QStringLiteral("Salvar Como"), "btnSalvarApostas");
    auto *ordDezenas = button(QStringLiteral("Ordenar Dezenas"), "btnOrdenarDezenas");
    auto *ordApostas = button(QStringLiteral("Ordenar Apostas"), "btnOrdenarApostas");
    auto *limpar = button(QStringLiteral("Limpar Tudo"), "btnLimparTudo");
    limpar->setToolTip(QStringLiteral("Limpar o componente abaixo dos seus jogos"));
    auto *fechar = button(QStringLiteral("Fechar"), "btnFechar");
    chkNaoApagarJogos = named(new QCheckBox(QStringLiteral("Não apagar jogos")), "chkNaoApagarJogos");
    // The buttons in one line; over each file button, the line of help that tells what it keeps.
    const std::pair<QWidget *, const char16_t *> row[] = {
        {abrir, u"Abra jogos que estão \r\nsalvos em seu pc "},
        {abrirInternos, nullptr},
        {salvarInternos, u"Salve Jogos os ultimos \r\njogos que trabalhou"},
        {salvar, u"Salve Jogos que  quer\r\nguardar no pc"},
        {chkNaoApagarJogos, nullptr},
        {ordDezenas, nullptr},
        {ordApostas, nullptr},
        {limpar, nullptr}};
    int column = 0;
    for (const auto &[w, help] : row) {
        if (help)
            buttons->addWidget(new QLabel(QString::fromUtf16(help)), 0, column, Qt::AlignLeft | Qt::AlignBottom);
        // The column moves on only after the button is placed, which keeps a help text in row 0
        // right above its button in row 1.
        buttons->addWidget(w, 1, column++);
    }
    // The eight controls fill columns 0 to 7; the empty column 8 takes the spare width and pushes
    // "Fechar", in column 9, to the right edge.
    buttons->setColumnStretch(column++, 1);
    buttons->addWidget(fechar, 1, column);
    layout->addLayout(buttons);
    // On a small screen the workbench scrolls rather than hide its lower controls.
    auto *scroller = new QScrollArea;
    scroller->setObjectName(QStringLiteral("WorkbenchScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    // Ownership goes up in two steps: the scroll area takes the content, then the sub-window takes
    // the scroll area.
    scroller->setWidget(content);
    setWidget(scroller);

    connect(abrir, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnAbrirArqJogosClick));
    connect(abrirInternos, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::SpeedButton1Click));
    connect(salvarInternos, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnSalvarInternosClick));
    connect(salvar, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnSalvarApostasClick));
    connect(ordDezenas, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnOrdenarDezenasClick));
    connect(ordApostas, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnOrdenarApostasClick));
    connect(limpar, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnLimparTudoClick));
    connect(fechar, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnFecharClick));
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape acts only while the focus is inside this window. With Qt's default context, several
    // workbenches under one main window would compete for the key.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, guarded(this, &CheckWorkbench::btnFecharClick));
    ppmnuMostrarAposta = named(new QMenu(this), "ppmnuMostrarAposta");
}

void CheckWorkbench::bindTables()
{
    GameCheckEngine *e = engine();
    // m_betModel doubles as the mark that binding is done, so repeated calls are harmless. Without
    // an engine nothing is bound, and a later call can still do it.
    if (e && !m_betModel) {
        m_betModel = new MemoryTableModel(&e->cdsAposta, this);
        m_pointsModel = new MemoryTableModel(&e->cdsPontos, this);
        m_prizeModel = new MemoryTableModel(&e->cdsPremiacao, this);
        // The order matters: prizeProxy blanks columns 1 and 2 by position, which are "quant" and
        // "rateio" here.
        m_prizeModel->setColumns({{QStringLiteral("premio"), QStringLiteral("Prêmio"), {}},
                                  {QStringLiteral("quant"), QStringLiteral("Quant."), Qt::AlignRight | Qt::AlignVCenter},
                                  {QStringLiteral("rateio"), QStringLiteral("Rateio (CEF)"), {}},
                                  {QStringLiteral("ganho"), QStringLiteral("Ganho"), {}},
                                  {QStringLiteral("acumul"), QStringLiteral("Acumulado"), {}}});
        setupPointsGrid();
        bindRangeGrid(e);

        m_betProxy = new StyledProxy(
            [this](const QModelIndex &i, int role, bool &handled) -> QVariant {
                const GameCheckEngine *eng = engine();
                // The first two columns and the last row keep their plain look: of five rows, rows
                // 0 to 3 can be coloured.
                if (!eng || i.column() < 2 || i.row() >= i.model()->rowCount() - 1)
                    return {};
                // Also ends the recursion: the display text read below comes back through this
                // function with a role that stops here.
                if (role != Qt::BackgroundRole && role != Qt::ForegroundRole && role != Qt::FontRole)
                    return {};
                const QString text = i.data(Qt::DisplayRole).toString();
                // A hit of the check that gave the points (this window's own: the engine's
                // drawn numbers outlive the window and move with the ranking window's checks).
                const bool drawn = !text.isEmpty() && m_checkedSet.contains(text);
                // Column 0 carries the row's number, which lineOfRow turns into a line of m_bets.
                // The range is tested before isSelected because grid and list need not agree while
                // one of them is changing.
                const int line = lineOfRow(i.siblingAtColumn(0).data().toInt());
                const bool marked = line >= 0 && line < m_bets->count() && m_bets->isSelected(line);
                // From here on the answer is this function's, even when it is empty: a cell
                // neither hit nor marked gets the view's default colours.
                handled = true;
                if (role == Qt::FontRole) {
                    if (!drawn)
                        return {};
                    QFont f;
                    f.setBold(true);
                    return f;
                }
                // A hit wins over a mark. If "07" was checked, its cell is bold white on grey even
                // in a marked line, while the line's other numbers are white on dark green.
                if (drawn)
                    return role == Qt::BackgroundRole ? QColor(Qt::gray) : QColor(Qt::white);
                if (marked)
                    return role == Qt::BackgroundRole ? QColor(Qt::darkGreen) : QColor(Qt::white);
                return {};
            },
            this);
        m_betProxy->setSourceModel(m_betModel);
        dbgApostas->setModel(m_betProxy);

        m_pointsProxy = new StyledProxy(
            [](const QModelIndex &i, int role, bool &handled) -> QVariant {
                if (role != Qt::BackgroundRole && role != Qt::ForegroundRole)
                    return {};
                const bool betRow = i.siblingAtColumn(0).data().toString() != QLatin1String("TOTAL");
                if (betRow && i.column() > 0 && i.data(Qt::DisplayRole).toString() == QLatin1String("x")) {
                    handled = true;
                    // The same grey answers for background and text, so the "x" disappears and the
                    // cell reads as a solid bar.
                    return kBarGrey;
                }
                if (role == Qt::ForegroundRole) {
                    handled = true;
                    return QColor(Qt::black);
                }
                return {};
            },
            this);
        m_pointsProxy->setSourceModel(m_pointsModel);
        dbgPontos->setModel(m_pointsProxy);
        Look::keepHeaderCaptionsWhole(dbgPontos->horizontalHeader());

        m_prizeProxy = prizeProxy(this);
        m_prizeProxy->setSourceModel(m_prizeModel);
        dbgPremiacao->setModel(m_prizeProxy);

        // The blocks tab: its bets, points per block and prizes, the last drawn as the
        // simple check's prize grid.
        m_blockBetModel = new MemoryTableModel(&e->cdsApostasMatrizes, this);
        dbgMatrizes->setModel(m_blockBetModel);
        m_blockPointsModel = new MemoryTableModel(&e->cdsPontosMatriz, this);
        setupBlockPointsGrid();
        dbgPontosMatriz->setModel(m_blockPointsModel);
        Look::keepHeaderCaptionsWhole(dbgPontosMatriz->horizontalHeader());
        m_blockPrizeModel = new MemoryTableModel(&e->cdsPremiacaoMatrizes, this);
        // Copied from the simple check's model, so that one must have its columns by now. The
        // shared order is also what lets prizeProxy serve both grids.
        m_blockPrizeModel->setColumns(m_prizeModel->columns());
        auto *blockPrizeProxy = prizeProxy(this);
        blockPrizeProxy->setSourceModel(m_blockPrizeModel);
        dbgPremiacaoMatrizes->setModel(blockPrizeProxy);
        // The mark colours are computed from m_bets while painting, and a change of selection
        // alters nothing in the table model, so the view has to be told to repaint. While
        // m_marksRepaintedByRow is set, this full repaint is skipped.
        connect(m_bets, &BetListModel::selectionChanged, this, guarded([this] {
            if (!m_marksRepaintedByRow)
                dbgApostas->viewport()->update();
        }));
    }
}

void CheckWorkbench::firstShow(Contests contests)
{
    // Does the binding for a window that attaches during construction, and for one prepared before
    // its engine was ready; otherwise it finds the work done.
    bindTables();
    ResetWorkbench(contests);
    for (int n = m_game->firstNumber; n <= m_game->lastNumber; ++n)
        lboxDisponiveis->addItem(numberText(n));

    fillContestLists();

    // Indexed by the number itself, hence one slot more than the last number. Slots without a
    // button stay null.
    m_padIndex = QList<QPushButton *>(m_game->lastNumber + 1, nullptr);
    for (QPushButton *b : pnlPedrasAV->findChildren<QPushButton *>()) {
        // Each button is found by its caption: "07" lands in slot 7, "00" in slot 0.
        const int n = b->text().toInt();
        if (n >= 0 && n < m_padIndex.size())
            m_padIndex[n] = b;
        b->setProperty("tag", 0);
    }
    // The hundred's button reads "00" and was filed under 0, so slot 100 is pointed at it too. A
    // lookup by either value then finds the same button.
    if (m_game->hundredStoredAsZero)
        m_padIndex[100] = m_padIndex[0];

    const int cols = grdPainelPedras->columnCount();
    for (int n = m_game->firstNumber, i = 0; n <= m_game->lastNumber; ++n, ++i) {
        // Numbers run row by row. With ten columns and a first number of 1, the number 12 has i =
        // 11 and goes to row 1, column 1.
        auto *item = new QTableWidgetItem(numberText(n));
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
        grdPainelPedras->setItem(i / cols, i % cols, item);
    }
    paintPanel();
    m_blockLines.clear();
    // The engine outlives a closed window: its block bets and results are not this window's.
    if (GameCheckEngine *e = engine())
        e->ClearMatrixTables();
}

// Every stored contest, the latest first (the initial list the other way round).
void CheckWorkbench::fillContestLists()
{
    GameCheckEngine *e = engine();
    // Without an engine the latest contest is 0, and the lists are built from that.
    const int latest = e ? e->LatestContest() : 0;
    // The advanced tab keeps its choices through a refresh; it has none at start.
    const QString first = cbxConcursoInicialAV->currentText(), last = cbxConcursoFinalAV->currentText(),
                  manual = cbxConcursoManualAV->currentText();
    // Thousands of contests: the lists are written as they are shown, not item by item.
    for (QComboBox *c : {cboxConcursos, cbxConcursoFinalAV, cbxConcursoManualAV})
        showNumberRange(c, NumberRangeModel::Order::Downward, latest);
    showNumberRange(cbxConcursoInicialAV, NumberRangeModel::Order::Upward, latest);
    // Unlike the advanced tab's lists, this one loses its choice with each refresh.
    cboxConcursos->setCurrentIndex(-1);
    // No choice is no search through every contest.
    const auto keep = [](QComboBox *c, const QString &text) { c->setCurrentIndex(text.isEmpty() ? -1 : c->findText(text)); };
    // Choices are restored by text because positions move: in a list running down from 3000,
    // contest 2990 is at index 10, and at 11 once 3001 has arrived. A text no longer in the list
    // gives -1, which is no choice.
    keep(cbxConcursoInicialAV, first);
    keep(cbxConcursoFinalAV, last);
    keep(cbxConcursoManualAV, manual);
}

void CheckWorkbench::setChecked(const QStringList &numbers)
{
    m_checked = numbers;
    // Removes empty entries, null or not, since QString compares the two as equal.
    m_checked.removeAll(QString());
    // The set is what the bet grid's styler asks for each cell it paints, so list and set must
    // change together. The match is by text: a checked "7" would not colour a cell that shows
    // "07".
    m_checkedSet = QSet<QString>(m_checked.cbegin(), m_checked.cend());
}

void CheckWorkbench::clearReference()
{
    // The pointer may by now belong to a later window of the same game, or this one may be a spare
    // that was never attached; in both cases it must be left as it is.
    if (*m_reference == this)
        *m_reference = nullptr;
}

void CheckWorkbench::btnFecharClick()
{
    // Leaves through closeEvent, so the button, Escape and any other close share the same
    // clean-up.
    close();
}

void CheckWorkbench::closeEvent(QCloseEvent *event)
{
    atBoundary([&] {
        // Here the reset comes ahead of the base class's handling, so it happens even if the close
        // is then refused.
        if (!m_closed && m_game->code == GameCode::DuplaSena)
            ResetWorkbench();
        QMdiSubWindow::closeEvent(event);
        // A refused close leaves the window in use and its state untouched; a second close event
        // must not repeat the steps below.
        if (!event->isAccepted() || m_closed)
            return;
        // Set before the steps that call out, so a close triggered from inside them stops at the
        // test above.
        m_closed = true;
        closeSuperConfere(m_game->codeValue());
        m_padIndex.fill(nullptr);
        m_bets->clearSelection();
        clearReference();
        if (OnWorkbenchClosed) {
            // A copy is called, so the handler may replace or clear OnWorkbenchClosed without
            // destroying the function that is running.
            const ClosedEvent handler = OnWorkbenchClosed;
            handler(this);
        }
    });
}

// The code and pointer passed here must match the game's row in kMembers: attach() writes through
// this pointer, and workbenchOf reads through the one in the table.
TFConfereDS::TFConfereDS(QWidget *parent) : CheckWorkbench(int(GameCode::DuplaSena), &FConfereDS, parent)
{
    // Runs after the base constructor, so a window made in the default mode has already been
    // attached and filled while its object name was still empty. Code reached from there can't
    // rely on the name; the same goes for the four classes below.
    setObjectName(QStringLiteral("FConfereDS"));
}
TFConfereLF::TFConfereLF(QWidget *parent) : CheckWorkbench(int(GameCode::Lotofacil), &FConfereLF, parent)
{
    setObjectName(QStringLiteral("FConfereLF"));
}
TFConfereLM::TFConfereLM(QWidget *parent) : CheckWorkbench(int(GameCode::Lotomania), &FConfereLM, parent)
{
    setObjectName(QStringLiteral("FConfereLM"));
}
TFConfereMS::TFConfereMS(QWidget *parent) : CheckWorkbench(int(GameCode::MegaSena), &FConfereMS, parent)
{
    setObjectName(QStringLiteral("FConfereMS"));
}
TFConfereQN::TFConfereQN(QWidget *parent) : CheckWorkbench(int(GameCode::Quina), &FConfereQN, parent)
{
    setObjectName(QStringLiteral("FConfereQN"));
}
