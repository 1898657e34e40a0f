// "Montar Jogos" written a block at a time by the cores: the same lines, byte for byte and
// in the same order, as the engine hands them one by one; a stop keeps whole blocks.
#include "BuildEngine.h"
#include <QTest>

namespace {

// F fixed cells, then G groups of P numbers filled with the captions in order.
Groups::GroupGrids grids(const QStringList &fixed, int p, const QStringList &cells)
{
    Groups::GroupGrids g;
    g.setFixedCount(int(fixed.size()));
    g.setGroupSize(p);
    g.setGroupCount(p ? int(cells.size()) / p : 0);
    for (const QString &f : fixed)
        g.placeFixed(f);
    for (const QString &c : cells)
        g.placeInGroup(c);
    return g;
}

QStringList captions(int from, int to)
{
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << QStringLiteral("%1").arg(n % 100, 2, 10, QLatin1Char('0'));
    return out;
}

QByteArray oneByOne(const Groups::GroupGrids &g, int perGame, bool sorted, qint64 *count)
{
    Groups::BuildEngine engine;
    engine.sortLines = sorted;
    *count = engine.prepare(g, perGame);
    QByteArray out;
    engine.build(*count, [&](QByteArrayView line) { out.append(line).append('\n'); }, [](qint64) { return true; });
    return out;
}

QByteArray inBlocks(const Groups::GroupGrids &g, int perGame, bool sorted, qint64 stopAfter, qint64 *built)
{
    Groups::BuildEngine engine;
    engine.sortLines = sorted;
    const qint64 count = engine.prepare(g, perGame);
    const qsizetype len = engine.lineLength();
    QByteArray text;
    qint64 lines = 0;
    *built = engine.buildBlocks(
        count,
        [&](qint64 n) {
            text.resize(qsizetype(lines + n) * len);
            char *at = text.data() + lines * len;
            lines += n;
            return at;
        },
        [&](qint64 done) { return done < stopAfter; });
    QByteArray out;
    for (qint64 i = 0; i < lines; ++i)
        out.append(text.constData() + i * len, len).append('\n');
    return out;
}

} // namespace

class BuildEngineTest : public QObject {
    Q_OBJECT
private slots:
    void blocksGiveTheSameLines_data()
    {
        QTest::addColumn<QStringList>("fixed");
        QTest::addColumn<int>("p");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<int>("perGame");
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<qint64>("count");
        // Groups in group order, then the fixed cells, not sorted (the composites).
        QTest::newRow("pairs around fixed, composite")
            << QStringList{"24", "03"} << 2 << QStringList{"10", "01", "05", "22", "00", "07", "13", "02"} << 6
            << false << qint64(6);
        QTest::newRow("pairs around fixed, sorted, 00 last")
            << QStringList{"24", "03"} << 2 << QStringList{"10", "01", "05", "22", "00", "07", "13", "02"} << 6
            << true << qint64(6);
        QTest::newRow("fixed numbers alone") << QStringList{"09", "04"} << 0 << QStringList{} << 2 << false
                                             << qint64(1);
        // Enough lines for blocks shared by the cores, numbers out of order.
        QStringList twenty = captions(1, 20);
        std::reverse(twenty.begin(), twenty.end());
        QTest::newRow("20 choose 10, composite") << QStringList{} << 1 << twenty << 10 << false << qint64(184756);
        QTest::newRow("20 choose 10 with a fixed number, sorted")
            << QStringList{"25"} << 1 << twenty << 11 << true << qint64(184756);
    }
    void blocksGiveTheSameLines()
    {
        QFETCH(QStringList, fixed);
        QFETCH(int, p);
        QFETCH(QStringList, cells);
        QFETCH(int, perGame);
        QFETCH(bool, sorted);
        QFETCH(qint64, count);
        const Groups::GroupGrids g = grids(fixed, p, cells);
        QVERIFY(Groups::BuildEngine::check(g, perGame).isEmpty());
        qint64 expected = 0, built = 0;
        const QByteArray reference = oneByOne(g, perGame, sorted, &expected);
        QCOMPARE(expected, count);
        const QByteArray blocks = inBlocks(g, perGame, sorted, count, &built);
        QCOMPARE(built, count);
        QCOMPARE(blocks.count('\n'), count);
        QVERIFY(blocks == reference);
    }

    void firstLinesAreTheFormattedGroups()
    {
        const Groups::GroupGrids g = grids({"10", "11"}, 3, captions(1, 9));
        qint64 built = 0;
        const QByteArray lines = inBlocks(g, 8, false, 100, &built);
        QCOMPARE(lines.split('\n').first(), QByteArray("01 02 03 04 05 06 10 11"));
        QCOMPARE(built, 3);
    }

    // "Parar": the build stops after the block in course; what was written is the first
    // lines, whole, and blocks start small so the first stop comes early.
    void stopKeepsWholeFirstBlocks()
    {
        const Groups::GroupGrids g = grids({}, 1, captions(1, 25));
        qint64 count = 0, built = 0;
        Groups::BuildEngine engine;
        engine.sortLines = false;
        count = engine.prepare(g, 15);
        QCOMPARE(count, qint64(3268760));
        const QByteArray first = inBlocks(g, 15, false, 1, &built);
        QCOMPARE(built, 64);
        QCOMPARE(first.split('\n').at(63), QByteArray("01 02 03 04 05 06 07 08 09 10 11 12 13 23 24"));
        const QByteArray more = inBlocks(g, 15, false, 100000, &built);
        QVERIFY(built >= 100000 && built < 300000);
        QVERIFY(more.startsWith(first));
    }
};

QTEST_GUILESS_MAIN(BuildEngineTest)
#include "tst_build_engine.moc"
