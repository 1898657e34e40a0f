// The game filters as a library: removing numbers, keeping and removing bets by parity,
// the band, and the refusals, on small lists.
#include "LineFilters.h"
#include "Random.h"

#include <QTest>

using Groups::LineFilters;

namespace {

// Packs plain strings into the form the filters take. texts() is the way back, so expected results
// can be written as string lists and a mismatch prints readable lines.
CompactLines list(const QStringList &lines)
{
    CompactLines out;
    for (const QString &l : lines)
        out.append(QStringView(l));
    return out;
}

QStringList texts(const CompactLines &lines)
{
    QStringList out;
    for (qsizetype i = 0; i < lines.count(); ++i)
        out << lines.text(i);
    return out;
}

} // namespace

// The filters are static calls on lists, so no window is needed. Removal runs from a table of
// requests and refusals; parity and band follow the chain from parse() through the counts and the
// marks to withoutMarked().
class LineFiltersTest : public QObject {
    Q_OBJECT
private slots:
    // Removal draws at random among the numbers that qualify. Qt Test calls init() before each
    // slot and each data row, so every case starts from the same seed whatever ran before it.
    void init() { Random::setSeed(42); }

    void removeNumbers_data()
    {
        QTest::addColumn<QStringList>("in");
        QTest::addColumn<int>("kind");   // 0 any, 1 even, 2 odd
        // In order: numbers to remove, how many of them below, the below limit, how many above,
        // the above limit. {3, 2, 3, 1, 5} takes two numbers under 3 and one over 5, and the first
        // value must equal 2 + 1.
        QTest::addColumn<QList<int>>("xaAbB");
        QTest::addColumn<bool>("refusalEnds");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("out");   // empty: unchanged
        const QString sum = QString::fromUtf8("A soma do nr. de dezenas abaixo com o nr. de dezenas acima\r\né diferente do nr. "
                                              "total de dezenas (2)");
        const QString short_ = QStringLiteral("Existe jogo com quantidade de dezenas insuficientes");
        const QStringList none;
        // Only 02 and 04 are even and under 5, so both must go and the draw cannot change the
        // result. The other rows with an expected list are forced in the same way.
        QTest::newRow("two evens below 5") << QStringList{"01 02 03 04 05"} << 1 << QList<int>{2, 2, 5, 0, 0} << false
                                           << none << QStringList{"01 03 05"};
        QTest::newRow("the sum") << QStringList{"01 02 03 04 05"} << 1 << QList<int>{2, 0, 5, 0, 0} << false
                                 << QStringList{sum} << QStringList{};
        // Three numbers under 3 are asked for, but the game has just 01 and 02.
        QTest::newRow("insufficient") << QStringList{"01 02 03 04 05"} << 0 << QList<int>{3, 3, 3, 0, 0} << false
                                      << QStringList{short_} << QStringList{};
        // The below side is done first; the refused above side keeps it.
        QTest::newRow("above refused: below kept")
            << QStringList{"01 02 03 04 05", "01 02 03 04 06"} << 0 << QList<int>{3, 2, 3, 1, 5} << false
            << QStringList{short_} << QStringList{"03 04 05", "03 04 06"};
        // The refused side is the last to run, so refusalEnds has nothing left to stop and the
        // below result stands as in the row before.
        QTest::newRow("above refused: below kept, refusal ends")
            << QStringList{"01 02 03 04 05", "01 02 03 04 06"} << 0 << QList<int>{3, 2, 3, 1, 5} << true
            << QStringList{short_} << QStringList{"03 04 05", "03 04 06"};
        // A refused below side: the above side still runs, unless a refusal ends the click.
        QTest::newRow("below refused: above runs")
            << QStringList{"01 07 08", "02 03 09"} << 0 << QList<int>{2, 1, 2, 1, 7} << false << QStringList{short_}
            << QStringList{"01 07", "02 03"};
        // 02 03 09 has nothing under 2, which refuses the below side for the whole list: 01 07 08
        // does not lose its 01 either, and no lines come back.
        QTest::newRow("below refused: refusal ends")
            << QStringList{"01 07 08", "02 03 09"} << 0 << QList<int>{2, 1, 2, 1, 7} << true << QStringList{short_}
            << QStringList{};
        // Each side reports for itself, so the same text is expected twice.
        QTest::newRow("both refused") << QStringList{"05 06"} << 0 << QList<int>{2, 1, 2, 1, 8} << false
                                      << QStringList{short_, short_} << QStringList{};
        // 02 04 loses both numbers and its line goes too, instead of staying as a blank one.
        QTest::newRow("an emptied bet is deleted") << QStringList{"02 04", "01 02 04"} << 1 << QList<int>{2, 2, 10, 0, 0}
                                                   << false << none << QStringList{"01"};
        // "00" reads as 0: even, below 10, never above 90.
        QTest::newRow("00 is below 10") << QStringList{"00 50 60"} << 1 << QList<int>{1, 1, 10, 0, 0} << false << none
                                        << QStringList{"50 60"};
        QTest::newRow("00 is not above 90") << QStringList{"00 50 60"} << 0 << QList<int>{1, 0, 0, 1, 90} << false
                                            << QStringList{short_} << QStringList{};
        QTest::newRow("00 mixed: below kept") << QStringList{"00 50 60"} << 1 << QList<int>{2, 1, 10, 1, 90} << true
                                              << QStringList{short_} << QStringList{"50 60"};
        // 03 is the one odd number above 2. The game is written back with single blanks and none
        // at the ends.
        QTest::newRow("double and leading blanks") << QStringList{"  01   02  03 "} << 2 << QList<int>{1, 0, 0, 1, 2}
                                                   << false << none << QStringList{"01 02"};
        // The message counts lines from 1. One unreadable line refuses the request, so the good
        // first line is not filtered either.
        QTest::newRow("a line of letters") << QStringList{"01 02", "ab cd"} << 0 << QList<int>{1, 1, 5, 0, 0} << false
                                           << QStringList{QString::fromUtf8("A linha 2 da lista não é uma aposta: \"ab cd\"")}
                                           << QStringList{};
        QTest::newRow("empty list") << QStringList{} << 0 << QList<int>{1, 1, 5, 0, 0} << false << none << QStringList{};
    }
    void removeNumbers()
    {
        QFETCH(QStringList, in);
        QFETCH(int, kind);
        QFETCH(QList<int>, xaAbB);
        QFETCH(bool, refusalEnds);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, out);
        LineFilters::Removal r;
        // The cast ties the table's 0, 1 and 2 to the order of the Kind enumerators; reordering
        // them would change what the rows ask for.
        r.kind = LineFilters::Kind(kind);
        r.x = xaAbB[0];
        r.below = xaAbB[1];
        r.belowValue = xaAbB[2];
        r.above = xaAbB[3];
        r.aboveValue = xaAbB[4];
        r.refusalEnds = refusalEnds;
        const LineFilters::Outcome o = LineFilters::removeNumbers(list(in), r);
        QCOMPARE(o.messages, messages);
        if (!out.isEmpty()) {
            QVERIFY(o.lines);
            QCOMPARE(texts(*o.lines), out);
        } else if (!messages.isEmpty()) {
            QVERIFY(!o.lines);
        }
    }

    // The two ranges overlap from 6 to 12. Even if the below side takes two numbers there, eight
    // of the ten above 5 remain, so neither side can be refused and 15 - 4 = 11 are left whatever
    // is drawn.
    void randomRemovalKeepsTheRest()
    {
        const CompactLines in = list({"01 02 03 04 05 06 07 08 09 10 11 12 13 14 15"});
        LineFilters::Removal r;
        r.x = 4;
        r.below = 2;
        r.belowValue = 13;
        r.above = 2;
        r.aboveValue = 5;
        const auto o = LineFilters::removeNumbers(in, r);
        const QStringList left = o.lines->text(0).split(' ');
        QCOMPARE(left.size(), 11);
        QCOMPARE(o.removed, 4);
    }

    void parityAndBand()
    {
        QString error;
        const auto bets = *LineFilters::parse(list({"01 02 03 04 05", "02 04 06 08 10", "05 06 07 08 09 10"}), &error);
        const auto odd = LineFilters::countParity(bets, LineFilters::Parity::Odd);
        QCOMPARE(odd, (std::vector<int>{3, 0, 3}));
        // A mark of 1 means the line is to be dropped. With true the games having three odd
        // numbers are kept, so the second is marked; with false those same games are the ones
        // marked.
        QCOMPARE(LineFilters::markByCount(odd, 3, true), (std::vector<char>{0, 1, 0}));
        QCOMPARE(LineFilters::markByCount(odd, 3, false), (std::vector<char>{1, 0, 1}));
        // The two blanks after "que" are part of the expected text; the band question further down
        // has one.
        QCOMPARE(LineFilters::keepQuestion(1, 3, false), QStringLiteral("Deixar 1 jogos que  contenham 3 dezenas impares"));
        QCOMPARE(LineFilters::removeQuestion(2, 3, true), QStringLiteral("Excluir 2 jogos que  contenham 3 dezenas pares"));
        // Band 5/10: 6..9 count, 5 and 10 do not.
        QCOMPARE(LineFilters::countBand(bets, LineFilters::Parity::None, 5, 10), (std::vector<int>{0, 2, 4}));
        // Of 6 to 9 just 06 and 08 are even, so the third game drops from four to two.
        QCOMPARE(LineFilters::countBand(bets, LineFilters::Parity::Even, 5, 10), (std::vector<int>{0, 2, 2}));
        QCOMPARE(LineFilters::countBand(bets, LineFilters::Parity::Odd, 10, 5), (std::vector<int>{0, 0, 0}));   // L >= U
        QCOMPARE(LineFilters::bandQuestion(1, 2, true, 5, 10),
                 QStringLiteral("Excluir 1 jogos que contenham 2 dezenas pares entre 5 e 10"));
        // Works on the marks alone and does not parse, so letters serve as lines here.
        const CompactLines kept = LineFilters::withoutMarked(list({"a", "b", "c"}), {1, 0, 1});
        QCOMPARE(texts(kept), QStringList{"b"});
        // Lotomania "00" is even.
        const auto lm = *LineFilters::parse(list({"00 01 99"}), &error);
        QCOMPARE(LineFilters::countParity(lm, LineFilters::Parity::Even), std::vector<int>{1});
    }
};

QTEST_GUILESS_MAIN(LineFiltersTest)
#include "tst_line_filters.moc"
