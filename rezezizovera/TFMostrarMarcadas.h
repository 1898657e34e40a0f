#pragma once
#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>

class MemoryTable;
class MemoryTableModel;
class QAbstractProxyModel;
class QTableView;

// "Apostas Marcadas": the bets a workbench marked, with the drawn numbers highlighted
// and per-column hit totals in the last row. One floating window for the five
// workbenches, created hidden at start-up; closing it only hides it.
class TFMostrarMarcadas : public QWidget {
    Q_OBJECT
public:
    explicit TFMostrarMarcadas(QWidget *parent = nullptr);
    ~TFMostrarMarcadas() override;

    // Binds the grid to the table (the layout of the engine's bet table, a last row
    // "TOTAL"), writes into that row how many rows hold a drawn number in each number
    // field, and shows the window or brings it to the front.
    // writeTotals, when given, may write that row itself (true) from data of its own.
    using TotalsWriter = std::function<bool(const QSet<QString> &drawn)>;
    void ShowMarkedBets(const QString &drawText, MemoryTable &table, const TotalsWriter &writeTotals = {});
    // Unbinds the grid and hides the window.
    void btnFecharClick();

    QString drawText() const { return m_draw; }
    QTableView *grid() const { return m_grid; }
    MemoryTable *boundTable() const { return m_table; }
    // Whether a cell shows as a drawn number (bold white on grey).
    bool isHighlighted(int row, int column) const;

private:
    void bind(MemoryTable *table);

    QString m_draw;
    QSet<QString> m_drawn;   // m_draw's numbers
    MemoryTable *m_table = nullptr;
    MemoryTableModel *m_model = nullptr;
    QAbstractProxyModel *m_proxy = nullptr;
    QTableView *m_grid;
    bool m_placed = false;
};

extern TFMostrarMarcadas *FMostrarMarcadas;
