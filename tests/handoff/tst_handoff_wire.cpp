// The frames on the wire, each side alone: the receiver against hand-made requests,
// the sender against a hand-made receiver, and peers of another user.
#include "GuardedApplication.h"
#include "HandoffSender.h"
#include "HandoffServer.h"
#include "ScriptedDialogs.h"
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QSet>
#include <QThread>
#include <QScopeGuard>
#include <QTest>
#include <QtEndian>
#include <cerrno>
#include <functional>
#include <future>
#include <poll.h>
#include <signal.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using Handoff::BetLinesServer;
using Handoff::Kind;
using Handoff::SocketSender;
using Status = Handoff::SendResult::Status;

// Lets a Status be a test data column: senderRejectsBadAnswers_data stores it as a QVariant and
// QFETCH takes it out again.
Q_DECLARE_METATYPE(Handoff::SendResult::Status)

namespace {

// Used as user id and group id alike by becomeNobody.
constexpr uid_t Nobody = 65534;

// Takes the kind as a bare number, so a test can send one that is no Kind, such as 9. The magic is
// written again over the first four bytes, big-endian as on the wire: 0x58585858 gives a frame
// that is wrong in its magic alone.
QByteArray header(quint32 kind, quint32 value, quint32 size, quint32 magic = Handoff::Magic)
{
    QByteArray h = Handoff::encodeHeader(Kind(kind), value, size);
    qToBigEndian<quint32>(magic, reinterpret_cast<uchar *>(h.data()));
    return h;
}

// The value field is unsigned on the wire, so a negative answer travels as its two's complement:
// -1 goes out as FFFFFFFF.
QByteArray answerFrame(qint32 answer) { return Handoff::encodeHeader(Kind::Answer, quint32(answer), 0); }

// What one raw exchange brought back. closed stays false when the connection failed or the
// receiver still held it at the end of the wait, so tests check it before they trust bytes.
struct RawReply {
    bool closed = false;
    QByteArray bytes;
    qint64 elapsedMs = 0;
};

// Writes raw bytes to the receiver and collects what comes back until it closes.
RawReply rawExchange(const QString &path, const QByteArray &request, int waitMs = 5000)
{
    RawReply r;
    QLocalSocket s;
    s.connectToServer(path);
    if (!s.waitForConnected(2000))
        return r;
    // Collects while the loop below turns events; working frames and the answer may come in
    // separate reads and are joined here in order.
    QObject::connect(&s, &QLocalSocket::readyRead, [&] { r.bytes += s.readAll(); });
    // Started before the write, so elapsedMs covers the receiver's whole reaction. droppedRequests
    // tells a refusal at once from an idle time-out by it.
    QElapsedTimer t;
    t.start();
    s.write(request);
    // Waits by turning events, not by blocking: the receiver's handler runs on this same thread
    // and could not answer otherwise.
    while (s.state() != QLocalSocket::UnconnectedState && t.elapsed() < waitMs)
        QTest::qWait(5);
    // Bytes that came with the close may still sit in the socket's buffer.
    r.bytes += s.readAll();
    r.closed = s.state() == QLocalSocket::UnconnectedState;
    r.elapsedMs = t.elapsed();
    return r;
}

// A plain blocking connection without Qt, for worker threads and for the forked child. Returns a
// descriptor the caller must close, or -1 with errno telling why.
int connectUnix(const QByteArray &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.constData(), size_t(path.size()) + 1);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
        // close() may change errno, and otherUserCannotConnect tells a refusal (EACCES) from other
        // failures by it.
        const int e = errno;
        ::close(fd);
        errno = e;
        return -1;
    }
    return fd;
}

// Gives up root for good in a forked child. The order matters: groups and group id go first, since
// a process that is no longer root may not change them. If a step fails the child ends with 99, so
// the body never runs with root's rights and the caller's comparison with 0 fails.
void becomeNobody()
{
    // Raw calls: the child of a threaded process may only make async-safe calls.
    if (::syscall(SYS_setgroups, 0, nullptr) != 0 || ::syscall(SYS_setgid, Nobody) != 0
        || ::syscall(SYS_setuid, Nobody) != 0)
        ::_exit(99);
}

// Runs body in a child process as another user, keeps this process's event loop
// turning meanwhile, and returns the child's exit code (-1 when it did not end).
int runAsOtherUser(const std::function<int()> &body, int timeoutMs = 5000)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The rights are dropped before the body runs; what the body returns becomes the exit
        // code. _exit leaves out the exit handlers and static destructors inherited from the
        // parent.
        becomeNobody();
        ::_exit(body());
    }
    QElapsedTimer t;
    t.start();
    int status = 0;
    // WNOHANG returns 0 while the child still runs. A blocking wait would stop the event loop, and
    // with it whatever the receiver does on this thread.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        // A child that hangs is killed and then waited for, so it leaves no zombie behind.
        if (t.elapsed() > timeoutMs) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        QTest::qWait(10);
    }
    // A child ended by a signal has no exit code and counts as -1 too.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A receiver made by hand: takes one connection, keeps what it reads, and replies
// with the given bytes once the request is in.
class FakeReceiver : public QObject {
public:
    // requestSize is the number of bytes, header included, after which the reply goes out. It must
    // match what the sender will write: too large and the reply never comes, too small and the
    // connection closes on a sender still writing.
    FakeReceiver(const QString &path, QByteArray reply, qsizetype requestSize)
        : m_reply(std::move(reply)), m_requestSize(requestSize)
    {
        // A socket file left at this path would make listen fail.
        QLocalServer::removeServer(path);
        m_server.listen(path);
        // Runs from the event loop of the thread that made this object, so a blocking sender has
        // to run on another thread; see whileServing.
        connect(&m_server, &QLocalServer::newConnection, this, [this] {
            ++connections;
            QLocalSocket *s = m_server.nextPendingConnection();
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                received += s->readAll();
                // A request may arrive in several pieces, so the total counts, not the single
                // read. m_replied keeps bytes that come later from causing a second reply.
                if (received.size() >= m_requestSize && !m_replied) {
                    m_replied = true;
                    s->write(m_reply);
                    s->flush();
                    // Closes once the reply is written. With an empty or cut reply the sender
                    // therefore meets the end of the stream instead of waiting for its time-out.
                    s->disconnectFromServer();
                }
            });
        });
    }
    QByteArray received;
    // Counted at the connection, before any byte is read, so a test can prove that a sender never
    // even connected.
    int connections = 0;

private:
    QLocalServer m_server;
    QByteArray m_reply;
    qsizetype m_requestSize;
    bool m_replied = false;
};

// Runs a blocking sender on a thread of its own while this thread turns events for the receiver. f
// must not touch objects that belong to this thread; the callers hand it the path by value. Its
// result, or an exception it threw, comes back through get().
template <typename F>
auto whileServing(F f)
{
    auto future = std::async(std::launch::async, std::move(f));
    while (future.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QTest::qWait(5);
    return future.get();
}

// One call of the bet lines handler, kept so that a test can compare it once the exchange is over.
struct HandlerCall {
    quint32 code;
    QByteArray text;
};

} // namespace

// Each test runs against a receiver or a FakeReceiver at one and the same path in a temporary
// folder, so each has to leave that place free for the next. The receiver's handlers run on the
// test's own thread when it turns events: a test that waits must do so with qWait, and one that
// sleeps plays a busy user interface. m_calls needs no lock for the same reason.
class TestHandoffWire : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Made by startServer and destroyed in cleanup; null in the tests that bring their own
    // receiver.
    std::unique_ptr<BetLinesServer> m_server;
    QList<HandlerCall> m_calls;

    QString socketPath() const { return m_dir.filePath(QStringLiteral("TFRezezizovera-test")); }

    // The defaults suit tests that compare the reply byte for byte: with a keep-alive interval of
    // 0 they expect the answer frame alone, with no working frames before it.
    void startServer(int keepAliveMs = 0, int idleMs = 1000)
    {
        m_server = std::make_unique<BetLinesServer>();
        m_server->setSocketPath(socketPath());
        // The cap counts the NUL too. The rows at the limit rest on this number: 1023 characters
        // and the NUL are taken, an announced 1025 is refused.
        m_server->setMaxPayload(1024);
        m_server->setIdleTimeout(idleMs);
        m_server->setKeepAliveInterval(keepAliveMs);
        // Records the call and acknowledges it. Tests that need a slow or failing handler put
        // their own in its place after startServer.
        m_server->setBetLinesHandler([this](BetLinesServer::Call &call) {
            m_calls.append({call.gameCode, call.text});
            call.answer = Handoff::BetLinesAck;
        });
        // On failure QCOMPARE returns from this helper only; the test is marked as failed, but its
        // body goes on.
        QCOMPARE(m_server->listen(), BetLinesServer::ListenResult::Listening);
    }

private slots:
    // Runs before every test and every data row.
    void init()
    {
        QVERIFY(m_dir.isValid());
        // Back to owner only, since the tests with another user open the folder to 0755.
        QVERIFY(QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        m_calls.clear();
    }
    // Runs after a failed test too, so the next one finds the path free.
    void cleanup() { m_server.reset(); }

    // Every frame as both programs write and read it, byte for byte: a change to the
    // layout, the byte order or a kind's number fails here.
    void framesAsDocumented_data()
    {
        QTest::addColumn<quint32>("kind");
        QTest::addColumn<quint32>("value");
        QTest::addColumn<quint32>("size");
        QTest::addColumn<QByteArray>("bytes");
        // Four big-endian words of 32 bits: magic 50565831, kind 1, value 2 (the game code) and
        // size 8.
        QTest::newRow("bet lines, Lotofacil, 8 bytes") << 1u << 2u << 8u
                                                       << QByteArray::fromHex("50565831000000010000000200000008");
        // Four different bytes in each field, so a swapped byte order or a field cut to 16 bits
        // cannot go unseen.
        QTest::newRow("bet lines, code and size past 16 bits") << 1u << 0x01020304u << 0x00A1B2C3u
                                                               << QByteArray::fromHex("50565831000000010102030400A1B2C3");
        QTest::newRow("raise window") << 2u << 0u << 0u << QByteArray::fromHex("50565831000000020000000000000000");
        QTest::newRow("working") << 3u << 0u << 0u << QByteArray::fromHex("50565831000000030000000000000000");
        // 1234 is 0x4D2.
        QTest::newRow("answer 1234") << 4u << 1234u << 0u << QByteArray::fromHex("5056583100000004000004D200000000");
        QTest::newRow("answer -1") << 4u << 0xFFFFFFFFu << 0u << QByteArray::fromHex("5056583100000004FFFFFFFF00000000");
    }
    void framesAsDocumented()
    {
        QFETCH(quint32, kind);
        QFETCH(quint32, value);
        QFETCH(quint32, size);
        QFETCH(QByteArray, bytes);
        // The same bytes are checked both ways, so an error made alike in writing and reading
        // cannot cancel itself out.
        QCOMPARE(Handoff::encodeHeader(Kind(kind), value, size), bytes);
        const std::optional<Handoff::Header> h = Handoff::decodeHeader(bytes.constData(), bytes.size());
        QVERIFY(h);
        QCOMPARE(h->magic, Handoff::Magic);
        QCOMPARE(h->kind, kind);
        QCOMPARE(h->value, value);
        QCOMPARE(h->size, size);
        // One byte short of a header gives no value, not a half-filled one.
        QVERIFY(!Handoff::decodeHeader(bytes.constData(), Handoff::HeaderSize - 1));
    }

    // A request written by hand is answered with the documented frame.
    void receiverAnswersAsDocumented()
    {
        startServer();
        // The literal is seven characters long; taking 8 bytes includes its closing NUL, as the
        // size field says.
        const RawReply r = rawExchange(socketPath(), QByteArray::fromHex("50565831000000010000000400000008")
                                                         + QByteArray("01 02\r\n", 8));
        QVERIFY(r.closed);
        // Kind 4 with value 0x4D2, which is 1234, and no payload.
        QCOMPARE(r.bytes, QByteArray::fromHex("5056583100000004000004D200000000"));
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls[0].code, 4u);
        // The NUL ended the text and is not part of it.
        QCOMPARE(m_calls[0].text, QByteArray("01 02\r\n"));
    }

    void acceptedRequests_data()
    {
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("text");
        const QByteArray line("01 02\r\n");
        QTest::newRow("text and its NUL") << 2u << line + '\0' << line;
        QTest::newRow("no NUL: used whole") << 2u << line << line;
        // The size covers both parts, 16 bytes, yet the handler gets the first 7 only.
        QTest::newRow("NUL in the middle: the part before it") << 2u << line + '\0' + "03 04\r\n" + '\0' << line;
        QTest::newRow("only the NUL") << 4u << QByteArray(1, '\0') << QByteArray();
        QTest::newRow("no payload") << 4u << QByteArray() << QByteArray();
        // 1023 characters and the NUL make 1024, the cap startServer sets.
        QTest::newRow("payload exactly at the cap") << 2u << QByteArray(1023, 'x') + '\0' << QByteArray(1023, 'x');
        // The receiver does not judge game codes: 0, 6 and the largest 32-bit number reach the
        // handler unchanged.
        QTest::newRow("game code 0") << 0u << line + '\0' << line;
        QTest::newRow("game code 6") << 6u << line + '\0' << line;
        QTest::newRow("game code 0xFFFFFFFF") << 0xFFFFFFFFu << line + '\0' << line;
    }
    void acceptedRequests()
    {
        QFETCH(quint32, code);
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, text);
        startServer();
        // The announced size is taken from the payload itself, so the frame is complete and no
        // time-out plays a part.
        const RawReply r = rawExchange(socketPath(), header(1, code, quint32(payload.size())) + payload);
        QVERIFY(r.closed);
        QCOMPARE(r.bytes, answerFrame(Handoff::BetLinesAck));
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls[0].code, code);
        QCOMPARE(m_calls[0].text, text);
    }

    // A large text is read in steps: its first NUL ends it wherever it falls, in the
    // first step, on a step's edge or far down, and a text without NUL is used whole.
    void largeTextEndsAtItsFirstNul_data()
    {
        QTest::addColumn<qsizetype>("nulAt");   // -1: none
        QTest::newRow("none") << qsizetype(-1);
        QTest::newRow("early") << qsizetype(10);
        // Index 1048575, the last byte of the first mebibyte; the next row is index 1048576, one
        // step over the edge.
        QTest::newRow("last byte of a mebibyte") << (qsizetype(1) << 20) - 1;
        QTest::newRow("first byte of the next") << (qsizetype(1) << 20);
        // In the third mebibyte, which runs from 2097152 to 3145727.
        QTest::newRow("far down") << qsizetype(2500000);
    }
    void largeTextEndsAtItsFirstNul()
    {
        QFETCH(qsizetype, nulAt);
        constexpr qsizetype Size = 3 << 20;
        startServer(0, 5000);
        // Three mebibytes are far over the 1024 bytes startServer allows.
        m_server->setMaxPayload(quint32(Size));
        QByteArray payload(Size, '7');
        if (nulAt >= 0) {
            payload[nulAt] = '\0';
            payload[Size - 1] = '\0';   // a later NUL changes nothing
        }
        const RawReply r = rawExchange(socketPath(), header(1, 2, quint32(payload.size())) + payload);
        QCOMPARE(r.bytes, answerFrame(Handoff::BetLinesAck));
        QCOMPARE(m_calls.size(), 1);
        // With a NUL at index 10 the text is 10 bytes long; with none it is all 3145728.
        QCOMPARE(m_calls[0].text.size(), nulAt >= 0 ? nulAt : Size);
        QVERIFY(m_calls[0].text == payload.left(m_calls[0].text.size()));
    }

    void droppedRequests_data()
    {
        QTest::addColumn<QByteArray>("request");
        // True where the peer falls silent in mid-frame, so that only the time-out can end it.
        QTest::addColumn<bool>("stalls");
        // Three payload bytes, as announced: nothing but the magic is wrong.
        QTest::newRow("wrong magic") << header(1, 2, 3, 0x58585858) + QByteArray("01", 3) << false;
        QTest::newRow("unknown kind") << header(9, 2, 0) << false;
        QTest::newRow("a working frame from a sender") << header(3, 0, 0) << false;
        QTest::newRow("an answer frame from a sender") << header(4, 1234, 0) << false;
        QTest::newRow("raise request with a payload") << header(2, 0, 4) + "abcd" << false;
        // One byte over the cap of 1024. The header alone must be enough to refuse it, since no
        // payload ever comes.
        QTest::newRow("size over the cap, nothing following") << header(1, 2, 1025) << false;
        QTest::newRow("size over the cap, payload following") << header(1, 2, 1025) + QByteArray(1025, 'x') << false;
        // 10 of the header's 16 bytes.
        QTest::newRow("header cut short") << header(1, 2, 3).left(10) << true;
        QTest::newRow("payload cut short") << header(1, 2, 100) + QByteArray(50, 'x') << true;
    }
    void droppedRequests()
    {
        QFETCH(QByteArray, request);
        QFETCH(bool, stalls);
        // The limits below lie on either side of these 1000 ms: under 800 the time-out cannot have
        // been the cause, and 900 leaves a little room for the clocks.
        startServer(0, 1000);
        const RawReply r = rawExchange(socketPath(), request);
        QVERIFY(r.closed);
        // A dropped peer gets no answer at all, only the close.
        QCOMPARE(r.bytes, QByteArray());
        QCOMPARE(m_calls.size(), 0);
        // Bad frames are refused at once; a stalled one after the idle time-out.
        if (stalls)
            QVERIFY2(r.elapsedMs >= 900, qPrintable(QString::number(r.elapsedMs)));
        else
            QVERIFY2(r.elapsedMs < 800, qPrintable(QString::number(r.elapsedMs)));
    }

    void workingFramesFlowWhileTheHandlerRuns()
    {
        // A working frame every 100 ms; the handler below holds this thread for 650.
        startServer(100);
        m_server->setBetLinesHandler([](BetLinesServer::Call &call) {
            QThread::msleep(650);   // the user-interface thread is busy loading
            call.answer = Handoff::BetLinesAck;
        });
        const RawReply r = rawExchange(socketPath(), header(1, 2, 4) + QByteArray("01\r\n"));
        QVERIFY(r.closed);
        QVERIFY(r.bytes.endsWith(answerFrame(Handoff::BetLinesAck)));
        // What came before the answer, which is the last frame.
        const QByteArray beats = r.bytes.chopped(Handoff::HeaderSize);
        const QByteArray working = Handoff::encodeHeader(Kind::Working, 0, 0);
        QCOMPARE(beats.size() % Handoff::HeaderSize, 0);
        const int count = int(beats.size() / Handoff::HeaderSize);
        // About six are due in 650 ms at 100 ms each; the bounds leave room for a loaded machine.
        QVERIFY2(count >= 3 && count <= 8, qPrintable(QString::number(count)));
        // Whole working frames and nothing else, so no beat was cut or mixed with another.
        QCOMPARE(beats, working.repeated(count));
    }

    void answerSetBeforeAFailureStillGoesBack()
    {
        // Stands in for the real boxes and records them, so the error can be checked without
        // anyone to close it.
        auto &dialogs = ScriptedDialogs::installNew();
        startServer();
        m_server->setBetLinesHandler([](BetLinesServer::Call &call) {
            call.answer = Handoff::BetLinesAck;
            // Thrown after the answer is set: the sender must still get that answer, while the
            // failure goes to the error box here.
            throw std::runtime_error("Falha ao carregar as linhas");
        });
        const RawReply r = rawExchange(socketPath(), header(1, 2, 1) + QByteArray(1, '\0'));
        QVERIFY(r.closed);
        QCOMPARE(r.bytes, answerFrame(Handoff::BetLinesAck));
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown()[0].kind, Dialogs::Kind::Error);
        QCOMPARE(dialogs.shown()[0].text, QStringLiteral("Falha ao carregar as linhas"));
        Dialogs::install(nullptr);
    }

    void raiseRequest()
    {
        startServer();
        // With no raise handler set the request is still answered, with 0; once there is one the
        // answer is 1.
        QCOMPARE(rawExchange(socketPath(), header(2, 0, 0)).bytes, answerFrame(0));   // nobody to raise
        int raised = 0;
        m_server->setRaiseHandler([&] { ++raised; });
        QCOMPARE(rawExchange(socketPath(), header(2, 0, 0)).bytes, answerFrame(1));
        QCOMPARE(raised, 1);
        // A raise request does not reach the bet lines handler.
        QCOMPARE(m_calls.size(), 0);
    }

    void listenRefusesWhatItCannotTrust()
    {
        // Something that is not a socket in its place is left alone.
        QFile f(socketPath());
        // Gone whatever fails here: the tests after this one listen at the same place.
        const auto removeIt = qScopeGuard([&] { QFile::remove(socketPath()); });
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("bets");
        f.close();
        BetLinesServer server;
        server.setSocketPath(socketPath());
        // A sender sees the same obstacle the program would meet, and says what to do.
        SocketSender sender(socketPath());
        QVERIFY(sender.channelObstacle().blocks());
        QCOMPARE(server.listen(), BetLinesServer::ListenResult::Failed);
        // Both sides must give the same reason, so the user reads one message whichever program
        // meets the obstacle.
        QCOMPARE(server.errorString(), sender.channelObstacle().reason);
        QVERIFY(sender.channelObstacle().reason.endsWith(socketPath()));
        QVERIFY(!sender.channelObstacle().remedy.isEmpty());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("bets"));
        f.close();
        // The last part of this test listens at this place again, so it must be free before the
        // guard gets to it.
        f.remove();

        // A folder others may write into could hold a socket of theirs.
        const QString open = m_dir.filePath(QStringLiteral("open"));
        QVERIFY(QDir().mkdir(open));
        // The mode mkdir gives is narrowed by the umask; chmod sets it exactly.
        QVERIFY(::chmod(QFile::encodeName(open).constData(), 0777) == 0);
        server.setSocketPath(open + QStringLiteral("/TFRezezizovera-test"));
        QCOMPARE(server.listen(), BetLinesServer::ListenResult::Failed);
        // The refusal comes before anything is created in the folder.
        QVERIFY(!QFileInfo::exists(server.socketPath()));
        QCOMPARE(SocketSender(server.socketPath()).channelObstacle().reason, server.errorString());

        // A free place, and a live socket, are in nobody's way.
        QVERIFY(!SocketSender(socketPath()).channelObstacle().blocks());
        server.setSocketPath(socketPath());
        QCOMPARE(server.listen(), BetLinesServer::ListenResult::Listening);
        QVERIFY(!SocketSender(socketPath()).channelObstacle().blocks());
    }

    // Twenty peers writing a byte now and then and twenty that only connect: a proper
    // sender is still answered at once, and the slow ones are dropped at their deadline.
    void slowAndIdlePeersDoNotKeepASenderOut()
    {
        // An idle time-out of 30 s is out of reach here, so only the header deadline can drop the
        // slow peers in time.
        startServer(0, 30000);
        m_server->setHeaderDeadline(800);
        // startServer already listens; closing first lets the second listen start with the new
        // deadline.
        m_server->close();
        QCOMPARE(m_server->listen(), BetLinesServer::ListenResult::Listening);
        const QByteArray path = QFile::encodeName(socketPath());
        std::vector<int> slow, idle;
        for (int i = 0; i < 20; ++i) {
            // connect returns once the connection is in the listener's backlog, so this thread
            // need not turn events for it.
            slow.push_back(connectUnix(path));
            idle.push_back(connectUnix(path));
            QVERIFY(slow.back() >= 0 && idle.back() >= 0);
        }
        std::atomic<bool> stop{false};
        std::thread trickle([&] {
            // One byte of a header (or of a huge payload) per peer every 100 ms.
            const QByteArray big = header(1, 1, 1000);
            // A header of 16 bytes at one byte per 100 ms takes 1.6 s, twice the deadline of 800
            // ms. The limit of 200 rounds ends the thread after about 20 s even if stop is never
            // set.
            for (int k = 0; !stop && k < 200; ++k) {
                for (int fd : slow)
                    (void)::send(fd, big.constData() + (k % big.size()), 1, MSG_NOSIGNAL);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
        // Time for the slow and idle peers to take their places before the proper sender comes.
        QTest::qWait(300);
        QElapsedTimer t;
        t.start();
        const Handoff::SendResult r = whileServing([p = socketPath()] {
            return Handoff::SocketSender(p, 5000).sendBetLines(2, QByteArray(999, '1'));
        });
        const qint64 took = t.elapsed();
        // The thread is joined before the descriptors it writes to are closed, and before any
        // check that could return from the test.
        stop = true;
        trickle.join();
        for (int fd : slow)
            ::close(fd);
        for (int fd : idle)
            ::close(fd);
        QCOMPARE(r.status, Status::Answered);
        QCOMPARE(r.answer, Handoff::BetLinesAck);
        // Well under the sender's own 5 s and the idle time-out of 30 s.
        QVERIFY2(took < 1500, qPrintable(QString::number(took)));
        QCOMPARE(m_calls.size(), 1);
    }

    // More senders at once than places: the ones over wait in the backlog and every
    // one is answered.
    void twentySimultaneousSendersAreAllAnswered()
    {
        startServer(200, 5000);
        // Handlers run one after the other on this thread, so twenty of them take at least 600 ms
        // while the other senders wait.
        m_server->setBetLinesHandler([this](BetLinesServer::Call &call) {
            QThread::msleep(30);   // every place fills while the interface thread works
            m_calls.append({call.gameCode, call.text});
            call.answer = Handoff::BetLinesAck;
        });
        std::vector<std::future<Handoff::SendResult>> senders;
        for (quint32 i = 0; i < 20; ++i)
            senders.push_back(std::async(std::launch::async, [p = socketPath(), i] {
                // Each sender uses its own number as game code, which is how the requests are told
                // apart below.
                return Handoff::SocketSender(p, 10000).sendBetLines(i, "01 02\r\n");
            }));
        QSet<quint32> codes;
        for (auto &sent : senders) {
            // A plain get() would block the thread the handlers need, and no sender would be
            // answered.
            while (sent.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
                QTest::qWait(5);
            const Handoff::SendResult r = sent.get();
            QCOMPARE(r.status, Status::Answered);
            QCOMPARE(r.answer, Handoff::BetLinesAck);
        }
        for (const HandlerCall &c : m_calls)
            codes.insert(c.code);
        // Twenty different codes: no request was lost or handed over under another's number.
        QCOMPARE(codes.size(), 20);
    }

    // Peers connecting and leaving again and again, more than the places, while a large
    // frame is on its way: the frame keeps its place and is answered.
    void aLargeFrameIsKeptUnderChurn()
    {
        startServer(200, 10000);
        constexpr int Size = 6 << 20;
        // One more than the text, for the NUL sent at the end.
        m_server->setMaxPayload(Size + 1);
        m_server->close();
        QCOMPARE(m_server->listen(), BetLinesServer::ListenResult::Listening);
        const QByteArray path = QFile::encodeName(socketPath());
        std::atomic<bool> stop{false};
        // Gives 1234 when the answer is right, -1 when it cannot connect, -2 when a send fails,
        // which is what losing its place looks like, and -3 for any other reply.
        auto big = std::async(std::launch::async, [&]() -> qint64 {
            const int fd = connectUnix(path);
            if (fd < 0)
                return -1;
            const QByteArray chunk(64 * 1024, '1');
            // The header goes out together with the first chunk; out is emptied after each send,
            // so later rounds carry text only.
            QByteArray out = header(1, 2, Size + 1);
            // About 16 MB a second: the frame takes a good part of a second.
            for (int sent = 0; sent < Size; sent += int(chunk.size())) {
                out += chunk.left(qMin<qsizetype>(chunk.size(), Size - sent));
                if (::send(fd, out.constData(), size_t(out.size()), MSG_NOSIGNAL) != ssize_t(out.size())) {
                    ::close(fd);
                    return -2;
                }
                out.clear();
                std::this_thread::sleep_for(std::chrono::milliseconds(4));
            }
            (void)::send(fd, "", 1, MSG_NOSIGNAL);
            QByteArray in;
            // Reads until the receiver closes, or until 10 s pass without a byte.
            for (;;) {
                pollfd p{fd, POLLIN, 0};
                if (::poll(&p, 1, 10000) <= 0)
                    break;
                char buf[64];
                const ssize_t r = ::read(fd, buf, sizeof buf);
                if (r <= 0)
                    break;
                in.append(buf, r);
            }
            ::close(fd);
            // Working frames may come before the answer in any number; they are taken off so that
            // the answer alone is compared.
            while (in.startsWith(Handoff::encodeHeader(Kind::Working, 0, 0)))
                in.remove(0, Handoff::HeaderSize);
            return in == answerFrame(Handoff::BetLinesAck) ? 1234 : -3;
        });
        // A head start, so the large frame has its place before the churn begins.
        QTest::qWait(30);
        std::vector<std::thread> churn;
        // Four threads with ten connections each: up to 40 peers at once, held for 150 ms and then
        // let go.
        for (int t = 0; t < 4; ++t)
            churn.emplace_back([&] {
                while (!stop) {
                    std::vector<int> fds;
                    for (int i = 0; i < 10; ++i)
                        fds.push_back(connectUnix(path));
                    std::this_thread::sleep_for(std::chrono::milliseconds(150));
                    for (int fd : fds)
                        if (fd >= 0)
                            ::close(fd);
                }
            });
        while (big.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QTest::qWait(5);
        // The threads must end before the checks: a failed QCOMPARE returns, and destroying a
        // std::thread that is not joined ends the program.
        stop = true;
        for (std::thread &t : churn)
            t.join();
        QCOMPARE(big.get(), qint64(1234));
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls[0].text.size(), qsizetype(Size));
    }

    // A peer that announces a payload and then sends it too slowly is cut off at the
    // floor rate's deadline, however regularly it writes.
    void aPayloadBelowTheFloorRateIsDropped()
    {
        // The idle time-out is kept far away, so a cut-off within the 4 s below can only come from
        // the floor rate.
        startServer(0, 30000);
        m_server->setFloorRate(10000);   // 1000 bytes: 0.1 s + the grace
        m_server->close();
        QCOMPARE(m_server->listen(), BetLinesServer::ListenResult::Listening);
        const int fd = connectUnix(QFile::encodeName(socketPath()));
        QVERIFY(fd >= 0);
        const QByteArray h = header(1, 1, 1000);
        QCOMPARE(::send(fd, h.constData(), size_t(h.size()), MSG_NOSIGNAL), ssize_t(h.size()));
        QElapsedTimer t;
        t.start();
        bool closed = false;
        // About one byte per 100 ms, so the 1000 announced bytes would take some 100 s. Nothing
        // here turns events, so the receiver has to cut the peer off without this thread's help.
        while (!closed && t.elapsed() < 6000) {
            (void)::send(fd, "1", 1, MSG_NOSIGNAL);
            // POLLRDHUP reports that the other side has closed, even when no byte was sent.
            pollfd p{fd, short(POLLIN | POLLRDHUP), 0};
            closed = ::poll(&p, 1, 100) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLIN));
        }
        ::close(fd);
        QVERIFY(closed);
        QVERIFY2(t.elapsed() < 4000, qPrintable(QString::number(t.elapsed())));
        QVERIFY(m_calls.isEmpty());
    }

    // The user-interface thread is busy: the request is still taken and the sender
    // kept waiting by working frames; it is handled once the thread is free.
    void aBusyInterfaceThreadStillTakesAndKeepsTheSender()
    {
        // A working frame every 200 ms, well inside the sender's time-out of 1000 ms.
        startServer(200, 1000);
        auto sent = std::async(std::launch::async, [p = socketPath()] {
            return Handoff::SocketSender(p, 1000).sendBetLines(3, "01 02");
        });
        // Busy for three times the sender's time-out, handling no events.
        QThread::msleep(3000);
        while (sent.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QTest::qWait(5);
        const Handoff::SendResult r = sent.get();
        QCOMPARE(r.status, Status::Answered);
        QCOMPARE(r.answer, Handoff::BetLinesAck);
        // Handled once, although the request had waited for the thread all that time.
        QCOMPARE(m_calls.size(), 1);
    }

    // A sender that gives up before its request is taken: nothing is done for it.
    void aSenderGoneBeforeTheHandlerRunsCausesNothing()
    {
        // The idle time-out of 5 s is longer than the whole test and cannot be what drops the
        // request.
        startServer(200, 5000);
        const int fd = connectUnix(QFile::encodeName(socketPath()));
        QVERIFY(fd >= 0);
        // Five characters and the NUL make the six bytes announced: a complete, proper request.
        const QByteArray frame = header(1, 4, 6) + QByteArray("01 02") + QByteArray(1, '\0');
        QCOMPARE(::send(fd, frame.constData(), size_t(frame.size()), MSG_NOSIGNAL), ssize_t(frame.size()));
        // The interface thread is busy while the frame is read; then the sender leaves.
        QThread::msleep(300);
        ::close(fd);
        // Still no events on this thread, while the receiver has time to notice that the peer has
        // left.
        QThread::msleep(300);
        // Now a handler call that was waiting would run and show up in m_calls.
        QTest::qWait(300);
        QVERIFY(m_calls.isEmpty());
    }

    void closeRemovesTheSocketAndListeningAgainWorks()
    {
        startServer();
        QVERIFY(QFileInfo::exists(socketPath()));
        m_server->close();
        // The file itself must go, not just the listening: a sender looks for the receiver at this
        // path.
        QVERIFY(!QFileInfo::exists(socketPath()));
        QCOMPARE(m_server->listen(), BetLinesServer::ListenResult::Listening);
        // The handler set in startServer is still in place after close and a new listen.
        QCOMPARE(rawExchange(socketPath(), header(1, 1, 1) + QByteArray(1, '\0')).bytes,
                 answerFrame(Handoff::BetLinesAck));
    }

    void senderWritesTheDocumentedFrame()
    {
        // The reply begins with a working frame: the sender must pass over it and take the 77 that
        // follows. It goes out once the header and all 8 payload bytes are in.
        FakeReceiver fake(socketPath(),
                          Handoff::encodeHeader(Kind::Working, 0, 0) + answerFrame(77), Handoff::HeaderSize + 8);
        const Handoff::SendResult r = whileServing([path = socketPath()] {
            return Handoff::SocketSender(path, 5000).sendBetLines(0xFFFFFFFFu, "01 02\r\n");
        });
        QCOMPARE(r.status, Status::Answered);
        QCOMPARE(r.answer, 77);
        // One line: its CR LF and the NUL count in the size.
        QCOMPARE(fake.received, QByteArray::fromHex("50565831" "00000001" "FFFFFFFF" "00000008")
                                    + QByteArray("01 02\r\n", 8));
    }

    // A receiver that reads only now and then: the sender waits for room in the socket,
    // again and again, and every byte still arrives in order.
    void aSenderWaitsForASlowReader()
    {
        QByteArray text;
        // Lines of 8 bytes whose number rises from 100000 and stays at six digits, up to 24 MiB:
        // far more than a socket buffer holds, and a lost or moved piece would break the sequence.
        for (int i = 0; text.size() < (24 << 20); ++i)
            text += QByteArray::number(100000 + i % 900000) + "\r\n";
        // The last byte counted is the NUL the sender adds.
        FakeReceiver fake(socketPath(), answerFrame(1234), Handoff::HeaderSize + text.size() + 1);
        const Handoff::SendResult r = whileServing([path = socketPath(), &text] {
            return Handoff::SocketSender(path, 5000).sendBetLines(2, text);
        });
        QCOMPARE(r.status, Status::Answered);
        QCOMPARE(r.answer, 1234);
        QCOMPARE(fake.received.size(), Handoff::HeaderSize + text.size() + 1);
        QVERIFY(fake.received.sliced(Handoff::HeaderSize, text.size()) == text);
    }

    void senderRejectsBadAnswers_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<Status>("status");
        QTest::newRow("wrong magic") << header(4, 1234, 0, 0x58585858) << Status::BadAnswer;
        QTest::newRow("unknown kind") << header(9, 1234, 0) << Status::BadAnswer;
        QTest::newRow("answer with a payload") << header(4, 1234, 4) + "abcd" << Status::BadAnswer;
        // 8 of 16 bytes, then the end: a reply cut short counts as dropped, not as a bad answer.
        QTest::newRow("half an answer, then closed") << answerFrame(1234).left(8) << Status::Dropped;
        QTest::newRow("closed without answer") << QByteArray() << Status::Dropped;
    }
    void senderRejectsBadAnswers()
    {
        QFETCH(QByteArray, reply);
        QFETCH(Status, status);
        // "01\\r" and its NUL are the 4 bytes after the header; the reply goes out when they are
        // in.
        FakeReceiver fake(socketPath(), reply, Handoff::HeaderSize + 4);
        const Handoff::SendResult r = whileServing([path = socketPath()] {
            return Handoff::SocketSender(path, 5000).sendBetLines(2, "01\r");
        });
        QCOMPARE(r.status, status);
        // Without a valid answer the field stays 0, even where the bad frame carried 1234.
        QCOMPARE(r.answer, 0);
    }

    void senderRefusesATextOverTheCap()
    {
        FakeReceiver fake(socketPath(), answerFrame(1234), Handoff::HeaderSize);
        Handoff::SocketSender sender(socketPath(), 5000);
        sender.setMaxPayload(8);
        // Eight bytes of text and the NUL make nine.
        QCOMPARE(sender.sendBetLines(2, "01 02 03").status, Status::TooLarge);
        // A connection would be counted only when events are turned; without this wait a count of
        // 0 would prove nothing.
        QTest::qWait(50);
        QCOMPARE(fake.connections, 0);
    }

    // A text that with its NUL fills the cap exactly is sent whole.
    void senderSendsATextThatFillsTheCap()
    {
        FakeReceiver fake(socketPath(), answerFrame(1234), Handoff::HeaderSize + 8);
        const Handoff::SendResult r = whileServing([path = socketPath()] {
            Handoff::SocketSender sender(path, 5000);
            sender.setMaxPayload(8);
            // Seven characters and the NUL make 8, exactly the cap.
            return sender.sendBetLines(2, "01 02 0");
        });
        QCOMPARE(r.status, Status::Answered);
        QCOMPARE(r.answer, 1234);
        QCOMPARE(fake.received, QByteArray::fromHex("50565831" "00000001" "00000002" "00000008") + QByteArray("01 02 0", 8));
    }

    void otherUserCannotConnect()
    {
        // Only root may change to another user id.
        if (::geteuid() != 0)
            QSKIP("acting as another user needs root");
        // Lets the other user pass through the folder, so that the refusal comes from the socket
        // itself.
        QVERIFY(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755) == 0);
        startServer();
        const QByteArray path = QFile::encodeName(socketPath());
        // 0 when access was refused, 1 when the connection was made, 2 for any other error; 99 and
        // -1 come from the helpers. Each shows up as itself in the comparison below.
        const int code = runAsOtherUser([&] {
            const int fd = connectUnix(path);
            if (fd >= 0)
                return 1;
            return errno == EACCES ? 0 : 2;
        });
        QCOMPARE(code, 0);
    }

    void peerOfAnotherUserIsNotServed()
    {
        if (::geteuid() != 0)
            QSKIP("acting as another user needs root");
        // Even with the socket opened up by mistake, the receiver checks who is calling.
        QVERIFY(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755) == 0);
        startServer();
        const QByteArray path = QFile::encodeName(socketPath());
        // Now connecting works for anybody, and what is left to stop the peer is the receiver's
        // look at its user id.
        QVERIFY(::chmod(path.constData(), 0777) == 0);
        // A proper request, three characters and the NUL, so its content gives no reason to refuse
        // it.
        const QByteArray request = header(1, 2, 4) + QByteArray("01\r", 4);
        const int code = runAsOtherUser([&] {
            const int fd = connectUnix(path);
            if (fd < 0)
                return 3;
            if (::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) != request.size())
                // The receiver may have closed on us before the request went out: not served either.
                return errno == EPIPE || errno == ECONNRESET ? 0 : 4;
            // 3 s is less than the 5 s runAsOtherUser allows, so a peer left hanging is reported
            // as 5 and not killed as -1.
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 3000) != 1)
                return 5;   // left hanging
            char c;
            const ssize_t n = ::read(fd, &c, 1);   // closed without a byte
            return n == 0 || (n < 0 && errno == ECONNRESET) ? 0 : 6;
        });
        QCOMPARE(code, 0);
        // Gives a call that might still be waiting for this thread its chance to show up.
        QTest::qWait(50);
        QCOMPARE(m_calls.size(), 0);
    }

    void senderRefusesAReceiverOfAnotherUser()
    {
        if (::geteuid() != 0)
            QSKIP("acting as another user needs root");
        const QString shared = m_dir.filePath(QStringLiteral("shared"));
        QVERIFY(QDir().mkdir(shared));
        QVERIFY(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755) == 0);
        // The other user must be able to create a socket in here.
        QVERIFY(::chmod(QFile::encodeName(shared).constData(), 0777) == 0);
        const QString path = shared + QStringLiteral("/TFRezezizovera-test");
        // The path and the reply are made before the fork, so the child has nothing to allocate.
        const QByteArray pathName = QFile::encodeName(path);
        const QByteArray reply = answerFrame(Handoff::BetLinesAck);

        // The child writes one byte when it listens. Should it end earlier, its end of the pipe
        // closes, read gives 0 and listening stays false.
        int ready[2];
        QVERIFY(::pipe(ready) == 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            becomeNobody();
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            std::memcpy(addr.sun_path, pathName.constData(), size_t(pathName.size()) + 1);
            if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 || ::listen(fd, 4) != 0)
                ::_exit(1);
            ::alarm(10);
            (void)!::write(ready[1], "r", 1);
            // Gives every caller a valid acknowledgement at once, so a sender that did not check
            // the owner would report success.
            for (;;) {
                const int c = ::accept(fd, nullptr, nullptr);
                if (c >= 0) {
                    ::send(c, reply.constData(), size_t(reply.size()), MSG_NOSIGNAL);
                    ::close(c);
                }
            }
        }
        ::close(ready[1]);
        char c = 0;
        pollfd p{ready[0], POLLIN, 0};
        const bool listening = ::poll(&p, 1, 5000) == 1 && ::read(ready[0], &c, 1) == 1;
        ::close(ready[0]);

        Handoff::SocketSender sender(path, 3000);
        // Both results are taken before the child is killed and checked after it, so a failed
        // check leaves no child behind.
        const bool found = sender.findReceiver();
        const Handoff::SendResult r = sender.sendBetLines(2, "01\r\n");
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);

        // Comes first: without a listening receiver the checks below would pass for the wrong
        // reason.
        QVERIFY(listening);
        QVERIFY(!found);
        // The same status as if nobody were there, and the acknowledgement on offer is not passed
        // on.
        QCOMPARE(r.status, Status::NoReceiver);
        QCOMPARE(r.answer, 0);
    }
};

int main(int argc, char **argv)
{
    // The programs' application object, so a failure in a handler reaches the error box.
    GuardedApplication app(argc, argv);
    TestHandoffWire t;
    // qExec returns the number of failed tests, so the exit code is 0 only when none failed.
    return QTest::qExec(&t, argc, argv);
}

#include "tst_handoff_wire.moc"
