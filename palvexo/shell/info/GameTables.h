#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The tables the draw-days window shows for each game: prices per number of numbers bet,
// the chance of each prize tier, how many prizes of each tier a bet of n numbers wins
// when it hits k, and the pool pages. Prices come from the games' bet price table (the one
// the bet card generators charge by), the tiers from the check engines'; every chance and
// count is worked out here.
namespace GameTables {

struct Table {
    QString title;
    // A row above the column heads; neighbouring equal texts make one cell. Empty: none.
    QStringList groups;
    QStringList heads;
    QList<QStringList> rows;
    QStringList notes;   // paragraphs under the table, or the whole page when there are no rows
};

// The 19 pages in the order of the window's inner tabs (Image1 .. Image19).
QList<Table> pages();

// "1 em 3.268.760": one chance in total / ways, "-" when ways is 0.
QString odds(unsigned __int128 total, unsigned __int128 ways);
unsigned __int128 binomial(int n, int k);

} // namespace GameTables
