/*
 * Calls the handlers behind the checking buttons directly and compares what they send, start, show
 * and hide with one table row per game. init() builds a program folder, a connected data module
 * and a visible window, then swaps in recorders for handoffs and process starts, which the
 * handlers reach through global installs because they take no arguments. The tests read the
 * recorders through raw pointers that hold good until cleanup() installs other services. A second
 * test covers a receiver that never answers.
 */
#include "BetSender.h"
#include "CheckingButtons.h"
#include "HandoffSender.h"
#include "RowSet.h"
#include "ScriptedDialogs.h"
#include "Services.h"
#include "TDM.h"
#include "TFrm_texto.h"
#include "TestProgramFolder.h"
#include <QToolBar>
#include <QTest>
#include <memory>

Q_DECLARE_METATYPE(GameCode)

namespace {

using Handler = void (*)();
const GameCode AllGames[] = {GameCode::Lotofacil, GameCode::Quina, GameCode::MegaSena, GameCode::DuplaSena,
                             GameCode::Lotomania};

} // namespace

// The main window's checking buttons: bars, fresh draws and connection, then the
// checking program asked to open the game's workbench without bets.
class TestCheckingButtons : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensTheWorkbenchWithoutBets_data();
    void opensTheWorkbenchWithoutBets();
    void absentCheckingProgramIsStarted();

private:
    std::unique_ptr<TestProgramFolder> m_folder;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TFrm_texto> m_main;
    // Borrowed from the sender handed to Handoff::install(), which takes the ownership; cleanup()
    // ends its use by installing null.
    Handoff::RecordingSender *m_sender = nullptr;
    Services::RecordingProcessStarter *m_starter = nullptr;
    ScriptedDialogs *m_dialogs = nullptr;
};

void TestCheckingButtons::init()
{
    m_dialogs = &ScriptedDialogs::installNew();
    m_folder = std::make_unique<TestProgramFolder>();
    m_dm = std::make_unique<TDM>();
    m_dm->DataModuleCreate();
    QVERIFY(m_dm->connected());
    m_main = std::make_unique<TFrm_texto>();
    m_main->show();
    auto sender = std::make_unique<Handoff::RecordingSender>();
    m_sender = sender.get();
    Handoff::install(std::move(sender));
    auto starter = std::make_unique<Services::RecordingProcessStarter>();
    m_starter = starter.get();
    Services::install(std::move(starter));
    // Shortens the wait for a started program to 200 ms, so the test with an absent receiver does
    // not sit through the default wait.
    BetSender::setStartWait(200);
}

void TestCheckingButtons::cleanup()
{
    Handoff::install(nullptr);
    Services::install(std::unique_ptr<Services::ProcessStarter>());
    BetSender::setStartWait(BetSender::DefaultStartWaitMs);
    // The window goes first, then the data module, then the folder that holds the database they
    // work on.
    m_main.reset();
    m_dm.reset();
    m_folder.reset();
    Dialogs::install(nullptr);
}

void TestCheckingButtons::opensTheWorkbenchWithoutBets_data()
{
    QTest::addColumn<void *>("handler");
    QTest::addColumn<GameCode>("game");
    QTest::addColumn<bool>("fullSwitch");   // the game's toolbar shown and the other panels hidden
    QTest::addColumn<bool>("hidesOtherToolbars");
    QTest::addColumn<bool>("hidesOtherPanels");
    // Read with the starting state below, this row expects no toolbar at all afterwards:
    // Lotofácil's own stays hidden and the other four are hidden, while the other side panels stay
    // shown.
    QTest::newRow("Lotofácil") << (void *)&spb_conferenciaClick << GameCode::Lotofacil << false << true << false;
    QTest::newRow("Quina") << (void *)&spb_conferencia_quinaClick << GameCode::Quina << true << true << true;
    QTest::newRow("Mega-Sena") << (void *)&spb_conferencia_mClick << GameCode::MegaSena << true << true << true;
    QTest::newRow("Dupla Sena") << (void *)&spb_conferencia_dplsenaClick << GameCode::DuplaSena << false << false << true;
    QTest::newRow("Lotomania") << (void *)&spb_conferencia_lotomaniaClick << GameCode::Lotomania << false << false << true;
}

void TestCheckingButtons::opensTheWorkbenchWithoutBets()
{
    QFETCH(void *, handler);
    QFETCH(GameCode, game);
    QFETCH(bool, fullSwitch);
    QFETCH(bool, hidesOtherToolbars);
    QFETCH(bool, hidesOtherPanels);

    // Every bar shown first, so that what the button hides shows.
    for (GameCode g : AllGames) {
        // The game's own toolbar starts hidden, as does its side panel below, so a handler that
        // did nothing would fail the panel check.
        m_main->toolbar(g)->setVisible(g != game);
        m_main->sidePanel(g)->setVisible(true);
    }
    m_main->sidePanel(game)->setVisible(false);
    RowSet *draws = m_dm->drawQuery(game);
    draws->open();
    // Lotofácil's draws are opened for the other games too, to show that the reconnection closes
    // more than the pressed game's data set.
    m_dm->drawQuery(GameCode::Lotofacil)->open();

    // The table carries the handler as void *, so it must be cast back to its exact type before
    // the call.
    reinterpret_cast<Handler>(handler)();

    QCOMPARE(m_sender->sent.size(), 1);
    QCOMPARE(m_sender->sent[0].gameCode, quint32(game));
    QVERIFY(m_sender->sent[0].text.isEmpty());   // lpData is a lone NUL, cbData 1
    QCOMPARE(m_sender->raiseCalls, 1);
    QVERIFY(m_starter->starts.isEmpty());
    QVERIFY(m_dialogs->shown().isEmpty());

    QVERIFY(m_main->Panel2->isVisible());
    QVERIFY(m_main->sidePanel(game)->isVisible());
    QCOMPARE(m_main->toolbar(game)->isVisible(), fullSwitch);
    for (GameCode g : AllGames) {
        if (g == game)
            continue;
        QCOMPARE(m_main->toolbar(g)->isVisible(), !hidesOtherToolbars);
        QCOMPARE(m_main->sidePanel(g)->isVisible(), !hidesOtherPanels);
    }
    // The connection was closed and opened again: the data sets are closed.
    QVERIFY(m_dm->connected());
    QVERIFY(!draws->isOpen());
    QVERIFY(!m_dm->drawQuery(GameCode::Lotofacil)->isOpen());
}

void TestCheckingButtons::absentCheckingProgramIsStarted()
{
    // The flag stays false after the recorded start, so the wait runs out; one message is still
    // recorded and the user is told it did not arrive.
    m_sender->receiverPresent = false;
    spb_conferencia_mClick();
    QCOMPARE(m_starter->starts.size(), 1);
    QCOMPARE(m_sender->sent.size(), 1);
    QCOMPARE(m_sender->sent[0].gameCode, quint32(GameCode::MegaSena));
    QCOMPARE(m_dialogs->texts(), QStringList{QString::fromUtf8("Os dados não foram recebidos no destino")});
}

QTEST_MAIN(TestCheckingButtons)
#include "tst_checking_buttons.moc"
