// The completion of the game completers over the member table: quotas and caps, the
// parity walk, reach of every number, the cut, the pool modes and their tables, and
// lines that cannot be completed, which must still end.
#include "BetLine.h"
#include "Completion.h"
#include "Random.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QSet>
#include <QTest>

namespace {

// The distinct numbers of a line; outer and double blanks are skipped. Repeats vanish in the set,
// so tests compare its size with tokenCount() to notice them. With lotomania set, "00" stands for
// 100: "00 01 01 " gives {100, 1}. Without it "00" gives 0, and so does a token that is no number,
// because toInt() returns 0 on failure.
QSet<int> numbersOf(QByteArrayView line, bool lotomania = false)
{
    QSet<int> out;
    for (const QByteArray &t : QByteArray(line.data(), line.size()).split(' '))
        if (!t.isEmpty())
            out.insert(lotomania && t == "00" ? 100 : t.toInt());
    return out;
}

// Counts repeats as well, unlike numbersOf(). Empty pieces from outer or double blanks add 0, so
// "01  02 " has 2.
int tokenCount(QByteArrayView line)
{
    int n = 0;
    for (const QByteArray &t : QByteArray(line.data(), line.size()).split(' '))
        n += !t.isEmpty();
    return n;
}

// Both ends are included: range(1, 5, 2) is {1, 3, 5}. With a above b the set is empty.
QSet<int> range(int a, int b, int step = 1)
{
    QSet<int> out;
    for (int v = a; v <= b; v += step)
        out.insert(v);
    return out;
}

// A list of exactly one line. An empty text gives one blank line, which a completion can fill, and
// not an empty list.
CompactLines one(const char *line)
{
    CompactLines l;
    l.append(QByteArrayView(line));
    return l;
}

// Builds the engine of a game at its first use and keeps it for the whole run. The unique_ptr
// keeps its address fixed, so a test may hold the reference while engines of other games are
// added.
const Completion &engine(GameCode g)
{
    static std::map<GameCode, std::unique_ptr<Completion>> all;
    auto &e = all[g];
    if (!e)
        e = std::make_unique<Completion>(completerMember(g));
    return *e;
}

// One string for each group, in stored order and without sorting, so a test also pins the order of
// the numbers. The lone number belongs to no group and is checked separately.
QStringList tableText(const QuadraTable &t)
{
    QStringList out;
    for (const QuadraGroup &g : t.groups) {
        QStringList n;
        for (int v : g.numbers)
            n << QString::fromLatin1(twoDigits(v));
        out << n.join(' ');
    }
    return out;
}

} // namespace

// Tests Completion without a window. Each test takes the shared engine of a game, completes lines
// and checks them in one of three ways: by exact text where the size and pool leave only one
// outcome, by sets and counts where draws decide, and by comparing two runs or a stored hash after
// setting the same seed. The tests share the random generator, so the seed must be set before
// draws that are to repeat.
class CompletionTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so a failing draw repeats in the same way whichever
    // other tests ran. Tests that compare two runs set the seed again themselves.
    void init() { Random::setSeed(20261214); }

    void countingRoutines()
    {
        // "00" counts as an even number: 02, 04 and 00 make three, which leaves 01 as the only
        // odd.
        QCOMPARE(Completion::QuantosParesTem(25, "01 02 04 00"), 3);
        QCOMPARE(Completion::QuantosImparesTem(25, "01 02 04 00"), 1);
        // Of the numbers 1 to 25, 12 are even and 13 odd; with an even highest number such as 50
        // the halves are equal.
        QCOMPARE(Completion::QuantosParesPodeTer(25), 12);
        QCOMPARE(Completion::QuantosImparesPodeTer(25), 13);
        QCOMPARE(Completion::QuantosParesPodeTer(50), 25);
        QCOMPARE(Completion::QuantosImparesPodeTer(50), 25);
        // The size minus the tokens of the line: 15 - 3 = 12, and the trailing blank is no token.
        // A line above the size gives a negative result, 3 - 4 = -1, not 0.
        QCOMPARE(Completion::QuantosNumerosFaltamCompletar(15, "01 05 13 "), 12);
        QCOMPARE(Completion::QuantosNumerosFaltamCompletar(3, "01 05 13 07"), -1);
        // Splitting keeps the empty piece between two blanks, so callers cannot take the number of
        // pieces for the number of tokens.
        QCOMPARE(Completion::SplitByDelimiter(' ', "01  02"), QList<QByteArray>({"01", "", "02"}));
        // Sorting keeps repeats. The blank that stood in front comes out at the end; a line
        // without outer blanks gets none, as aFullLineIsOnlySorted() shows.
        QCOMPARE(Completion::SortBetLine(" 13 05 01 05"), QByteArray("01 05 05 13 "));
    }

    void evenQuotaFillsEveryEven()
    {
        // Three odds are present, so 15 - 3 = 12 are missing, and Lotofácil has exactly twelve
        // evens. The result is therefore forced, whatever is drawn.
        const QByteArray out = engine(GameCode::Lotofacil).CompletarNumeros(15, Completion::Parity::Even, "01 03 05");
        QCOMPARE(numbersOf(out), range(1, 5, 2) + range(2, 24, 2));
        QCOMPARE(tokenCount(out), 15);
    }

    void oddCapMovesTheRestToEven()
    {
        for (int run = 0; run < 50; ++run) {
            // 18 - 2 = 16 numbers are missing but only 13 odds exist, so all of them come in and
            // 16 - 13 = 3 must be evens, beside 02 and 04.
            const QByteArray out = engine(GameCode::Lotofacil).CompletarNumeros(18, Completion::Parity::Odd, "02 04");
            const QSet<int> n = numbersOf(out);
            QCOMPARE(n.size(), 18);
            QVERIFY(range(1, 25, 2).subtract(n).isEmpty());
            QVERIFY(n.contains(2) && n.contains(4));
            // What is left after taking away the odds and the two given evens has to be those
            // three.
            QCOMPARE((n - range(1, 25, 2) - QSet<int>{2, 4}).size(), 3);
        }
    }

    // Exactly as many evens left as numbers missing caps nothing: the odd quota stays open
    // and its own cap decides. 11 missing, 11 evens and 10 odds left: one even, ten odds.
    void evenCapMetExactlyKeepsTheOddQuota()
    {
        const QByteArray out = engine(GameCode::Lotofacil).CompletarNumeros(15, Completion::Parity::Both, "01 02 03 05");
        const QSet<int> n = numbersOf(out);
        QCOMPARE(n.size(), 15);
        QVERIFY(range(1, 25, 2).subtract(n).isEmpty());
        // The 02 that was given and the one even that was added: 13 odds + 2 evens = 15.
        QCOMPARE((n - range(1, 25, 2)).size(), 2);
    }

    void aFullLineIsOnlySorted()
    {
        const char *line = "25 01 03 05 07 09 11 13 15 17 19 21 23 02 04";
        // Nothing is missing, so no number may be added. Only the order changes, and no trailing
        // blank appears.
        QCOMPARE(engine(GameCode::Lotofacil).CompletarNumeros(15, Completion::Parity::Both, line),
                 QByteArray("01 02 03 04 05 07 09 11 13 15 17 19 21 23 25"));
    }

    // Over many seeded runs every number of the game comes from a fresh draw, and 0
    // only as Lotomania's "00".
    void everyNumberReachable_data()
    {
        // The size is how many numbers each empty line is filled with. Over a thousand runs even
        // Quina's five make 5,000 draws for its 80 numbers, so a number never seen points to a
        // fault in the draw and not to bad luck.
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("size");
        QTest::newRow("Lotofácil") << int(GameCode::Lotofacil) << 7;
        QTest::newRow("Dupla Sena") << int(GameCode::DuplaSena) << 6;
        QTest::newRow("Mega-Sena") << int(GameCode::MegaSena) << 6;
        QTest::newRow("Quina") << int(GameCode::Quina) << 5;
        QTest::newRow("Lotomania") << int(GameCode::Lotomania) << 20;
    }
    void everyNumberReachable()
    {
        QFETCH(int, game);
        QFETCH(int, size);
        const Completion &e = engine(GameCode(game));
        const bool lm = GameCode(game) == GameCode::Lotomania;
        QSet<int> seen;
        for (int run = 0; run < 1000; ++run) {
            // An empty line leaves the whole result to the draw.
            const QByteArray out = e.CompletarNumeros(size, Completion::Parity::Both, "");
            QCOMPARE(tokenCount(out), size);
            const QSet<int> n = numbersOf(out, lm);
            // As many distinct numbers as tokens: the draw repeats none within a line.
            QCOMPARE(n.size(), size);
            seen += n;
        }
        // Lotomania's "00" is read as 100, so a 0 here could come only from a "00" in another
        // game.
        QVERIFY(!seen.contains(0));
        // Equality checks both directions: no number is missing and none lies above the game's
        // highest.
        QCOMPARE(seen, range(1, e.member().highest));
        if (lm) {
            const QByteArray out = e.CompletarNumeros(100, Completion::Parity::Both, "");
            // With all hundred numbers asked, "00" stands first in the text although it counts as
            // 100 in the pool.
            QVERIFY(out.startsWith("00 01 02"));
        }
    }

    void lotomaniaEvensIncludeZeroZero()
    {
        QSet<int> seen;
        for (int run = 0; run < 200; ++run) {
            // Lotomania has 50 evens, 02 to 98 and "00". Forty are drawn each time, so the quota
            // can be met without any odd.
            const QByteArray out = engine(GameCode::Lotomania).CompletarNumeros(40, Completion::Parity::Even, "");
            const QSet<int> n = numbersOf(out, true);
            QCOMPARE(n.size(), 40);
            for (int v : n)
                QVERIFY(v % 2 == 0);
            seen += n;
            // Wherever the draw placed it, sorting has to bring "00" to the front.
            if (n.contains(100))
                QVERIFY(out.startsWith("00 "));
        }
        // Without this the check above could pass simply because "00" never came up.
        QVERIFY(seen.contains(100));
    }

    void linesThatCannotBeCompletedStillEnd()
    {
        QElapsedTimer watch;
        watch.start();
        // Every even but "00" present, evens asked: the walk finds none and goes back to draws.
        QByteArray evens;
        // 02 to 98 are 49 numbers. For a size of 60 another 11 are missing, of which only "00" is
        // even, so ten have to be odd.
        for (int v = 2; v <= 98; v += 2)
            evens += twoDigits(v) + ' ';
        QByteArray out = engine(GameCode::Lotomania).CompletarNumeros(60, Completion::Parity::Even, evens);
        QCOMPARE(tokenCount(out), 60);
        // The only free even must be among the added ones.
        QVERIFY(numbersOf(out, true).contains(100));
        // Out-of-range tokens count by length and are never matched.
        out = engine(GameCode::Lotofacil).CompletarNumeros(15, Completion::Parity::Both, "26 30 00");
        QCOMPARE(tokenCount(out), 15);
        // A cut with repeats stops when the distinct numbers run out.
        CompactLines lines = one("01 01 01 01 02 02 02 02");
        // Eight tokens are above the size of 7, so the line is cut, but it holds only two
        // different numbers. A cut that insisted on its full share would never finish.
        QVERIFY(engine(GameCode::Lotofacil).CutLinesToSize(lines, 7));
        QCOMPARE(numbersOf(lines.line(0)), QSet<int>({1, 2}));
        // The cut puts a blank in front of each number it keeps, and the line is not sorted at
        // this stage.
        QVERIFY(lines.line(0).startsWith(' '));
        // Quotas the game cannot meet: every even and odd of Quina asked beyond 80 numbers.
        out = engine(GameCode::Quina).CompletarNumeros(90, Completion::Parity::Even, "");
        // Quina has 80 numbers, so a request for 90 ends with all of them instead of searching on
        // for ten more.
        QCOMPARE(tokenCount(out), 80);
        // One limit for all the cases of this test together, measured from its first line.
        QVERIFY2(watch.elapsed() < 2000, "a completion loop did not end in time");
    }

    void cutKeepsTheMembersShare()
    {
        CompactLines lines;
        lines.append(QByteArrayView("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17"));
        lines.append(QByteArrayView("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15"));
        QVERIFY(engine(GameCode::Lotofacil).CutLinesToSize(lines, 15));
        // Lotofácil cuts a line above the size to one below it, so 17 become 14 and the completion
        // that follows adds one fresh number. The line that has exactly 15 is not touched.
        QCOMPARE(tokenCount(lines.line(0)), 14);
        QCOMPARE(lines.text(1), QStringLiteral("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15"));
        CompactLines ten = one("01 02 03 04 05 06 07 08 09 10");
        QVERIFY(engine(GameCode::MegaSena).CutLinesToSize(ten, 6));
        // Mega-Sena cuts to the size itself: ten numbers become six.
        QCOMPARE(numbersOf(ten.line(0)).size(), 6);
    }

    void sizeTexts()
    {
        QCOMPARE(engine(GameCode::Lotofacil).sizeQuestion(15, 17),
                 QStringLiteral("Foi selecionado uma combinação máxima de 15 dezenas, já existem 17 dezenas. Deseja continuar"));
        QCOMPARE(engine(GameCode::Lotofacil).sizeRefusal(15, 17),
                 QStringLiteral("Não é possível completar as dezenas pois foi selecionado uma combinação máxima de 15 "
                                "dezenas e as combinações existentes já possuem 17 dezenas"));
        // These two games have a wording of their own at size 6, pinned here word for word. At
        // size 3 they use the common one, as Quina does at size 6 too.
        for (GameCode g : {GameCode::DuplaSena, GameCode::MegaSena}) {
            QCOMPARE(engine(g).sizeRefusal(6, 6),
                     QStringLiteral("Não é possível completar as dezenas pois foi selecionado uma combinação máxima de 6 "
                                    "dezenas dezenas e as combinações existentes já possuem 6 dezenas"));
            QVERIFY(!engine(g).sizeRefusal(3, 4).contains(QStringLiteral("dezenas dezenas")));
        }
        QVERIFY(!engine(GameCode::Quina).sizeRefusal(6, 6).contains(QStringLiteral("dezenas dezenas")));
        // The result is an optional text: the message for the first bad token, with lines counted
        // from 1, or nothing when each token is a number. Single digits pass.
        QCOMPARE(*Completion::firstBadToken(one("01 ab")), QStringLiteral("A linha 1 tem um valor que não é número: \"ab\""));
        QVERIFY(!Completion::firstBadToken(one("01 1 2 3")));
    }

    // In a long list (looked at in pieces) the first line with a token that is no number
    // is told, and its first such token.
    void firstBadLineOfALongList_data()
    {
        // The positions in bad count from 0, the told line from 1, so a bad line at 300 is told as
        // 301.
        QTest::addColumn<QList<int>>("bad");   // lines (from 0) holding the bad line
        QTest::addColumn<int>("told");         // the line told (from 1); 0: none
        QTest::addColumn<QByteArray>("badLine");
        QTest::addColumn<QString>("token");    // its first bad token
        const QByteArray x7("01 x7 y8");
        QTest::newRow("none") << QList<int>{} << 0 << x7 << QString();
        QTest::newRow("first line") << QList<int>{0, 99999} << 1 << x7 << QStringLiteral("x7");
        QTest::newRow("last line") << QList<int>{99999} << 100000 << x7 << QStringLiteral("x7");
        // Given in descending order on purpose: the lines are filled by position, and the one
        // nearest the top, 20000, has to be told as 20001 even if another piece of the list finds
        // 70000 first.
        QTest::newRow("two far apart") << QList<int>{70000, 20000} << 20001 << x7 << QStringLiteral("x7");
        // Neighbours in the middle of the list: the earlier of the two must win here as well.
        QTest::newRow("two side by side") << QList<int>{50001, 50000} << 50001 << x7 << QStringLiteral("x7");
        // The characters next to the digits are no digits.
        QTest::newRow("colon") << QList<int>{300} << 301 << QByteArray("01 2: 3") << QStringLiteral("2:");
        QTest::newRow("slash") << QList<int>{300} << 301 << QByteArray("/1 02") << QStringLiteral("/1");
    }
    void firstBadLineOfALongList()
    {
        QFETCH(QList<int>, bad);
        QFETCH(int, told);
        QFETCH(QByteArray, badLine);
        QFETCH(QString, token);
        CompactLines lines;
        // Good lines hold every digit, blanks and a tab.
        for (int i = 0; i < 100000; ++i)
            lines.append(QByteArrayView(bad.contains(i) ? badLine : QByteArray(" 09 18 27\t36 45 00 ")));
        const std::optional<QString> message = Completion::firstBadToken(lines);
        // No message may appear for a good list, whose lines mix blanks and tabs as separators.
        QCOMPARE(message.has_value(), told > 0);
        if (message)
            QCOMPARE(*message, QStringLiteral("A linha %1 tem um valor que não é número: \"%2\"").arg(told).arg(token));
    }

    // A long list completed in blocks on several threads gives, line for line, what one
    // line after another gives (the same draws in the same order).
    void aLongListCompletesAsLineByLine_data()
    {
        QTest::addColumn<QList<QByteArray>>("cycle");   // the lines, over and over
        QTest::addColumn<int>("longer");                  // one line in so many is "01 02 100"; 0: none
        // Blocks of one length but for a longer line after their first.
        QTest::newRow("short lines") << QList<QByteArray>{"01 02 03"} << 65530;
        // Bets one short, among them some at a parity's cap only through a number over the
        // game's (27 odd, 26 even): the one number added is then of the other parity.
        QTest::newRow("bets one short")
            << QList<QByteArray>{"01 02 03 04 05 06 07 08 09 10 11 12 13 14 15",
                                 "01 03 05 07 09 11 13 15 17 19 21 23 27 02 04",
                                 "02 04 06 08 10 12 14 16 18 20 22 26 01 03 05",
                                 "03 04 06 07 09 10 12 13 15 16 18 19 21 22 24"}
            << 0;
    }
    void aLongListCompletesAsLineByLine()
    {
        QFETCH(QList<QByteArray>, cycle);
        QFETCH(int, longer);
        const Completion &e = engine(GameCode::Lotofacil);
        CompactLines lines;
        for (int i = 0; i < 70000; ++i)
            lines.append(QByteArrayView(longer > 0 && i % longer == 70 ? QByteArray("01 02 100")
                                                                        : cycle[i % cycle.size()]));
        // completeAll() and the loop below must use up the same sequence of draws, so the same
        // seed is set before each. A block that drew more or fewer numbers than its lines need
        // would shift the lines after it.
        Random::setSeed(77);
        CompactLines all;
        e.completeAll(lines, all, 16, Completion::Parity::Both);
        QCOMPARE(all.count(), lines.count());
        Random::setSeed(77);
        // Stops at the first difference and keeps its position, so a failure names the line
        // instead of printing 70,000 of them.
        qsizetype wrong = -1;
        for (qsizetype i = 0; i < lines.count() && wrong < 0; ++i)
            if (all.line(i) != QByteArrayView(e.CompletarNumeros(16, Completion::Parity::Both, lines.line(i))))
                wrong = i;
        QCOMPARE(wrong, qsizetype(-1));
        if (longer > 0)
            return;
        // At the odd cap only an even comes in, at the even cap only an odd.
        const QByteArray oddCap = all.line(1).toByteArray(), evenCap = all.line(2).toByteArray();
        // Sixteen pieces also mean that there is no outer blank, which would add an empty one. The
        // odds stay at 13, so the added number was even, although 25 was free.
        QVERIFY2(oddCap.split(' ').size() == 16 && Completion::QuantosImparesTem(25, oddCap) == 13, oddCap.constData());
        QVERIFY2(evenCap.split(' ').size() == 16 && Completion::QuantosParesTem(25, evenCap) == 12, evenCap.constData());
    }

    // Blank lines completed to no number come out empty, one for one (blocks whose lines
    // are all of length 0 hold no bytes at all).
    void blankLinesToNoNumberStayOneEach()
    {
        const Completion &e = engine(GameCode::MegaSena);
        CompactLines lines;
        for (int i = 0; i < 40000; ++i)
            lines.append(QByteArrayView(i % 3 == 0 ? " \t " : ""));
        // For size 0 nothing is added, and even a line of blanks and a tab has to come out with
        // length 0. The number of lines must still match, though the output holds no text to count
        // them by.
        CompactLines all;
        e.completeAll(lines, all, 0, Completion::Parity::Both);
        QCOMPARE(all.count(), lines.count());
        qsizetype filled = -1;
        for (qsizetype i = 0; i < all.count() && filled < 0; ++i)
            filled = all.line(i).isEmpty() ? -1 : i;
        QCOMPARE(filled, qsizetype(-1));
    }

    void rangePools()
    {
        const Completion &lf = engine(GameCode::Lotofacil);
        // The ends may be given in either order, and both belong to the pool: 10 to 20 gives
        // eleven numbers.
        QCOMPARE(lf.rangePool(20, 10), lf.rangePool(10, 20));
        QCOMPARE(lf.rangePool(10, 20).size(), size_t(11));
        // Ends outside the game are brought back to it: 0 to 200 becomes 1 to 25 for Lotofácil,
        // and below -5 to 200 stops at 80 for Quina.
        QCOMPARE(lf.rangePool(0, 200), engine(GameCode::Lotofacil).rangePool(1, 25));
        // In a pool "00" is the number 100, so it comes last here, not first as in a sorted line.
        QCOMPARE(engine(GameCode::Lotomania).rangePool(100, 95), std::vector<int>({95, 96, 97, 98, 99, 100}));
        QVERIFY(!engine(GameCode::Quina).rangePool(-5, 200).empty());
        QCOMPARE(engine(GameCode::Quina).rangePool(-5, 200).back(), 80);
        QCOMPARE(engine(GameCode::DuplaSena).rangePool(10, 10), std::vector<int>({10}));
    }

    void poolModes()
    {
        // Range 10 … 20, size 15, empty line: all eleven and no more.
        Completion::Settings s;
        s.size = 15;
        s.pool = Completion::Pool::Between;
        // The larger end is given first on purpose, to take the reversed range through the
        // completion too.
        s.rangeFrom = 20;
        s.rangeTo = 10;
        CompactLines lines = one("");
        engine(GameCode::MegaSena).completeFromPool(lines, s);
        // Size 15 asks for more than the pool has. The pool limits the result; nothing is drawn
        // from outside it to reach the size.
        QCOMPARE(numbersOf(lines.line(0)), range(10, 20));
        QVERIFY(lines.line(0).endsWith(' '));
        // Nothing ticked adds nothing; a line at the size stays exactly as stored.
        s.pool = Completion::Pool::Chosen;
        lines = one("05 01");
        engine(GameCode::MegaSena).completeFromPool(lines, s);
        // Although nothing was added, a line below the size is sorted and written back with a
        // trailing blank.
        QCOMPARE(lines.text(0), QStringLiteral("01 05 "));
        s.chosen = {7, 33};
        s.size = 2;
        lines = one("09  01");
        engine(GameCode::MegaSena).completeFromPool(lines, s);
        // Two numbers for size 2: the line is skipped altogether, so its order and its double
        // blank stay.
        QCOMPARE(lines.text(0), QStringLiteral("09  01"));
        // Lotomania: only "00" chosen.
        s.size = 50;
        s.chosen = {100};
        lines = one("01 02");
        engine(GameCode::Lotomania).completeFromPool(lines, s);
        // 100 is chosen as a number and written as "00", which sorting puts first.
        QCOMPARE(lines.text(0), QStringLiteral("00 01 02 "));
        // A line that holds "00" already does not take it again.
        s.chosen = {100, 5};
        lines = one("00 01 02");
        engine(GameCode::Lotomania).completeFromPool(lines, s);
        // The "00" in the line has to be recognised as the chosen 100; only 05 is new.
        QCOMPARE(lines.text(0), QStringLiteral("00 01 02 05 "));
    }

    void quadraModes()
    {
        const Completion &lf = engine(GameCode::Lotofacil);
        Completion::Settings s;
        s.size = 15;
        s.pool = Completion::Pool::QuadrasEven;
        // Each spin tells how many numbers to take from the group at the same position. Two from
        // the first and three from the third make 7 + 2 + 3 = 12, and the places left up to 15
        // stay empty.
        s.evenSpins = {2, 0, 3};
        CompactLines lines = one("01 03 05 07 09 11 13");
        lf.completeFromPool(lines, s);
        QSet<int> n = numbersOf(lines.line(0));
        QCOMPARE(n.size(), 12);
        QCOMPARE((n & QSet<int>{2, 4, 6, 8}).size(), 2);
        QCOMPARE((n & QSet<int>{18, 20, 22, 24}).size(), 3);
        // Sorting the line again changes nothing, so the completion already left it sorted.
        QCOMPARE(lines.line(0), Completion::SortBetLine(lines.line(0)));

        s.pool = Completion::Pool::QuadrasAll;
        s.size = 18;
        // The groups are served in order until the size is reached. The first four give 16
        // numbers, the fifth has room for 2 of its 4, and the sixth group and the lone 25 get
        // nothing.
        s.allSpins = {4, 4, 4, 4, 4, 4};
        s.allLone = true;
        lines = one("");
        lf.completeFromPool(lines, s);
        n = numbersOf(lines.line(0));
        QCOMPARE(n.size(), 18);
        const QSet<int> firstFour = range(1, 4) + range(6, 9) + QSet<int>({11, 12, 16, 17}) + QSet<int>({13, 14, 18, 19});
        QVERIFY((firstFour - n).isEmpty());
        QCOMPARE((n & QSet<int>{21, 22, 23, 24}).size(), 2);
        QVERIFY(!n.contains(25));

        s.pool = Completion::Pool::QuadrasOdd;
        s.oddSpins = {0, 0, 0};
        s.oddLone = true;
        s.size = 15;
        lines = one("25 02");
        lf.completeFromPool(lines, s);
        // The lone 25 is in the line already and the spins are all 0, so nothing is added. The
        // line is still sorted and ends with a blank.
        QCOMPARE(lines.text(0), QStringLiteral("02 25 "));

        // Dupla Sena: odd Q1 = 2 on 02 04; even spins 0 with the Q7 box; Q13 = 4.
        const Completion &ds = engine(GameCode::DuplaSena);
        // Settings are reset before another game is tried; spins, lone boxes and chosen numbers
        // left from the game before would not fit its tables.
        s = {};
        s.size = 6;
        s.pool = Completion::Pool::QuadrasOdd;
        s.oddSpins = {2, 0, 0, 0, 0, 0};
        lines = one("02 04");
        ds.completeFromPool(lines, s);
        n = numbersOf(lines.line(0));
        QCOMPARE(n.size(), 4);
        QCOMPARE((n & QSet<int>{1, 3, 11, 13}).size(), 2);
        s.pool = Completion::Pool::QuadrasEven;
        s.evenSpins = std::vector<int>(6, 0);
        s.evenLone = true;
        lines = one("01 02");
        lines.append(QByteArrayView("01 50"));
        ds.completeFromPool(lines, s);
        QCOMPARE(lines.text(0), QStringLiteral("01 02 50 "));
        // 50 is present here and must not be added twice, while the line before it does receive
        // it.
        QCOMPARE(lines.text(1), QStringLiteral("01 50 "));
        s.pool = Completion::Pool::QuadrasAll;
        s.allSpins = std::vector<int>(13, 0);
        // The last group holds only 49 and 50, so a spin of 4 gives these two.
        s.allSpins[12] = 4;
        lines = one("01");
        ds.completeFromPool(lines, s);
        QCOMPARE(lines.text(0), QStringLiteral("01 49 50 "));

        // Mega-Sena: even Q1 = 4 on an empty line; the pair spin; a block with 01 02 present.
        const Completion &ms = engine(GameCode::MegaSena);
        s = {};
        s.size = 6;
        s.pool = Completion::Pool::QuadrasEven;
        s.evenSpins = {4, 0, 0, 0, 0, 0, 0, 0};
        lines = one("");
        ms.completeFromPool(lines, s);
        QCOMPARE(lines.text(0), QStringLiteral("02 04 12 14 "));
        s.evenSpins = {0, 0, 0, 0, 0, 0, 0, 4};
        lines = one("");
        ms.completeFromPool(lines, s);
        QCOMPARE(lines.text(0), QStringLiteral("50 60 "));
        s.pool = Completion::Pool::QuadrasAll;
        s.size = 4;
        s.allSpins = std::vector<int>(15, 0);
        // The first group is 01 02 11 12. Two of them are in the line, which leaves exactly 11 and
        // 12 for the two free places of size 4.
        s.allSpins[0] = 4;
        lines = one("01 02");
        ms.completeFromPool(lines, s);
        QCOMPARE(lines.text(0), QStringLiteral("01 02 11 12 "));

        // Lotomania: even Q13 = 2 gives 98 and 00; Q25 on 48 numbers adds two.
        const Completion &lm = engine(GameCode::Lotomania);
        s = {};
        s.size = 50;
        s.pool = Completion::Pool::QuadrasEven;
        s.evenSpins = std::vector<int>(13, 0);
        // The 13th even group is the pair 98 and "00", and a spin of 2 takes both.
        s.evenSpins[12] = 2;
        lines = one("01");
        lm.completeFromPool(lines, s);
        QCOMPARE(lines.text(0), QStringLiteral("00 01 98 "));
        s.pool = Completion::Pool::QuadrasAll;
        s.allSpins = std::vector<int>(25, 0);
        s.allSpins[24] = 4;
        QByteArray many;
        for (int v = 1; v <= 48; ++v)
            many += twoDigits(v) + ' ';
        lines = one(many.constData());
        lm.completeFromPool(lines, s);
        // The spin asks for four, but 48 numbers leave only two places up to 50: the size limits
        // the spin.
        QCOMPARE(numbersOf(lines.line(0), true).size(), 50);

        // Mega-Sena odd Q7 = 2 on "01 03": exactly two of 45 47 55 57.
        s = {};
        s.size = 6;
        s.pool = Completion::Pool::QuadrasOdd;
        s.oddSpins = {0, 0, 0, 0, 0, 0, 2, 0};
        lines = one("01 03");
        ms.completeFromPool(lines, s);
        // The draw decides which two come in, so the test checks that the added ones lie within
        // the group and that the line has four numbers in all.
        const QSet<int> added = numbersOf(lines.line(0)) - QSet<int>({1, 3});
        QVERIFY((added - QSet<int>({45, 47, 55, 57})).isEmpty());
        QCOMPARE(numbersOf(lines.line(0)).size(), 4);

        // Quina: chosen 78 79 80 with N = 4 adds one to a line of three.
        s = {};
        s.size = 4;
        s.pool = Completion::Pool::Chosen;
        s.chosen = {78, 79, 80};
        lines = one("01 02 03");
        engine(GameCode::Quina).completeFromPool(lines, s);
        // Three numbers are chosen but there is one free place: 4 - 3 = 1. Which of them comes in
        // is left to the draw.
        QCOMPARE((numbersOf(lines.line(0)) & QSet<int>{78, 79, 80}).size(), 1);

        // Quina: even Q10 = 4 with N = 7 on five numbers adds two.
        const Completion &qn = engine(GameCode::Quina);
        s = {};
        s.size = 7;
        s.pool = Completion::Pool::QuadrasEven;
        s.evenSpins = std::vector<int>(10, 0);
        s.evenSpins[9] = 4;
        lines = one("01 02 03 05 07");
        qn.completeFromPool(lines, s);
        // Five numbers and size 7 leave two places, although the spin asks for all four of the
        // group.
        QCOMPARE((numbersOf(lines.line(0)) & QSet<int>{74, 76, 78, 80}).size(), 2);
    }

    // Every quadra table and lone box as the games define them.
    void quadraTables()
    {
        const CompleterMember &lf = completerMember(GameCode::Lotofacil);
        // The six groups cover 24 of the 25 numbers; 25 is left to the lone box. The sixth group
        // collects the multiples of five below it.
        QCOMPARE(tableText(lf.all),
                 QStringList({"01 02 06 07", "03 04 08 09", "11 12 16 17", "13 14 18 19", "21 22 23 24", "05 10 15 20"}));
        QCOMPARE(tableText(lf.odd), QStringList({"01 03 05 07", "09 11 13 15", "17 19 21 23"}));
        QCOMPARE(tableText(lf.even), QStringList({"02 04 06 08", "10 12 14 16", "18 20 22 24"}));
        QCOMPARE(QString(lf.all.lone.name), QStringLiteral("chkQ7"));
        QCOMPARE(QString(lf.odd.lone.caption), QStringLiteral("Q 4"));
        QCOMPARE(lf.odd.lone.number, 25);
        // A null name means that the table has no lone box. Lotofácil's twelve evens fill three
        // groups exactly, whereas its thirteen odds leave 25 over.
        QVERIFY(!lf.even.lone.name);
        QCOMPARE(lf.odd.groups[1].spin, QStringLiteral("spLFQ2Impar"));

        const CompleterMember &ds = completerMember(GameCode::DuplaSena);
        // Twelve groups of four and the pair 49 50 make Dupla Sena's 50 numbers. The size is
        // checked before an entry is read, since an index past the end would end the whole test
        // program.
        QCOMPARE(ds.all.groups.size(), size_t(13));
        QVERIFY(tableText(ds.all).size() > 11);
        QCOMPARE(tableText(ds.all)[11], QStringLiteral("45 46 47 48"));
        QVERIFY(tableText(ds.all).size() > 12);
        QCOMPARE(tableText(ds.all)[12], QStringLiteral("49 50"));
        // The third group is stored as 09 29 19 39, out of ascending order, and is pinned in that
        // order.
        QCOMPARE(tableText(ds.odd), QStringList({"01 03 11 13", "05 07 15 17", "09 29 19 39", "21 23 31 33",
                                                 "25 27 35 37", "41 43 45 47"}));
        QCOMPARE(tableText(ds.even), QStringList({"02 04 12 14", "06 08 16 18", "10 20 30 40", "22 24 32 34",
                                                  "26 28 36 38", "42 44 46 48"}));
        QCOMPARE(QString(ds.odd.lone.name), QStringLiteral("chkLFQ7"));
        QCOMPARE(ds.odd.lone.number, 49);
        QCOMPARE(QString(ds.even.lone.name), QStringLiteral("CHKQL7"));
        QCOMPARE(ds.even.lone.number, 50);

        const CompleterMember &ms = completerMember(GameCode::MegaSena);
        QCOMPARE(tableText(ms.all).mid(0, 6), QStringList({"01 02 11 12", "03 04 13 14", "05 06 15 16", "07 08 17 18",
                                                           "09 10 19 20", "21 22 31 32"}));
        QVERIFY(!tableText(ms.all).isEmpty());
        QCOMPARE(tableText(ms.all).last(), QStringLiteral("49 50 59 60"));
        // Seven groups of four and a pair give Mega-Sena's 30 odds; the even table is built the
        // same way. So it needs no lone box for the left-over numbers.
        QCOMPARE(tableText(ms.odd), QStringList({"01 03 11 13", "05 07 15 17", "09 19 29 39", "21 23 31 33",
                                                 "25 27 35 37", "41 43 51 53", "45 47 55 57", "49 59"}));
        QCOMPARE(tableText(ms.even), QStringList({"02 04 12 14", "06 08 16 18", "10 20 30 40", "22 24 32 34",
                                                  "26 28 36 38", "42 44 52 54", "46 48 56 58", "50 60"}));

        const CompleterMember &lm = completerMember(GameCode::Lotomania);
        QCOMPARE(lm.all.groups.size(), size_t(25));
        QVERIFY(tableText(lm.all).size() > 23);
        QCOMPARE(tableText(lm.all)[23], QStringLiteral("93 94 95 96"));
        QVERIFY(tableText(lm.all).size() > 24);
        // The last group ends in "00" after 99: the hundredth number closes the table of 25 groups
        // of four.
        QCOMPARE(tableText(lm.all)[24], QStringLiteral("97 98 99 00"));
        QVERIFY(tableText(lm.odd).size() > 11);
        QCOMPARE(tableText(lm.odd)[11], QStringLiteral("89 91 93 95"));
        QVERIFY(tableText(lm.odd).size() > 12);
        QCOMPARE(tableText(lm.odd)[12], QStringLiteral("97 99"));
        QVERIFY(tableText(lm.even).size() > 0);
        QCOMPARE(tableText(lm.even)[0], QStringLiteral("02 04 06 08"));
        QVERIFY(tableText(lm.even).size() > 11);
        QCOMPARE(tableText(lm.even)[11], QStringLiteral("90 92 94 96"));
        QVERIFY(tableText(lm.even).size() > 12);
        QCOMPARE(tableText(lm.even)[12], QStringLiteral("98 00"));

        const CompleterMember &qn = completerMember(GameCode::Quina);
        QCOMPARE(qn.all.groups.size(), size_t(20));
        QVERIFY(!tableText(qn.all).isEmpty());
        QCOMPARE(tableText(qn.all).last(), QStringLiteral("77 78 79 80"));
        QVERIFY(!tableText(qn.odd).isEmpty());
        QCOMPARE(tableText(qn.odd).last(), QStringLiteral("73 75 77 79"));
        QVERIFY(!tableText(qn.even).isEmpty());
        QCOMPARE(tableText(qn.even).last(), QStringLiteral("74 76 78 80"));
        for (const CompleterMember *m : {&lm, &qn})
            QVERIFY(!m->all.lone.name && !m->odd.lone.name && !m->even.lone.name);
    }

    // The lines a run gives, pinned byte for byte for a known seed: every draw in the same
    // order, the same lines kept as they got, the same order and blanks. The lines: the first
    // 40,000 Lotofácil bets and lines a player may have typed (blanks, one digit, repeats,
    // letters, "00", numbers out of the game); or bets only, more than a run takes in one
    // block, all of one length.
    void completionIsPinned_data()
    {
        // Parity and pool travel as ints and are cast back in the test. Size and pool differ from
        // row to row; the spins and the range are the same for all rows and are set in the test
        // itself.
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("parity");
        QTest::addColumn<int>("pool");
        QTest::addColumn<QByteArray>("sha1");
        QTest::addColumn<int>("bets");
        QTest::addColumn<bool>("typed");
        const int lf = int(GameCode::Lotofacil), lm = int(GameCode::Lotomania), qn = int(GameCode::Quina);
        const int both = int(Completion::Parity::Both), even = int(Completion::Parity::Even),
                  odd = int(Completion::Parity::Odd);
        const int plain = int(Completion::Pool::None), quadras = int(Completion::Pool::QuadrasAll),
                  between = int(Completion::Pool::Between);
        // The hash covers the whole text of the result, so a different order of draws, another
        // sorting or a single blank more changes it. A new value belongs here only when the
        // completed lines are meant to change.
        QTest::newRow("Lotofácil to 16") << lf << 16 << both << plain << QByteArray("5533ec3fa40b73895eee931de6b598dd8de4ed2d") << 40000 << true;
        QTest::newRow("Lotofácil to 18, even") << lf << 18 << even << plain << QByteArray("737cd3b032b20e5d3a42fc895847114db76c38d0") << 40000 << true;
        QTest::newRow("Lotofácil to 20, odd") << lf << 20 << odd << plain << QByteArray("52d0feec1b99af1df908bdf25d738d552d09e50d") << 40000 << true;
        QTest::newRow("Lotomania to 50") << lm << 50 << both << plain << QByteArray("7b719920899447f03e55d7c06178bf35621414c5") << 40000 << true;
        QTest::newRow("Quina to 12, even") << qn << 12 << even << plain << QByteArray("36e65a2dcd2ddd0e0e312ebbabc4ea7fe12afb9c") << 40000 << true;
        QTest::newRow("Lotofácil quadras to 17") << lf << 17 << both << quadras << QByteArray("0abe674eb6aba8c6188196dd4481ad9097b2a720") << 40000 << true;
        QTest::newRow("Quina between to 9") << qn << 9 << both << between << QByteArray("fad5fb2e793166454969be632b0bc6cc275cba15") << 40000 << true;
        // Without the typed lines every bet has the same length, 15 two-digit numbers and 14
        // blanks, and the 140,000 of them fill more than one block.
        QTest::newRow("Lotofácil to 16, bets only") << lf << 16 << both << plain << QByteArray("aae4688da33a868e1503f41309a3256b79f6da5c") << 140000 << false;
    }
    void completionIsPinned()
    {
        QFETCH(int, game);
        QFETCH(int, size);
        QFETCH(int, parity);
        QFETCH(int, pool);
        QFETCH(QByteArray, sha1);
        QFETCH(int, bets);
        QFETCH(bool, typed);
        CompactLines lines;
        if (typed)
            for (const char *line : {"", " 10  7 02 ", "01 01 03", "5 a B 07", "00 99 100", "80 79 3", "02\t04"})
                lines.append(QByteArrayView(line));
        // The current bet, as ascending numbers. It starts at 1 to 15 and is moved on to the next
        // combination after each line.
        int c[15];
        for (int i = 0; i < 15; ++i)
            c[i] = i + 1;
        for (int n = 0; n < bets; ++n) {
            QByteArray line;
            for (int i = 0; i < 15; ++i)
                line += QByteArray::number(c[i]).rightJustified(2, '0') + (i < 14 ? " " : "");
            lines.append(QByteArrayView(line));
            int i = 14;
            // Looks from the right for a number that can still grow: the last may reach 25, the
            // one before it 24, and so on. After 01 to 14 and 25 the last is at its limit, so 14
            // becomes 15 and the last restarts at 16. There are over three million such bets, so
            // the search does not run out within 140,000.
            while (i >= 0 && c[i] == 25 - (14 - i))
                --i;
            ++c[i];
            for (int j = i + 1; j < 15; ++j)
                c[j] = c[j - 1] + 1;
        }
        Completion::Settings s;
        s.size = size;
        s.parity = Completion::Parity(parity);
        s.pool = Completion::Pool(pool);
        // One entry more than Lotofácil has groups in this table. The values matter to the row
        // with the quadra pool.
        s.allSpins = {1, 2, 1, 1, 1, 1, 1};
        s.rangeFrom = 20;
        s.rangeTo = 60;
        Random::setSeed(4242);
        const CompactLines before = lines;
        CompactLines out;
        // This form reads one list and writes to another, so the output must have one line for
        // each input line and the input must stay as it was.
        engine(GameCode(game)).completeFromPool(lines, out, s);
        QCOMPARE(out.count(), lines.count());
        QCOMPARE(lines.wholeText(), before.wholeText());   // the list it read is left as it was
        // The same with the list completed in place.
        Random::setSeed(4242);
        // The form that completes in place has to give the same text from the same seed, whichever
        // of the two a caller uses.
        engine(GameCode(game)).completeFromPool(lines, s);
        QCOMPARE(lines.wholeText(), out.wholeText());
        const QByteArray got = QCryptographicHash::hash(out.wholeText(), QCryptographicHash::Sha1).toHex();
        // The hash that was found is the failure message, since a bare false would not show it.
        QVERIFY2(got == sha1, got.constData());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated moc code has to be included
// after it; otherwise its meta-object would be missing at link time.
QTEST_MAIN(CompletionTest)
#include "tst_completion.moc"
