// The urn (draws without replacement on the process-wide generator) and the list of
// fixed numbers of a pad.
#include "Combinations.h"
#include "Random.h"
#include "SelectedNumbersList.h"
#include "TSorteio.h"
#include <QTest>
#include <algorithm>

// Checks the urn by draining it, by comparing its draws with a plain ordered vector stepped from
// the same seed, and by reading the seed that Random holds for the whole process. Seed and clock
// are shared state, so the order of building an urn and setting a seed matters inside a slot. The
// last slot draws nothing: it reads fixed items through pointers into a vector of pad numbers.
class UrnTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each test function and data row. The clock set further down
    // captures a local variable by reference, so it must not outlive its slot.
    void cleanup() { Random::setClock({}); }

    void everyNumberOnce_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::newRow("1..25") << 1 << 25;
        QTest::newRow("0..0") << 0 << 0;
        QTest::newRow("-3..4") << -3 << 4;
        QTest::newRow("positions of a long list") << 0 << 99999;
    }
    void everyNumberOnce()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        TSorteio urn(min, max);
        QCOMPARE(urn.RemainingCount(), max - min + 1);
        std::vector<int> drawn;
        while (urn.RemainingCount() > 0)
            drawn.push_back(urn.DrawNumber());
        // Sorted, the numbers must equal min + i at each place, so a repeat or a gap shows up:
        // -3..4 gives eight numbers, from -3 at index 0 to 4 at index 7.
        std::sort(drawn.begin(), drawn.end());
        QCOMPARE(int(drawn.size()), max - min + 1);
        for (int i = 0; i < int(drawn.size()); ++i)
            QCOMPARE(drawn[std::size_t(i)], min + i);
        // Drawing from the empty urn is an error, as reading past a list is.
        QVERIFY_THROWS_EXCEPTION(CombinationError, urn.DrawNumber());
    }

    void emptyRange()
    {
        TSorteio empty(5, 1);
        QCOMPARE(empty.RemainingCount(), 0);
        QVERIFY_THROWS_EXCEPTION(CombinationError, empty.DrawNumber());
    }

    void drawsFollowTheSharedGeneratorOverTheOrderedPool()
    {
        // The same seed and calls give the number at position Random::below(count) of the
        // numbers left in ascending order; checked against a plain list.
        TSorteio urn(1, 100);
        // Must come after the urn is built, because building one reseeds the generator and would
        // overwrite this seed.
        Random::setSeed(20240601);
        std::vector<int> model(100);
        for (int i = 0; i < 100; ++i)
            model[std::size_t(i)] = i + 1;
        quint32 modelSeed = 20240601;
        for (int step = 0; step < 100 && !model.empty(); ++step) {
            // The model steps its own copy of the seed, so only the urn's draw moves the shared
            // one.
            modelSeed = Random::next(modelSeed);
            const int p = Random::scale(modelSeed, int(model.size()));
            const int expected = model[std::size_t(p)];
            model.erase(model.begin() + p);
            QCOMPARE(urn.DrawNumber(), expected);
            QCOMPARE(urn.RemainingCount(), int(model.size()));
        }
    }

    void creationReseedsAndRefillDoesNot()
    {
        quint64 tick = 41;
        Random::setClock([&] { return ++tick; });
        Random::setSeed(7);
        TSorteio a(1, 60);
        QCOMPARE(Random::seed(), quint32(42));
        TSorteio b(1, 60);
        QCOMPARE(Random::seed(), quint32(43));   // a second urn reseeds again

        b.DrawNumber();
        b.DrawNumber();
        const quint32 before = Random::seed();
        b.FillPool();
        QCOMPARE(Random::seed(), before);
        QCOMPARE(b.RemainingCount(), 60);
        QCOMPARE(b.MinNumber(), 1);
        QCOMPARE(b.MaxNumber(), 60);

        TSorteio c(10, 12);
        QCOMPARE(c.RemainingCount(), 3);
        c.ClearPool();
        QCOMPARE(c.RemainingCount(), 0);
        c.FillPool();
        QCOMPARE(c.RemainingCount(), 3);
    }

    void fixedItemsOfAPad()
    {
        std::vector<PadNumberItem> pad(8);
        QList<PadNumberItem *> items;
        for (int i = 0; i < 8; ++i) {
            pad[std::size_t(i)].Number = i + 1;
            items << &pad[std::size_t(i)];
        }
        pad[1].State = nsFixed;
        pad[4].State = nsInGroup;
        pad[6].State = nsFixed;
        SelectedNumbersList list(items);
        QCOMPARE(list.FixedCount(), 2);
        QCOMPARE(list.FixedItemAt(0), &pad[1]);
        QCOMPARE(list.FixedItemAt(1), &pad[6]);
        QCOMPARE(list.FixedItemAt(list.FixedCount()), nullptr);
        QCOMPARE(list.FixedItemAt(-1), nullptr);

        // The pad changes a state: the list follows at once.
        pad[1].State = nsPool;
        QCOMPARE(list.FixedCount(), 1);
        QVERIFY(list.FixedItemAt(0));
        // With pad[1] back in the pool, pad[6] moves up to index 0, and its number is 6 + 1 = 7.
        QCOMPARE(list.FixedItemAt(0)->Number, 7);
    }
};

QTEST_GUILESS_MAIN(UrnTest)
#include "tst_urn.moc"
