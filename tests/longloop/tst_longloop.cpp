// Long loops on the user-interface thread: one run per window, the window outlives the
// run, Esc is seen, the hourglass never stays behind, events are handled now and then.
#include "BackgroundWork.h"
#include "LongLoop.h"
#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <stdexcept>
#include <thread>

class LongLoopTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void secondRunOfTheWindowIsRefused()
    {
        QWidget w, other;
        auto *button = new QPushButton(&w);
        int started = 0, refused = 0, joined = 0, otherRuns = 0, refusedInDialog = 0;
        connect(button, &QPushButton::clicked, this, [&] {
            const bool ran = LongLoop::run(&w, [&](LongLoop &loop) {
                if (++started > 1)
                    return;
                QVERIFY(LongLoop::isActive(&w));
                // The player presses the button again while the loop waits for events;
                // another window may run its own loop meanwhile.
                QTimer::singleShot(0, button, &QPushButton::click);
                QTimer::singleShot(0, &other, [&] { LongLoop::run(&other, [&](LongLoop &) { ++otherRuns; }); });
                for (int i = 0; i < 5; ++i)
                    loop.pumpNow();
                // The run's own code calling another build of the window joins the run.
                if (LongLoop::run(&w, [&](LongLoop &inner) { QVERIFY(inner.isRunning()); }))
                    ++joined;
                // Inside a modal wait of the run, a new run of the window is refused too.
                QEventLoop modal;
                QTimer::singleShot(0, &modal, [&] {
                    if (!LongLoop::run(&w, [](LongLoop &) {}))
                        ++refusedInDialog;
                    modal.quit();
                });
                modal.exec();
            });
            if (!ran)
                ++refused;
        });
        button->click();
        QCOMPARE(started, 1);
        QCOMPARE(refused, 1);
        QCOMPARE(joined, 1);
        QCOMPARE(otherRuns, 1);
        QCOMPARE(refusedInDialog, 1);
        QVERIFY(!LongLoop::isActive(&w));
        button->click();   // once the run is over the button works again
        QCOMPARE(started, 2);
    }

    void closingTheWindowWaitsForTheRun()
    {
        auto *w = new QWidget;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        QPointer<QWidget> alive(w);
        const bool ran = LongLoop::run(w, [&](LongLoop &loop) {
            QTimer::singleShot(0, w, &QWidget::close);   // the player closes it mid-run
            for (int i = 0; i < 50 && !loop.closeRequested(); ++i)
                loop.pumpNow();
            QVERIFY(loop.closeRequested());
            QVERIFY(w->isVisible());
            w->deleteLater();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(alive, "the window was freed under its own loop");
        });
        QVERIFY(ran);
        QVERIFY(alive);
        QTRY_VERIFY(!alive);   // closed and freed once the run is over
    }

    void closingAnMdiChildWaitsForTheRun()
    {
        QMdiArea area;
        auto *child = new QWidget;
        child->setAttribute(Qt::WA_DeleteOnClose);
        QMdiSubWindow *frame = area.addSubWindow(child);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        area.show();
        QPointer<QWidget> alive(child);
        LongLoop::run(child, [&](LongLoop &loop) {
            QTimer::singleShot(0, &area, &QMdiArea::closeAllSubWindows);
            for (int i = 0; i < 50 && !loop.closeRequested(); ++i)
                loop.pumpNow();
            QVERIFY(loop.closeRequested());
            QCOMPARE(area.subWindowList().size(), 1);
        });
        QVERIFY(alive);
        QTRY_VERIFY(area.subWindowList().isEmpty());
        QTRY_VERIFY(!alive);
    }

    void escapeIsSeen()
    {
        QWidget w;
        auto *edit = new QLineEdit(&w);
        w.show();
        LongLoop::run(&w, [&](LongLoop &loop) {
            QVERIFY(!loop.escapePressed());
            QTimer::singleShot(0, edit, [edit] { QTest::keyClick(edit, Qt::Key_A); });
            loop.pumpNow();
            QVERIFY(!loop.escapePressed());
            QTimer::singleShot(0, edit, [edit] { QTest::keyPress(edit, Qt::Key_Escape); });
            loop.pumpNow();
            QVERIFY(loop.escapeDown());
            QVERIFY(loop.escapePressed());
            QTimer::singleShot(0, edit, [edit] { QTest::keyRelease(edit, Qt::Key_Escape); });
            loop.pumpNow();
            QVERIFY(!loop.escapeDown());
            QVERIFY(loop.escapePressed());   // a short press is not missed
            loop.clearEscape();
            QVERIFY(!loop.escapePressed());
        });
        // The next run starts with a clean state.
        LongLoop::run(&w, [](LongLoop &loop) { QVERIFY(!loop.escapePressed()); });
    }

    // Esc belongs to the innermost run: the player cancels the loop started last, not the
    // one whose events started it.
    void escapeGoesToTheInnermostRun()
    {
        QWidget w, other;
        auto *edit = new QLineEdit(&other);
        other.show();
        bool innerRan = false, innerSaw = false;
        LongLoop::run(&w, [&](LongLoop &outer) {
            QTimer::singleShot(0, &other, [&] {
                innerRan = LongLoop::run(&other, [&](LongLoop &inner) {
                    QTimer::singleShot(0, edit, [edit] { QTest::keyClick(edit, Qt::Key_Escape); });
                    inner.pumpNow();
                    innerSaw = inner.escapePressed();
                });
            });
            outer.pumpNow();
            QVERIFY(!outer.escapePressed());
        });
        QVERIFY(innerRan);
        QVERIFY(innerSaw);
    }

    void hourglassGoesAlsoOnException()
    {
        QWidget w;
        QVERIFY(!QGuiApplication::overrideCursor());
        try {
            LongLoop::run(&w, [&](LongLoop &) {
                QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
                LongLoop::run(&w, [](LongLoop &) {});   // a joined loop leaves it on
                QVERIFY(QGuiApplication::overrideCursor());
                throw std::runtime_error("falha");
            });
            QFAIL("the exception must reach the caller");
        } catch (const std::runtime_error &) {
        }
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(!LongLoop::isActive(&w));
        QVERIFY(LongLoop::run(&w, [](LongLoop &) {}));

        LongLoop::Options quiet;
        quiet.hourglass = false;
        LongLoop::run(&w, [](LongLoop &) { QVERIFY(!QGuiApplication::overrideCursor()); }, quiet);
    }

    void eventsAreHandledAtABoundedRate()
    {
        QWidget w;
        int ticks = 0;
        QTimer timer;
        timer.setInterval(0);
        connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
        timer.start();
        LongLoop::Options options;
        options.pumpIntervalMs = 50;
        LongLoop loop(&w, options);
        QElapsedTimer clock;
        clock.start();
        int pumps = 0;
        long steps = 0;
        while (clock.elapsed() < 220) {
            ++steps;
            if (loop.pump())
                ++pumps;
        }
        QVERIFY2(pumps >= 2 && pumps <= 6, qPrintable(QString::number(pumps)));
        QVERIFY(steps > pumps * 100);
        QVERIFY(ticks > 0);
    }

    // Work on another thread: the window handles events meanwhile, its controls wait,
    // closing it stops the work and closes it afterwards, the work's error comes back.
    void backgroundWork()
    {
        auto *w = new QWidget;
        w->setAttribute(Qt::WA_DeleteOnClose);
        auto *button = new QPushButton(w);
        int clicks = 0;
        connect(button, &QPushButton::clicked, this, [&] { ++clicks; });
        w->show();
        QPointer<QWidget> alive(w);
        int ticks = 0;
        QTimer timer;
        timer.setInterval(5);
        connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
        timer.start();
        QTimer::singleShot(20, button, [&] { QTest::mouseClick(button, Qt::LeftButton); });
        QTimer::singleShot(150, w, &QWidget::close);   // the player closes the window mid-work
        bool sawStop = false;
        const auto outcome = BackgroundWork::run(w, QStringLiteral("Lendo..."), [&](BackgroundWork::Control &c) {
            for (int i = 0; i < 400 && !c.stopRequested(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            sawStop = c.stopRequested();
        });
        QCOMPARE(outcome, BackgroundWork::Outcome::Stopped);
        QVERIFY(sawStop);
        QVERIFY(ticks >= 2);   // events handled while the work ran
        QCOMPARE(clicks, 0);
        QVERIFY(alive);
        QTRY_VERIFY(!alive);   // closed once the work is over

        QWidget other;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 BackgroundWork::run(&other, QString(), [](BackgroundWork::Control &) {
                                     throw std::runtime_error("falhou");
                                 }));
        QCOMPARE(BackgroundWork::run(&other, QString(), [](BackgroundWork::Control &) {}),
                 BackgroundWork::Outcome::Finished);
    }
};

QTEST_MAIN(LongLoopTest)
#include "tst_longloop.moc"
