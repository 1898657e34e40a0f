#include "BetSender.h"
#include "BackgroundWork.h"
#include "CompactLines.h"
#include "HandoffSender.h"
#include "HandoffServer.h"
#include "ProgramFolder.h"
#include "RecordingReceiver.h"
#include "ScriptedDialogs.h"
#include "Services.h"
#include <QApplication>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>

namespace {

const QString Warning = QStringLiteral("Carregue um arquivo para poder enviar");
const QString Caption = QString::fromUtf8("A T E N Ç Ã O");
const QString NotReceived = QString::fromUtf8("Os dados não foram recebidos no destino");
const QString Refusal = QString::fromUtf8("É necessário que o programa \"Rezezizovera.exe\" \resteja em execução "
                                          "para poder enviar as linhas do TListBox.");

// A checking program that shows up only once it has been started.
class LateReceiver : public Handoff::RecordingSender {
public:
    Services::RecordingProcessStarter *starter = nullptr;
    int findsAfterStart = 0;   // look-ups that still miss after the start
    bool findReceiver() override
    {
        ++findCalls;
        if (!starter->starts.isEmpty() && findsAfterStart-- <= 0)
            receiverPresent = true;
        return receiverPresent;
    }
};

// A stand-in for the started checking program: it tries to take the socket, as the
// program does first, and records why it could not. (One that could ends at once: the
// sender's side is what is looked at here.)
class ListeningStarter : public Services::ProcessStarter {
public:
    explicit ListeningStarter(QString socketPath) : m_path(std::move(socketPath)) {}
    bool start(const QString &, const QStringList &) override
    {
        ++starts;
        Handoff::BetLinesServer server;
        server.setSocketPath(m_path);
        if (server.listen() != Handoff::BetLinesServer::ListenResult::Listening)
            failures << server.errorString();
        return true;
    }
    int starts = 0;
    QStringList failures;

private:
    QString m_path;
};

} // namespace

// Sending bet lists to the checking program, in both modes, over a recorder and over
// a real socket.
class TestBetSender : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sendsTheTextByteForByte();
    void answerZeroIsReported();
    void emptyListLookFirst();
    void absentReceiverIsStartedAndAwaited();
    void receiverThatNeverComes();
    void theWindowAnswersWhileTheReceiverStarts();
    void startFirst();
    void receiverHangsOrDies_data();
    void receiverHangsOrDies();
    void aListOverTheLimitIsRefusedWithItsSize();
    void aFileInTheSocketsPlaceStartsNoProgram_data();
    void aFileInTheSocketsPlaceStartsNoProgram();

private:
    QString socketPath() const { return m_dir->filePath(QStringLiteral("rez.sock")); }
    Services::RecordingProcessStarter *m_starter = nullptr;
    ScriptedDialogs *m_dialogs = nullptr;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestBetSender::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    ProgramFolder::setOverride(m_dir->path());
    auto starter = std::make_unique<Services::RecordingProcessStarter>();
    m_starter = starter.get();
    Services::install(std::move(starter));
    m_dialogs = &ScriptedDialogs::installNew();
    BetSender::setStartWait(300);
}

void TestBetSender::cleanup()
{
    Handoff::install(nullptr);
    Services::install(std::unique_ptr<Services::ProcessStarter>());
    Dialogs::install(nullptr);
    ProgramFolder::setOverride(QString());
    BetSender::setStartWait(BetSender::DefaultStartWaitMs);
    m_dir.reset();
}

void TestBetSender::sendsTheTextByteForByte()
{
    RecordingReceiver receiver(socketPath(), RecordingReceiver::Mode::Answer, 1234);
    QVERIFY(receiver.waitListening());
    Handoff::install(std::make_unique<Handoff::SocketSender>(socketPath(), 2000));

    SendBetLines(QStringList{"01 02 03"}, GameCode::Lotomania, SendMode::LookFirst);

    const auto reqs = receiver.requests();
    QCOMPARE(reqs.size(), 2);
    QCOMPARE(reqs[0].kind, quint32(Handoff::Kind::BetLines));
    QCOMPARE(reqs[0].value, quint32(3));
    QCOMPARE(reqs[0].size, quint32(11));
    QCOMPARE(reqs[0].payload, QByteArray("01 02 03\r\n\0", 11));
    // Received: the checking program is restored and brought to the front.
    QVERIFY(reqs.size() > 1);
    QCOMPARE(reqs[1].kind, quint32(Handoff::Kind::RaiseWindow));
    QVERIFY(m_dialogs->shown().isEmpty());
    QVERIFY(m_starter->starts.isEmpty());

    // Start-first sends the same, starts the program anyway and does not front it.
    SendBetLines(QStringList{"01 02", "03 04"}, GameCode::Quina, SendMode::StartFirst);
    const auto more = receiver.requests();
    QCOMPARE(more.size(), 3);
    QCOMPARE(more[2].value, quint32(5));
    QCOMPARE(more[2].payload, QByteArray("01 02\r\n03 04\r\n\0", 15));
    QCOMPARE(m_starter->starts.size(), 1);

    // A compact list goes out piece by piece: the same frame as its whole text.
    CompactLines lines;
    lines.append(QByteArrayView("01 02 03"));
    lines.append(QByteArrayView(""));
    lines.append(QByteArrayView("\xC1 04"));
    SendBetLines(lines, GameCode::Lotofacil, SendMode::LookFirst);
    const auto last = receiver.requests();
    QCOMPARE(last.size(), 5);
    QCOMPARE(last[3].value, quint32(2));
    QCOMPARE(last[3].payload, lines.wholeText() + QByteArray(1, '\0'));
    // An empty compact list is an empty list.
    SendBetLines(CompactLines(), GameCode::Lotofacil, SendMode::LookFirst);
    QCOMPARE(m_dialogs->texts(), QStringList{Warning});
    QCOMPARE(receiver.requests().size(), 5);
}

void TestBetSender::answerZeroIsReported()
{
    RecordingReceiver receiver(socketPath(), RecordingReceiver::Mode::Answer, 0);
    QVERIFY(receiver.waitListening());
    Handoff::install(std::make_unique<Handoff::SocketSender>(socketPath(), 2000));
    for (SendMode mode : {SendMode::LookFirst, SendMode::StartFirst}) {
        m_dialogs->clear();
        SendBetLines(QStringList{"05 06"}, GameCode::MegaSena, mode);
        QCOMPARE(m_dialogs->texts(), QStringList{NotReceived});
    }
    // No raise after a failure.
    for (const auto &r : receiver.requests())
        QCOMPARE(r.kind, quint32(Handoff::Kind::BetLines));
}

void TestBetSender::emptyListLookFirst()
{
    auto rec = std::make_unique<Handoff::RecordingSender>();
    Handoff::RecordingSender *sender = rec.get();
    Handoff::install(std::move(rec));

    SendBetLines(QStringList{}, GameCode::Lotofacil, SendMode::LookFirst);
    SendBetLines(QByteArray(), GameCode::Lotofacil, SendMode::LookFirst);
    QCOMPARE(m_dialogs->shown().size(), 2);
    for (const auto &d : m_dialogs->shown()) {
        QCOMPARE(d.kind, Dialogs::Kind::MessageBox);
        QCOMPARE(d.caption, Caption);
        QCOMPARE(d.text, Warning);
        QCOMPARE(d.buttons, QStringList{"OK"});
    }
    QVERIFY(m_starter->starts.isEmpty());
    QVERIFY(sender->sent.isEmpty());
    QCOMPARE(sender->findCalls, 0);
}

void TestBetSender::absentReceiverIsStartedAndAwaited()
{
    auto rec = std::make_unique<LateReceiver>();
    LateReceiver *sender = rec.get();
    sender->starter = m_starter;
    sender->receiverPresent = false;
    sender->findsAfterStart = 2;   // it takes a moment to come up
    Handoff::install(std::move(rec));

    SendBetLines(QStringList{"01 02 03 04 05 06"}, GameCode::DuplaSena, SendMode::LookFirst);

    QCOMPARE(m_starter->starts.size(), 1);
    QCOMPARE(m_starter->starts[0].path, ProgramFolder::file("Rezezizovera"));
    QVERIFY(QFileInfo(m_starter->starts[0].path).isAbsolute());
    QCOMPARE(sender->sent.size(), 1);
    QCOMPARE(sender->sent[0].gameCode, quint32(1));
    QCOMPARE(sender->sent[0].text, QByteArray("01 02 03 04 05 06\r\n"));
    QVERIFY(m_dialogs->shown().isEmpty());
    QCOMPARE(sender->raiseCalls, 2);   // restored when found, fronted after the answer
}

void TestBetSender::receiverThatNeverComes()
{
    auto rec = std::make_unique<Handoff::RecordingSender>();
    rec->receiverPresent = false;
    Handoff::install(std::move(rec));
    QElapsedTimer t;
    t.start();
    SendBetLines(QStringList{"01"}, GameCode::Quina, SendMode::LookFirst);
    QVERIFY(t.elapsed() >= 300);   // waited, within its bound
    QCOMPARE(m_starter->starts.size(), 1);
    QCOMPARE(m_dialogs->texts(), QStringList{NotReceived});

    // A program that cannot be started is not waited for.
    m_dialogs->clear();
    m_starter->result = false;
    BetSender::setStartWait(20000);
    t.restart();
    SendBetLines(QStringList{"01"}, GameCode::Quina, SendMode::LookFirst);
    QVERIFY(t.elapsed() < 5000);
    QCOMPARE(m_starter->starts.size(), 2);
    QCOMPARE(m_dialogs->texts(), QStringList{NotReceived});
}

// While the checking program starts the window's events keep being handled (a timer
// of the window ticks on time), and "Parar" on the wait's box ends the wait at once
// without sending anything.
void TestBetSender::theWindowAnswersWhileTheReceiverStarts()
{
    auto rec = std::make_unique<Handoff::RecordingSender>();
    Handoff::RecordingSender *sender = rec.get();
    rec->receiverPresent = false;
    Handoff::install(std::move(rec));
    BetSender::setStartWait(4000);
    BackgroundWork::setBoxDelayMs(0);
    QElapsedTimer t;
    QList<qint64> ticks;
    QTimer tick;
    tick.setInterval(10);
    connect(&tick, &QTimer::timeout, this, [&] {
        ticks << t.elapsed();
        QProgressDialog *box = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("WorkProgress") && top->isVisible())
                box = qobject_cast<QProgressDialog *>(top);
        if (t.elapsed() >= 600 && box)
            box->cancel();
    });
    t.start();
    tick.start();
    SendBetLines(QStringList{"01"}, GameCode::Quina, SendMode::LookFirst);
    const qint64 took = t.elapsed();
    tick.stop();
    BackgroundWork::setBoxDelayMs(400);

    QCOMPARE(m_starter->starts.size(), 1);
    QVERIFY2(took < 2000, qPrintable(QString::number(took)));
    QVERIFY(sender->sent.isEmpty());
    QVERIFY(m_dialogs->shown().isEmpty());
    // The old wait slept 100 ms between rounds of events; the window's own wait handles
    // them every 40 ms (a busy machine stretches both).
    QVERIFY(ticks.size() >= 3);
    QList<qint64> gaps;
    for (qsizetype i = 1; i < ticks.size(); ++i)
        gaps << ticks[i] - ticks[i - 1];
    std::sort(gaps.begin(), gaps.end());
    QVERIFY2(gaps[gaps.size() / 2] < 90, qPrintable(QString::number(gaps[gaps.size() / 2])));
}

void TestBetSender::startFirst()
{
    auto rec = std::make_unique<Handoff::RecordingSender>();
    Handoff::RecordingSender *sender = rec.get();
    sender->receiverPresent = false;
    Handoff::install(std::move(rec));

    // No checking program yet: started, then the refusal; nothing sent, no waiting.
    SendBetLines(QStringList{"01 02"}, GameCode::Lotofacil, SendMode::StartFirst);
    QCOMPARE(m_starter->starts.size(), 1);
    QCOMPARE(m_starter->starts[0].path, ProgramFolder::file("Rezezizovera"));
    QCOMPARE(m_dialogs->texts(), QStringList{Refusal});
    QCOMPARE(sender->findCalls, 1);
    QVERIFY(sender->sent.isEmpty());

    // Empty list: started all the same, then the warning.
    m_dialogs->clear();
    sender->receiverPresent = true;
    SendBetLines(QStringList{}, GameCode::Lotofacil, SendMode::StartFirst);
    QCOMPARE(m_starter->starts.size(), 2);
    QCOMPARE(m_dialogs->shown().size(), 1);
    QCOMPARE(m_dialogs->shown()[0].caption, Caption);
    QCOMPARE(m_dialogs->shown()[0].text, Warning);
    QVERIFY(sender->sent.isEmpty());

    // Running: started once more, sent, not fronted.
    m_dialogs->clear();
    SendBetLines(QStringList{"01 02"}, GameCode::Lotofacil, SendMode::StartFirst);
    QCOMPARE(m_starter->starts.size(), 3);
    QCOMPARE(sender->sent.size(), 1);
    QCOMPARE(sender->raiseCalls, 0);
    QVERIFY(m_dialogs->shown().isEmpty());
}

void TestBetSender::receiverHangsOrDies_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("hangs") << int(RecordingReceiver::Mode::Hang);
    QTest::newRow("dies mid-call") << int(RecordingReceiver::Mode::Die);
}

void TestBetSender::receiverHangsOrDies()
{
    QFETCH(int, mode);
    RecordingReceiver receiver(socketPath(), RecordingReceiver::Mode(mode));
    QVERIFY(receiver.waitListening());
    Handoff::install(std::make_unique<Handoff::SocketSender>(socketPath(), 400));
    QElapsedTimer t;
    t.start();
    SendBetLines(QStringList{"01 02 03"}, GameCode::MegaSena, SendMode::LookFirst);
    QVERIFY(t.elapsed() < 5000);
    QCOMPARE(m_dialogs->texts(), QStringList{NotReceived});
    QVERIFY(m_starter->starts.isEmpty());
}

// A list over the hand-off's limit is refused before anything is sent, saying how large
// it is and how large it may be; a list exactly at the limit goes.
void TestBetSender::aListOverTheLimitIsRefusedWithItsSize()
{
    auto rec = std::make_unique<Handoff::RecordingSender>();
    Handoff::RecordingSender *sender = rec.get();
    sender->maxPayloadBytes = 2 * 1024 * 1024;
    Handoff::install(std::move(rec));
    const QByteArray line("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15\r\n");
    const QByteArray big = line.repeated(50000);   // 2,300,000 bytes and the NUL
    const QString tooLarge = QString::fromUtf8(
        "A lista é grande demais para ser enviada ao Rezezizovera: tem 50.000 linhas (2,2 MB), e o envio aceita até "
        "2 MB, cerca de 45.590 linhas como estas. Envie a lista em partes menores.");

    SendBetLines(big, GameCode::Lotofacil, SendMode::LookFirst);
    QCOMPARE(m_dialogs->texts(), QStringList{tooLarge});
    QVERIFY(m_starter->starts.isEmpty());
    QCOMPARE(sender->findCalls, 0);

    // Start-first starts the checking program first, as always, then refuses.
    m_dialogs->clear();
    SendBetLines(big, GameCode::Lotofacil, SendMode::StartFirst);
    QCOMPARE(m_dialogs->texts(), QStringList{tooLarge});
    QCOMPARE(m_starter->starts.size(), 1);
    QVERIFY(sender->sent.isEmpty());

    m_dialogs->clear();
    SendBetLines(QByteArray(2 * 1024 * 1024 - 1, '1'), GameCode::Lotofacil, SendMode::LookFirst);
    QVERIFY(m_dialogs->shown().isEmpty());
    QCOMPARE(sender->sent.size(), 1);
}

void TestBetSender::aFileInTheSocketsPlaceStartsNoProgram_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("look-first") << 0;
    QTest::newRow("start-first") << 1;
    QTest::newRow("checking button") << 2;
}

// A plain file where the checking program's socket goes: no program started could listen
// there, and each would show its box and stay. Sends start none; the player is told what
// is in the way and where, and the file is left as it is.
void TestBetSender::aFileInTheSocketsPlaceStartsNoProgram()
{
    QFETCH(int, way);
    QFile plain(socketPath());
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("notas");
    plain.close();
    auto owned = std::make_unique<ListeningStarter>(socketPath());
    ListeningStarter *starter = owned.get();
    Services::install(std::move(owned));
    Handoff::install(std::make_unique<Handoff::SocketSender>(socketPath(), 2000));
    const auto send = [way] {
        if (way == 2)
            BetSender::sendLookFirst(QByteArray(), GameCode::MegaSena);
        else
            SendBetLines(QStringList{"01 02 03 04 05 06"}, GameCode::MegaSena,
                         way == 1 ? SendMode::StartFirst : SendMode::LookFirst);
    };

    send();
    send();
    QCOMPARE(starter->starts, 0);
    const QStringList texts = m_dialogs->texts();
    QCOMPARE(texts.size(), 2);
    for (const QString &t : texts) {
        QVERIFY2(t.contains(QString::fromUtf8("Já existe um arquivo que não é um canal no lugar do canal de apostas: ")
                            + socketPath()),
                 qPrintable(t));
        QVERIFY2(t.contains(QStringLiteral("Apague ou mova esse arquivo")), qPrintable(t));
    }
    QVERIFY(plain.open(QIODevice::ReadOnly));
    QCOMPARE(plain.readAll(), QByteArray("notas"));
    plain.close();

    // The file gone, the checking program is started again as before.
    QVERIFY(plain.remove());
    m_dialogs->clear();
    send();
    QCOMPARE(starter->starts, 1);
    QVERIFY(starter->failures.isEmpty());
    QCOMPARE(m_dialogs->texts(), QStringList{way == 1 ? Refusal : NotReceived});
}

QTEST_MAIN(TestBetSender)
#include "tst_bet_sender.moc"
