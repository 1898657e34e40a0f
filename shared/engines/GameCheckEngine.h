#pragma once
#include "BetMasks.h"
#include "CheckEngineConfig.h"
#include "MemoryTable.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

class CompactLines;
class QSqlQuery;
class TDM_Rezezizovera;

// A request the engine refuses (a bet list with a malformed number, a row that is
// not there, an engine whose creation failed). The text is meant for the player.
class CheckEngineError : public std::runtime_error {
public:
    explicit CheckEngineError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
    QString message() const { return QString::fromStdString(what()); }
};

// The check engine of one game: the in-memory tables a check workbench shows, the
// contests read from the results database, hits and prizes, and the block test.
// One design for the five games; TDM_Duplasena, TDM_Lotofacil, TDM_Lotomania,
// TDM_Megasena and TDM_Quina only pick their CheckEngineConfig.
//
// D is the game's draw size (6, 6, 15, 20, 5), K the count of numbers of the bet
// list loaded last (the largest count of any of its lines).
//
// Tables (public so the grids can show them through MemoryTableModel):
//   cdsAposta        nr (text), pontos (integer), nm1..nmK (Lotofácil, Lotomania:
//                    pts1..ptsK); one row per bet, then the row nr "TOTAL" whose number
//                    fields hold, after a check, how many bets hit a drawn number in
//                    that position.
//   cdsMarcadas      the same fields; rows copied by MarkBet.
//   cdsPontos        nr, pts0..ptsD' (D' = D, Quina 6 with pts6 never filled): "x" under
//                    each bet's hits, then "TOTAL" with the count of bets per hits.
//   cdsPontosAV      the same fields, for the contest-range check.
//   cdsPontosMatriz  the same fields: one row per block of the block test, then "Total".
//   cdsPremiacao     premio, quant (text), rateio, ganho, acumul (money amounts): one row
//                    per prize tier, then "TOTAL".
//   cdsPremiacaoMatrizes  the same, for the block test.
//   cdsApostasMatrizes    nr, nm1..nmK: the bets of the block test, no totals row.
//   cdsSuperConf     jogo, pontos0..pontosD (integers), melhores (the ranking key, text
//                    4 x (D + 1)): one row per bet of the ranking window. Orders ixJogo
//                    (current after creation), ixJogo_desc, ixPontos<k>, ixPontos<k>_desc
//                    and ixMelhores (descending); equal values keep bet order.
//   cdsTotaisSuper   totais (Lotomania TOTAIS) "Totais:", total_0..total_D, nil1, nil2:
//                    one row, the column sums of cdsSuperConf.
// Counts stand in text fields, as the grids show them; they are wide enough for any
// count of bets.
//
// Every routine that fills a table holds off its grid updates and resumes them also
// when it fails. Routines called before a successful DataModuleCreate throw
// CheckEngineError; so do routines on the bet table while it is closed (before the
// first LoadBets, after ClearResults). For the user-interface thread only.
class GameCheckEngine : public QObject {
    Q_OBJECT
public:
    // A bet line of the block test; a marked line is part of its block's union of
    // numbers but is not counted.
    struct BlockLine {
        QString line;
        bool marked = false;
    };
    // A bet line with the points it scored, for RewriteBets.
    struct RatedLine {
        QString line;
        int points = 0;
    };
    // One contest as stored: the date and the balls of one draw, in stored order.
    struct ContestDraw {
        QDate date;
        QList<int> balls;
    };

    ~GameCheckEngine() override;

    const CheckEngineConfig &config() const { return *m_config; }
    const GameInfo &game() const { return m_config->info(); }
    int drawSize() const { return m_config->drawSize(); }

    // --- Creation -----------------------------------------------------------------------
    // Reads the latest contest and its prize values (a top tier that paid nothing takes
    // the value of the nearest earlier contest that paid it; Lotomania walks its 0 tier
    // back too), prepares the contest query, builds the tables and reseeds the process
    // generator. A database failure shows the error box and leaves the engine without
    // tables; the result tells whether creation succeeded.
    bool DataModuleCreate();
    bool created() const { return m_created; }

    // Highest contest number of the draw table at creation or at the last refresh
    // (0 for an empty table).
    int LatestContest() const { return m_latestContest; }
    // Reads the highest contest number and its prize values again, as creation reads
    // them: contests saved while the program runs reach the lists and the prize
    // tables. True when the latest contest changed. A database failure shows
    // the error box and keeps what was read before.
    bool RefreshLatest();
    // Prize per winner of tier `tier` (index into config().tiers()), as read at creation.
    // The one-argument form gives the values the prize tables pay: those of the selected
    // draw (Dupla Sena's second draw pays its own values).
    double TierPrize(int tier) const;
    double TierPrize(int tier, int draw) const;

    // --- Bet table ----------------------------------------------------------------------
    // Recreates cdsAposta with `count` number fields, and cdsMarcadas alike, both empty.
    void BuildBetTable(int count);
    // Rebuilds the bet table from bet lines: K = the largest count of numbers of any
    // line, shorter lines leave their last fields empty (an empty field never hits).
    // A number that is not one or two digits (or an empty line) refuses the whole list
    // with CheckEngineError naming the line, and the table stays as it was. An empty
    // list changes nothing.
    void LoadBets(const QStringList &lines);
    // The same, straight from the bytes of a compact list (no copy of the text), in two
    // steps, so that a list of millions of lines is read off the user-interface thread:
    // PrepareBetLines reads and checks the lines on any thread and changes nothing (it
    // throws as LoadBets does; an empty list gives null); LoadPrepared then shows them as
    // LoadBets would have (null changes nothing).
    // Masks made by the pass that read the lines (their count and the lines' agreeing)
    // spare the lines a second reading: they are taken, and the lines are read only for
    // the order of numbers of a bet whose numbers are not ascending.
    struct PreparedBets;
    std::shared_ptr<PreparedBets> PrepareBetLines(const CompactLines &lines, BetMasks *masks = nullptr) const;
    void LoadPrepared(std::shared_ptr<PreparedBets> bets);
    // The masks of the bets loaded last, of the bets of these places (from 0) in this
    // order, for a list made of their lines: its table is then made without reading
    // them. Not made (BetMasks::made() false) unless the table still shows the bets
    // as loaded and each holds its numbers ascending, once each.
    BetMasks MasksOfBets(const std::vector<qsizetype> &places) const;
    // The same for the bets, in order, whose flag in drop (one per bet) is not set.
    BetMasks MasksOfBets(const std::vector<bool> &drop) const;
    int BetCount() const;          // rows but "TOTAL"; 0 while the table is closed
    int BetNumberCount() const;    // K
    // Sorts the numbers of every bet (text order, repeats dropped, empty fields last).
    void SortBetNumbers();
    // Rewrites the bet rows, in order, from lines that carry their points; nr becomes
    // 1, 2 .. . There must be one line per bet and no line longer than K.
    void RewriteBets(const QList<RatedLine> &lines);
    // The same from a list of lines, every bet with 0 points.
    void RewriteBets(const CompactLines &lines);
    // The same in two steps, as PrepareBetLines and LoadPrepared: PrepareRewrite reads the
    // lines on any thread and changes nothing (null: the lines are not for a new store);
    // RewritePrepared then shows them, false (nothing changed) when the table is no longer
    // the one they were read for (the caller then takes RewriteBets).
    std::shared_ptr<PreparedBets> PrepareRewrite(const CompactLines &lines) const;
    bool RewritePrepared(std::shared_ptr<PreparedBets> bets, qsizetype lines);
    // The points of the bets whose nr are given, in that order; -1 where no bet has it.
    std::vector<qint64> PointsOfBets(const QStringList &nrs) const;
    // The number fields of the bet table's "TOTAL" row (nm1 ..) := these counts.
    void WriteColumnTotals(const std::vector<int> &counts);
    // Copies bet row recNo (from 1) into cdsMarcadas; the current row stays.
    void MarkBet(int recNo);
    // MarkBet for many rows at once, in the order given; the current row stays.
    void MarkBets(const std::vector<int> &recNos);
    // Into an empty cdsMarcadas: MarkBets, then the row "TOTAL" (number fields empty).
    // Rows of a bet table as loaded are read from the bets rather than copied: their
    // points follow the later checks (see MarkedFollowBets).
    void MarkBetsWithTotal(const std::vector<int> &recNos);
    // Whether cdsMarcadas reads its rows from the bet table as loaded (nr, the numbers
    // and the points of each check, nothing copied).
    bool MarkedFollowBets() const;
    // When cdsMarcadas reads its rows from the bets: its "TOTAL" number fields := how
    // many marked rows hold one of these numbers in that field, and true. False, with
    // nothing done, otherwise.
    bool WriteMarkedTotals(const QSet<QString> &numbers);

    // --- Contests -----------------------------------------------------------------------
    // Loads the date and drawn numbers of a contest (of the selected draw). False when
    // the contest is below 1, not in the table or has a ball missing: then the date is
    // empty and the drawn numbers are one empty entry (Dupla Sena: six).
    bool LoadContest(int contest);
    // One contest of the given draw (1 or 2; 0: the selected one) as stored; nothing
    // when it is missing or has a ball missing. For the range checks. Reads made while
    // one event is handled share one prepared statement, and so one view of the
    // database; reads of a later event see the contests committed meanwhile. A database
    // failure throws Db::Error.
    std::optional<ContestDraw> ReadContest(int contest, int draw = 0);
    // Every complete contest of first..last, ascending, of the given draw (0: the
    // selected one), read with one statement; a contest missing or with a ball missing
    // is not there. Nothing when last < first. A database failure throws Db::Error.
    struct RangeDraw {
        int contest = 0;
        QDate date;
        quint64 mask[2] = {0, 0};   // bit n: the two-digit number n was drawn ("00" = 0)
        QList<int> balls;           // as stored, in stored order
    };
    std::vector<RangeDraw> ReadContestRange(int first, int last, int draw = 0);

    // The drawn numbers the next count compares with: two-digit texts ("00" is
    // Lotomania's 100), ascending; repeats dropped (Dupla Sena keeps them).
    QStringList DrawnNumbers() const { return m_drawn; }
    QString DrawDate() const { return m_drawDate; }   // "dd/mm/yyyy" of the contest loaded
    // Which draw of the contest is read and paid: 1 or 2 (only Dupla Sena has a 2).
    void SelectDraw(int draw);
    QString SelectedDraw() const { return QString::number(m_selectedDraw); }

    // --- Points and prizes --------------------------------------------------------------
    // Counts every bet's hits against the drawn numbers (each distinct number once;
    // texts compared exactly, so "5" never matches "05"), fills pontos, the "TOTAL"
    // row, cdsPontos and cdsPremiacao. Every bet counts, whatever filter the table
    // shows; the current row ends on "TOTAL". A closed bet table throws.
    void CountPoints(bool accumulate);
    // For each number field (nm1 .. nmK), how many of the rows the bet table shows,
    // but its last, hold one of the numbers in that field (texts compared exactly).
    std::vector<int> ColumnHits(const QStringList &numbers) const;
    // Makes the D two-character pieces at 0, 3, 6 .. of drawText the drawn numbers
    // (blank pieces are dropped), then CountPoints.
    void CheckWithText(const QString &drawText, bool accumulate);
    // Fills a prize table (cdsPremiacao or cdsPremiacaoMatrizes) from a histogram of
    // hits (index = hits, D + 1 entries): quant, rateio, ganho = quant x rateio, acumul
    // growing only when accumulating; "TOTAL" gets the sum of ganho and the running
    // acumul.
    void FillPrizes(MemoryTable &prizeTable, const std::vector<int> &histogram, bool accumulate);
    // acumul := 0 in every row of a prize table.
    void ZeroAccum(MemoryTable &prizeTable);
    // cdsPontos := `rows` rows nr 1, 2 .., "0" in every points field (no "TOTAL").
    void ZeroPointsRows(int rows);
    // Empties cdsPontos and cdsPontosMatriz, closes cdsAposta and cdsMarcadas, zeroes
    // cdsPremiacao.
    void ClearResults();

    // --- Contest ranges ------------------------------------------------------------------
    // Empties cdsPontosAV, then one row per contest of first..last that is in the draw
    // table (nr = the contest, pts<k> = how many lines had k hits), then "TOTAL " with
    // the sums. Contests missing from the table are skipped; last < first gives only a
    // zero "TOTAL ". Malformed lines throw CheckEngineError before anything changes; a
    // database failure throws Db::Error with the table emptied.
    void RangeCheck(const QStringList &lines, int first, int last);
    void RangeCheckLines(const CompactLines &lines, int first, int last);
    // For line i, the row of cdsSuperConf whose jogo is i + 1 (whatever order the table
    // shows) gets pontos<k> = the contests of first..last in which the line had k hits;
    // cdsTotaisSuper the column sums; every row its ranking key. Missing contests count
    // nothing. Afterwards the drawn numbers and date are those of contest `last`.
    // Malformed lines throw CheckEngineError and a database failure Db::Error, both
    // before any row changes.
    void SuperCheckLines(const CompactLines &lines, int first, int last);
    // Empties cdsSuperConf and appends rows jogo 1..count, every count 0 and one equal
    // key; the totals row back to 0; the current row is the first.
    void ResetSuperRows(int count);
    // The counts of every row replaced by the hits of line jogo - 1 against the drawn
    // numbers (one blank apart); the totals are the bets per hit count; keys stay.
    void SuperCountDrawLines(const CompactLines &lines, const QString &drawText);
    // Deletes the rows whose jogo is in `jogos`, renumbers the rest 1, 2 .. in bet
    // order and sets the totals to the column sums.
    void DeleteSuperRows(const QList<int> &jogos);
    // The totals row := the column sums of cdsSuperConf.
    void SumSuperTotals();

    // --- Simulated draws and blocks -----------------------------------------------------
    // `count` numbers of the pool line, at random without repeats (TFuncoes::PickRandom).
    QString RandomDraw(const QString &pool, int count) const;
    // Recreates cdsApostasMatrizes empty with `count` number fields nm1..nm<count>.
    void BuildMatrixBetTable(int count);
    // Fills cdsApostasMatrizes as LoadBets fills the bet table (same K and refusals),
    // resets cdsPremiacaoMatrizes and empties cdsPontosMatriz. An empty list changes
    // nothing.
    void LoadMatrixBets(const QStringList &lines);
    // No block bets: cdsApostasMatrizes and cdsPontosMatriz emptied, cdsPremiacaoMatrizes
    // reset as LoadMatrixBets resets it.
    void ClearMatrixTables();
    // Cuts the lines into blocks of betsPerBlock (the last may be shorter), keeps each
    // block's union of numbers in BlockUnions, draws drawSize numbers (0..D) from each
    // union into testDraws and counts the unmarked lines' hits per block into
    // cdsPontosMatriz (then "Total") and cdsPremiacaoMatrizes. An empty draw hits
    // nothing; drawSize above a union's size draws the whole union. betsPerBlock < 1
    // or drawSize outside 0..D throws.
    void MatrixTest(const QList<BlockLine> &lines, int betsPerBlock, bool accumulate, QStringList &testDraws,
                    int drawSize);
    QStringList BlockUnions() const { return m_blockUnions; }

    MemoryTable cdsAposta;
    MemoryTable cdsPontos;
    MemoryTable cdsPontosAV;
    MemoryTable cdsPontosMatriz;
    MemoryTable cdsPremiacao;
    MemoryTable cdsMarcadas;
    MemoryTable cdsApostasMatrizes;
    MemoryTable cdsPremiacaoMatrizes;
    MemoryTable cdsSuperConf;
    MemoryTable cdsTotaisSuper;

protected:
    // connection: the checking program's connection module (DM_Rezezizovera when null).
    GameCheckEngine(GameCode game, TDM_Rezezizovera *connection, QObject *parent);

private:
    // The bets of the bet table as the check reads them (bit masks of their numbers);
    // while the table is as loaded, its fields are read from here, not kept twice.
    struct BetStore;
    struct PointsShown;
    struct MarkedShown;
    std::shared_ptr<BetStore> m_store;
    std::shared_ptr<PointsShown> m_pointsShown;
    std::shared_ptr<MarkedShown> m_markedShown;
    bool markedSourced() const;
    template <class Walk>
    BetMasks masksOf(qsizetype count, const Walk &walk) const;
    bool storeActive() const;
    template <class Lines>
    std::shared_ptr<BetStore> makeStore(const Lines &lines, int k, const std::array<bool, 110> &used) const;
    std::shared_ptr<BetStore> storeOfMasks(const CompactLines &lines, BetMasks &&masks) const;
    template <class Lines>
    static void fillCodes(BetStore &b, const Lines &lines, int pieces);
    void showStore(std::shared_ptr<BetStore> store);
    template <class Lines, class Points>
    std::shared_ptr<PreparedBets> prepareRewrite(const Lines &lines, int k, const Points &pointsOf) const;
    void showRewritten(std::shared_ptr<BetStore> store);
    template <class Lines, class Points>
    bool rewriteStore(const Lines &lines, const Points &pointsOf);
    void showStorePoints(const std::vector<int> &histogram);
    void countStore(const std::array<bool, 256> &drawn, std::vector<int> &histogram);
    void requireCreated() const;
    void requireBetTable() const;
    QSqlQuery &contestQuery();
    void createSteps();
    int readLatestContest();
    void readPrizes();
    void buildPointsTables();
    void buildPrizeTable(MemoryTable &table);
    void buildSuperTables();
    template <class Lines>
    void rangeCheck(const Lines &lines, int first, int last);
    template <class Lines>
    void superCheck(const Lines &lines, int first, int last);
    template <class Lines>
    void superCountDraw(const Lines &lines, const QString &drawText);
    template <class Lines>
    std::vector<std::array<quint64, 2>> betMasks(const Lines &lines) const;
    void writeSuperCounts(const std::vector<quint32> &counts, qsizetype lines, bool writeKeys);
    void resetPrizeTable(MemoryTable &table);
    double walkBack(const QString &column, int before);
    QString numberField(int k) const;   // k from 1
    // The largest count of numbers of the lines; throws for a malformed line.
    template <class Lines>
    int checkBetList(const Lines &lines) const;
    // The same, also telling which number codes the lines use.
    static constexpr int CodeCount = 110;
    template <class Lines>
    int checkBetList(const Lines &lines, std::array<bool, CodeCount> *used) const;
    template <class Lines>
    void fillBetRows(MemoryTable &table, const Lines &lines, bool withPoints,
                     const std::array<bool, CodeCount> *used = nullptr);
    template <class Lines>
    void loadBets(const Lines &lines);
    template <class Lines>
    void loadMatrixBets(const Lines &lines);
    void setNothingDrawn();
    void setDrawn(QStringList numbers);

    const CheckEngineConfig *m_config;
    TDM_Rezezizovera *m_connection;
    QString m_contestSql;
    std::unique_ptr<QSqlQuery> m_contestQuery;
    bool m_created = false;
    int m_latestContest = 0;
    std::vector<std::vector<double>> m_prizes;   // [draw - 1][tier]
    int m_selectedDraw = 1;
    QStringList m_drawn;
    QString m_drawDate;
    QStringList m_blockUnions;
};
