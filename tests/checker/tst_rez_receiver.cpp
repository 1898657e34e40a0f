// Bets received from the main program: which workbench opens, what it holds, what
// is closed first, and bad texts (answered all the same, the box shown afterwards).
#include "workbench/CheckWorkbench.h"
#include "BackgroundWork.h"
#include "Games.h"
#include "GuardedApplication.h"
#include "HandoffSender.h"
#include "HandoffServer.h"
#include "HeldDialogs.h"
#include "PlayerFile.h"
#include "ScriptedDialogs.h"
#include "TFRezezizovera.h"
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QPointer>
#include <QListWidget>
#include <QLocalSocket>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QSet>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <unistd.h>

using Status = Handoff::SendResult::Status;

// A slow stick: a few bytes a call, and a pause before each.
qint64 slowRead(int fd, char *buffer, qint64 bytes)
{
    QThread::msleep(30);
    return ::read(fd, buffer, size_t(std::min<qint64>(bytes, 4)));
}

// Runs a blocking send on another thread while this (the receiver's) thread keeps
// its event loop going, as the two programs do.
template <class F>
Handoff::SendResult sendAside(F &&send)
{
    auto result = std::async(std::launch::async, std::forward<F>(send));
    QElapsedTimer t;
    t.start();
    while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready && t.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        qFatal("the sender never returned");
    return result.get();
}

// A dialog service whose boxes stay up until the sender has its answer (or 5 s
// pass), recording whether the answer got through while a box was up.
class BlockingBoxes : public Dialogs::Service {
public:
    explicit BlockingBoxes(const std::atomic<bool> &answered) : m_answered(answered) {}
    Dialogs::Answer show(const Dialogs::Shown &dialog, Dialogs::Icon, const QString &) override
    {
        shown.append(dialog);
        QElapsedTimer t;
        t.start();
        while (!m_answered && t.elapsed() < 5000)
            QThread::msleep(10);
        answeredWhileUp.append(m_answered.load());
        return {Dialogs::Ok, {}, true};
    }
    QList<Dialogs::Shown> shown;
    QList<bool> answeredWhileUp;

private:
    const std::atomic<bool> &m_answered;
};

class RezReceiverTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFRezezizovera> m_w;
    QTemporaryDir m_runtime;   // stands for the user's runtime folder (mode 0700)
    QString socketPath() const { return m_runtime.filePath(QStringLiteral("TFRezezizovera-%1").arg(::geteuid())); }

    Handoff::SendResult send(quint32 game, const QByteArray &text)
    {
        const QString path = socketPath();
        return sendAside([path, game, text] { return Handoff::SocketSender(path, 10000).sendBetLines(game, text); });
    }
    Handoff::SendResult sendRaw(quint32 game, const QByteArray &payload)
    {
        const QString path = socketPath();
        return sendAside([path, game, payload] { return Handoff::SocketSender(path, 10000).sendPayload(game, payload); });
    }

    // Child windows still alive once closed windows have been freed.
    QList<QMdiSubWindow *> children()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return m_w->mdiArea()->subWindowList();
    }

    quint32 receive(quint32 game, const QByteArray &data) { return m_w->ReceiveBetLines(game, data); }

private Q_SLOTS:
    void init()
    {
        ScriptedDialogs::installNew();
        m_w = std::make_unique<TFRezezizovera>();
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
        QCOMPARE(m_w->listenForBets(socketPath()), TFRezezizovera::Listening::Yes);
    }
    void cleanup()
    {
        m_w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void eachGameOpensItsWorkbench_data()
    {
        QTest::addColumn<quint32>("game");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("1") << 1u << "DUPLASENA" << QByteArray("01 02 03 04 05 06\r\n10 20 30 40 50 11\r\n");
        QTest::newRow("2") << 2u << "LOTOFACIL" << QByteArray("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15\r\n25 24 23 22 21 20 19 18 17 16 15 14 13 12 11\r\n");
        QTest::newRow("3") << 3u << "LOTOMANIA" << QByteArray("00 99 50\r\n01 02 03\r\n");
        QTest::newRow("4") << 4u << "MEGASENA" << QByteArray("01 02 03 04 05 06\r\n55 56 57 58 59 60\r\n");
        QTest::newRow("5") << 5u << "QUINA" << QByteArray(" 01 02 03 04 80\r\n 11 12 13 14 15\r\n");
    }
    void eachGameOpensItsWorkbench()
    {
        QFETCH(quint32, game);
        QFETCH(QString, caption);
        QFETCH(QByteArray, text);
        QCOMPARE(receive(game, text + '\0'), 1234u);
        const QList<QMdiSubWindow *> open = children();
        QCOMPARE(open.size(), 1);
        auto *wb = qobject_cast<CheckWorkbench *>(open[0]);
        QVERIFY(wb);
        QCOMPARE(wb->windowTitle(), caption);
        QVERIFY(wb->isMaximized());
        QCOMPARE(wb->betLines().size(), 2);
        QCOMPARE(wb->betLines(), QString::fromLatin1(text).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
        QCOMPARE(workbenchOf(int(game)), wb);
        QVERIFY(!m_w->pnlMenu()->isVisible());
        QVERIFY(m_w->findChild<QPushButton *>(QStringLiteral("btnSair"))->isVisible() == false);
    }

    void codesOutsideTheGamesOpenNothing_data()
    {
        QTest::addColumn<quint32>("game");
        QTest::newRow("0") << 0u;
        QTest::newRow("6") << 6u;
        QTest::newRow("0xFFFFFFFF") << 0xFFFFFFFFu;
    }
    void codesOutsideTheGamesOpenNothing()
    {
        QFETCH(quint32, game);
        receive(4, QByteArray("01 02 03 04 05 06\r\n"));
        QCOMPARE(children().size(), 1);
        QCOMPARE(receive(game, QByteArray("01 02 03 04 05 06\r\n") + '\0'), 1234u);
        QVERIFY(children().isEmpty());
        QVERIFY(!FConfereMS);
        QVERIFY(m_w->pnlMenu()->isVisible());
        QVERIFY(m_w->findChild<QPushButton *>(QStringLiteral("btnSair"))->isVisible());
    }

    // However a workbench comes up (its button, a list, a list over the one open), it
    // lists each of its game's numbers once, ready to be picked.
    void everyWayInListsEachNumberOnce()
    {
        const std::function<void()> buttons[] = {[&] { m_w->btnDuplasenaClick(); }, [&] { m_w->btnLotofacilClick(); },
                                                 [&] { m_w->btnLotomaniaClick(); }, [&] { m_w->btnMegasenaClick(); },
                                                 [&] { m_w->btnQuinaClick(); }};
        for (int game = 1; game <= 5; ++game) {
            const GameInfo &info = *findGame(game);
            const auto numbersOnce = [&](const char *how) {
                CheckWorkbench *wb = workbenchOf(game);
                QVERIFY2(wb, how);
                auto *available = wb->findChild<QListWidget *>(QStringLiteral("lboxDisponiveis"));
                QVERIFY2(available, how);
                QSet<QString> seen;
                for (int i = 0; i < available->count(); ++i)
                    seen.insert(available->item(i)->text());
                QVERIFY2(available->count() == info.numberCount() && seen.size() == info.numberCount(),
                         qPrintable(QStringLiteral("%1 (%2): %3 numbers listed, %4 of them apart")
                                        .arg(QString::fromUtf8(info.name), QString::fromLatin1(how))
                                        .arg(available->count())
                                        .arg(seen.size())));
            };
            buttons[game - 1]();
            numbersOnce("its button");
            QCOMPARE(receive(quint32(game), "01 02 03 04 05 06\r\n"), 1234u);
            numbersOnce("a list");
            QCOMPARE(receive(quint32(game), "01 02 03 04 05 07\r\n"), 1234u);
            numbersOnce("a list over the open one");
            QCOMPARE(workbenchOf(game)->betLines(), QStringList{"01 02 03 04 05 07"});
            workbenchOf(game)->close();
        }
    }

    void aSecondMessageBuildsAFreshWorkbench()
    {
        receive(4, "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n");
        QPointer<CheckWorkbench> first = FConfereMS;
        receive(4, "21 22 23 24 25 26\r\n");
        QList<QMdiSubWindow *> open = children();
        QVERIFY(!first);
        QCOMPARE(open.size(), 1);
        QCOMPARE(FConfereMS, open[0]);
        QCOMPARE(FConfereMS->betLines(), QStringList{"21 22 23 24 25 26"});
    }

    // A list that arrives while the open workbench is busy reading a file (its wait
    // handles the message) is not loaded into that window, which the end of the read
    // would take away: the read ends, then the list is shown in a fresh workbench.
    void aListReceivedWhileAWindowIsBusyIsShownWhenItIsFree()
    {
        auto &d = ScriptedDialogs::installNew();
        receive(4, "01 02 03 04 05 06\r\n");
        QPointer<CheckWorkbench> busy = FConfereMS;
        QVERIFY(busy);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("jogos.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("11 12 13 14 15 16\r\n17 18 19 20 21 22\r\n");
        file.close();
        quint32 answer = 0;
        QTimer::singleShot(100, this, [&] { answer = receive(4, "31 32 33 34 35 36\r\n"); });
        PlayerFile::setReadCall(&slowRead);
        const bool loaded = busy->LoadBetFile(file.fileName());
        PlayerFile::setReadCall(nullptr);
        QCOMPARE(answer, 1234u);
        QVERIFY(loaded);   // the read was not cut short
        QTRY_VERIFY(!m_w->hasWaitingList());
        QTRY_VERIFY(!busy);
        QList<QMdiSubWindow *> open = children();
        QCOMPARE(open.size(), 1);
        QVERIFY(FConfereMS);
        QCOMPARE(FConfereMS->betLines(), QStringList{"31 32 33 34 35 36"});
        QVERIFY(d.shown().isEmpty());
    }

    // A list that arrives while the workbench waits on a dialog of its own (here the
    // file to open) waits for it too: closed then, the workbench would be freed under
    // the handler that asked.
    void aListReceivedWhileAWorkbenchDialogIsUpWaitsForIt()
    {
        receive(4, "01 02 03 04 05 06\r\n");
        QPointer<CheckWorkbench> asking = FConfereMS;
        QVERIFY(asking);
        Dialogs::install(nullptr);   // the real, modal file dialog
        quint32 answer = 0;
        bool stayedWhileUp = false;
        QTimer look;
        look.setInterval(10);
        connect(&look, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            look.stop();
            answer = receive(4, "31 32 33 34 35 36\r\n");
            stayedWhileUp = asking && asking->isVisible();
            dialog->reject();
        });
        look.start();
        asking->btnAbrirArqJogosClick();
        ScriptedDialogs::installNew();
        QCOMPARE(answer, 1234u);
        QVERIFY(stayedWhileUp);
        QTRY_VERIFY(!m_w->hasWaitingList());
        QTRY_VERIFY(!asking);
        QList<QMdiSubWindow *> open = children();
        QCOMPARE(open.size(), 1);
        QVERIFY(FConfereMS);
        QCOMPARE(FConfereMS->betLines(), QStringList{"31 32 33 34 35 36"});
    }

    // The same when a refused list's box comes up over the dialog (the list came as the
    // player opened it): the box is no wait of the workbench's own, the dialog under it is.
    void aListReceivedWhileARefusalBoxCoversAWorkbenchDialogWaits()
    {
        receive(4, "01 02 03 04 05 06\r\n");
        QPointer<CheckWorkbench> asking = FConfereMS;
        QVERIFY(asking);
        Dialogs::install(nullptr);   // the real, modal file dialog and boxes
        bool stayedWhileUp = false;
        QTimer look;
        look.setInterval(10);
        connect(&look, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QFileDialog *dialog = nullptr;
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<QFileDialog *>(top); d && d->isVisible())
                    dialog = d;
            if (!box || !box->isVisible() || !dialog || !dialog->isVisible())
                return;
            look.stop();
            receive(4, "31 32 33 34 35 36\r\n");
            stayedWhileUp = asking && asking->isVisible();
            box->reject();
            dialog->reject();
        });
        look.start();
        receive(4, "01 02 03 04 05 99\r\n");   // refused: its box waits for the next turn
        asking->btnAbrirArqJogosClick();
        ScriptedDialogs::installNew();
        QVERIFY(stayedWhileUp);
        QTRY_VERIFY(!m_w->hasWaitingList());
        QTRY_VERIFY(!asking);
        QVERIFY(FConfereMS);
        QCOMPARE(FConfereMS->betLines(), QStringList{"31 32 33 34 35 36"});
    }

    void everyChildIsClosedFirst()
    {
        receive(2, "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15\r\n");
        // Another child, as a ranking window would be.
        auto *other = new QMdiSubWindow;
        other->setAttribute(Qt::WA_DeleteOnClose);
        other->setWidget(new QWidget);
        m_w->mdiArea()->addSubWindow(other);
        other->show();
        QPointer<QMdiSubWindow> otherGuard(other);
        QCOMPARE(children().size(), 2);

        receive(4, "01 02 03 04 05 06\r\n");
        const QList<QMdiSubWindow *> open = children();
        QVERIFY(!otherGuard);
        QVERIFY(!FConfereLF);
        QCOMPARE(open.size(), 1);
        QCOMPARE(open[0]->windowTitle(), QStringLiteral("MEGASENA"));
        QCOMPARE(FConfereMS->betLines().size(), 1);
    }

    void textEndsAtTheFirstNul()
    {
        QByteArray data("01 02 03 04 05 06\r\n");
        data += '\0';
        data += "07 08 09 10 11 12\r\n";
        data += '\0';
        receive(4, data);
        QCOMPARE(FConfereMS->betLines(), QStringList{"01 02 03 04 05 06"});

        // No NUL at all: the whole text.
        receive(4, "01 02 03 04 05 06\r\n07 08 09 10 11 12");
        QCOMPARE(FConfereMS->betLines(), (QStringList{"01 02 03 04 05 06", "07 08 09 10 11 12"}));
    }

    void emptyTextOpensAnEmptyWorkbench()
    {
        for (const QByteArray &data : {QByteArray(), QByteArray(1, '\0'), QByteArray("\0garbage", 8)}) {
            QCOMPARE(receive(5, data), 1234u);
            QVERIFY(FConfereQN);
            QVERIFY(FConfereQN->betLines().isEmpty());
            QCOMPARE(children().size(), 1);
        }
    }

    void badLinesAreReportedAfterTheAnswer_data()
    {
        QTest::addColumn<quint32>("game");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("why");
        const QString notABet = QStringLiteral("não é uma aposta (números de dois dígitos separados por um espaço)");
        const QString outside = QStringLiteral("tem um número que a %1 não tem");
        QTest::newRow("letters") << 4u << QByteArray("ab cd\r\n") << "linha 1" << notABet;
        QTest::newRow("letters later") << 4u << QByteArray("01 02 03 04 05 06\r\n01 02 xx 04 05 06\r\n") << "linha 2"
                                       << notABet;
        QTest::newRow("outside the game") << 4u << QByteArray("01 02 03 04 05 61\r\n") << "linha 1"
                                          << outside.arg(findGame(4)->displayName());
        QTest::newRow("00 outside Lotomania") << 5u << QByteArray("00 01 02 03 04\r\n") << "linha 1"
                                              << outside.arg(findGame(5)->displayName());
        QTest::newRow("empty line inside") << 4u << QByteArray("01 02 03 04 05 06\r\n\r\n07 08 09 10 11 12\r\n")
                                           << "linha 2" << QStringLiteral("está vazia");
        QTest::newRow("a blank inside a number") << 4u << QByteArray("01 02  03 04 0 5 06\r\n") << "linha 1" << notABet;
        QTest::newRow("a tab between numbers") << 4u << QByteArray("01 02 03\t04 05 06\r\n") << "linha 1" << notABet;
        // Read as two digits, "4 " and "003" would be numbers of the game.
        QTest::newRow("a number of one digit") << 4u << QByteArray("01 02 03 4 05 06\r\n") << "linha 1" << notABet;
        QTest::newRow("a number of three digits") << 4u << QByteArray("01 02 03 004 05 06\r\n") << "linha 1" << notABet;
        // A long line of garbage is named by its first 80 characters.
        QTest::newRow("a long line shown by its start")
            << 4u << QByteArray(81, 'x') + "\r\n" << "linha 1"
            << notABet + QStringLiteral(": \"") + QString(80, QLatin1Char('x')) + QStringLiteral("...\"");
    }
    void badLinesAreReportedAfterTheAnswer()
    {
        QFETCH(quint32, game);
        QFETCH(QByteArray, text);
        QFETCH(QString, named);
        QFETCH(QString, why);
        auto &d = ScriptedDialogs::installNew();
        QCOMPARE(receive(game, text + '\0'), 1234u);
        QVERIFY2(d.shown().isEmpty(), "no box while the sender waits");
        QVERIFY(!workbenchOf(int(game)));   // a refused list opens nothing
        QTRY_COMPARE(d.shown().size(), 1);
        QCOMPARE(d.shown()[0].kind, Dialogs::Kind::Error);
        QVERIFY2(d.shown()[0].text.contains(named, Qt::CaseInsensitive), qPrintable(d.shown()[0].text));
        QVERIFY2(d.shown()[0].text.contains(named + QLatin1Char(' ') + why), qPrintable(d.shown()[0].text));
    }

    // A refused list changes nothing on screen: the open workbench keeps its bets,
    // whichever game the refused list was for.
    void aRefusedListLeavesTheOpenWorkbenchUntouched()
    {
        auto &d = ScriptedDialogs::installNew();
        QCOMPARE(receive(4, "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n"), 1234u);
        CheckWorkbench *open = FConfereMS;
        QVERIFY(open);
        for (quint32 game : {4u, 2u}) {
            QCOMPARE(receive(game, "01 02 03 04 05 06\r\n01 02 xx\r\n"), 1234u);
            QTRY_VERIFY(!d.shown().isEmpty());
            QCOMPARE(children().size(), 1);
            QCOMPARE(FConfereMS, open);
            QVERIFY(!FConfereLF);
            QCOMPARE(open->betLines(), (QStringList{"01 02 03 04 05 06", "07 08 09 10 11 12"}));
        }
    }

    // A list whose check lasts shows a box; "Parar" drops it and leaves the open
    // workbench as it was, the sender still has its answer. A list that arrives while
    // another is checked is the one that stays.
    void receptionsThatLast()
    {
        auto &d = ScriptedDialogs::installNew();
        QCOMPARE(receive(4, "01 02 03 04 05 06\r\n"), 1234u);
        CheckWorkbench *open = FConfereMS;
        QVERIFY(open);
        BackgroundWork::setBoxDelayMs(0);
        std::atomic<int> started{0};
        BackgroundWork::setPrelude([&](BackgroundWork::Control &c) {
            ++started;
            for (int i = 0; i < 500 && !c.stopRequested(); ++i)
                QThread::msleep(5);
        });
        QTimer stop;
        stop.setInterval(5);
        connect(&stop, &QTimer::timeout, this, [&] {
            if (auto *box = m_w->findChild<QProgressDialog *>(QStringLiteral("WorkProgress")); box && box->isVisible()) {
                box->cancel();
                stop.stop();
            }
        });
        stop.start();
        QCOMPARE(receive(4, "07 08 09 10 11 12\r\n"), 1234u);
        QCOMPARE(started.load(), 1);
        QCOMPARE(children().size(), 1);
        QCOMPARE(FConfereMS, open);
        QCOMPARE(open->betLines(), QStringList{"01 02 03 04 05 06"});

        // The second list arrives while the first is checked; the first is dropped.
        BackgroundWork::setPrelude([&](BackgroundWork::Control &) {
            if (++started == 2)
                QThread::msleep(300);
        });
        QTimer::singleShot(50, this, [&] { QCOMPARE(receive(2, "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15\r\n"), 1234u); });
        QCOMPARE(receive(4, "13 14 15 16 17 18\r\n"), 1234u);
        BackgroundWork::setPrelude(nullptr);
        BackgroundWork::setBoxDelayMs(400);
        QCOMPARE(started.load(), 2);   // the second is checked at once, inside the first's wait
        QVERIFY(!FConfereMS);
        QVERIFY(FConfereLF);
        QCOMPARE(children().size(), 1);
        QCoreApplication::processEvents();
        QVERIFY(d.shown().isEmpty());
    }

    // Lines a player joined in the main program carry a run of blanks between two of
    // their numbers: each run reads as one blank, and the bets are checked as any other.
    void joinedLinesAreTaken()
    {
        auto &d = ScriptedDialogs::installNew();
        QCOMPARE(receive(4, "01 02 03  04 05 06 \r\n07 08   09 10 11 12  \r\n\0"), 1234u);
        QVERIFY(FConfereMS);
        QCOMPARE(FConfereMS->betLines(), (QStringList{"01 02 03 04 05 06 ", "07 08 09 10 11 12  "}));
        QCOMPARE(FConfereMS->betCountText(), QStringLiteral("2 apostas de 6 dezenas"));
        QCoreApplication::processEvents();
        QVERIFY(d.shown().isEmpty());
    }

    void linesOfDifferentSizesAreTaken()
    {
        auto &d = ScriptedDialogs::installNew();
        QCOMPARE(receive(4, "01 02 03 04 05 06\r\n01 02 03\r\n07 08 09 10 11 12 13\r\n"), 1234u);
        QVERIFY(FConfereMS);
        QCOMPARE(FConfereMS->betLines(), (QStringList{"01 02 03 04 05 06", "01 02 03", "07 08 09 10 11 12 13"}));
        QCoreApplication::processEvents();
        QVERIFY(d.shown().isEmpty());
    }

    void closingTheWorkbenchShowsTheMenuAgain()
    {
        receive(3, "01 02 03\r\n");
        QVERIFY(!m_w->pnlMenu()->isVisible());
        FConfereLM->findChild<QPushButton *>(QStringLiteral("btnFechar"))->click();
        QVERIFY(!FConfereLM);
        QVERIFY(m_w->pnlMenu()->isVisible());
        QVERIFY(children().isEmpty());
    }

    // Over the socket, as the main program sends.

    void socketRoundTrip()
    {
        const Handoff::SendResult r = send(4, "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n");
        QCOMPARE(r.status, Status::Answered);
        QCOMPARE(r.answer, 1234);
        const QList<QMdiSubWindow *> open = children();
        QCOMPARE(open.size(), 1);
        QCOMPARE(open[0]->windowTitle(), QStringLiteral("MEGASENA"));
        QCOMPARE(FConfereMS->betLines(), (QStringList{"01 02 03 04 05 06", "07 08 09 10 11 12"}));

        // The next message for the game replaces the window and its list.
        QCOMPARE(send(4, "13 14 15 16 17 18\r\n").answer, 1234);
        QCOMPARE(children().size(), 1);
        QCOMPARE(FConfereMS->betLines(), QStringList{"13 14 15 16 17 18"});
    }

    void socketCodesOutsideTheGames()
    {
        QCOMPARE(send(2, "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15\r\n").answer, 1234);
        for (quint32 code : {0u, 6u, 0xFFFFFFFFu}) {
            const Handoff::SendResult r = send(code, "01 02 03 04 05 06\r\n");
            QCOMPARE(r.status, Status::Answered);
            QCOMPARE(r.answer, 1234);
            QVERIFY(children().isEmpty());
            QVERIFY(m_w->pnlMenu()->isVisible());
        }
    }

    void socketClosesEveryChildFirst()
    {
        QCOMPARE(send(2, "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15\r\n").answer, 1234);
        auto *other = new QMdiSubWindow;
        other->setAttribute(Qt::WA_DeleteOnClose);
        other->setWidget(new QWidget);
        m_w->mdiArea()->addSubWindow(other);
        other->show();
        QCOMPARE(send(4, "01 02 03 04 05 06\r\n").answer, 1234);
        const QList<QMdiSubWindow *> open = children();
        QCOMPARE(open.size(), 1);
        QCOMPARE(open[0], FConfereMS);
        QVERIFY(!FConfereLF);
    }

    void socketTextUpToTheFirstNul()
    {
        QCOMPARE(sendRaw(4, QByteArray("01 02 03 04 05 06\r\n\0" "07 08 09 10 11 12\r\n", 39)).answer, 1234);
        QCOMPARE(FConfereMS->betLines(), QStringList{"01 02 03 04 05 06"});
        QCOMPARE(sendRaw(4, "21 22 23 24 25 26").answer, 1234);   // no NUL: all of it
        QCOMPARE(FConfereMS->betLines(), QStringList{"21 22 23 24 25 26"});
    }

    void socketBadTextIsAnsweredBeforeTheBoxHoldsAnything()
    {
        std::atomic<bool> answered{false};
        auto service = std::make_unique<BlockingBoxes>(answered);
        BlockingBoxes &boxes = *service;
        Dialogs::install(std::move(service));
        const QString path = socketPath();
        const Handoff::SendResult r = sendAside([path, &answered] {
            const Handoff::SendResult res = Handoff::SocketSender(path, 10000).sendBetLines(4, "ab cd\r\n");
            answered = true;
            return res;
        });
        QCOMPARE(r.status, Status::Answered);
        QCOMPARE(r.answer, 1234);
        QTRY_COMPARE(boxes.shown.size(), 1);
        QVERIFY(boxes.shown[0].text.contains(QStringLiteral("linha 1"), Qt::CaseInsensitive));
        QCOMPARE(boxes.answeredWhileUp, QList<bool>{true});
        QVERIFY(!FConfereMS);
        ScriptedDialogs::installNew();
    }

    // While a list is handled, a box that only tells something (one OK button at most)
    // waits for the answer to be gone; a question goes up at once, its answer needed.
    void onlyTellingBoxesAreHeld()
    {
        auto &d = ScriptedDialogs::installNew();
        QList<DialogHold::Held> held;
        {
            DialogHold hold;
            Dialogs::messageDlg(QStringLiteral("aviso"), Dialogs::DlgType::Warning, Dialogs::Ok);
            Dialogs::errorBox(QStringLiteral("erro"));
            Dialogs::messageBox(QStringLiteral("nota"), QStringLiteral("Rezezizovera"));
            d.answer(Dialogs::No);
            QCOMPARE(Dialogs::messageDlg(QStringLiteral("pergunta"), Dialogs::DlgType::Confirmation,
                                         Dialogs::Yes | Dialogs::No),
                     Dialogs::No);
            QCOMPARE(d.texts(), QStringList{"pergunta"});
            held = hold.release();
        }
        QCOMPARE(d.texts(), QStringList{"pergunta"});
        DialogHold::show(held);
        QCOMPARE(d.texts(), (QStringList{"pergunta", "aviso", "erro", "nota"}));
    }

    // Lists refused while a box is up: their boxes come one at a time, oldest first,
    // never over one another, and a box like one already shown or waiting comes once.
    void refusedListsShowOneBoxAtATime()
    {
        struct Boxes : Dialogs::Service {
            std::function<void()> whileFirstUp;
            int depth = 0;
            int deepest = 0;
            QStringList texts;
            Dialogs::Answer show(const Dialogs::Shown &dialog, Dialogs::Icon, const QString &) override
            {
                deepest = qMax(deepest, ++depth);
                texts << dialog.text;
                if (texts.size() == 1 && whileFirstUp)
                    whileFirstUp();
                --depth;
                return {Dialogs::Ok, {}, true};
            }
        };
        auto service = std::make_unique<Boxes>();
        Boxes &boxes = *service;
        Dialogs::install(std::move(service));
        boxes.whileFirstUp = [this] {
            for (const char *text : {"ab\r\n", "01 02 xx\r\n", "ab\r\n", "cd\r\n"}) {
                receive(4, text);
                QCoreApplication::processEvents();   // the box's own loop runs meanwhile
            }
        };
        QCOMPARE(receive(4, "cd\r\n"), 1234u);
        QTRY_COMPARE(boxes.texts.size(), 3);
        QTest::qWait(50);
        QCOMPARE(boxes.deepest, 1);
        QCOMPARE(boxes.texts.size(), 3);
        QVERIFY(boxes.texts[0].contains(QStringLiteral("\"cd\"")));
        QVERIFY(boxes.texts[1].contains(QStringLiteral("\"ab\"")));
        QVERIFY(boxes.texts[2].contains(QStringLiteral("xx")));
        ScriptedDialogs::installNew();
    }

    // The boxes of refused lists are the checking program's own, whichever window is
    // active when they come up (the sender's, as a rule): a box owned by that window
    // sinks behind this one when the sender raises it, and every later box waits behind
    // the one nobody sees. Dismissed with keys, each later refused list gets its box.
    void heldBoxesBelongToTheReceiverWindow()
    {
        Dialogs::install(nullptr);   // the program's own boxes
        QWidget sender;
        sender.setWindowTitle(QStringLiteral("Palvexo"));
        sender.show();
        QStringList texts;
        QList<QWidget *> owners;
        QTimer dismiss;
        dismiss.setInterval(10);
        connect(&dismiss, &QTimer::timeout, this, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); box && box->isVisible()) {
                texts << box->text();
                owners << box->parentWidget();
                QTest::keyClick(box, texts.size() % 2 ? Qt::Key_Return : Qt::Key_Escape);
            }
        });
        dismiss.start();
        const char *lists[] = {"ab\r\n", "cd\r\n", "ef\r\n", "gh\r\n"};
        for (int i = 0; i < 4; ++i) {
            sender.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&sender));
            QCOMPARE(receive(4, lists[i]), 1234u);
            QTRY_COMPARE(texts.size(), i + 1);
            QVERIFY(texts[i].contains(QString::fromLatin1(lists[i]).left(2)));
            QCOMPARE(owners[i], m_w.get());
        }
        ScriptedDialogs::installNew();
    }

    void badFramesAreDroppedWithoutAnAnswer()
    {
        // Wrong magic: the connection closes and nothing is answered or opened.
        QLocalSocket raw;
        raw.connectToServer(socketPath());
        QVERIFY(raw.waitForConnected(2000));
        raw.write(QByteArray("XXXX\0\0\0\x01\0\0\0\x04\0\0\0\x03" "01\0", 19));
        QByteArray answer;
        // The receiver accepts on this thread's event loop: wait while it runs.
        QTRY_VERIFY_WITH_TIMEOUT((answer += raw.readAll(), raw.state() == QLocalSocket::UnconnectedState), 10000);
        QVERIFY(answer.isEmpty());

        // Over the size cap.
        m_w->betLinesServer()->setMaxPayload(64);
        QCOMPARE(sendRaw(4, QByteArray(65, '1')).status, Status::Dropped);
        QVERIFY(children().isEmpty());
        QVERIFY(m_w->pnlMenu()->isVisible());
    }

    void raiseRequestRestoresTheWindow()
    {
        m_w->showMinimized();
        const QString path = socketPath();
        const Handoff::SendResult r = sendAside([path] { return Handoff::SocketSender(path, 10000).raiseReceiver(); });
        QCOMPARE(r.status, Status::Answered);
        QCOMPARE(r.answer, 1);
        QVERIFY(!m_w->isMinimized());
        QVERIFY(m_w->isVisible());
    }

    void aSecondCheckerExitsQuietly()
    {
        // The program itself, with the test's folder as the user's runtime folder.
        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(PALVEXO_PROGRAM_DIR "/Rezezizovera"), {});
        QVERIFY(second.waitForStarted(5000));
        // Its probe connects while this loop runs; then it must leave on its own.
        QElapsedTimer t;
        t.start();
        while (second.state() != QProcess::NotRunning && t.elapsed() < 15000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            second.waitForFinished(20);
        }
        QCOMPARE(second.state(), QProcess::NotRunning);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        // This one still takes bets.
        QCOMPARE(send(5, "01 02 03 04 05\r\n").answer, 1234);
        QVERIFY(FConfereQN);
    }
};

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QDir::setCurrent(QDir::tempPath());
    RezReceiverTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_rez_receiver.moc"
