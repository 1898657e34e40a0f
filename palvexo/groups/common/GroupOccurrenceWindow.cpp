/*
 * Counts in which contests given groups of numbers were drawn together and shows the result in
 * three linked lists: the groups, the contests, and the groups of one chosen contest. Groups
 * arrive either one at a time or as a pool from which groups of a chosen size are formed; the
 * start button then reads the draws in the contest range, hands them to Groups::OccurrenceRun and
 * moves its result into the window. The list models keep no data of their own but read the
 * window's vectors, so a change to those vectors has to be followed by a refresh. Rows of the
 * group list go through an order vector of indexes, which lets sorting leave the groups where they
 * are. A double click passes the groups to a detail dialog, which counts the contests the chosen
 * group shares with the others.
 */
#include "GroupOccurrenceWindow.h"
#include "ContestQueries.h"
#include "Database.h"
#include "DialogService.h"
#include "GuardedApplication.h"
#include "RowSet.h"
#include "StartupRegistry.h"

#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QShowEvent>
#include <QTreeView>
#include <QVBoxLayout>

// These stay null until the creator functions registered below have run; detailDialog() in the
// named windows tests for that.
TFEstatistica *FEstatistica = nullptr;
TFEstatistica_quina *FEstatistica_quina = nullptr;
TFEstatisticaGrupo *FEstatisticaGrupo = nullptr;
TFEstatisticaGrupo_quina *FEstatisticaGrupo_quina = nullptr;

// Only a creator function is registered here. The registrar itself is built during static
// initialisation, when no QApplication exists yet, and a QWidget cannot be constructed before one
// does.
static const Startup::Registrar registerQuinaWindow(Startup::GroupSupportWindows, "TFEstatistica_quina", [] {
    return FEstatistica_quina = new TFEstatistica_quina();
});
static const Startup::Registrar registerWindow(Startup::GroupStatistics, "TFEstatistica", [] {
    return FEstatistica = new TFEstatistica();
});
static const Startup::Registrar registerQuinaDetail(Startup::GroupStatistics, "TFEstatisticaGrupo_quina", [] {
    return FEstatisticaGrupo_quina = new TFEstatisticaGrupo_quina();
});
static const Startup::Registrar registerDetail(Startup::GroupStatistics, "TFEstatisticaGrupo", [] {
    return FEstatisticaGrupo = new TFEstatisticaGrupo();
});

namespace {

const QString Attention = QString::fromUtf8("A T E N Ç Ã O");

// Grid lines round each cell. A rule for the items alone drops the selection's colour (its
// text, in the selection's text colour, vanished on the list): the chosen row keeps it.
const QString GridLines = QStringLiteral("QTreeView::item { border: 1px solid #d0d0d0; }"
                                         "QTreeView::item:selected { background: palette(highlight);"
                                         " color: palette(highlighted-text); }");

// The hourglass for the span of a run, put back on every way out.
class Hourglass {
public:
    // Qt keeps override cursors on a stack, so this push needs exactly one restore; tying the two
    // to an object's lifetime covers the early returns of btnIniciarClick().
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// ------------------------------------------------------------------ models

class GroupOccurrenceWindow::GroupModel : public QAbstractTableModel {
public:
    explicit GroupModel(GroupOccurrenceWindow *w)
        : QAbstractTableModel(w)
        , m_w(w)
    {
    }
    // The row count follows m_order, not m_groups, because a row is a position in the sorted
    // order. A valid parent gives 0, as a flat table has no child rows.
    int rowCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : int(m_w->m_order.size()); }
    int columnCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex &i, int role) const override
    {
        if (role == Qt::DisplayRole)
            return m_w->groupCell(i.row(), i.column());
        if (role == Qt::TextAlignmentRole && i.column() > 0)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        static const char *captions[] = {"Grupo", "Ocorrências", "Não sai há", "Último"};
        // The range test guards the captions array; the texts hold accented letters, hence
        // fromUtf8.
        if (o == Qt::Horizontal && role == Qt::DisplayRole && s >= 0 && s < 4)
            return QString::fromUtf8(captions[s]);
        if (o == Qt::Horizontal && role == Qt::TextAlignmentRole && s > 0)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    // The window calls this after it has changed its vectors. The reset makes the view ask again
    // for the row count and cells, and it drops the selection and the current row as well.
    void refresh()
    {
        beginResetModel();
        endResetModel();
    }

private:
    GroupOccurrenceWindow *m_w;
};

// Row r pairs m_contests[r] with m_contestGroups[r]. The two vectors are parallel and have to be
// replaced or cleared together.
class GroupOccurrenceWindow::ContestModel : public QAbstractTableModel {
public:
    explicit ContestModel(GroupOccurrenceWindow *w)
        : QAbstractTableModel(w)
        , m_w(w)
    {
    }
    int rowCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : int(m_w->m_contests.size()); }
    int columnCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex &i, int role) const override
    {
        if (role == Qt::DisplayRole)
            return m_w->contestCell(i.row(), i.column());
        return {};
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole)
            return s == 0 ? QStringLiteral("Concurso") : QStringLiteral("Grupos");
        return {};
    }
    void refresh()
    {
        beginResetModel();
        endResetModel();
    }

private:
    GroupOccurrenceWindow *m_w;
};

// Lists the groups of the contest in row m_shownContest of the contest list; -1 stands for no
// contest and gives an empty list.
class GroupOccurrenceWindow::LinesModel : public QAbstractListModel {
public:
    explicit LinesModel(GroupOccurrenceWindow *w)
        : QAbstractListModel(w)
        , m_w(w)
    {
    }
    int rowCount(const QModelIndex &p = {}) const override
    {
        if (p.isValid() || m_w->m_shownContest < 0)
            return 0;
        return int(m_w->m_contestGroups[size_t(m_w->m_shownContest)].size());
    }
    QVariant data(const QModelIndex &i, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        // Two steps lead to the text: the contest's row gives a list of group indexes, and the
        // index found there selects the group. Neither index is checked, so callers have to stay
        // within rowCount(), which is 0 while no contest is shown.
        const int gi = m_w->m_contestGroups[size_t(m_w->m_shownContest)][size_t(i.row())];
        return m_w->m_groups[size_t(gi)].GroupText;
    }
    void refresh()
    {
        beginResetModel();
        endResetModel();
    }

private:
    GroupOccurrenceWindow *m_w;
};

// ------------------------------------------------------------------ window

GroupOccurrenceWindow::GroupOccurrenceWindow(const char *objectName, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QLatin1String(objectName));
    setWindowTitle(QString::fromUtf8("Estatísticas"));
    // The models come first because the views below attach to them. As children of the window they
    // are deleted with it.
    m_groupModel = new GroupModel(this);
    m_contestModel = new ContestModel(this);
    m_linesModel = new LinesModel(this);

    auto *outer = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    outer->addLayout(top);
    top->addWidget(new QLabel(QStringLiteral("Do concurso nr."), this));
    spinInicio = new Controls::SpinEdit(this);
    spinInicio->setObjectName(QStringLiteral("spinInicio"));
    spinInicio->setMinimumWidth(80);
    top->addWidget(spinInicio);
    top->addWidget(new QLabel(QString::fromUtf8("até o concurso nr. "), this));
    spinFim = new Controls::SpinEdit(this);
    spinFim->setObjectName(QStringLiteral("spinFim"));
    spinFim->setMinimumWidth(80);
    spinFim->onChange = [this] { spinFimChange(); };
    top->addWidget(spinFim);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *pl = new QHBoxLayout(Panel1);
    pl->setContentsMargins(0, 0, 0, 0);
    lbDezenasPesquisar = new QLabel(Panel1);
    lbDezenasPesquisar->setObjectName(QStringLiteral("lbDezenasPesquisar"));
    lbDezenasPesquisar->setMinimumWidth(200);
    lbDezenasPesquisar->setWordWrap(true);
    pl->addWidget(lbDezenasPesquisar, 1);
    pl->addWidget(new QLabel(QStringLiteral("Formar grupos com"), Panel1));
    SpinNumPedras = new Controls::SpinEdit(Panel1);
    SpinNumPedras->setObjectName(QStringLiteral("SpinNumPedras"));
    SpinNumPedras->setMinValue(1);
    // A starting bound only; ShowGroupStatistics() replaces it with one that fits the pool and the
    // game.
    SpinNumPedras->setMaxValue(20);
    SpinNumPedras->setValue(3);
    pl->addWidget(SpinNumPedras);
    pl->addWidget(new QLabel(QStringLiteral("dezenas"), Panel1));
    // Hidden until ShowGroupStatistics() receives a pool, since the group size has no meaning for
    // groups that were given ready made.
    Panel1->hide();
    top->addWidget(Panel1, 1);

    btnIniciar = new Controls::Button(QStringLiteral("Iniciar"), this);
    btnIniciar->setObjectName(QStringLiteral("btnIniciar"));
    QFont bold = btnIniciar->font();
    bold.setBold(true);
    btnIniciar->setFont(bold);
    btnIniciar->onClick = [this] { btnIniciarClick(); };
    top->addWidget(btnIniciar);

    auto *lists = new QHBoxLayout;
    outer->addLayout(lists, 1);
    lvGrupos = new QTreeView(this);
    lvGrupos->setObjectName(QStringLiteral("lvGrupos"));
    lvGrupos->setRootIsDecorated(false);
    // With equal row heights the view need not measure the rows one by one, which matters for a
    // list as long as a pool can produce.
    lvGrupos->setUniformRowHeights(true);
    lvGrupos->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvGrupos->setSelectionMode(QAbstractItemView::SingleSelection);
    lvGrupos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvGrupos->setModel(m_groupModel);
    lvGrupos->setStyleSheet(GridLines);
    // The header emits sectionClicked only for clickable sections, and sorting depends on that
    // signal.
    lvGrupos->header()->setSectionsClickable(true);
    lvGrupos->setColumnWidth(0, 350);
    lvGrupos->setColumnWidth(1, 70);
    lvGrupos->setColumnWidth(2, 150);
    lvGrupos->setColumnWidth(3, 70);
    lvGrupos->setMinimumWidth(660);
    connect(lvGrupos->header(), &QHeaderView::sectionClicked, this, guarded([this](int c) { lvGruposColumnClick(c); }));
    connect(lvGrupos, &QTreeView::doubleClicked, this, guarded([this] { lvGruposDblClick(); }));
    lvGrupos->setContextMenuPolicy(Qt::CustomContextMenu);
    popupGrupos = new QMenu(this);
    mnuConcursos = popupGrupos->addAction(QStringLiteral("Concursos:"));
    mnuConcursos->setObjectName(QStringLiteral("mnuConcursos"));
    // The handler reports through the visibility of the menu entry whether there is something to
    // show; the menu opens only if the entry was left visible.
    connect(lvGrupos, &QWidget::customContextMenuRequested, this, guarded([this](const QPoint &p) {
        lvGruposContextPopup();
        if (mnuConcursos->isVisible())
            popupGrupos->popup(lvGrupos->viewport()->mapToGlobal(p));
    }));
    lists->addWidget(lvGrupos, 3);

    auto *right = new QVBoxLayout;
    lists->addLayout(right, 2);
    lvConcursos = new QTreeView(this);
    lvConcursos->setObjectName(QStringLiteral("lvConcursos"));
    lvConcursos->setRootIsDecorated(false);
    lvConcursos->setUniformRowHeights(true);
    lvConcursos->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several contests may be selected so that they can be copied together. The list below follows
    // the selection only while it is a single row.
    lvConcursos->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvConcursos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvConcursos->setModel(m_contestModel);
    // The contests keep the order the run delivered; no sorting is offered here.
    lvConcursos->header()->setSectionsClickable(false);
    lvConcursos->setColumnWidth(0, 70);
    lvConcursos->setColumnWidth(1, 350);
    lvConcursos->setMinimumWidth(420);
    connect(lvConcursos, &QTreeView::clicked, this, guarded([this] { lvConcursosClick(); }));
    lvConcursos->setContextMenuPolicy(Qt::CustomContextMenu);
    popupConcursos = new QMenu(this);
    mnuCopiar = popupConcursos->addAction(QStringLiteral("Copiar"));
    mnuCopiar->setObjectName(QStringLiteral("mnuCopiar"));
    connect(mnuCopiar, &QAction::triggered, this, guarded([this] { mnuCopiarClick(); }));
    connect(lvConcursos, &QWidget::customContextMenuRequested, this, guarded([this](const QPoint &p) {
        lvConcursosContextPopup();
        if (mnuCopiar->isVisible())
            popupConcursos->popup(lvConcursos->viewport()->mapToGlobal(p));
    }));
    right->addWidget(lvConcursos, 2);
    lboxConcursos = new QListView(this);
    lboxConcursos->setObjectName(QStringLiteral("lboxConcursos"));
    lboxConcursos->setUniformItemSizes(true);
    lboxConcursos->setModel(m_linesModel);
    right->addWidget(lboxConcursos, 1);

    resize(1160, 560);
}

GroupOccurrenceWindow::~GroupOccurrenceWindow()
{
    // The views outlive the lists they show while the base class closes the window.
    lvGrupos->setModel(nullptr);
    lvConcursos->setModel(nullptr);
    lboxConcursos->setModel(nullptr);
}

// 0 means that the game name was not recognised; ShowGroupStatistics() then lets the pool alone
// limit the group size.
int GroupOccurrenceWindow::BallsPerDraw() const
{
    return m_game ? m_game->BallsPerDraw : 0;
}

void GroupOccurrenceWindow::resetLists()
{
    m_groupModel->refresh();
    m_contestModel->refresh();
    m_linesModel->refresh();
}

// All four vectors go together, because m_order and m_contestGroups hold indexes into m_groups.
// m_shownContest has to be -1 before the refresh, or the lines model would index an empty vector.
// The game, the pool and the source mode are left as they are.
void GroupOccurrenceWindow::ClearGroups()
{
    m_groups.clear();
    m_order.clear();
    m_contests.clear();
    m_contestGroups.clear();
    m_shownContest = -1;
    m_counted = false;
    resetLists();
}

// Joins the numbers with single spaces, so "01", "05", "12" become "01 05 12", and appends the
// group as the last row. Nothing is counted here; that waits for btnIniciarClick().
void GroupOccurrenceWindow::AddGroup(const QStringList &numbers)
{
    QString text;
    for (const QString &n : numbers)
        text += n + QLatin1Char(' ');
    text = text.trimmed();
    try {
        m_groups.emplace_back(text);
    } catch (const std::invalid_argument &) {
        // Not numbers: kept as written; "Iniciar" names it.
        m_groups.emplace_back(QString());
        // The constructor above threw before an element was added, so this entry is the only one
        // for the text and the index pushed below still points at it.
        m_groups.back().GroupText = text;
    }
    // Keeps m_order at one index for each group: with three groups stored the new index is 2.
    m_order.push_back(int(m_groups.size()) - 1);
    m_groupModel->refresh();
}

// Chooses the source of the next run: mode 2 forms groups from the pool, mode 1 uses those added
// with AddGroup(). A pool of nothing but spaces counts as no pool. The game has to be set before
// show(), because showEvent() looks up its highest contest.
void GroupOccurrenceWindow::ShowGroupStatistics(const QString &gameName, const QString &pool)
{
    setWindowTitle(QString::fromUtf8("Estatísticas - ") + gameName);
    m_gameName = gameName;
    m_game = Groups::PreviousDrawGame::byName(gameName);
    const QStringList pieces = pool.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!pieces.isEmpty()) {
        m_sourceMode = 2;
        m_poolText = pieces.join(QLatin1Char(' '));
        lbDezenasPesquisar->setText(m_poolText);
        // Derives the count from the text length, which relies on two characters for each number
        // and one space between them: "01 05 12" has 8 characters, and (8 + 1) / 3 gives 3.
        const int count = (int(m_poolText.size()) + 1) / 3;
        const int balls = BallsPerDraw() > 0 ? BallsPerDraw() : count;
        // A group cannot be larger than a draw or than the pool. With 5 balls a draw and 10
        // numbers the limit is 5; with only 4 numbers it is 4.
        SpinNumPedras->setMaxValue(qMin(balls, count));
        Panel1->show();
    } else {
        m_sourceMode = 1;
        m_poolText.clear();
        Panel1->hide();
    }
    show();
    raise();
    activateWindow();
}

void GroupOccurrenceWindow::showEvent(QShowEvent *e)
{
    atBoundary([&] {
        // Spontaneous events come from the window system, for example when a minimised window is
        // restored. They must not overwrite the contest range the user has set.
        if (!e->spontaneous()) {
            // The range falls back to contest 1 alone when the game is unknown, when there is no
            // highest contest, or when the query fails.
            int max = 1;
            if (m_game) {
                try {
                    if (const std::optional<int> highest = Groups::HighestContest(*m_game))
                        max = qMax(1, *highest);
                } catch (const Db::Error &err) {
                    Dialogs::errorBox(QString::fromUtf8(err.what()));
                }
            }
            // The bounds and values are set one at a time, and spinFimChange() would otherwise
            // compare a pair that is only half set.
            Controls::Detached keep(spinFim->onChange);
            for (Controls::SpinEdit *s : {spinInicio, spinFim}) {
                s->setMinValue(1);
                s->setMaxValue(max);
            }
            spinInicio->setValue(1);
            spinFim->setValue(max);
            // The list of one contest's groups starts empty on each such show, while the groups
            // and contests of the last run stay.
            m_shownContest = -1;
            m_linesModel->refresh();
        }
        QWidget::showEvent(e);
    });
}

// Closing only hides the window. Ignoring the event stops Qt from going on with the close, so the
// results survive and the global pointers to these windows stay valid.
void GroupOccurrenceWindow::closeEvent(QCloseEvent *e)
{
    atBoundary([&] {
        hide();
        e->ignore();
    });
}

// Keeps the range from being reversed when its end is edited: with a start of 100, an end of 50
// becomes 100. The handler is held off during the correction, which would otherwise call it again.
void GroupOccurrenceWindow::spinFimChange()
{
    if (spinFim->value() < spinInicio->value()) {
        Controls::Detached keep(spinFim->onChange);
        spinFim->setValue(spinInicio->value());
    }
}

// Reads the draws in the chosen range, both ends included. An empty list with ok true is a normal
// result; ok is false only after a database error, and the list may then be incomplete, so callers
// must test ok first.
QList<Groups::ContestDraw> GroupOccurrenceWindow::readDraws(bool &ok) const
{
    ok = true;
    QList<Groups::ContestDraw> draws;
    if (!m_game)
        return draws;   // an unknown game reads nothing
    try {
        RowSet *q = &Groups::DrawQuery();
        QString columns;
        // Each number column brings its own comma, so the key field can follow directly as the
        // last column.
        for (const QString &c : m_game->numberColumns)
            columns += c + QLatin1Char(',');
        // The query object is obtained by reference from Groups, so an earlier use is closed
        // before the statement is replaced.
        q->close();
        // Table and column names cannot be bound as parameters and come from the game's
        // definition; the two contest numbers are bound. Ordering by the key gives the draws in
        // ascending contest order.
        q->setStatement(QStringLiteral("SELECT   ") + columns + m_game->KeyField + QLatin1Char('\n')
                        + QStringLiteral("FROM     ") + m_game->TableName + QLatin1Char('\n') + QStringLiteral("WHERE    ")
                        + m_game->KeyField + QStringLiteral(" BETWEEN :inicio AND :fim\n") + QStringLiteral("ORDER BY ")
                        + m_game->KeyField);
        q->setParam(QStringLiteral("inicio"), spinInicio->value());
        q->setParam(QStringLiteral("fim"), spinFim->value());
        q->open();
        const int balls = m_game->BallsPerDraw;
        draws.reserve(q->recordCount());
        for (int r = 0; r < q->recordCount(); ++r) {
            const QVariantList row = q->row(r);
            Groups::ContestDraw d;
            // The key stands behind the number columns: with 5 balls the numbers are at 0 to 4 and
            // the contest at 5. This needs numberColumns to have BallsPerDraw entries.
            d.contest = row.value(balls).toInt();
            bool damaged = false;
            for (int i = 0; i < balls; ++i) {
                const QVariant v = row.value(i);
                // QVariantList::value() gives an invalid value for a missing position, which is
                // null too, so a row that is too short is dropped in the same way.
                if (v.isNull()) {
                    damaged = true;
                    break;
                }
                d.numbers.push_back(m_game->game->fromStored(v.toInt()));
            }
            if (!damaged)   // a row with a NULL number is left out
                draws.append(std::move(d));
        }
        q->close();
    } catch (const Db::Error &err) {
        Dialogs::errorBox(QString::fromUtf8(err.what()));
        ok = false;
    }
    return draws;
}

// Builds the result in a local run and moves it into the window only after all checks have passed.
// A refused or failed run therefore leaves the groups and contests of the previous one on display.
void GroupOccurrenceWindow::btnIniciarClick()
{
    Hourglass wait;
    // Without a pool and without groups there is nothing to count; contests left from an earlier
    // run are cleared so that they do not stand beside an empty group list.
    if (m_sourceMode != 2 && m_groups.empty()) {
        m_contests.clear();
        m_contestGroups.clear();
        m_shownContest = -1;
        m_contestModel->refresh();
        m_linesModel->refresh();
        return;
    }
    Groups::OccurrenceRun run;
    bool ok = true;
    if (m_sourceMode == 2) {
        const int count = (int(m_poolText.size()) + 1) / 3;
        // Lowers a group size that exceeds the pool: with 4 numbers in the pool, a size of 6
        // becomes 4.
        if (SpinNumPedras->value() > count)
            SpinNumPedras->setValue(count);
        // The cap comes before any read.
        const qint64 total = Groups::OccurrenceRun::poolGroupCount(count, SpinNumPedras->value());
        // The number of combinations grows quickly: 10 numbers in threes make 120 groups, 20
        // numbers in tens already 184756. A negative total is refused as well.
        if (total < 0 || total > Groups::OccurrenceRun::GroupLimit) {
            Dialogs::messageBox(Groups::OccurrenceRun::tooManyGroupsText(total), Attention);
            return;
        }
        const QList<Groups::ContestDraw> draws = readDraws(ok);
        if (!ok)
            return;
        ok = run.countPool(m_poolText, SpinNumPedras->value(), draws, spinFim->value());
    } else {
        // The run receives the texts, not the stored groups, so counts from an earlier run do not
        // enter the new one.
        QStringList texts;
        for (const Groups::TGrupo &g : m_groups)
            texts.append(g.GroupText);
        // A bad group text stops the run before anything is read.
        for (const QString &t : std::as_const(texts))
            if (!Groups::OccurrenceRun::groupNumbers(t)) {
                Dialogs::messageBox(Groups::OccurrenceRun::badGroupText(t), Attention);
                return;
            }
        const QList<Groups::ContestDraw> draws = readDraws(ok);
        if (!ok)
            return;
        ok = run.countGiven(texts, draws, spinFim->value());
    }
    if (!ok) {
        Dialogs::messageBox(run.errorText(), Attention);
        return;
    }
    // These four belong together: the order and the contest lists index into exactly this vector
    // of groups, so none may be replaced alone.
    m_groups = std::move(run.groups);
    m_order = std::move(run.order);
    m_contests = std::move(run.contests);
    m_contestGroups = std::move(run.contestGroups);
    m_counted = true;
    // Records the occurrences column and direction 1 as the state after a run; the first click on
    // that column then turns the direction to -1.
    m_sortColumn = 1;
    m_sortDirection = 1;
    // The row shown before belonged to the old contest list and could lie past the end of the new
    // one, so it is dropped before the lists refresh.
    m_shownContest = -1;
    lvGrupos->clearSelection();
    lvConcursos->clearSelection();
    resetLists();
}

// The view's row is turned into a group through m_order: with an order of 2, 0, 1 the first row
// shows m_groups[2]. Before a run the three number columns are blank. After it, a group that never
// came out shows 0 occurrences, with delay and last contest blank.
QString GroupOccurrenceWindow::groupCell(int row, int column) const
{
    if (row < 0 || row >= int(m_order.size()))
        return {};
    const Groups::TGrupo &g = m_groups[size_t(m_order[size_t(row)])];
    switch (column) {
    case 0:
        return g.GroupText;
    case 1:
        return m_counted ? QString::number(g.ContestCount()) : QString();
    case 2:
        return m_counted && g.ContestCount() > 0 ? QString::number(g.Delay) + QStringLiteral(" concursos") : QString();
    case 3:
        return m_counted && g.ContestCount() > 0 ? QString::number(g.LastContest) : QString();
    default:
        return {};
    }
}

// Column 1 puts each group in angle brackets followed by three spaces, as in "<01 02>   <03 04>
// ". The copy relies on this form, both for its size estimate and for trimming the end.
QString GroupOccurrenceWindow::contestCell(int row, int column) const
{
    if (row < 0 || row >= int(m_contests.size()))
        return {};
    if (column == 0)
        return QString::number(m_contests[size_t(row)]);
    QString out;
    for (int gi : m_contestGroups[size_t(row)])
        out += QLatin1Char('<') + m_groups[size_t(gi)].GroupText + QStringLiteral(">   ");
    return out;
}

void GroupOccurrenceWindow::lvGruposColumnClick(int column)
{
    m_sortColumn = column;
    // Only a click on the occurrences column reverses the direction. Columns 2 and 3 also sort by
    // occurrences but keep the current direction, and column 0 sorts by text without using it.
    if (column == 1)
        m_sortDirection = -m_sortDirection;
    if (column == 0)
        Groups::OccurrenceRun::sortByCaption(m_groups, m_order);
    else
        Groups::OccurrenceRun::sortByOccurrences(m_groups, m_order, m_sortDirection);
    // A selected row number would now stand for a different group.
    lvGrupos->clearSelection();
    m_groupModel->refresh();
}

// Prepares the menu entry with the contests of the selected group. The entry is hidden first, so
// that each early return leaves no menu to open: no selection, or a group without contests.
void GroupOccurrenceWindow::lvGruposContextPopup()
{
    mnuConcursos->setVisible(false);
    const QModelIndexList rows = lvGrupos->selectionModel()->selectedRows();
    if (rows.size() != 1)
        return;
    // The selected row is a position in the sorted list and has to pass through m_order to reach
    // its group.
    const Groups::TGrupo &g = m_groups[size_t(m_order[size_t(rows.first().row())])];
    if (g.ContestCount() < 1)
        return;
    QStringList numbers;
    for (int c : g.Contests)
        numbers.append(QString::number(c));
    mnuConcursos->setText((g.ContestCount() == 1 ? QStringLiteral("Concurso nr. ") : QStringLiteral("Concursos nrs. "))
                          + numbers.join(QStringLiteral(", ")));
    mnuConcursos->setVisible(true);
}

// Shows the groups of the clicked contest. With several rows selected, or none, the list keeps
// what it showed before.
void GroupOccurrenceWindow::lvConcursosClick()
{
    const QModelIndexList rows = lvConcursos->selectionModel()->selectedRows();
    if (rows.size() != 1)
        return;
    m_shownContest = rows.first().row();
    m_linesModel->refresh();
}

// Reads through the lines model, so the result matches the list on screen and is empty while no
// contest is shown.
QStringList GroupOccurrenceWindow::selectedContestGroups() const
{
    QStringList out;
    for (int r = 0; r < m_linesModel->rowCount(); ++r)
        out.append(m_linesModel->data(m_linesModel->index(r), Qt::DisplayRole).toString());
    return out;
}

void GroupOccurrenceWindow::lvConcursosContextPopup()
{
    mnuCopiar->setVisible(lvConcursos->selectionModel()->hasSelection());
}

// Copies the selected contests, one to a line, in the form "1234) <01 02 03>   <04 05 06>". The
// length is estimated first, so that an oversized text is refused before it is built.
void GroupOccurrenceWindow::mnuCopiarClick()
{
    QList<int> rows;
    for (const QModelIndex &i : lvConcursos->selectionModel()->selectedRows())
        rows.append(i.row());
    if (rows.isEmpty())
        return;
    // selectedRows() need not follow the order on screen; sorting restores it.
    std::sort(rows.begin(), rows.end());
    qint64 bytes = 0;
    for (int r : rows) {
        // Allows 16 characters for the contest number, the bracket, the space and the line end.
        // Each group adds its text and 5 more, for "<" and ">   ". Two groups of 8 characters thus
        // give 16 + 13 + 13 = 42.
        bytes += 16;
        for (int gi : m_contestGroups[size_t(r)])
            bytes += m_groups[size_t(gi)].GroupText.size() + 5;
    }
    if (bytes > CopyLimitBytes) {
        // Rounds up to whole megabytes, so one byte over 1 MB is reported as 2.
        const qint64 mb = (bytes + (1 << 20) - 1) >> 20;
        Dialogs::showMessage(QStringLiteral("Texto grande demais para copiar (") + QString::number(mb)
                             + QStringLiteral(" MB). Selecione menos concursos."));
        return;
    }
    QString text;
    text.reserve(bytes);
    // Lines end in a carriage return; the trim below removes the last one.
    for (int r : rows)
        text += contestCell(r, 0) + QStringLiteral(") ") + contestCell(r, 1).trimmed() + QLatin1Char('\r');
    QApplication::clipboard()->setText(text.trimmed());
}

// Created on first use and then reused. The window is its parent and deletes it. The named windows
// override this to use their shared dialogs.
GroupDetailDialog *GroupOccurrenceWindow::detailDialog()
{
    if (!m_ownDetail)
        m_ownDetail = new GroupDetailDialog("FEstatisticaGrupo", this);
    return m_ownDetail;
}

void GroupOccurrenceWindow::lvGruposDblClick()
{
    const QModelIndexList rows = lvGrupos->selectionModel()->selectedRows();
    if (rows.size() != 1)
        return;
    // Passes the position in m_groups rather than the row, since the dialog indexes the unsorted
    // vector.
    if (GroupDetailDialog *d = detailDialog())
        d->ShowGroupDetail(m_gameName, m_order[size_t(rows.first().row())], m_groups);
}

// ------------------------------------------------------------------ detail dialog

class GroupDetailDialog::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : int(rows.size()); }
    int columnCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex &i, int role) const override
    {
        if (role == Qt::TextAlignmentRole && i.column() == 1)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        return cell(i.row(), i.column());
    }
    // Also serves the dialog's own cell(), whose callers may ask for any row; outside the list the
    // text is empty.
    QString cell(int row, int column) const
    {
        if (row < 0 || row >= int(rows.size()))
            return {};
        const auto &[text, count] = rows[size_t(row)];
        return column == 0 ? text : QString::number(count);
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole)
            return s == 0 ? QStringLiteral("Saiu com o grupo: ") : QStringLiteral("Nr. vezes");
        if (o == Qt::Horizontal && role == Qt::TextAlignmentRole && s == 1)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    // The rows are replaced between the two reset calls, so an attached view never reads a mixture
    // of old and new ones.
    void set(std::vector<std::pair<QString, int>> r)
    {
        beginResetModel();
        rows = std::move(r);
        endResetModel();
    }

    // Texts shared with the window's groups, so a later run cannot leave them dangling.
    std::vector<std::pair<QString, int>> rows;
};

// Maximised, a list of long groups shows whole without scrolling sideways.
GroupDetailDialog::GroupDetailDialog(const char *objectName, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QLatin1String(objectName));
    m_model = new Model(this);
    auto *outer = new QVBoxLayout(this);
    auto *box = new QGroupBox(QStringLiteral("Resultado da pesquisa: "), this);
    box->setObjectName(QStringLiteral("GroupBox1"));
    auto *bl = new QVBoxLayout(box);
    lbNumVezes = new QLabel(box);
    lbNumVezes->setObjectName(QStringLiteral("lbNumVezes"));
    lbQteNaoSai = new QLabel(box);
    lbQteNaoSai->setObjectName(QStringLiteral("lbQteNaoSai"));
    lbUltimo = new QLabel(box);
    lbUltimo->setObjectName(QStringLiteral("lbUltimo"));
    for (QLabel *l : {lbNumVezes, lbQteNaoSai, lbUltimo})
        bl->addWidget(l);
    outer->addWidget(box);
    lvGrupos = new QTreeView(this);
    lvGrupos->setObjectName(QStringLiteral("lvGrupos"));
    lvGrupos->setRootIsDecorated(false);
    lvGrupos->setUniformRowHeights(true);
    lvGrupos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvGrupos->setStyleSheet(GridLines);
    lvGrupos->setModel(m_model);
    lvGrupos->setColumnWidth(0, 220);
    lvGrupos->setColumnWidth(1, 60);
    outer->addWidget(lvGrupos, 1);
    BitBtn1 = new Controls::Button(QStringLiteral("Fechar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Rejecting a dialog hides it without deleting it, so the window can show the same one again
    // for another group.
    BitBtn1->onClick = [this] { reject(); };
    outer->addWidget(BitBtn1, 0, Qt::AlignRight);
    resize(340, 420);
}

GroupDetailDialog::~GroupDetailDialog()
{
    // View and model are both children of the dialog and are deleted later by the base class;
    // detached, the view does not depend on which goes first.
    lvGrupos->setModel(nullptr);
}

int GroupDetailDialog::rowCount() const
{
    return m_model->rowCount();
}

QString GroupDetailDialog::cell(int row, int column) const
{
    return m_model->cell(row, column);
}

// The index counts in the groups vector and must be valid, as it is not checked. The vector is
// used only during this call; the dialog keeps texts and counts, not references.
void GroupDetailDialog::ShowGroupDetail(const QString &gameName, int index, const std::vector<Groups::TGrupo> &groups)
{
    // Empties the list first, so the rows of the group shown before do not stay while the new ones
    // are counted.
    m_model->set({});
    const Groups::TGrupo &g = groups[size_t(index)];
    setWindowTitle(gameName + QString::fromUtf8(": Estatísticas do grupo ") + QLatin1Char('"') + g.GroupText
                   + QLatin1Char('"'));
    lbNumVezes->setText(QStringLiteral("Saiu ") + QString::number(g.ContestCount()) + QStringLiteral(" vez(es)"));
    lbQteNaoSai->setText(QString::fromUtf8("Não sai há ") + QString::number(g.Delay) + QStringLiteral(" concurso(s)"));
    lbUltimo->setText(QString::fromUtf8("Último concurso: ") + QString::number(g.LastContest));
    // Shared contests by merging the two ascending contest lists.
    std::vector<std::pair<QString, int>> rows;
    for (size_t h = 0; h < groups.size(); ++h) {
        // Compares texts rather than positions, so a second entry with the same text is left out
        // along with the group itself.
        if (groups[h].GroupText == g.GroupText)
            continue;
        const std::vector<int> &a = g.Contests, &b = groups[h].Contests;
        int shared = 0;
        size_t i = 0, j = 0;
        // The list with the smaller contest steps forward, and equal contests count once and
        // advance both. For 3, 7, 9 and 7, 8, 9 this finds 7 and 9, so shared is 2. Unsorted lists
        // would lose matches.
        while (i < a.size() && j < b.size()) {
            if (a[i] == b[j]) {
                ++shared;
                ++i;
                ++j;
            } else if (a[i] < b[j])
                ++i;
            else
                ++j;
        }
        // Groups that share no contest are listed too, with 0.
        rows.emplace_back(groups[h].GroupText, shared);
    }
    m_model->set(std::move(rows));
    // A long group (Lotomania's) is shown whole: its column grows past its 220 pixels and
    // the list scrolls sideways.
    lvGrupos->resizeColumnToContents(0);
    // Fitting the column to its contents may also make it narrower, so 220 is restored as the
    // minimum.
    if (lvGrupos->columnWidth(0) < 220)
        lvGrupos->setColumnWidth(0, 220);
    show();
    raise();
}

// ------------------------------------------------------------------ the named classes

TFEstatistica::TFEstatistica(QWidget *parent)
    : GroupOccurrenceWindow("FEstatistica", parent)
{
}

// Prefers the dialog built at startup. If that pointer is still null, the base class supplies one
// owned by this window.
GroupDetailDialog *TFEstatistica::detailDialog()
{
    return FEstatisticaGrupo ? FEstatisticaGrupo : GroupOccurrenceWindow::detailDialog();
}

// Differs from TFEstatistica in its object name and in the detail dialog it opens; the behaviour
// comes from the base class.
TFEstatistica_quina::TFEstatistica_quina(QWidget *parent)
    : GroupOccurrenceWindow("FEstatistica_quina", parent)
{
}

// Uses its own global dialog, so details opened from this window do not replace those opened from
// TFEstatistica.
GroupDetailDialog *TFEstatistica_quina::detailDialog()
{
    return FEstatisticaGrupo_quina ? FEstatisticaGrupo_quina : GroupOccurrenceWindow::detailDialog();
}

TFEstatisticaGrupo::TFEstatisticaGrupo(QWidget *parent)
    : GroupDetailDialog("FEstatisticaGrupo", parent)
{
}

TFEstatisticaGrupo_quina::TFEstatisticaGrupo_quina(QWidget *parent)
    : GroupDetailDialog("FEstatisticaGrupo_quina", parent)
{
}
