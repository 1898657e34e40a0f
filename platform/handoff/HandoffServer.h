#pragma once
#include "Handoff.h"
#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace Handoff {

// The receiving side of the bet hand-off, owned by the checking program's main
// window. It listens on the user's private socket from a thread of its own, so
// connections are taken also while the user-interface thread is busy; each one is
// served by a small worker thread that reads the request, hands it to the handler on
// the thread that owns this object (the user-interface thread), and meanwhile sends
// a working frame every keep-alive interval, so a long load of a large text is not
// taken for a dead receiver. The answer goes back when the handler returns.
//
// Slow or idle peers cannot keep a sender out: a frame must arrive whole within a
// deadline (its header within a few seconds, its payload at a floor rate). When every
// place is taken a newcomer waits in the listen backlog until one frees, or until a
// peer still sending its frame falls silent or below the floor rate: that one (the
// least read, then the longest silent) gives its place up. A peer moving its bytes,
// and a request waiting for its answer, keep theirs. A request whose sender has gone
// before the handler runs is dropped.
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
    // The header must arrive within this time (at most the idle time-out).
    void setHeaderDeadline(int ms) { m_headerMs = ms; }
    // The payload must arrive at this many bytes a second, or faster.
    void setFloorRate(qint64 bytesPerSecond) { m_floorRate = bytesPerSecond; }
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
    struct Exchange;
    struct Worker;
    struct Settings {
        int idleMs;
        int keepAliveMs;
        quint32 maxPayload;
        int headerMs;
        qint64 floorRate;
    };

    ListenResult fail(const QString &message);
    void acceptLoop(int listenFd);
    bool makeRoom();
    void acceptConnection(int fd);
    void serve(int fd, Settings settings, std::shared_ptr<Worker> self);
    bool serveRequest(int fd, const Settings &settings, Worker &self, const std::shared_ptr<Exchange> &exchange);
    void handle(Exchange &exchange);
    void reapWorkers(bool all);

    QString m_path;
    QString m_error;
    int m_listenFd = -1;
    QString m_listeningPath;
    std::thread m_acceptThread;
    std::atomic<bool> m_stopAccepting{false};
    BetLinesHandler m_betLinesHandler;
    RaiseHandler m_raiseHandler;
    int m_keepAliveMs = DefaultKeepAliveMs;
    int m_idleMs = DefaultTimeoutMs;
    int m_headerMs = DefaultHeaderDeadlineMs;
    qint64 m_floorRate = DefaultFloorRate;
    quint32 m_maxPayload = DefaultMaxPayload;
    std::mutex m_workersMutex;
    std::list<std::shared_ptr<Worker>> m_workers;
};

} // namespace Handoff
