#pragma once
#include "CheckingProgramConnection.h"
#include "CompactLines.h"
#include "GameCheckEngine.h"
#include "TestProgramFolder.h"

#include <QStringList>
#include <memory>

// A program folder whose database holds a few contests of every game, and the
// checking program's connection module on it:
//   Mega-Sena  1, 2, 3, 5 (no 4). Latest 5 pays no SENA and has a NULL QUADRA value;
//              SENA walks back past 3 (0) to 2. Contest 3 has a NULL ball.
//              Contest 5 draws 01 02 03 04 05 07.
//   Dupla Sena 1, 2: distinct draws; latest 2 pays no SENA in either draw, and draws
//              40 01 33 02 10 05 / 07 08 09 21 22 23.
//   Lotofácil  9, 10: latest 10 pays every tier; draws 01 .. 15.
//   Lotomania  1, 2, 3: latest 3 pays neither 20 nor 0 hits, 2 pays 0 hits only, 1 pays
//              both; contest 3 draws 0 ("00") among 20 numbers.
//   Quina      1, 2: no contest ever paid QUINA; latest 2 draws 01 .. 05.
class EngineFixture {
public:
    enum Seed { Contests, Empty };
    explicit EngineFixture(Seed seed = Contests);
    ~EngineFixture();

    TestProgramFolder &folder() { return m_folder; }
    TDM_Rezezizovera *connection() { return m_connection.get(); }

    // A created engine of the game (its creation must succeed).
    std::unique_ptr<GameCheckEngine> engine(GameCode game);

    // Adds one contest to a draw table (committed at once).
    void addContest(GameCode game, int contest, const QList<int> &balls, const QList<double> &prizes = {},
                    const QList<int> &secondDraw = {}, const QList<double> &secondPrizes = {});
    // Contests first, first + 1, .. with these draws and no prizes, in one commit.
    void addContests(GameCode game, int first, const QList<QList<int>> &draws);

private:
    void connect();
    QVariantMap contestRow(GameCode game, int contest, const QList<int> &balls, const QList<double> &prizes,
                           const QList<int> &secondDraw, const QList<double> &secondPrizes);

    TestProgramFolder m_folder;
    std::unique_ptr<TDM_Rezezizovera> m_connection;
};

// Row pos (from 0) of a table as texts, every field.
QStringList rowTexts(const MemoryTable &table, int pos);
// Field names of a table.
QStringList fieldNames(const MemoryTable &table);
// Bet lines as one list ("01 02 03" ...).
inline QStringList lines(std::initializer_list<const char *> l)
{
    QStringList out;
    for (const char *s : l)
        out << QString::fromLatin1(s);
    return out;
}
// The same lines as the compact list the windows hand the engine.
inline CompactLines compactLines(const QStringList &l)
{
    CompactLines out;
    for (const QString &s : l)
        out.append(QStringView(s));
    return out;
}
