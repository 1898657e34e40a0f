#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QTcpServer;
class QTcpSocket;

// A small HTTP/1.0 server on 127.0.0.1 for download tests. Each path answers as
// told; every request is recorded. It runs on the test's own thread: the download
// under test waits in an event loop, which serves it.
class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        bool hang = false;          // read the request, never answer
        bool dropAfterHead = false; // send the status line, then close
    };

    explicit LocalHttpServer(QObject *parent = nullptr);
    ~LocalHttpServer() override;

    quint16 port() const;
    QString base() const;   // "http://127.0.0.1:<port>"

    void set(const QString &path, const Reply &reply) { m_replies.insert(path, reply); }
    void serve(const QString &path, const QByteArray &body) { set(path, Reply{200, body, {}, false, false}); }
    void fail(const QString &path, int status) { set(path, Reply{status, "error page", {}, false, false}); }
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
};
