#include "HandoffSender.h"
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace Handoff {

namespace {

using Status = SendResult::Status;

// One connection to the receiver, on the socket's own descriptor: pieces go straight
// from the caller's buffer to the kernel. Every wait is bounded by the time-out, which
// each sign of life (bytes taken, a frame read) starts again.
class Connection {
public:
    explicit Connection(int timeoutMs) : m_timeoutMs(timeoutMs) {}
    ~Connection()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool open(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un addr{};
        if (name.isEmpty() || size_t(name.size()) >= sizeof addr.sun_path)
            return false;
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path, name.constData(), size_t(name.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd < 0)
            return false;
        // A full backlog holds the connect until the receiver takes it, at most the time-out.
        timeval limit{m_timeoutMs / 1000, (m_timeoutMs % 1000) * 1000};
        ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        // A list of a hundred megabytes passes in far fewer wake-ups of either side with
        // more room in the socket (the system keeps it within its own cap).
        const int room = 4 << 20;
        ::setsockopt(m_fd, SOL_SOCKET, SO_SNDBUF, &room, sizeof room);
        int r;
        do
            r = ::connect(m_fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr);
        while (r != 0 && errno == EINTR);
        if (r != 0)
            return false;
        ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK);
        // Only a process of this user may receive the bets.
        return peerIsSameUser(m_fd);
    }

    // False when the connection failed; status() tells how.
    bool send(const char *data, qsizetype n)
    {
        while (n > 0) {
            const ssize_t w = ::send(m_fd, data, size_t(n), MSG_NOSIGNAL);
            if (w > 0) {
                data += w;
                n -= w;
                continue;
            }
            if (w < 0 && errno == EINTR)
                continue;
            if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                if (wait(POLLOUT) != Ready)
                    return false;
                continue;
            }
            m_failure = Status::Dropped;
            return false;
        }
        return true;
    }

    // Appends what arrives to in; false when nothing came in time or the peer left.
    bool receive(QByteArray &in)
    {
        char buf[4096];
        for (;;) {
            const ssize_t r = ::recv(m_fd, buf, sizeof buf, 0);
            if (r > 0) {
                in.append(buf, r);
                return true;
            }
            if (r < 0 && errno == EINTR)
                continue;
            if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                if (wait(POLLIN) != Ready)
                    return false;
                continue;
            }
            m_failure = Status::Dropped;
            return false;
        }
    }

    Status failure() const { return m_failure; }

private:
    enum Wait { Ready, Failed };
    Wait wait(short events)
    {
        pollfd p{m_fd, events, 0};
        for (;;) {
            const int r = ::poll(&p, 1, m_timeoutMs);
            if (r > 0)
                return Ready;   // an error or hang-up shows in the next call
            if (r < 0 && errno == EINTR)
                continue;
            m_failure = r == 0 ? Status::TimedOut : Status::Dropped;
            return Failed;
        }
    }

    int m_fd = -1;
    int m_timeoutMs;
    Status m_failure = Status::Dropped;
};

TextSource viewSource(QByteArrayView text)
{
    TextSource s;
    s.size = text.size();
    s.write = [text](const std::function<bool(QByteArrayView)> &put) { return text.isEmpty() || put(text); };
    return s;
}

} // namespace

QByteArray TextSource::gather() const
{
    QByteArray out;
    out.reserve(qsizetype(size));
    if (write)
        write([&out](QByteArrayView piece) {
            out.append(piece);
            return true;
        });
    return out;
}

SendResult Sender::sendBetLinesFrom(quint32 gameCode, const TextSource &text)
{
    const QByteArray whole = text.gather();
    return sendBetLines(gameCode, whole);
}

SocketSender::SocketSender(QString socketPath, int timeoutMs)
    : m_path(std::move(socketPath)), m_timeoutMs(timeoutMs)
{
}

bool SocketSender::findReceiver()
{
    Connection c(m_timeoutMs);
    return c.open(m_path);
}

SendResult SocketSender::sendBetLines(quint32 gameCode, QByteArrayView text)
{
    return exchange(Kind::BetLines, gameCode, viewSource(text), true);
}

SendResult SocketSender::sendBetLinesFrom(quint32 gameCode, const TextSource &text)
{
    return exchange(Kind::BetLines, gameCode, text, true);
}

SendResult SocketSender::sendPayload(quint32 gameCode, QByteArrayView payload)
{
    return exchange(Kind::BetLines, gameCode, viewSource(payload), false);
}

SendResult SocketSender::raiseReceiver()
{
    return exchange(Kind::RaiseWindow, 0, viewSource({}), false);
}

SendResult SocketSender::exchange(Kind kind, quint32 value, const TextSource &body, bool appendNul)
{
    const qint64 total = body.size + (appendNul ? 1 : 0);
    if (total > qint64(m_maxPayload))
        return {Status::TooLarge, 0};

    Connection c(m_timeoutMs);
    if (!c.open(m_path))
        return {Status::NoReceiver, 0};

    const QByteArray header = encodeHeader(kind, value, quint32(total));
    if (!c.send(header.constData(), header.size()))
        return {c.failure(), 0};
    qint64 sent = 0;
    bool sendFailed = false;
    if (body.size > 0 && body.write) {
        body.write([&](QByteArrayView piece) {
            // A source that says more than it promised would break the frame.
            const qsizetype n = qsizetype(std::min<qint64>(piece.size(), body.size - sent));
            if (n > 0 && !c.send(piece.data(), n)) {
                sendFailed = true;
                return false;
            }
            sent += n;
            return sent < body.size;
        });
    }
    if (sendFailed)
        return {c.failure(), 0};
    if (sent != body.size)
        return {Status::Dropped, 0};   // the frame cannot be completed: the receiver drops it
    if (appendNul && !c.send("\0", 1))
        return {c.failure(), 0};

    QByteArray in;
    for (;;) {
        while (in.size() >= HeaderSize) {
            const Header h = *decodeHeader(in.constData(), in.size());
            if (h.magic != Magic || h.size != 0)
                return {Status::BadAnswer, 0};
            if (h.kind == quint32(Kind::Working)) {
                in.remove(0, HeaderSize);
                continue;
            }
            if (h.kind == quint32(Kind::Answer))
                return {Status::Answered, qint32(h.value)};
            return {Status::BadAnswer, 0};
        }
        if (!c.receive(in))
            return {c.failure(), 0};
    }
}

namespace {
std::unique_ptr<Sender> &installedSender()
{
    static std::unique_ptr<Sender> s;
    return s;
}
} // namespace

Sender &sender()
{
    auto &s = installedSender();
    if (!s)
        s = std::make_unique<SocketSender>();
    return *s;
}

void install(std::unique_ptr<Sender> s)
{
    installedSender() = std::move(s);
}

} // namespace Handoff
