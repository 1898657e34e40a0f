#include "HandoffServer.h"
#include "Boundary.h"
#include "LargePages.h"
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QMetaObject>
#include <algorithm>
#include <cstring>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace Handoff {

namespace {

// Connections served at once. When all are taken a newcomer waits in the listen
// backlog until a place frees, or until a peer that is not moving bytes can be dropped.
constexpr std::size_t MaxConnections = 16;
// A peer just taken has this long to send its first bytes before it can lose its place,
// and one that has sent some may fall silent this long.
constexpr qint64 GraceMs = 100;
constexpr qint64 SilenceMs = 500;
// How often a full server looks again whether a place has freed.
constexpr int FullRetryMs = 20;
// How often a waiting worker looks at its stop flag and its peer.
constexpr int PollSliceMs = 100;
// The payload is read in steps of this much, each looked at for a NUL while in the cache.
constexpr qsizetype PayloadStep = qsizetype(1) << 20;
// How far past the bytes in the payload's pages may be taken ahead of them.
constexpr std::size_t PagesLead = std::size_t(16) << 20;
// Room beyond the floor rate before a payload is late.
constexpr qint64 PayloadGraceMs = 2000;

using Clock = std::chrono::steady_clock;

} // namespace

// A field of the server's workers: outside the anonymous namespace, like them.
namespace ServerParts {

// What a worker has read of its frame so far, for the choice of whom to drop.
struct Progress {
    std::atomic<qint64> bytes{0};
    std::atomic<qint64> frame{-1};   // the whole frame's size once its header is in
    std::atomic<qint64> lastNs{Clock::now().time_since_epoch().count()};

    void add(qint64 n)
    {
        bytes += n;
        lastNs = Clock::now().time_since_epoch().count();
    }
};

} // namespace ServerParts

namespace {

class FdCloser {
public:
    explicit FdCloser(int fd) : m_fd(fd) {}
    ~FdCloser() { ::close(m_fd); }
    FdCloser(const FdCloser &) = delete;
    FdCloser &operator=(const FdCloser &) = delete;

private:
    int m_fd;
};

qint64 msLeft(Clock::time_point deadline)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
}

// Waits until fd is ready for events, in slices so a stop request is seen; false on
// stop, on the idle time-out, past the deadline, or when the connection broke.
bool waitReady(int fd, short events, const QElapsedTimer &idle, int idleMs, Clock::time_point deadline,
               const std::atomic<bool> &stop)
{
    for (;;) {
        if (stop.load())
            return false;
        const qint64 left = std::min<qint64>(idleMs - idle.elapsed(), msLeft(deadline));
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

// Reads exactly n bytes before the deadline; the idle time-out restarts whenever bytes arrive.
bool readExactly(int fd, char *dst, qsizetype n, int idleMs, Clock::time_point deadline, const std::atomic<bool> &stop,
                 ServerParts::Progress &progress)
{
    QElapsedTimer idle;
    idle.start();
    while (n > 0) {
        if (msLeft(deadline) <= 0 || stop.load())
            return false;
        const ssize_t r = ::read(fd, dst, std::size_t(n));
        if (r > 0) {
            dst += r;
            n -= r;
            idle.restart();
            progress.add(r);
            continue;
        }
        if (r == 0)
            return false;   // the sender closed mid-frame
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        if (!waitReady(fd, POLLIN, idle, idleMs, deadline, stop))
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
    const Clock::time_point never = Clock::time_point::max();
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
        if (!waitReady(fd, POLLOUT, idle, idleMs, never, stop))
            return false;
    }
    return true;
}

// The peer closed its end (or the connection broke): nobody waits for an answer.
bool peerGone(int fd)
{
    pollfd p{fd, short(POLLRDHUP), 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

} // namespace

// One request on its way between a worker and the user-interface thread.
struct BetLinesServer::Exchange {
    Kind kind = Kind::BetLines;
    quint32 gameCode = 0;
    QByteArray text;
    int fd = -1;   // open while the worker lives; read under the mutex only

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
    std::atomic<bool> reading{true};   // its frame is not in yet
    Clock::time_point since = Clock::now();
    ServerParts::Progress progress;
};

BetLinesServer::BetLinesServer(QObject *parent)
    : QObject(parent)
{
}

BetLinesServer::~BetLinesServer()
{
    close();
}

bool BetLinesServer::isListening() const
{
    return m_listenFd >= 0;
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
    if (const ChannelObstacle obstacle = channelObstacle(path); obstacle.blocks())
        return fail(obstacle.reason);
    const QByteArray pathName = QFile::encodeName(path);
    struct stat st {};

    // Two programs starting at once must not both take the socket for stale.
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(5000))
        return fail(QStringLiteral("O canal de apostas está ocupado: %1").arg(path));

    if (::lstat(pathName.constData(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode))   // put there meanwhile
            return fail(channelObstacle(path).reason);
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

    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The path's length was checked with the other obstacles above.
    std::memcpy(addr.sun_path, pathName.constData(), std::size_t(pathName.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    // Nobody can connect before listen(): the file is closed to others first.
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) != 0
        || ::chmod(pathName.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        ::unlink(pathName.constData());
        return fail(QStringLiteral("O canal de apostas não pôde ser aberto: %1").arg(why));
    }

    if (::lstat(pathName.constData(), &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_uid != ::geteuid()
        || (st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        ::close(fd);
        return fail(QStringLiteral("O canal de apostas não ficou restrito ao usuário: %1").arg(path));
    }
    m_listenFd = fd;
    m_listeningPath = path;
    m_stopAccepting = false;
    try {
        m_acceptThread = std::thread([this, fd] { acceptLoop(fd); });
    } catch (const std::system_error &) {
        ::close(fd);
        m_listenFd = -1;
        ::unlink(pathName.constData());
        return fail(QStringLiteral("O canal de apostas não pôde ser aberto."));
    }
    return ListenResult::Listening;
}

void BetLinesServer::close()
{
    if (m_acceptThread.joinable()) {
        m_stopAccepting = true;
        m_acceptThread.join();
    }
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
        ::unlink(QFile::encodeName(m_listeningPath).constData());
    }
    reapWorkers(true);
}

void BetLinesServer::reapWorkers(bool all)
{
    std::list<std::shared_ptr<Worker>> ending;
    {
        std::lock_guard lock(m_workersMutex);
        for (auto it = m_workers.begin(); it != m_workers.end();) {
            if (all)
                (*it)->stop = true;
            if (all || (*it)->finished) {
                ending.push_back(std::move(*it));
                it = m_workers.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto &w : ending)
        w->thread.join();
}

// Runs on the listening thread until close(): connections are taken whatever the
// user-interface thread is doing. A newcomer is taken only when it has a place; until
// then it waits in the listen backlog, where it costs nothing.
void BetLinesServer::acceptLoop(int listenFd)
{
    while (!m_stopAccepting.load()) {
        pollfd p{listenFd, POLLIN, 0};
        const int r = ::poll(&p, 1, PollSliceMs);
        if (r <= 0 || !(p.revents & POLLIN))
            continue;
        if (!makeRoom()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(FullRetryMs));
            continue;
        }
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0)
            acceptConnection(fd);
    }
}

// A place for one newcomer: a free one, or the place of a peer still sending its frame
// that is not keeping pace (silent, or slower than the floor rate) once its grace is
// over: the one with the least read, then the longest silent. A peer moving its bytes
// and a request waiting for its answer are never dropped.
bool BetLinesServer::makeRoom()
{
    reapWorkers(false);
    std::lock_guard lock(m_workersMutex);
    const Clock::time_point now = Clock::now();
    const qint64 nowNs = now.time_since_epoch().count();
    std::size_t live = 0;
    std::shared_ptr<Worker> victim;
    qint64 victimBytes = 0;
    qint64 victimSilentNs = 0;
    for (const auto &w : m_workers) {
        if (w->stop)
            continue;   // already giving its place up
        ++live;
        if (!w->reading)
            continue;
        const qint64 ageMs = std::chrono::duration_cast<std::chrono::milliseconds>(now - w->since).count();
        if (ageMs < GraceMs)
            continue;
        const qint64 bytes = w->progress.bytes;
        const qint64 frame = w->progress.frame;
        if (frame >= 0 && bytes >= frame)
            continue;   // all of its frame is in
        const qint64 silentNs = nowNs - w->progress.lastNs;
        const bool silent = silentNs >= (bytes > 0 ? SilenceMs : GraceMs) * 1000000;
        const bool keepsPace = m_floorRate <= 0 || bytes * 1000 >= m_floorRate * (ageMs - GraceMs);
        if (!silent && keepsPace)
            continue;   // moving its bytes
        if (!victim || bytes < victimBytes || (bytes == victimBytes && silentNs > victimSilentNs)) {
            victim = w;
            victimBytes = bytes;
            victimSilentNs = silentNs;
        }
    }
    if (live < MaxConnections)
        return true;
    if (!victim)
        return false;
    victim->stop = true;
    return true;
}

void BetLinesServer::acceptConnection(int fd)
{
    std::lock_guard lock(m_workersMutex);
    auto worker = std::make_shared<Worker>();
    const Settings settings{m_idleMs, m_keepAliveMs, m_maxPayload, std::min(m_headerMs, m_idleMs), m_floorRate};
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
    exchange->fd = fd;
    bool answered = false;
    try {
        answered = serveRequest(fd, settings, *self, exchange);
    } catch (...) {
        // No memory for the payload: dropped like any other request we cannot take.
    }
    {
        // Closes without an answer; a request not handled yet is not handled any more.
        std::lock_guard lock(exchange->mutex);
        if (!answered)
            exchange->abandoned = true;
        exchange->fd = -1;
    }
    self->reading = false;
    self->finished = true;
}

bool BetLinesServer::serveRequest(int fd, const Settings &settings, Worker &self,
                                  const std::shared_ptr<Exchange> &exchange)
{
    const std::atomic<bool> &stop = self.stop;
    // File permissions keep other users out; the peer's credentials make sure.
    if (!peerIsSameUser(fd))
        return false;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0)
        return false;

    // The whole frame has a deadline: the header soon, the payload at the floor rate.
    const Clock::time_point start = Clock::now();
    char raw[HeaderSize];
    if (!readExactly(fd, raw, HeaderSize, settings.idleMs, start + std::chrono::milliseconds(settings.headerMs), stop,
                     self.progress))
        return false;
    const Header h = *decodeHeader(raw, HeaderSize);
    if (h.magic != Magic)
        return false;

    if (h.kind == quint32(Kind::BetLines)) {
        if (h.size > settings.maxPayload)
            return false;
        self.progress.frame = qint64(HeaderSize) + qint64(h.size);
        const qint64 payloadMs = settings.floorRate > 0 ? qint64(h.size) * 1000 / settings.floorRate : 0;
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(payloadMs + PayloadGraceMs);
        exchange->kind = Kind::BetLines;
        exchange->gameCode = h.value;
        // One buffer of the frame's size, filled in place. Its pages are taken from the
        // system only as bytes arrive, so a header alone claims address space, not memory.
        QByteArray &payload = exchange->text;
        LargePages::reserve(payload, qsizetype(h.size));
        payload.resize(qsizetype(h.size));
        qsizetype got = 0;
        qsizetype nul = -1;
        // The pages taken at once, not page by page as the bytes land, and for a long
        // list on other threads a little ahead of the bytes.
        LargePages::PagesAhead pages(payload.data(), size_t(h.size), LargePages::PagesAhead::helpersFor(h.size),
                                     PagesLead);
        while (got < qsizetype(h.size)) {
            const qsizetype want = qMin<qsizetype>(h.size, got + PayloadStep);
            pages.before(size_t(want));
            if (!readExactly(fd, payload.data() + got, want - got, settings.idleMs, deadline, stop, self.progress))
                return false;
            // The text ends at its first NUL: looked for while the bytes are fresh.
            if (nul < 0)
                if (const void *hit = std::memchr(payload.constData() + got, '\0', size_t(want - got)))
                    nul = static_cast<const char *>(hit) - payload.constData();
            got = want;
        }
        if (nul >= 0)
            payload.truncate(nul);
    } else if (h.kind == quint32(Kind::RaiseWindow)) {
        if (h.size != 0)
            return false;
        exchange->kind = Kind::RaiseWindow;
    } else {
        return false;
    }
    self.reading = false;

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
        if (peerGone(fd))
            return false;   // nobody waits for this answer: the request is dropped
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
        // A sender that gave up (or went) is told nothing and nothing is done for it.
        if (exchange.abandoned || exchange.fd < 0 || peerGone(exchange.fd))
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

    // Called from the event loop: a handler's failure is reported here, after the
    // answer it set, and goes no further.
    atBoundary([&] {
        if (exchange.kind == Kind::BetLines) {
            if (m_betLinesHandler)
                m_betLinesHandler(call);
        } else if (m_raiseHandler) {
            m_raiseHandler();
            call.answer = 1;
        }
    });
}

} // namespace Handoff
