#pragma once
#include "ResultsGames.h"
#include "ResultsPage.h"
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

// A failure of the results import, with the message the player reads.
class ImportError : public std::runtime_error {
public:
    explicit ImportError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

struct ImportCounts {
    int inserted = 0;
    int skipped = 0;   // contests already in the table, or listed twice on the page
};

// Writes the contests of a results page into the game's draw table. Every new row
// fills the table's columns in their order from the row's cells; contests already
// in the table are left as they are. Page text reaches the database only as bound
// values. One transaction: committed when every new contest is written, rolled back
// whole on any failure.
class ResultsWriter {
public:
    using Progress = std::function<void(int done, int total)>;

    ResultsWriter(QSqlDatabase db, const ResultsGame &game);

    // Reads the table's columns; throws ImportError when they do not match the page.
    void prepare();
    const QStringList &columns() const { return m_columns; }

    // The whole import of the page's result lines. Throws ImportError naming the
    // contest and the column at fault, or the contest and the number of a draw that
    // cannot be (out of the game's range, repeated, missing); nothing is written then. rowStarts: the page's
    // own rows (ResultsPage::markedRowStarts); each must hold a whole contest.
    ImportCounts write(const QStringList &resultLines, const Progress &progress = {},
                       const QList<int> &rowStarts = {});

    enum class Kind { Integer, Decimal, Date, Text };
    // The value a cell gives a column of this kind; a null value for an empty cell.
    // Throws ImportError naming the contest and the column.
    static QVariant convert(const QString &cell, Kind kind, int maxLength, const QString &contest,
                            const QString &column);

private:
    void checkMarkedRows(const QStringList &resultLines, const QList<int> &rowStarts) const;
    QString shortRowDetail(const QStringList &cells) const;
    bool fits(const QString &cell, int column) const;
    // Refuses an impossible draw; Lotomania's 100 is kept as 0, as the table keeps it.
    void checkDraws(const QString &contest, const QStringList &cells, QVariantList &values) const;

    QSqlDatabase m_db;
    const ResultsGame &m_game;
    QStringList m_columns;
    QList<Kind> m_kinds;
    QList<int> m_lengths;
    QList<QList<int>> m_drawColumns;   // per draw, the columns of its numbers in order
};
