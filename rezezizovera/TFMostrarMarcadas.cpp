#include "TFMostrarMarcadas.h"
#include "CheckWindows.h"
#include "GuardedApplication.h"
#include "MemoryTable.h"
#include "MemoryTableModel.h"
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

TFMostrarMarcadas *FMostrarMarcadas = nullptr;

namespace {

const QString MarkedTotalRow = QStringLiteral("TOTAL");

QSet<QString> drawnSet(const QString &drawText)
{
    const QStringList t = drawText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return QSet<QString>(t.begin(), t.end());
}

// Drawn numbers bold white on grey, in the number columns of every row but the last
// (the selected row's too: its other cells white on navy); every other cell black.
class MarkedProxy : public QIdentityProxyModel {
public:
    explicit MarkedProxy(const TFMostrarMarcadas *owner, QObject *parent) : QIdentityProxyModel(parent), m_owner(owner) {}
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::BackgroundRole || role == Qt::ForegroundRole || role == Qt::FontRole) {
            const bool drawn = m_owner->isHighlighted(index.row(), index.column());
            if (role == Qt::FontRole) {
                if (!drawn)
                    return {};
                QFont f;
                f.setBold(true);
                return f;
            }
            if (role == Qt::BackgroundRole)
                return drawn ? QVariant(QColor(Qt::gray)) : QVariant();
            return drawn ? QColor(Qt::white) : QColor(Qt::black);
        }
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return QIdentityProxyModel::data(index, role);
    }
    // The row indicator marks rows, it does not number them: its 12 pixels hold no number.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Vertical && role == Qt::DisplayRole)
            return {};
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

private:
    const TFMostrarMarcadas *m_owner;
};

// A drawn number keeps its grey in the selected row: the player still sees what it hit.
class MarkedDelegate : public QStyledItemDelegate {
public:
    MarkedDelegate(const TFMostrarMarcadas *owner, QObject *parent) : QStyledItemDelegate(parent), m_owner(owner) {}

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (m_owner->isHighlighted(index.row(), index.column()))
            option->state &= ~QStyle::State_Selected;
    }

private:
    const TFMostrarMarcadas *m_owner;
};

// Column 0 "Aposta " (with the blank), "Pontos", then "D01", "D02" .. for the numbers.
QList<MemoryTableModel::Column> markedColumns(const MemoryTable &table)
{
    QList<MemoryTableModel::Column> cols{{QStringLiteral("nr"), QStringLiteral("Aposta "), Qt::AlignCenter},
                                         {QStringLiteral("pontos"), QStringLiteral("Pontos"), Qt::AlignCenter}};
    for (int f = 2; f < table.fieldCount(); ++f)
        cols.append({table.fields().at(f).name, QStringLiteral("D%1").arg(f - 1, 2, 10, QLatin1Char('0')), Qt::AlignCenter});
    return cols;
}

bool sameColumns(const QList<MemoryTableModel::Column> &a, const QList<MemoryTableModel::Column> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto &x, const auto &y) {
        return x.field == y.field && x.title == y.title && x.alignment == y.alignment;
    });
}

// The row indicator: a fixed 12 pixels wide, so the grid never needs the width of its
// texts. A plain title bar measures the texts of its first and last hundred rows for its
// size hint each time the rows change, and the grid then clamps the result to 12.
class RowIndicator : public QHeaderView {
public:
    explicit RowIndicator(QWidget *parent) : QHeaderView(Qt::Vertical, parent)
    {
        // As the grid's own vertical title bar.
        setSectionsClickable(true);
        setHighlightSections(true);
        setDefaultSectionSize(20);
        setFixedWidth(12);
    }
    QSize sizeHint() const override { return {maximumWidth(), defaultSectionSize()}; }
};

} // namespace

TFMostrarMarcadas::TFMostrarMarcadas(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_grid(new QTableView)
{
    setObjectName(QStringLiteral("FMostrarMarcadas"));
    setWindowTitle(QStringLiteral("Apostas Marcadas"));
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setStyleSheet(QStringLiteral(
        "QTableView { selection-background-color: navy; selection-color: white; }"
        "QTableView:!focus { selection-background-color: navy; selection-color: white; }"));
    m_grid->setVerticalHeader(new RowIndicator(m_grid));
    m_grid->setItemDelegate(new MarkedDelegate(this, m_grid));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("Panel1"));
    auto *pl = new QHBoxLayout(panel);
    auto *fechar = new QPushButton(QStringLiteral("Fechar"));
    fechar->setObjectName(QStringLiteral("btnFechar"));
    pl->addStretch();
    pl->addWidget(fechar);
    layout->addWidget(panel);
    connect(fechar, &QPushButton::clicked, this, guarded(this, &TFMostrarMarcadas::btnFecharClick));
    // Esc closes it as "Fechar" does.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, guarded(this, &TFMostrarMarcadas::btnFecharClick));
    resize(640, 360);
    // Made ready while hidden (styles, layout, the platform window): its first showing,
    // right after a marking of many bets, only paints.
    ensurePolished();
    layout->activate();
    create();
    FMostrarMarcadas = this;
}

TFMostrarMarcadas::~TFMostrarMarcadas()
{
    bind(nullptr);
    if (FMostrarMarcadas == this)
        FMostrarMarcadas = nullptr;
}

void TFMostrarMarcadas::bind(MemoryTable *table)
{
    const QList<MemoryTableModel::Column> columns = table ? markedColumns(*table) : QList<MemoryTableModel::Column>();
    if (table && table == m_table && m_model) {
        // The model follows the table's changes itself; new columns reset it once more.
        if (!sameColumns(m_model->columns(), columns))
            m_model->setColumns(columns);
        return;
    }
    m_grid->setModel(nullptr);
    delete m_proxy;
    delete m_model;
    m_proxy = nullptr;
    m_model = nullptr;
    m_table = table;
    if (!table)
        return;
    m_model = new MemoryTableModel(table, this);
    // The columns before the grid sees the model: its title bars are laid out once.
    m_model->setColumns(columns);
    m_proxy = new MarkedProxy(this, this);
    m_proxy->setSourceModel(m_model);
    m_grid->setModel(m_proxy);
}

bool TFMostrarMarcadas::isHighlighted(int row, int column) const
{
    if (!m_table || !m_table->isOpen() || column < 2 || row < 0 || row >= m_table->recordCount() - 1)
        return false;
    const int field = m_model ? m_model->fieldAt(column) : -1;
    if (field < 2)
        return false;
    const QString v = m_table->rowAt(row).string(field);
    return !v.isEmpty() && m_drawn.contains(v);
}

void TFMostrarMarcadas::ShowMarkedBets(const QString &drawText, MemoryTable &table, const TotalsWriter &writeTotals)
{
    m_draw = drawText;
    m_drawn = drawnSet(drawText);
    bind(&table);
    const QSet<QString> &drawn = m_drawn;
    const int fields = table.fieldCount();
    const int rows = table.recordCount();
    if (rows > 0 && writeTotals && writeTotals(drawn)) {
        table.first();
    } else if (rows > 0) {
        // The bet rows: every row but a last "TOTAL" (whose old counts are no numbers).
        const int bets = table.rowAt(rows - 1).string(0) == MarkedTotalRow ? rows - 1 : rows;
        std::vector<quint32> ids(static_cast<size_t>(bets));
        for (int r = 0; r < bets; ++r)
            ids[size_t(r)] = table.rowAt(r).id();
        std::vector<int> counts(size_t(fields), 0);
        for (int f = 2; f < fields; ++f) {
            const MemoryTable::TextCodes codes = table.textCodes(f);
            if (codes.coded) {
                // Each distinct value is looked up once; the rows are counted by code.
                std::vector<char> hit(static_cast<size_t>(codes.texts.size()), 0);
                for (qsizetype c = 1; c < codes.texts.size(); ++c)
                    hit[size_t(c)] = drawn.contains(codes.texts[c]);
                for (quint32 id : ids)
                    counts[size_t(f)] += hit[codes.codes[id]];
            } else {
                for (quint32 id : ids)
                    if (drawn.contains(Row(&table, id).string(f)))
                        ++counts[size_t(f)];
            }
        }
        table.last();
        if (table.string(0) == MarkedTotalRow) {
            table.edit();
            for (int f = 2; f < fields; ++f)
                table.setString(f, QString::number(counts[size_t(f)]));
            table.post();
        }
        table.first();
    }
    // The grid on the first row, shown selected.
    if (m_proxy->rowCount() > 0)
        m_grid->selectRow(0);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_grid->setColumnWidth(1, 40);
    // A number column is as wide as its count in the TOTAL row needs: thousands of
    // marked bets give counts wider than a number.
    const int last = m_proxy->rowCount() - 1;
    const bool totals = last >= 0 && table.rowAt(last).string(0) == MarkedTotalRow;
    const int gridLine = m_grid->showGrid() ? 1 : 0;
    for (int c = 2; c < m_model->columnCount(); ++c) {
        const int needed = totals ? m_grid->sizeHintForIndex(m_proxy->index(last, c)).width() + gridLine : 0;
        m_grid->setColumnWidth(c, std::max(32, needed));
    }
    if (!m_placed) {
        // Centred on the screen the first time it shows.
        if (QScreen *s = QGuiApplication::primaryScreen())
            move(s->availableGeometry().center() - rect().center());
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
}

void TFMostrarMarcadas::btnFecharClick()
{
    bind(nullptr);
    // As the window's own close (a close put off by a run holds for it too); any other
    // close only hides it, the grid still bound.
    close();
}

namespace {
const CheckWindows::Registrar registerMarkedBets("TFMostrarMarcadas", [](TFRezezizovera *) -> QWidget * {
    TFMostrarMarcadas *w = FMostrarMarcadas ? FMostrarMarcadas : new TFMostrarMarcadas;
    w->show();
    return w;
});
} // namespace
