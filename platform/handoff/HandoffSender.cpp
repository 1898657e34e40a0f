#include "HandoffSender.h"
#include <QLocalSocket>
#include <utility>

namespace Handoff {

namespace {

using Status = SendResult::Status;

// Keeps at most this much of the text in the socket's own buffer, so a large text
// is not copied whole before it goes out.
constexpr qsizetype WriteChunk = qsizetype(1) << 20;

bool connectToReceiver(QLocalSocket &socket, const QString &path, int timeoutMs)
{
    if (path.isEmpty())
        return false;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    // Only a process of this user may receive the bets.
    if (!peerIsSameUser(socket.socketDescriptor())) {
        socket.abort();
        return false;
    }
    return true;
}

SendResult failureOf(const QLocalSocket &socket)
{
    const Status s = socket.error() == QLocalSocket::SocketTimeoutError ? Status::TimedOut : Status::Dropped;
    return {s, 0};
}

} // namespace

SocketSender::SocketSender(QString socketPath, int timeoutMs)
    : m_path(std::move(socketPath)), m_timeoutMs(timeoutMs)
{
}

bool SocketSender::findReceiver()
{
    QLocalSocket socket;
    return connectToReceiver(socket, m_path, m_timeoutMs);
}

SendResult SocketSender::sendBetLines(quint32 gameCode, QByteArrayView text)
{
    return exchange(Kind::BetLines, gameCode, text, true);
}

SendResult SocketSender::sendPayload(quint32 gameCode, QByteArrayView payload)
{
    return exchange(Kind::BetLines, gameCode, payload, false);
}

SendResult SocketSender::raiseReceiver()
{
    return exchange(Kind::RaiseWindow, 0, {}, false);
}

SendResult SocketSender::exchange(Kind kind, quint32 value, QByteArrayView body, bool appendNul)
{
    const qint64 total = qint64(body.size()) + (appendNul ? 1 : 0);
    if (total > qint64(m_maxPayload))
        return {Status::TooLarge, 0};

    QLocalSocket socket;
    if (!connectToReceiver(socket, m_path, m_timeoutMs))
        return {Status::NoReceiver, 0};

    // Every wait below restarts the time-out: bytes taken by the receiver and its
    // working frames both count as signs of life.
    socket.write(encodeHeader(kind, value, quint32(total)));
    qsizetype offset = 0;
    while (offset < body.size()) {
        if (socket.state() != QLocalSocket::ConnectedState)
            return failureOf(socket);
        if (socket.bytesToWrite() < WriteChunk) {
            const qsizetype n = qMin(WriteChunk, body.size() - offset);
            socket.write(body.data() + offset, n);
            offset += n;
        } else if (!socket.waitForBytesWritten(m_timeoutMs)) {
            return failureOf(socket);
        }
    }
    if (appendNul)
        socket.write("\0", 1);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(m_timeoutMs))
            return failureOf(socket);
    }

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
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(m_timeoutMs)
            && socket.bytesAvailable() == 0)
            return failureOf(socket);
        in += socket.readAll();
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
