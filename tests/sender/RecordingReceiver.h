#pragma once
#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <atomic>

// A stand-in for the checking program on a private socket, on a thread of its own
// (the sender blocks the test's thread while it waits). It records every request
// frame byte for byte and answers as told.
class RecordingReceiver : public QThread {
public:
    enum class Mode {
        Answer,   // answers with answerValue
        Hang,     // reads the request and never answers
        Die,      // reads the header, then closes without an answer
    };
    struct Request {
        quint32 kind = 0;
        quint32 value = 0;   // dwData
        quint32 size = 0;    // cbData
        QByteArray payload;
    };

    RecordingReceiver(const QString &socketPath, Mode mode, qint32 answerValue = 1234);
    ~RecordingReceiver() override;

    bool waitListening();
    QList<Request> requests() const;
    int connections() const { return m_connections; }

protected:
    void run() override;

private:
    QString m_path;
    Mode m_mode;
    qint32 m_answer;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_listening{false};
    std::atomic<int> m_connections{0};
    mutable QMutex m_lock;
    QList<Request> m_requests;
};
