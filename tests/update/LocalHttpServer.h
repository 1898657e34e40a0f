#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

// A small HTTP server on 127.0.0.1 for the download tests. It runs on the test's
// thread, so it answers while the test waits in an event loop (QTRY_*, qWait).
class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        qint64 stallAfter = -1;   // send the head and this many bytes, then keep still
        qint64 announce = -1;     // Content-Length to announce when not the body's size
        bool hang = false;        // read the request, never answer
    };

    explicit LocalHttpServer(QObject *parent = nullptr);
    ~LocalHttpServer() override;

    quint16 port() const;
    QString base() const;   // "http://127.0.0.1:<port>"

    void set(const QString &path, const Reply &reply) { m_replies.insert(path, reply); }
    void serve(const QString &path, const QByteArray &body) { set(path, Reply{200, body}); }
    // Unknown paths answer 404.
    QStringList requests() const { return m_requests; }   // paths, in order

    // A port on which nothing listens.
    static quint16 closedPort();

private:
    void accept();
    void readFrom(QTcpSocket *socket);

    QTcpServer *m_server;
    QHash<QString, Reply> m_replies;
    QStringList m_requests;
    QHash<QTcpSocket *, QByteArray> m_pending;
    QList<QPointer<QTcpSocket>> m_held;
};
