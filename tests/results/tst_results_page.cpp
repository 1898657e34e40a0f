/*
 * Checks the steps that turn a downloaded results page into table rows: splitting bytes into
 * lines, picking the result lines, cleaning each one to its cell text and grouping the cells by
 * contest. The cleaning cases form a table of line and expected text, which Qt Test feeds row by
 * row to one test method. The grouping sizes come from the ResultsGame entries, whose own values
 * the last test pins. The tests share no state.
 */
#include "ResultsGames.h"
#include "ResultsPage.h"
#include <QTest>

// The page rules: which lines are result cells, how a cell is cleaned, how cells
// make rows.
class TestResultsPage : public QObject {
    Q_OBJECT
private slots:
    void cleanCell_data();
    void cleanCell();
    void resultLinesKeepOrderAndSkipOthers();
    void lineEndsOfEveryKind();
    void rowsDropCellsBeyondTheTable();
    void archiveAddress();
};

void TestResultsPage::cleanCell_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("cell");
    QTest::newRow("indented integer") << "      <td rowspan=\"2\">1234</td>" << "1234";
    QTest::newRow("tab indentation") << "\t\t<td rowspan=\"2\">07</td>" << "07";
    // Points go as thousands marks and a ",00" tail goes with them, but other cents stay:
    // 1.234.567,00 gives 1234567, while 1.234,56 gives 1234,56.
    QTest::newRow("amount with ,00") << "<td rowspan=\"2\">1.234.567,00</td>" << "1234567";
    QTest::newRow("amount with cents") << "<td rowspan=\"2\">1.234,56</td>" << "1234,56";
    QTest::newRow("zero amount") << "<td rowspan=\"2\">0,00</td>" << "0";
    QTest::newRow("thousands point") << "<td rowspan=\"2\">1.234</td>" << "1234";
    QTest::newRow("date stays") << "<td rowspan=\"2\">12/03/2005</td>" << "12/03/2005";
    QTest::newRow("NÃO") << QString::fromUtf8("<td rowspan=\"2\">NÃO</td>") << "NAO";
    QTest::newRow("other attributes") << "<td rowspan=\"2\" align=\"center\">15</td>" << "15";
    QTest::newRow("empty cell") << "<td rowspan=\"2\"></td>" << "";
    // Without a quote before ">", the first character goes wherever it occurs and the
    // rest of the tag stays.
    QTest::newRow("unquoted rowspan") << "<td rowspan=2>1234</td>" << "td rowspan=2>1234";
    // The first character is a space here, so the spaces go, even the one inside the tag, and the
    // "<" stays.
    QTest::newRow("unquoted, indented") << "  <td rowspan=2>77</td>" << "<tdrowspan=2>77";
    // The tag prefix goes wherever it occurs again on the line.
    QTest::newRow("prefix repeated") << "<td rowspan=\"2\">5<td rowspan=\"2\">6</td>" << "56";
}

void TestResultsPage::cleanCell()
{
    QFETCH(QString, line);
    QFETCH(QString, cell);
    // Each line of the table must also pass as a result line, the unquoted ones included, so
    // cleanCell is tried on input the page filter lets through.
    QVERIFY(ResultsPage::isResultLine(line));
    QCOMPARE(ResultsPage::cleanCell(line), cell);
}

void TestResultsPage::resultLinesKeepOrderAndSkipOthers()
{
    const QByteArray page = "<tr>\r\n"
                            "  <td rowspan=\"2\">1</td>\r\n"
                            "  <td>plain cell</td>\r\n"
                            "  <td rowspan=\"2\">&nbsp</td>\r\n"
                            "  <td rowspan=\"2\">&nbsp;x</td>\r\n"
                            "  <TD ROWSPAN=\"2\">upper case tag</TD>\r\n"
                            "  <td rowspan=\"2\">2</td>\r\n"
                            "</tr>\r\n";
    // The other lines lack rowspan, hold &nbsp or write the tag in upper case. Kept lines keep
    // their indentation but lose the line end.
    const QStringList lines = ResultsPage::resultLines(page);
    QCOMPARE(lines, QStringList({"  <td rowspan=\"2\">1</td>", "  <td rowspan=\"2\">2</td>"}));
}

void TestResultsPage::lineEndsOfEveryKind()
{
    // Single-byte text: 0xC3 is "Ã" whatever the bytes after it.
    const QByteArray page = "a\rb\nc\r\n\r\nd\xC3";
    // CR, LF and CRLF each end one line, so two CRLF in a row yield one empty string. The last
    // line counts even without an end.
    QCOMPARE(ResultsPage::lines(page), QStringList({"a", "b", "c", "", QString::fromUtf8("dÃ")}));
}

void TestResultsPage::rowsDropCellsBeyondTheTable()
{
    // Lotofácil: 31 result lines per contest, the first 30 fill the table; the 32nd
    // line starts the next contest.
    const ResultsGame &g = resultsGame(GameCode::Lotofacil);
    QStringList lines;
    for (int row = 0; row < 2; ++row)
        for (int i = 1; i <= g.cellsPerRow; ++i)
            lines << QStringLiteral("<td rowspan=\"2\">%1</td>").arg(row * 100 + i);
    lines << QStringLiteral("<td rowspan=\"2\">9</td>");

    const QList<ResultsPage::Row> rows = ResultsPage::rows(lines, g.cellsKept, g.cellsPerRow);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0].cells.size(), 30);
    QCOMPARE(rows[0].cells.first(), "1");
    QCOMPARE(rows[0].cells.last(), "30");
    QCOMPARE(rows[0].lineCount, 31);
    QVERIFY(!rows[1].cells.isEmpty());
    QCOMPARE(rows[1].cells.first(), "101");
    // firstLine is a zero-based index into all lines, dropped ones included, so the second contest
    // starts at 31 and not at 30.
    QCOMPARE(rows[1].firstLine, 31);
    QCOMPARE(rows[2].cells, QStringList{"9"});
    QCOMPARE(rows[2].lineCount, 1);
}

void TestResultsPage::archiveAddress()
{
    QCOMPARE(resultsGame(GameCode::MegaSena).archiveUrl("http://h:81"), "http://h:81/morlenda/MegaSena");
    // Spaces around the base and slashes at its end go before the path is added.
    QCOMPARE(resultsGame(GameCode::DuplaSena).archiveUrl(" http://h/base/ "), "http://h/base/morlenda/DuplaSena");
    QCOMPARE(resultsGame(GameCode::Quina).archiveUrl("http://h//"), "http://h/morlenda/Quina");
    // What each game's page holds, as the servers publish it.
    const struct {
        GameCode code;
        const char *word, *page;
        int kept, perRow;
    } published[] = {{GameCode::MegaSena, "MegaSena", "d_mega.htm", 19, 19},
                     {GameCode::Quina, "Quina", "d_quina.htm", 20, 20},
                     {GameCode::Lotofacil, "Lotofacil", "D_LOTFAC.HTM", 30, 31},
                     {GameCode::Lotomania, "Lotomania", "D_LOTMAN.htm", 45, 46},
                     {GameCode::DuplaSena, "DuplaSena", "D_DPLSEN.HTM", 34, 35}};
    for (int i = 0; i < 5; ++i) {
        const ResultsGame &g = *resultsGameByIndex(i);
        QCOMPARE(g.code, published[i].code);
        QCOMPARE(g.gameWord(), QLatin1String(published[i].word));
        QCOMPARE(g.page(), QLatin1String(published[i].page));
        QCOMPARE(g.cellsKept, published[i].kept);
        QCOMPARE(g.cellsPerRow, published[i].perRow);
    }
    QCOMPARE(resultsGameByIndex(2)->code, GameCode::Lotofacil);
    QCOMPARE(resultsGameByIndex(4)->code, GameCode::DuplaSena);
    QVERIFY(!resultsGameByIndex(5));
}

QTEST_GUILESS_MAIN(TestResultsPage)
#include "tst_results_page.moc"
