#pragma once
#include "ResultsGames.h"
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

// Results pages and archives made to measure for the import tests.
namespace Fixtures {

// A zip archive in memory; stored leaves the entries uncompressed.
QByteArray zip(const QList<QPair<QString, QByteArray>> &entries, bool stored = false);

enum class Kind { Integer, Decimal, Date, Text };
// What a draw table column holds, by its name (the first column is the contest).
Kind kindOf(const QString &column, int index);

// One cell as the page writes it and the value the table must then hold.
struct Cell {
    QString page;
    QVariant stored;
};

// The cells of one contest for the table's columns, varied by contest and column;
// Lotomania's first number is "00", and the forms "1.234.567,00", "1.234,56", "0,00",
// "NÃO" all occur.
QList<Cell> contest(const ResultsGame &game, const QStringList &columns, int number);

// The result line of one cell, with indentation.
QString line(const QString &value);

// A whole page: some lines that are no result cells, then for each row its result
// lines (the given cells, then, for a row with all its columns, the page's extra
// cells up to the row's width), with an
// "&nbsp" line and a plain cell line between rows. Latin-1, CR LF.
QByteArray page(const ResultsGame &game, const QList<QStringList> &rows);
QStringList pageTexts(const QList<Cell> &cells);

} // namespace Fixtures
