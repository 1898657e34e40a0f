// Bets received from the main program: which workbench opens, what it holds, what
// is closed first, and bad texts (answered all the same, the box shown afterwards).
#include "CheckWorkbench.h"
#include "GuardedApplication.h"
#include "ScriptedDialogs.h"
#include "TFRezezizovera.h"
#include <QDir>
#include <QPushButton>
#include <QtTest>
#include <memory>

class RezReceiverTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFRezezizovera> m_w;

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
        QTest::newRow("letters") << 4u << QByteArray("ab cd\r\n") << "linha 1";
        QTest::newRow("letters later") << 4u << QByteArray("01 02 03 04 05 06\r\n01 02 xx 04 05 06\r\n") << "linha 2";
        QTest::newRow("outside the game") << 4u << QByteArray("01 02 03 04 05 61\r\n") << "linha 1";
        QTest::newRow("00 outside Lotomania") << 5u << QByteArray("00 01 02 03 04\r\n") << "linha 1";
        QTest::newRow("fewer numbers than the first") << 4u << QByteArray("01 02 03 04 05 06\r\n01 02 03\r\n") << "linha 2";
        QTest::newRow("empty line inside") << 4u << QByteArray("01 02 03 04 05 06\r\n\r\n07 08 09 10 11 12\r\n") << "linha 2";
    }
    void badLinesAreReportedAfterTheAnswer()
    {
        QFETCH(quint32, game);
        QFETCH(QByteArray, text);
        QFETCH(QString, named);
        auto &d = ScriptedDialogs::installNew();
        QCOMPARE(receive(game, text + '\0'), 1234u);
        QVERIFY2(d.shown().isEmpty(), "no box while the sender waits");
        CheckWorkbench *wb = workbenchOf(int(game));
        QVERIFY(wb);
        QVERIFY(wb->betLines().isEmpty());   // nothing half-built
        QTRY_COMPARE(d.shown().size(), 1);
        QCOMPARE(d.shown()[0].kind, Dialogs::Kind::Error);
        QVERIFY2(d.shown()[0].text.contains(named, Qt::CaseInsensitive), qPrintable(d.shown()[0].text));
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
