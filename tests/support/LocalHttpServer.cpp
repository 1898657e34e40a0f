/*
 * Answers HTTP requests on the loopback address with canned replies, broken and slow ones among
 * them. accept() takes each new socket, and readFrom() gathers its bytes in m_pending until the
 * blank line that ends the head. It then notes the path in m_requests, calls onRequest and looks
 * the path up in m_replies, where an unknown one gives a 404. The reply's fields decide whether
 * the connection hangs, drops, stalls, trickles or ends after the body.
 */
#include "LocalHttpServer.h"
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

LocalHttpServer::LocalHttpServer(QObject *parent)
    : QObject(parent), m_server(new QTcpServer(this))
{
    // Port 0 lets the system choose a free port, which port() then reports.
    m_server->listen(QHostAddress::LocalHost, 0);
    connect(m_server, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
}

LocalHttpServer::~LocalHttpServer()
{
    for (const QPointer<QTcpSocket> &s : m_held)
        if (s)
            s->abort();
}

quint16 LocalHttpServer::port() const { return m_server->serverPort(); }

QString LocalHttpServer::base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

void LocalHttpServer::redirect(const QString &path, const QString &to)
{
    Reply r{302};
    r.headers = {{"Location", to.toLatin1()}};
    set(path, r);
}

// The system just gave this port out as free and the probe no longer listens on it, so a
// connection to it should be refused.
quint16 LocalHttpServer::closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 p = probe.serverPort();
    probe.close();
    return p;
}

void LocalHttpServer::accept()
{
    while (QTcpSocket *s = m_server->nextPendingConnection()) {
        s->setParent(this);
        m_held.append(s);
        connect(s, &QTcpSocket::readyRead, this, [this, s] { readFrom(s); });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QObject::destroyed, this, [this, s] { m_pending.remove(s); });
    }
}

void LocalHttpServer::readFrom(QTcpSocket *socket)
{
    QByteArray &buffer = m_pending[socket];
    buffer += socket->readAll();
    if (buffer.indexOf("\r\n\r\n") < 0)
        return;
    const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
    // This ends the life of buffer, a reference into m_pending; requestLine already holds its own
    // parts.
    m_pending.remove(socket);
    const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine[1]) : QString();
    m_requests << path;
    if (onRequest)
        onRequest(path);

    const Reply reply = m_replies.value(path, Reply{404, "not found"});
    if (reply.hang)
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n";
    if (reply.dropAfterHead) {
        socket->write(head);
        socket->flush();
        socket->disconnectFromHost();
        return;
    }
    // A reply may announce more or fewer bytes than its body has.
    const qint64 length = reply.announce >= 0 ? reply.announce : reply.body.size();
    head += "Content-Type: application/octet-stream\r\n";
    if (!reply.noLength)
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    for (const auto &h : reply.headers)
        head += h.first + ": " + h.second + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    if (reply.stallAfter >= 0) {
        socket->write(reply.body.left(reply.stallAfter));
        return;
    }
    if (reply.trickleMs > 0) {
        auto *drip = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        // One byte goes out per tick. The lambda keeps its own copy of the body because reply is
        // gone once readFrom() returns.
        connect(drip, &QTimer::timeout, socket, [socket, drip, sent, body = reply.body] {
            if (*sent >= body.size()) {
                drip->stop();
                socket->disconnectFromHost();
                return;
            }
            socket->write(body.mid((*sent)++, 1));
        });
        drip->start(reply.trickleMs);
        return;
    }
    socket->write(reply.body);
    socket->disconnectFromHost();
}
