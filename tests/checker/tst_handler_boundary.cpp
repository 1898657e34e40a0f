// A handler that fails, called by Qt (a button's click, a timer, the read of a bet
// hand-off): the failure is told in the error box at the edge with Qt and goes no
// further, and the program goes on. The same handler set off by code fails its caller.
// The application here is Qt's own: whatever escapes into Qt's frames reaches the test.
#include "Boundary.h"
#include "Controls.h"
#include "HandoffSender.h"
#include "HandoffServer.h"
#include "ScriptedDialogs.h"
#include "TFRezezizovera.h"
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <future>
#include <stdexcept>
#include <unistd.h>

namespace handler_boundary {

// The next box fails to show while `failing` is on (a broken dialog, a lost display);
// boxes are recorded otherwise.
class BreakingBoxes : public Dialogs::Service {
public:
    Dialogs::Answer show(const Dialogs::Shown &dialog, Dialogs::Icon, const QString &) override
    {
        if (failing) {
            failing = false;
            throw std::runtime_error("a caixa não pôde ser mostrada");
        }
        shown << dialog;
        return {Dialogs::Ok, {}, true};
    }
    bool failing = false;
    QList<Dialogs::Shown> shown;
    QStringList errors() const
    {
        QStringList out;
        for (const auto &d : shown)
            if (d.kind == Dialogs::Kind::Error)
                out << d.text;
        return out;
    }
};

// Runs what Qt would run for the player; false when an exception came out of Qt's frames.
template <class F>
bool staysInside(F &&f)
{
    try {
        f();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace handler_boundary

using namespace handler_boundary;

class HandlerBoundaryTest : public QObject {
    Q_OBJECT
    BreakingBoxes *m_boxes = nullptr;

private slots:
    void init()
    {
        auto boxes = std::make_unique<BreakingBoxes>();
        m_boxes = boxes.get();
        Dialogs::install(std::move(boxes));
    }
    void cleanup() { Dialogs::install(nullptr); }

    void buttonHandler()
    {
        QWidget window;
        auto *button = new Controls::Button(QStringLiteral("Abrir"), &window);
        auto *radio = new Controls::RadioButton(QStringLiteral("Um"), &window);
        auto *check = new Controls::CheckBox(QStringLiteral("Dois"), &window);
        auto *spin = new Controls::SpinEdit(&window);
        radio->move(0, 40);
        check->move(0, 80);
        spin->move(0, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int runs = 0;
        const auto failing = [&](QObject *) {
            ++runs;
            throw std::runtime_error("o arquivo sumiu");
        };
        button->onClick = failing;
        radio->onClick = failing;
        check->onClick = failing;

        // The player's clicks: the box, and the program goes on.
        QVERIFY(staysInside([&] { QTest::mouseClick(button, Qt::LeftButton); }));
        QVERIFY(staysInside([&] { QTest::mouseClick(radio, Qt::LeftButton); }));
        QVERIFY(staysInside([&] { QTest::mouseClick(check, Qt::LeftButton); }));
        QCOMPARE(runs, 3);
        QCOMPARE(m_boxes->errors(), QStringList(3, QStringLiteral("o arquivo sumiu")));
        button->onClick = [&] { ++runs; };
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(runs, 4);

        // Set off by code, the failure reaches the caller, as a direct call would, and
        // shows nothing.
        m_boxes->shown.clear();
        radio->setChecked(false);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, radio->setChecked(true));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, check->setChecked(!check->isChecked()));
        spin->onChange = failing;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, spin->setValue(7));
        button->onClick = failing;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, button->Click());
        QVERIFY(m_boxes->shown.isEmpty());
    }

    // A handler set off by code that waits in a loop of its own (a dialog): what fails in
    // that loop is told in the box there, and the caller goes on.
    void failureInsideANestedLoopIsToldThere()
    {
        QWidget window;
        auto *radio = new Controls::RadioButton(QStringLiteral("Um"), &window);
        radio->onClick = [] {
            QEventLoop loop;
            QTimer::singleShot(0, &loop, guarded([] { throw std::runtime_error("a lista sumiu"); }));
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
        };
        QVERIFY(staysInside([&] { radio->setChecked(true); }));
        QVERIFY(radio->isChecked());
        QCOMPARE(m_boxes->errors(), QStringList{QStringLiteral("a lista sumiu")});
    }

    // Something thrown that carries no text of its own still gets a box in plain words.
    void failureWithoutATextIsToldAsUnknown()
    {
        QWidget window;
        auto *button = new Controls::Button(QStringLiteral("Abrir"), &window);
        button->onClick = [] { throw 42; };
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(staysInside([&] { QTest::mouseClick(button, Qt::LeftButton); }));
        QCOMPARE(m_boxes->errors(), QStringList{QStringLiteral("Erro desconhecido")});
    }

    // The checking program's held boxes are shown from a timer: a box that fails to show
    // is told in the error box, and the next refused list still gets its box.
    void timerHandler()
    {
        TFRezezizovera w;
        m_boxes->failing = true;
        QVERIFY(staysInside([&] {
            QCOMPARE(w.ReceiveBetLines(4, "ab\r\n"), 1234u);
            QTest::qWait(50);
        }));
        QCOMPARE(m_boxes->errors(), QStringList{QStringLiteral("a caixa não pôde ser mostrada")});
        QVERIFY(staysInside([&] {
            w.ReceiveBetLines(4, "cd\r\n");
            QTest::qWait(50);
        }));
        QCOMPARE(m_boxes->shown.size(), 2);
        QVERIFY(m_boxes->shown.last().text.contains(QStringLiteral("\"cd\"")));
    }

    // A bet hand-off whose handler fails: the sender has the answer set before the
    // failure, the box tells it, and the next hand-off is served.
    void socketReadHandler()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rez-%1").arg(::geteuid()));
        Handoff::BetLinesServer server;
        server.setSocketPath(path);
        int calls = 0;
        server.setBetLinesHandler([&](Handoff::BetLinesServer::Call &call) {
            call.answer = 1234;
            if (++calls == 1)
                throw std::runtime_error("a lista não coube na memória");
        });
        QCOMPARE(server.listen(), Handoff::BetLinesServer::ListenResult::Listening);
        for (int round = 1; round <= 2; ++round) {
            auto sent = std::async(std::launch::async, [&] { return Handoff::SocketSender(path, 10000).sendBetLines(4, "01\r\n"); });
            QVERIFY(staysInside([&] {
                QElapsedTimer t;
                t.start();
                while (sent.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready && t.elapsed() < 10000)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            }));
            QVERIFY(sent.wait_for(std::chrono::seconds(10)) == std::future_status::ready);
            const Handoff::SendResult r = sent.get();
            QCOMPARE(r.status, Handoff::SendResult::Status::Answered);
            QCOMPARE(r.answer, 1234);
        }
        QCOMPARE(calls, 2);
        QCOMPARE(m_boxes->errors(), QStringList{QStringLiteral("a lista não coube na memória")});
    }
};

QTEST_MAIN(HandlerBoundaryTest)
#include "tst_handler_boundary.moc"
