#include "Random.h"

#include <QTest>

// Puts the default clock and a zero seed back after every test.
class TstRandom : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void goldenSequence();
    void stepAndScale_data();
    void stepAndScale();
    void emptyAndNegativeRange();
    void reseedTakesLow32BitsOfClock();
    void defaultClockReseeds();
};

void TstRandom::cleanup()
{
    Random::setClock({});
    Random::setSeed(0);
}

void TstRandom::goldenSequence()
{
    Random::setSeed(0);
    QList<int> draws;
    for (int i = 0; i < 5; ++i)
        draws << Random::below(100);
    QCOMPARE(draws, QList<int>({0, 3, 86, 20, 27}));
    // The seed after five steps, worked out by hand: s = s * 134775813 + 1 mod 2^32.
    quint32 s = 0;
    for (int i = 0; i < 5; ++i)
        s = quint32(quint64(s) * 134775813u + 1u);
    QCOMPARE(Random::seed(), s);
}

void TstRandom::stepAndScale_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("n");
    QTest::addColumn<quint32>("nextSeed");
    QTest::addColumn<int>("value");

    // Values from 64-bit arithmetic done independently of the code under test.
    auto row = [](const char *name, quint32 seed, int n) {
        const quint32 next = quint32((quint64(seed) * 134775813ull + 1ull) & 0xFFFFFFFFull);
        const int value = int((quint64(next) * quint64(n)) / 4294967296ull);
        QTest::newRow(name) << seed << n << next << value;
    };
    row("wraps past 2^32", 0xFFFFFFFFu, 100);
    row("top half of the seed", 0x80000000u, 26);
    row("n = 1 always 0", 0x12345678u, 1);
    row("largest n", 0xDEADBEEFu, 0x7FFFFFFF);
    row("lotomania candidates", 987654321u, 100);
}

void TstRandom::stepAndScale()
{
    QFETCH(quint32, seed);
    QFETCH(int, n);
    QFETCH(quint32, nextSeed);
    QFETCH(int, value);
    Random::setSeed(seed);
    QCOMPARE(Random::below(n), value);
    QCOMPARE(Random::seed(), nextSeed);
    QVERIFY(value >= 0 && value < n);
}

void TstRandom::emptyAndNegativeRange()
{
    // An empty range gives 0 but still moves the sequence on, like any draw.
    Random::setSeed(0);
    QCOMPARE(Random::below(0), 0);
    QCOMPARE(Random::seed(), 1u);
    QCOMPARE(Random::below(-5), 0);
    QCOMPARE(Random::seed(), 134775814u);
    QCOMPARE(Random::below(100), 86);   // the golden sequence's third value
}

void TstRandom::reseedTakesLow32BitsOfClock()
{
    quint64 ticks = 0x0000000123456789ull;
    Random::setClock([&ticks] { return ticks; });
    Random::reseed();
    QCOMPARE(Random::seed(), 0x23456789u);
    ticks = 0xFFFFFFFF00000000ull;
    Random::reseed();
    QCOMPARE(Random::seed(), 0u);
    QCOMPARE(Random::below(100), 0);   // a clock seed replays like a set seed

    // setClock hands back the clock it replaces, so a test can restore it.
    Random::Clock mine = Random::setClock([] { return quint64(7); });
    QVERIFY(bool(mine));
    Random::reseed();
    QCOMPARE(Random::seed(), 7u);
    Random::setClock(mine);
    Random::reseed();
    QCOMPARE(Random::seed(), 0u);
}

void TstRandom::defaultClockReseeds()
{
    // Two reseeds a moment apart take different seeds from the monotonic clock.
    Random::setClock({});
    Random::reseed();
    const quint32 first = Random::seed();
    QTest::qWait(2);
    Random::reseed();
    QVERIFY(Random::seed() != first);
}

QTEST_GUILESS_MAIN(TstRandom)
#include "tst_random.moc"
