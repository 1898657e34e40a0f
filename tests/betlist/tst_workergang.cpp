// The worker threads' run without a stop between steps: every part once, the calling
// thread's own calls between parts, and a failure in them ending the run cleanly. The
// range runs on threads kept from run to run: every piece once, on threads that stay,
// a run inside a piece or beside another run still done, a failure thrown to the caller.
#include "ParallelRanges.h"
#include "WorkerGang.h"
#include <QTest>
#include <QThread>
#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>

class WorkerGangTest : public QObject {
    Q_OBJECT

private slots:
    void everyPartOnceBetweenOnTheCallingThread()
    {
        for (int threads : {0, 3}) {
            WorkerGang gang(threads);
            std::vector<std::atomic<int>> ran(200);
            std::atomic<int> between{0};
            std::atomic<bool> elsewhere{false};
            const QThread *self = QThread::currentThread();
            gang.run(
                200, [&](int part) { ran[size_t(part)].fetch_add(1); },
                [&] {
                    elsewhere = elsewhere || QThread::currentThread() != self;
                    ++between;
                });
            for (const auto &n : ran)
                QCOMPARE(n.load(), 1);
            QVERIFY(!elsewhere);
            if (threads == 0)
                QCOMPARE(between.load(), 200);   // alone: after each part
        }
    }

    void failureBetweenStopsTheRunAndTheGangGoesOn()
    {
        for (int threads : {0, 3}) {
            WorkerGang gang(threads);
            std::atomic<int> ran{0};
            bool thrown = false;
            try {
                gang.run(
                    100000,
                    [&](int) {
                        ++ran;
                        QThread::usleep(100);   // the whole run would take seconds
                    },
                    [] { throw std::runtime_error("parar"); });
            } catch (const std::runtime_error &) {
                thrown = true;
            }
            QVERIFY(thrown);
            QVERIFY(ran.load() < 100000);
            // Nothing is left running: the next run does every part of its own.
            std::atomic<int> next{0};
            gang.run(50, [&](int) { ++next; }, [] {});
            QCOMPARE(next.load(), 50);
        }
    }

    void rangesRunEveryPieceOnThreadsThatStay()
    {
        if (ParallelRanges::processors() < 2)
            QSKIP("one processor: every piece runs on the caller");
        // A thread's number, given the first time it asks: a thread started anew gets a
        // new one (the system's own thread ids come back once a thread has ended).
        static std::atomic<int> threadsSeen{0};
        const auto threadNumber = [] {
            thread_local const int number = ++threadsSeen;
            return number;
        };
        std::mutex lock;
        std::set<int> seen;
        for (int round = 0; round < 20; ++round) {
            const int count = round % 2 ? 3 : 40;   // fewer and more pieces than threads
            std::vector<std::atomic<int>> ran(static_cast<size_t>(count));
            ParallelRanges::run(count, [&](int p) {
                ran[size_t(p)].fetch_add(1);
                QThread::usleep(200);   // long enough for the other threads to take pieces
                std::lock_guard hold(lock);
                seen.insert(threadNumber());
            });
            for (const auto &n : ran)
                QCOMPARE(n.load(), 1);
        }
        QVERIFY(seen.size() > 1);
        // Twenty runs, and no more threads than one per processor: none was started again.
        QVERIFY2(int(seen.size()) <= ParallelRanges::processors(), "runs started threads of their own");
    }

    void rangesInsideAPieceAndBesideAnotherRunAreDone()
    {
        std::atomic<int> inner{0};
        ParallelRanges::run(4, [&](int) { ParallelRanges::run(5, [&](int) { ++inner; }); });
        QCOMPARE(inner.load(), 20);
        std::atomic<int> total{0};
        std::vector<std::thread> callers;
        for (int t = 0; t < 4; ++t)
            callers.emplace_back([&] {
                for (int round = 0; round < 50; ++round)
                    ParallelRanges::run(6, [&](int) { ++total; });
            });
        for (std::thread &t : callers)
            t.join();
        QCOMPARE(total.load(), 4 * 50 * 6);
    }

    void rangeFailureReachesTheCallerAndTheThreadsGoOn()
    {
        std::atomic<int> ran{0};
        bool thrown = false;
        try {
            ParallelRanges::run(8, [&](int p) {
                ++ran;
                if (p == 5)
                    throw std::runtime_error("peça");
            });
        } catch (const std::runtime_error &) {
            thrown = true;
        }
        QVERIFY(thrown);
        QCOMPARE(ran.load(), 8);   // the other pieces were not cut short
        std::atomic<int> next{0};
        ParallelRanges::run(8, [&](int) { ++next; });
        QCOMPARE(next.load(), 8);
    }
};

QTEST_GUILESS_MAIN(WorkerGangTest)
#include "tst_workergang.moc"
