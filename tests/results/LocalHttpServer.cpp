/*
 * Listens on a free local port and answers requests from a table of replies keyed by path. accept
 * ties each new socket to readFrom, which gathers bytes until the blank line that ends the head,
 * records the path, runs onRequest and then looks the reply up, so onRequest can still change it.
 * It works through signals, so the thread's event loop must be running.
 */
#include "LocalHttpServer.h"
#include <QTcpServer>
#include <QTcpSocket>

LocalHttpServer::LocalHttpServer(QObject *parent)
    : QObject(parent), m_server(new QTcpServer(this))
{
    m_server->listen(QHostAddress::LocalHost, 0);
    connect(m_server, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
}

LocalHttpServer::~LocalHttpServer() = default;

quint16 LocalHttpServer::port() const
{
    return m_server->serverPort();
}

QString LocalHttpServer::base() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void LocalHttpServer::redirect(const QString &path, const QString &to)
{
    set(path, Reply{302, {}, {{"Location", to.toLatin1()}}, false, false});
}

// Lets the system pick a free port, then stops listening, so a connection to that number is
// refused while nobody else takes it.
quint16 LocalHttpServer::closedPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 p = s.serverPort();
    s.close();
    return p;
}

void LocalHttpServer::accept()
{
    while (QTcpSocket *s = m_server->nextPendingConnection()) {
        connect(s, &QTcpSocket::readyRead, this, [this, s] { readFrom(s); });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        // Drops the half-read head with its socket, so a later socket at the same address starts
        // empty.
        connect(s, &QObject::destroyed, this, [this, s] { m_pending.remove(s); });
    }
}

void LocalHttpServer::readFrom(QTcpSocket *socket)
{
    QByteArray &in = m_pending[socket];
    in += socket->readAll();
    if (!in.contains("\r\n\r\n"))
        return;
    const QList<QByteArray> first = in.left(in.indexOf("\r\n")).split(' ');
    const QString path = first.size() > 1 ? QString::fromLatin1(first.at(1)) : QString();
    in.clear();
    m_requests << path;
    if (onRequest)
        onRequest(path);

    const Reply r = m_replies.value(path, Reply{404, "not found", {}, false, false});
    // The socket stays open, so the client has to give up by its own time limit.
    if (r.hang)
        return;
    QByteArray out = "HTTP/1.0 " + QByteArray::number(r.status) + " Status\r\n";
    if (r.dropAfterHead) {
        socket->write(out);
        socket->flush();
        socket->disconnectFromHost();
        return;
    }
    out += "Content-Type: application/zip\r\nContent-Length: " + QByteArray::number(r.body.size()) + "\r\n";
    for (const auto &h : r.headers)
        out += h.first + ": " + h.second + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += r.body;
    socket->write(out);
    socket->disconnectFromHost();
}
