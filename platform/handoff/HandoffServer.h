#pragma once
#include "Handoff.h"
#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <list>
#include <memory>

class QLocalServer;

namespace Handoff {

// The receiving side of the bet hand-off, owned by the checking program's main
// window. It listens on the user's private socket; each connection is served by a
// small worker thread that reads the request, hands it to the handler on the
// thread that owns this object (the user-interface thread), and meanwhile sends a
// working frame every keep-alive interval, so a long load of a large text is not
// taken for a dead receiver. The answer goes back when the handler returns.
// The working frames say the process is alive, not that the handler progresses:
// a handler that never returns keeps the sender waiting, as the window message
// did, until this program ends and the connection drops.
class BetLinesServer : public QObject {
    Q_OBJECT
public:
    enum class ListenResult {
        Listening,
        AnotherInstanceLive,   // a live checking program of this user owns the socket
        Failed,                // see errorString()
    };

    // One bet-lines request as the handler sees it.
    struct Call {
        quint32 gameCode = 0;   // untouched, whatever the sender put there
        QByteArray text;        // the bytes up to the first NUL; the handler may take them
        // What the sender receives when the handler is done. Set it first: when the
        // handler fails afterwards, the answer set so far still goes back and the
        // failure goes on to the application's error box.
        qint32 answer = 0;
    };
    using BetLinesHandler = std::function<void(Call &call)>;
    // Restores and raises the window; the sender then receives 1 (0 when no handler is set).
    using RaiseHandler = std::function<void()>;

    explicit BetLinesServer(QObject *parent = nullptr);
    ~BetLinesServer() override;

    // The default is the user's socket of the checking program.
    void setSocketPath(const QString &path) { m_path = path; }
    QString socketPath() const { return m_path.isEmpty() ? defaultSocketPath() : m_path; }
    void setBetLinesHandler(BetLinesHandler h) { m_betLinesHandler = std::move(h); }
    void setRaiseHandler(RaiseHandler h) { m_raiseHandler = std::move(h); }
    void setKeepAliveInterval(int ms) { m_keepAliveMs = ms; }   // 0: no working frames
    void setIdleTimeout(int ms) { m_idleMs = ms; }              // a stalled request is dropped
    void setMaxPayload(quint32 bytes) { m_maxPayload = bytes; }

    // Takes the socket: a stale socket file of a dead process is removed; a live one
    // of this user makes the answer AnotherInstanceLive, and the caller should exit.
    ListenResult listen();
    bool isListening() const;
    // Stops listening, removes the socket file and ends the connections in course
    // without an answer.
    void close();
    QString errorString() const { return m_error; }

private:
    class Listener;
    struct Exchange;
    struct Worker;
    struct Settings {
        int idleMs;
        int keepAliveMs;
        quint32 maxPayload;
    };

    ListenResult fail(const QString &message);
    void acceptConnection(int fd);
    void serve(int fd, Settings settings, std::shared_ptr<Worker> self);
    bool serveRequest(int fd, const Settings &settings, const std::atomic<bool> &stop,
                      const std::shared_ptr<Exchange> &exchange);
    void handle(Exchange &exchange);
    void reapWorkers(bool all);

    QString m_path;
    QString m_error;
    Listener *m_listener = nullptr;
    BetLinesHandler m_betLinesHandler;
    RaiseHandler m_raiseHandler;
    int m_keepAliveMs = DefaultKeepAliveMs;
    int m_idleMs = DefaultTimeoutMs;
    quint32 m_maxPayload = DefaultMaxPayload;
    std::list<std::shared_ptr<Worker>> m_workers;
};

} // namespace Handoff
