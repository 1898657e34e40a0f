#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QTcpServer;
class QTcpSocket;

// A small HTTP server on 127.0.0.1 for the download tests. Each path answers as told,
// unknown paths answer 404, and every request is recorded. It runs on the test's own
// thread: the download under test waits in an event loop, which serves it.
class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    struct Reply {
        int status = 200;
        QByteArray body{};
        qint64 stallAfter = -1;     // send the head and this many bytes, then keep still
        qint64 announce = -1;       // Content-Length to announce when not the body's size
        bool hang = false;          // read the request, never answer
        bool dropAfterHead = false; // send the status line, then close
        bool noLength = false;      // no Content-Length: the body ends when the connection closes
        QList<QPair<QByteArray, QByteArray>> headers{};
        int trickleMs = 0;          // send the body one byte every this many ms
    };

    explicit LocalHttpServer(QObject *parent = nullptr);
    ~LocalHttpServer() override;

    quint16 port() const;
    QString base() const;   // "http://127.0.0.1:<port>"

    void set(const QString &path, const Reply &reply) { m_replies.insert(path, reply); }
    void serve(const QString &path, const QByteArray &body) { set(path, Reply{200, body}); }
    void fail(const QString &path, int status) { set(path, Reply{status, "error page"}); }
    void redirect(const QString &path, const QString &to);

    QStringList requests() const { return m_requests; }   // paths, in order
    // Runs when a request has arrived, before it is answered.
    std::function<void(const QString &path)> onRequest;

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
