// The engines' bet table (layout per game, lines of mixed sizes, refusals that keep
// the previous table, sorting, rewriting, marking and deleting) and the loading of
// contests (sorted two-digit numbers, Lotomania's 00, Dupla Sena's second draw,
// contests that are not there).
#include "EngineFixture.h"
#include "GuardedApplication.h"
#include "CompactLines.h"
#include "ScriptedDialogs.h"
#include <QTest>

// Lets GameCode travel through the QTest data tables and QFETCH.
Q_DECLARE_METATYPE(GameCode)

class EngineBetsContestsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EngineFixture> m_fixture;

    // Reads one field from every row, the "TOTAL" row included, so callers either expect its value
    // at the end or cut it off with mid().
    static QStringList column(const MemoryTable &t, const QString &field)
    {
        QStringList out;
        const int f = t.field(field);
        for (int r = 0; r < t.recordCount(); ++r)
            out << t.rowAt(r).string(f);
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        ScriptedDialogs::installNew();
        // One seeded fixture serves all slots. They make their own engines on it and add no
        // contests to it; the slot that adds one builds its own fixture.
        m_fixture = std::make_unique<EngineFixture>();
    }
    void cleanupTestCase() { m_fixture.reset(); }

    void loadBetsLayout_data()
    {
        QTest::addColumn<GameCode>("game");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("Mega-Sena") << GameCode::MegaSena << "nm";
        QTest::newRow("Dupla Sena") << GameCode::DuplaSena << "nm";
        QTest::newRow("Lotofácil") << GameCode::Lotofacil << "pts";
        QTest::newRow("Lotomania") << GameCode::Lotomania << "pts";
        QTest::newRow("Quina") << GameCode::Quina << "nm";
    }
    void loadBetsLayout()
    {
        QFETCH(GameCode, game);
        QFETCH(QString, prefix);
        auto e = m_fixture->engine(game);
        e->LoadBets(lines({"01 02 03", "04 05 06"}));
        // Row number and points come first, then one column per number of the bet. Only the prefix
        // of the number columns differs between games.
        QCOMPARE(fieldNames(e->cdsAposta), (QStringList{"nr", "pontos", prefix + "1", prefix + "2", prefix + "3"}));
        // Marked bets share the bet table's layout, so a row can be copied field by field; loading
        // bets leaves that table open and empty.
        QCOMPARE(fieldNames(e->cdsMarcadas), fieldNames(e->cdsAposta));
        QCOMPARE(e->cdsMarcadas.recordCount(), 0);
        QCOMPARE(rowTexts(e->cdsAposta, 0), (QStringList{"1", "0", "01", "02", "03"}));
        QCOMPARE(rowTexts(e->cdsAposta, 1), (QStringList{"2", "0", "04", "05", "06"}));
        // The totals row follows the last bet and is not counted: three rows here, but BetCount()
        // is 2.
        QCOMPARE(rowTexts(e->cdsAposta, 2), (QStringList{"TOTAL", "", "", "", ""}));
        QCOMPARE(e->BetCount(), 2);
        QCOMPARE(e->BetNumberCount(), 3);
    }

    void linesOfMixedSizes()
    {
        // The widest line sets the columns: nothing is cut, shorter lines end empty.
        auto e = m_fixture->engine(GameCode::MegaSena);
        // Seven numbers in the second line give seven columns. The blanks around and between the
        // numbers of the third line are skipped and make no empty fields.
        e->LoadBets(lines({"01 02 03 04 05 06", "07 08 09 10 11 12 13", " 14  15 16 "}));
        QCOMPARE(e->BetNumberCount(), 7);
        QCOMPARE(rowTexts(e->cdsAposta, 0), (QStringList{"1", "0", "01", "02", "03", "04", "05", "06", ""}));
        QCOMPARE(rowTexts(e->cdsAposta, 1), (QStringList{"2", "0", "07", "08", "09", "10", "11", "12", "13"}));
        QCOMPARE(rowTexts(e->cdsAposta, 2), (QStringList{"3", "0", "14", "15", "16", "", "", "", ""}));
        QVERIFY(!rowTexts(e->cdsAposta, 3).isEmpty());
        QCOMPARE(rowTexts(e->cdsAposta, 3).at(0), QStringLiteral("TOTAL"));
        // The seventh number counts, and the empty fields never hit.
        e->CheckWithText(QStringLiteral("13 14"), false);
        // Bet 1 has neither number, bet 2 has 13 in its seventh column and bet 3 has 14, hence 0,
        // 1, 1. The totals row is cut off.
        QCOMPARE(column(e->cdsAposta, QStringLiteral("pontos")).mid(0, 3), (QStringList{"0", "1", "1"}));
    }

    void malformedListsKeepThePreviousTable_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("named");
        QTest::newRow("letters") << lines({"01 02 03", "01 AB 03"}) << "A linha 2 ";
        QTest::newRow("three digits") << lines({"01 02 03", "04 05 06", "100 01 02"}) << "A linha 3 ";
        QTest::newRow("empty line") << lines({"01 02 03", ""}) << "A linha 2 ";
        QTest::newRow("sign") << lines({"-1 02 03"}) << "A linha 1 ";
    }
    void malformedListsKeepThePreviousTable()
    {
        QFETCH(QStringList, list);
        QFETCH(QString, named);
        auto e = m_fixture->engine(GameCode::Quina);
        // Both tables are filled first, with sizes unlike those of the bad lists, so that a partly
        // applied load would show in the comparisons below.
        e->LoadBets(lines({"10 20", "30 40", "50 60"}));
        e->LoadMatrixBets(lines({"11 12"}));
        try {
            e->LoadBets(list);
            QFAIL("the list was taken");
        } catch (const CheckEngineError &err) {
            QVERIFY2(err.message().startsWith(named), qPrintable(err.message()));
        }
        // The matrix loader refuses the same lists, and must leave its own table alone too.
        QVERIFY_THROWS_EXCEPTION(CheckEngineError, e->LoadMatrixBets(list));
        // The first lines of most bad lists are valid, so the whole list has to be checked before
        // the old table is replaced.
        QCOMPARE(column(e->cdsAposta, QStringLiteral("nr")), (QStringList{"1", "2", "3", "TOTAL"}));
        QCOMPARE(column(e->cdsAposta, QStringLiteral("nm2")), (QStringList{"20", "40", "60", ""}));
        QCOMPARE(rowTexts(e->cdsApostasMatrizes, 0), (QStringList{"1", "11", "12"}));
    }

    void emptyListChangesNothing()
    {
        auto e = m_fixture->engine(GameCode::MegaSena);
        e->LoadBets({});
        // An empty list does not even open the table, and below it does not clear one that is
        // already loaded.
        QVERIFY(!e->cdsAposta.isOpen());
        e->LoadBets(lines({"01 02"}));
        e->LoadBets({});
        QCOMPARE(e->BetCount(), 1);
        // "5" is a number, but never the drawn "05".
        e->LoadBets(lines({"5 07"}));
        e->CheckWithText(QStringLiteral("05 07"), false);
        // Numbers are compared as text: "5" misses "05" and only "07" hits, so field 1, the
        // points, is 1.
        QCOMPARE(e->cdsAposta.rowAt(0).integer(1), qint64(1));
    }

    void sortBetNumbers()
    {
        auto e = m_fixture->engine(GameCode::Lotomania);
        e->LoadBets(lines({"10 05 05 01", "99 00 50"}));
        e->CheckWithText(QStringLiteral("01 05"), false);
        // Kept from before the sort, which may reorder the bets' numbers but must not touch the
        // totals row.
        const QStringList total = rowTexts(e->cdsAposta, 2);
        e->SortBetNumbers();
        // The doubled 05 is merged and the freed column ends empty, since the table keeps its four
        // number columns. The bet keeps its 2 points, for 01 and 05.
        QCOMPARE(rowTexts(e->cdsAposta, 0), (QStringList{"1", "2", "01", "05", "10", ""}));
        QCOMPARE(rowTexts(e->cdsAposta, 1), (QStringList{"2", "0", "00", "50", "99", ""}));
        QCOMPARE(rowTexts(e->cdsAposta, 2), total);
        // A one-digit number sorts as text: after the two-digit ones it follows.
        e->LoadBets(lines({"5 60 07", "12 03"}));
        e->SortBetNumbers();
        // Compared character by character, "07" comes before "5" and "5" before "60"; by value, 5
        // would have come first.
        QCOMPARE(rowTexts(e->cdsAposta, 0), (QStringList{"1", "0", "07", "5", "60"}));
        QCOMPARE(rowTexts(e->cdsAposta, 1), (QStringList{"2", "0", "03", "12", ""}));
    }

    void rewriteBets()
    {
        auto e = m_fixture->engine(GameCode::MegaSena);
        e->LoadBets(lines({"01 02 03", "04 05 06", "07 08 09"}));
        // Each line brings its own points. Rows are numbered anew from 1 in the order given, and a
        // line shorter than the table is filled up with empty fields.
        e->RewriteBets({{QStringLiteral("07 08 09"), 3}, {QStringLiteral("01 02"), 2}, {QStringLiteral("04 05 06"), 0}});
        QCOMPARE(rowTexts(e->cdsAposta, 0), (QStringList{"1", "3", "07", "08", "09"}));
        QCOMPARE(rowTexts(e->cdsAposta, 1), (QStringList{"2", "2", "01", "02", ""}));
        QCOMPARE(rowTexts(e->cdsAposta, 2), (QStringList{"3", "0", "04", "05", "06"}));
        QVERIFY(!rowTexts(e->cdsAposta, 3).isEmpty());
        QCOMPARE(rowTexts(e->cdsAposta, 3).at(0), QStringLiteral("TOTAL"));
        // A list that does not fit the table changes nothing.
        QVERIFY_THROWS_EXCEPTION(CheckEngineError, e->RewriteBets({{QStringLiteral("01 02 03"), 1}}));
        // The first list has one line for a table of three bets. This one has the right count, but
        // its last line has four numbers for three columns.
        QVERIFY_THROWS_EXCEPTION(CheckEngineError,
                                 e->RewriteBets({{QStringLiteral("01"), 1}, {QStringLiteral("02"), 1},
                                                 {QStringLiteral("01 02 03 04"), 1}}));
        QCOMPARE(rowTexts(e->cdsAposta, 0), (QStringList{"1", "3", "07", "08", "09"}));

        // From a list of lines: every bet with 0 points, the "TOTAL" row as it was.
        e->CheckWithText(QStringLiteral("01 08"), false);
        // Taken after a check, so the totals row holds real results that the rewrite could spoil.
        const QStringList total = rowTexts(e->cdsAposta, 3);
        e->RewriteBets(CompactLines::fromText("04 05 06\r\n07 08 09\r\n01 02\r\n"));
        QCOMPARE(rowTexts(e->cdsAposta, 0), (QStringList{"1", "0", "04", "05", "06"}));
        QCOMPARE(rowTexts(e->cdsAposta, 1), (QStringList{"2", "0", "07", "08", "09"}));
        QCOMPARE(rowTexts(e->cdsAposta, 2), (QStringList{"3", "0", "01", "02", ""}));
        QCOMPARE(rowTexts(e->cdsAposta, 3), total);
        // Two lines for three bets, then three lines of which the last is too wide: the same two
        // refusals as for the list with points.
        QVERIFY_THROWS_EXCEPTION(CheckEngineError, e->RewriteBets(CompactLines::fromText("01 02\r\n03\r\n")));
        QVERIFY_THROWS_EXCEPTION(CheckEngineError, e->RewriteBets(CompactLines::fromText("01\r\n02\r\n01 02 03 04\r\n")));
        QCOMPARE(rowTexts(e->cdsAposta, 0), (QStringList{"1", "0", "04", "05", "06"}));

        // In two steps: read on any thread, shown while the table is the one it was read for.
        const CompactLines again = CompactLines::fromText("01 02\r\n07 08 09\r\n04 05 06\r\n");
        // Preparing only reads the lines; the table changes in RewritePrepared(), which answers
        // false instead of throwing when the result no longer fits.
        auto prepared = e->PrepareRewrite(again);
        QVERIFY(prepared);
        QCOMPARE(rowTexts(e->cdsAposta, 0), (QStringList{"1", "0", "04", "05", "06"}));   // nothing yet
        // The second argument is the count of bets the caller expects: 2 is refused, while 3, the
        // table's real count, is taken below.
        QVERIFY(!e->RewritePrepared(prepared, 2));   // read for another count of bets
        QCOMPARE(rowTexts(e->cdsAposta, 0), (QStringList{"1", "0", "04", "05", "06"}));
        QVERIFY(e->RewritePrepared(prepared, 3));
        QCOMPARE(rowTexts(e->cdsAposta, 0), (QStringList{"1", "0", "01", "02", ""}));
        QCOMPARE(rowTexts(e->cdsAposta, 2), (QStringList{"3", "0", "04", "05", "06"}));
        QCOMPARE(rowTexts(e->cdsAposta, 3), total);
        // A list that cannot fit gives a null result here, where RewriteBets() throws. Null may be
        // passed on: RewritePrepared() then answers false.
        QVERIFY(!e->PrepareRewrite(CompactLines::fromText("01\r\n02\r\n01 02 03 04\r\n")));   // longer than K
        QVERIFY(!e->RewritePrepared(nullptr, 3));
        // Read before the table changed its K: not shown.
        prepared = e->PrepareRewrite(again);
        // The new table also has three bets, so the count still agrees and only the width, two
        // numbers instead of three, makes the prepared lines stale.
        e->LoadBets(lines({"01 02", "03 04", "05 06"}));
        QVERIFY(!e->RewritePrepared(prepared, 3));
        QCOMPARE(rowTexts(e->cdsAposta, 0), (QStringList{"1", "0", "01", "02"}));
    }

    void markBets()
    {
        auto e = m_fixture->engine(GameCode::MegaSena);
        e->LoadBets(lines({"01 02 03", "04 05 06", "07 08 09", "10 11 12"}));
        // Puts the current row on a bet that is not marked, to show that MarkBet() returns to it.
        e->cdsAposta.setRecNo(2);
        e->MarkBet(3);
        e->MarkBet(1);
        QCOMPARE(e->cdsAposta.recNo(), 2);
        QCOMPARE(e->cdsMarcadas.recordCount(), 2);
        // Marked bets stand in the order of marking and keep their own row numbers. MarkBet()
        // counts rows from 1 and rowTexts() from 0, so bet 3 is row 2 here.
        QCOMPARE(rowTexts(e->cdsMarcadas, 0), rowTexts(e->cdsAposta, 2));
        QCOMPARE(rowTexts(e->cdsMarcadas, 1), rowTexts(e->cdsAposta, 0));
        // A row that is not there, or the totals row: refused, the current row stays.
        QVERIFY_THROWS_EXCEPTION(std::exception, e->MarkBet(9));
        // With four bets, row 5 is the totals row: it exists in the table but is no bet.
        QVERIFY_THROWS_EXCEPTION(CheckEngineError, e->MarkBet(5));
        QCOMPARE(e->cdsAposta.recNo(), 2);
        QCOMPARE(e->cdsMarcadas.recordCount(), 2);

        // The check after marking counts every bet and keeps one totals row.
        e->CheckWithText(QStringLiteral("01 07 10"), false);
        // 01 is in bet 1, 07 in bet 3 and 10 in bet 4; bet 2 has none of them. The totals row has
        // no points of its own.
        QCOMPARE(column(e->cdsAposta, QStringLiteral("pontos")), (QStringList{"1", "0", "1", "1", ""}));
        QCOMPARE(column(e->cdsPontos, QStringLiteral("nr")), (QStringList{"1", "2", "3", "4", "TOTAL"}));
    }

    void loadContest_data()
    {
        QTest::addColumn<GameCode>("game");
        QTest::addColumn<int>("draw");
        QTest::addColumn<int>("contest");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QStringList>("drawn");
        // The seed stores this draw as 7 5 3 1 2 4, so the row passes only if loading sorts the
        // numbers.
        QTest::newRow("Mega-Sena, sorted") << GameCode::MegaSena << 1 << 5 << true << "06/01/2020"
                                           << QStringList{"01", "02", "03", "04", "05", "07"};
        QTest::newRow("Lotomania 0 is 00") << GameCode::Lotomania << 1 << 3 << true << "04/01/2020"
                                           << (QStringList{"00"} << [] {
                                                  QStringList l;
                                                  for (int n = 81; n <= 99; ++n)
                                                      l << QString::number(n);
                                                  return l;
                                              }());
        QTest::newRow("Dupla Sena draw 1") << GameCode::DuplaSena << 1 << 2 << true << "03/01/2020"
                                           << QStringList{"01", "02", "05", "10", "33", "40"};
        QTest::newRow("Dupla Sena draw 2") << GameCode::DuplaSena << 2 << 2 << true << "03/01/2020"
                                           << QStringList{"07", "08", "09", "21", "22", "23"};
        // A contest that is not found leaves an empty date and a list of one empty text, not an
        // empty list.
        QTest::newRow("contest 0") << GameCode::MegaSena << 1 << 0 << false << "" << QStringList{""};
        QTest::newRow("negative contest, Quina") << GameCode::Quina << 1 << -3 << false << "" << QStringList{""};
        QTest::newRow("gap in numbering") << GameCode::MegaSena << 1 << 4 << false << "" << QStringList{""};
        QTest::newRow("after the latest") << GameCode::Lotofacil << 1 << 11 << false << "" << QStringList{""};
        // The contest has a row in the table, but a draw with a ball missing counts as not found.
        QTest::newRow("a NULL ball") << GameCode::MegaSena << 1 << 3 << false << "" << QStringList{""};
        // For Dupla Sena the answer to a missing contest is six empty texts, one per ball, unlike
        // the single one of the other games.
        QTest::newRow("Dupla Sena missing") << GameCode::DuplaSena << 2 << 9 << false << "" << QStringList(6, QString());
        // An empty ball must not be read as 0, which Lotomania would show as the drawn number
        // "00".
        QTest::newRow("Lotomania missing: no 00") << GameCode::Lotomania << 1 << 4 << false << "" << QStringList{""};
    }
    void loadContest()
    {
        QFETCH(GameCode, game);
        QFETCH(int, draw);
        QFETCH(int, contest);
        QFETCH(bool, found);
        QFETCH(QString, date);
        QFETCH(QStringList, drawn);
        auto e = m_fixture->engine(game);
        // The draw is chosen before loading, because LoadContest() reads the numbers of the
        // selected draw.
        e->SelectDraw(draw);
        // Leaves a date and numbers behind, so a failed load that did not clear them would be
        // caught below.
        QCOMPARE(e->LoadContest(e->LatestContest()), true);   // something loaded before
        QCOMPARE(e->LoadContest(contest), found);
        QCOMPARE(e->DrawDate(), date);
        QCOMPARE(e->DrawnNumbers(), drawn);
    }

    void onlyDuplaSenaHasASecondDraw()
    {
        auto ms = m_fixture->engine(GameCode::MegaSena);
        QVERIFY_THROWS_EXCEPTION(CheckEngineError, ms->SelectDraw(2));
        auto ds = m_fixture->engine(GameCode::DuplaSena);
        QVERIFY_THROWS_EXCEPTION(CheckEngineError, ds->SelectDraw(3));
        ds->SelectDraw(2);
        QCOMPARE(ds->SelectedDraw(), QStringLiteral("2"));
        // A draw given by the caller wins over the selected one; without it, the selected draw 2
        // is read.
        QCOMPARE(ds->ReadContest(1, 1)->balls, (QList<int>{1, 2, 3, 4, 5, 6}));
        // ReadContest() gives the balls in their stored order, with 11 last, while DrawnNumbers()
        // gives them sorted as two-digit texts.
        QCOMPARE(ds->ReadContest(1)->balls, (QList<int>{10, 20, 30, 40, 50, 11}));
    }

    void contestsCommittedLaterAreSeen()
    {
        // Reads of one operation share their statement; the next operation sees what
        // the main program committed since. The latest contest and prizes stay as read
        // at creation.
        EngineFixture f;
        // The added contest stays in this slot's own fixture. The engine is declared after it and
        // so goes first; then the shared fixture gets its connection back.
        auto e = f.engine(GameCode::Quina);
        // The miss comes first on purpose: it must not be remembered once the contest has been
        // added.
        QVERIFY(!e->LoadContest(3));
        f.addContest(GameCode::Quina, 3, {80, 79, 78, 77, 76}, {9999, 1, 1, 1});
        // A turn of the event loop ends the first operation, so the next LoadContest() counts as a
        // new one.
        QCoreApplication::processEvents();
        QVERIFY(e->LoadContest(3));
        QCOMPARE(e->DrawnNumbers(), (QStringList{"76", "77", "78", "79", "80"}));
        // Contest 3 can be loaded, but the latest is still 2, and the first tier still shows that
        // contest's 0 and not the new 9999.
        QCOMPARE(e->LatestContest(), 2);
        QCOMPARE(e->TierPrize(0), 0.0);
    }
};

int main(int argc, char **argv)
{
    // The application object must exist before the fixture and the engines are made, and it
    // outlives the test object declared after it.
    GuardedApplication app(argc, argv);
    // Relative paths used during the run resolve in the temporary folder, not where the test was
    // started.
    QDir::setCurrent(QDir::tempPath());
    EngineBetsContestsTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_engine_bets_contests.moc"
