// The worker threads' run without a stop between steps: every part once, the calling
// thread's own calls between parts, and a failure in them ending the run cleanly.
#include "WorkerGang.h"
#include <QTest>
#include <QThread>
#include <atomic>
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
};

QTEST_GUILESS_MAIN(WorkerGangTest)
#include "tst_workergang.moc"
