#include "HandoffServer.h"
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMetaObject>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace Handoff {

namespace {

// Connections served at once; more are closed at the door.
constexpr std::size_t MaxConnections = 8;
// How often a waiting worker looks at its stop flag.
constexpr int PollSliceMs = 100;
// The payload buffer grows by at least this much, and never past the announced size.
constexpr qsizetype PayloadStep = qsizetype(16) << 20;

class FdCloser {
public:
    explicit FdCloser(int fd) : m_fd(fd) {}
    ~FdCloser() { ::close(m_fd); }
    FdCloser(const FdCloser &) = delete;
    FdCloser &operator=(const FdCloser &) = delete;

private:
    int m_fd;
};

// Waits until fd is ready for events, in slices so a stop request is seen; false on
// stop, on the idle time-out, or when the connection broke.
bool waitReady(int fd, short events, const QElapsedTimer &idle, int idleMs, const std::atomic<bool> &stop)
{
    for (;;) {
        if (stop.load())
            return false;
        const qint64 left = idleMs - idle.elapsed();
        if (left <= 0)
            return false;
        pollfd p{fd, events, 0};
        const int r = ::poll(&p, 1, int(qMin<qint64>(left, PollSliceMs)));
        if (r < 0 && errno != EINTR)
            return false;
        if (r > 0)
            return (p.revents & events) != 0 || (p.revents & POLLHUP) != 0;
    }
}

// Reads exactly n bytes; the idle time-out restarts whenever bytes arrive.
bool readExactly(int fd, char *dst, qsizetype n, int idleMs, const std::atomic<bool> &stop)
{
    QElapsedTimer idle;
    idle.start();
    while (n > 0) {
        const ssize_t r = ::read(fd, dst, std::size_t(n));
        if (r > 0) {
            dst += r;
            n -= r;
            idle.restart();
            continue;
        }
        if (r == 0)
            return false;   // the sender closed mid-frame
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        if (!waitReady(fd, POLLIN, idle, idleMs, stop))
            return false;
    }
    return true;
}

bool writeAll(int fd, const QByteArray &bytes, int idleMs, const std::atomic<bool> &stop)
{
    const char *src = bytes.constData();
    qsizetype n = bytes.size();
    QElapsedTimer idle;
    idle.start();
    while (n > 0) {
        const ssize_t r = ::send(fd, src, std::size_t(n), MSG_NOSIGNAL);
        if (r > 0) {
            src += r;
            n -= r;
            idle.restart();
            continue;
        }
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        if (!waitReady(fd, POLLOUT, idle, idleMs, stop))
            return false;
    }
    return true;
}

} // namespace

class BetLinesServer::Listener : public QLocalServer {
public:
    explicit Listener(BetLinesServer *owner) : QLocalServer(owner), m_owner(owner) {}

protected:
    void incomingConnection(quintptr socketDescriptor) override { m_owner->acceptConnection(int(socketDescriptor)); }

private:
    BetLinesServer *m_owner;
};

// One request on its way between a worker and the user-interface thread.
struct BetLinesServer::Exchange {
    Kind kind = Kind::BetLines;
    quint32 gameCode = 0;
    QByteArray text;

    std::mutex mutex;
    std::condition_variable changed;
    bool done = false;
    bool abandoned = false;   // the worker left without answering; nothing to do
    qint32 answer = 0;

    void finish(qint32 a) noexcept
    {
        {
            std::lock_guard lock(mutex);
            done = true;
            answer = a;
        }
        changed.notify_all();
    }
};

struct BetLinesServer::Worker {
    std::thread thread;
    std::atomic<bool> stop{false};
    std::atomic<bool> finished{false};
};

BetLinesServer::BetLinesServer(QObject *parent)
    : QObject(parent), m_listener(new Listener(this))
{
}

BetLinesServer::~BetLinesServer()
{
    close();
}

bool BetLinesServer::isListening() const
{
    return m_listener->isListening();
}

BetLinesServer::ListenResult BetLinesServer::fail(const QString &message)
{
    m_error = message;
    return ListenResult::Failed;
}

BetLinesServer::ListenResult BetLinesServer::listen()
{
    m_error.clear();
    if (isListening())
        return ListenResult::Listening;
    const QString path = socketPath();
    if (path.isEmpty())
        return fail(QStringLiteral("Não há pasta de execução do usuário para o canal de apostas."));

    const QString dir = QFileInfo(path).absolutePath();
    const QByteArray dirName = QFile::encodeName(dir);
    const QByteArray pathName = QFile::encodeName(path);
    // The folder must be the user's and closed to others, or someone else could
    // put a socket of their own in its place.
    struct stat st {};
    if (::stat(dirName.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()
        || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return fail(QStringLiteral("A pasta do canal de apostas não é privada do usuário: %1").arg(dir));

    // Two programs starting at once must not both take the socket for stale.
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(5000))
        return fail(QStringLiteral("O canal de apostas está ocupado: %1").arg(path));

    if (::lstat(pathName.constData(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode))
            return fail(QStringLiteral("Já existe um arquivo que não é um canal no lugar do canal de apostas: %1").arg(path));
        QLocalSocket probe;
        probe.connectToServer(path);
        if (probe.waitForConnected(1000)) {
            const bool ours = peerIsSameUser(probe.socketDescriptor());
            probe.abort();
            if (!ours)
                return fail(QStringLiteral("O canal de apostas pertence a outro usuário: %1").arg(path));
            return ListenResult::AnotherInstanceLive;
        }
        switch (probe.error()) {
        case QLocalSocket::ConnectionRefusedError:
        case QLocalSocket::ServerNotFoundError:
            // Left by a process that died: nobody accepts on it any more.
            if (::unlink(pathName.constData()) != 0 && errno != ENOENT)
                return fail(QStringLiteral("Não foi possível remover o canal abandonado: %1").arg(path));
            break;
        case QLocalSocket::SocketTimeoutError:
            // Its owner lives but is too busy to accept; it is still the owner.
            return ListenResult::AnotherInstanceLive;
        default:
            return fail(probe.errorString());
        }
    }

    m_listener->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_listener->listen(path))
        return fail(m_listener->errorString());

    if (::lstat(pathName.constData(), &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_uid != ::geteuid()
        || (st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        m_listener->close();
        return fail(QStringLiteral("O canal de apostas não ficou restrito ao usuário: %1").arg(path));
    }
    return ListenResult::Listening;
}

void BetLinesServer::close()
{
    m_listener->close();
    reapWorkers(true);
}

void BetLinesServer::reapWorkers(bool all)
{
    if (all) {
        for (auto &w : m_workers)
            w->stop = true;
    }
    for (auto it = m_workers.begin(); it != m_workers.end();) {
        if (all || (*it)->finished) {
            (*it)->thread.join();
            it = m_workers.erase(it);
        } else {
            ++it;
        }
    }
}

void BetLinesServer::acceptConnection(int fd)
{
    reapWorkers(false);
    if (m_workers.size() >= MaxConnections) {
        ::close(fd);
        return;
    }
    auto worker = std::make_shared<Worker>();
    const Settings settings{m_idleMs, m_keepAliveMs, m_maxPayload};
    try {
        worker->thread = std::thread([this, fd, settings, worker] { serve(fd, settings, worker); });
    } catch (const std::system_error &) {
        ::close(fd);
        return;
    }
    m_workers.push_back(std::move(worker));
}

// Runs on the worker thread. Touches the socket alone; the handler runs on the
// owner's thread, reached through a queued call.
void BetLinesServer::serve(int fd, Settings settings, std::shared_ptr<Worker> self)
{
    FdCloser closer(fd);
    auto exchange = std::make_shared<Exchange>();
    bool answered = false;
    try {
        answered = serveRequest(fd, settings, self->stop, exchange);
    } catch (...) {
        // No memory for the payload: dropped like any other request we cannot take.
    }
    if (!answered) {
        // Closes without an answer; a request not handled yet is not handled any more.
        std::lock_guard lock(exchange->mutex);
        exchange->abandoned = true;
    }
    self->finished = true;
}

bool BetLinesServer::serveRequest(int fd, const Settings &settings, const std::atomic<bool> &stop,
                                  const std::shared_ptr<Exchange> &exchange)
{
    // File permissions keep other users out; the peer's credentials make sure.
    if (!peerIsSameUser(fd))
        return false;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0)
        return false;

    char raw[HeaderSize];
    if (!readExactly(fd, raw, HeaderSize, settings.idleMs, stop))
        return false;
    const Header h = *decodeHeader(raw, HeaderSize);
    if (h.magic != Magic)
        return false;

    if (h.kind == quint32(Kind::BetLines)) {
        if (h.size > settings.maxPayload)
            return false;
        exchange->kind = Kind::BetLines;
        exchange->gameCode = h.value;
        // Grows as bytes arrive, so a header alone cannot claim the whole cap.
        QByteArray &payload = exchange->text;
        qsizetype got = 0;
        while (got < qsizetype(h.size)) {
            const qsizetype want = qMin<qsizetype>(h.size, got + qMax(PayloadStep, got));
            payload.resize(want);
            if (!readExactly(fd, payload.data() + got, want - got, settings.idleMs, stop))
                return false;
            got = want;
        }
        const qsizetype nul = payload.indexOf('\0');
        if (nul >= 0)
            payload.truncate(nul);
    } else if (h.kind == quint32(Kind::RaiseWindow)) {
        if (h.size != 0)
            return false;
        exchange->kind = Kind::RaiseWindow;
    } else {
        return false;
    }

    QMetaObject::invokeMethod(this, [this, exchange] { handle(*exchange); }, Qt::QueuedConnection);

    QElapsedTimer sinceBeat;
    sinceBeat.start();
    std::unique_lock lock(exchange->mutex);
    while (!exchange->done) {
        if (stop)
            return false;
        qint64 slice = PollSliceMs;
        if (settings.keepAliveMs > 0)
            slice = std::clamp<qint64>(settings.keepAliveMs - sinceBeat.elapsed(), 1, PollSliceMs);
        exchange->changed.wait_for(lock, std::chrono::milliseconds(slice));
        if (exchange->done)
            break;
        if (settings.keepAliveMs > 0 && sinceBeat.elapsed() >= settings.keepAliveMs) {
            lock.unlock();
            const bool sent = writeAll(fd, encodeHeader(Kind::Working, 0, 0), settings.idleMs, stop);
            lock.lock();
            if (!sent)
                return false;   // the sender is gone
            sinceBeat.restart();
        }
    }
    const qint32 answer = exchange->answer;
    lock.unlock();
    return writeAll(fd, encodeHeader(Kind::Answer, quint32(answer), 0), settings.idleMs, stop);
}

void BetLinesServer::handle(Exchange &exchange)
{
    {
        std::lock_guard lock(exchange.mutex);
        if (exchange.abandoned)
            return;
    }
    Call call;
    call.gameCode = exchange.gameCode;
    call.text = std::move(exchange.text);
    // Answers with what the handler set, also when it leaves by an exception.
    struct Finish {
        Exchange &e;
        const qint32 &answer;
        ~Finish() { e.finish(answer); }
    } finish{exchange, call.answer};

    if (exchange.kind == Kind::BetLines) {
        if (m_betLinesHandler)
            m_betLinesHandler(call);
    } else if (m_raiseHandler) {
        m_raiseHandler();
        call.answer = 1;
    }
}

} // namespace Handoff
