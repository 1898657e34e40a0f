#pragma once
#include "Handoff.h"
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

// The sending side of the bet hand-off. Every call is synchronous from the
// caller's view: it blocks (with a bounded wait that each sign of life restarts)
// until the receiver has answered, and reports the answer.
namespace Handoff {

struct SendResult {
    enum class Status {
        Answered,     // the receiver answered; answer holds its value (which may be 0)
        NoReceiver,   // nothing of this user listens: no checking program window
        TimedOut,     // no answer and no working frame within the time-out
        Dropped,      // the connection ended before the answer
        BadAnswer,    // the receiver sent something that is not a valid frame
        TooLarge,     // the payload is over the cap; nothing was sent
    };
    Status status = Status::NoReceiver;
    qint32 answer = 0;   // 0 unless Answered
};

// A text handed over in pieces as it is written out, so a list of millions of lines
// goes out without a whole copy of its text: write(put) calls put with each piece in
// order and stops (false) when put returns false; the pieces add up to size bytes.
struct TextSource {
    qint64 size = 0;
    std::function<bool(const std::function<bool(QByteArrayView piece)> &put)> write;

    // The whole text in one array.
    QByteArray gather() const;
};

class Sender {
public:
    virtual ~Sender() = default;
    // Whether a checking program of this user is there to answer.
    virtual bool findReceiver() = 0;
    // Sends the text followed by one NUL, with the game code passed untouched.
    virtual SendResult sendBetLines(quint32 gameCode, QByteArrayView text) = 0;
    // The same for a text made piece by piece; by default gathered and sent whole.
    virtual SendResult sendBetLinesFrom(quint32 gameCode, const TextSource &text);
    // Asks the checking program to restore its window and bring it to the front.
    virtual SendResult raiseReceiver() = 0;
    // The largest payload (text and its NUL) it sends; a longer one is TooLarge.
    virtual quint32 maxPayload() const { return DefaultMaxPayload; }
    // What would keep a checking program started now from listening where this sender
    // looks for it (nothing by default).
    virtual ChannelObstacle channelObstacle() const { return {}; }
};

// The real sender, over the receiver's local socket.
class SocketSender : public Sender {
public:
    explicit SocketSender(QString socketPath = defaultSocketPath(), int timeoutMs = DefaultTimeoutMs);

    int timeout() const { return m_timeoutMs; }
    void setMaxPayload(quint32 bytes) { m_maxPayload = bytes; }
    quint32 maxPayload() const override { return m_maxPayload; }
    QString socketPath() const { return m_path; }
    ChannelObstacle channelObstacle() const override { return Handoff::channelObstacle(m_path); }

    bool findReceiver() override;
    SendResult sendBetLines(quint32 gameCode, QByteArrayView text) override;
    // Streams the pieces to the socket as they come: no copy of the whole text.
    SendResult sendBetLinesFrom(quint32 gameCode, const TextSource &text) override;
    SendResult raiseReceiver() override;
    // Sends the payload bytes exactly as given (cbData = payload size), without
    // adding a NUL.
    SendResult sendPayload(quint32 gameCode, QByteArrayView payload);

private:
    SendResult exchange(Kind kind, quint32 value, const TextSource &body, bool appendNul);

    QString m_path;
    int m_timeoutMs;
    quint32 m_maxPayload = DefaultMaxPayload;
};

// The sender in use: a SocketSender on the default socket unless a test installed
// another. install(nullptr) restores the real one.
Sender &sender();
void install(std::unique_ptr<Sender> s);

// A sender for tests that records every call and answers as told.
class RecordingSender : public Sender {
public:
    struct Sent {
        quint32 gameCode;
        QByteArray text;
    };
    bool findReceiver() override
    {
        ++findCalls;
        return receiverPresent;
    }
    SendResult sendBetLines(quint32 gameCode, QByteArrayView text) override
    {
        if (qint64(text.size()) + 1 > qint64(maxPayloadBytes))
            return {SendResult::Status::TooLarge, 0};
        sent.append({gameCode, text.toByteArray()});
        return reply();
    }
    SendResult raiseReceiver() override
    {
        ++raiseCalls;
        return reply();
    }
    quint32 maxPayload() const override { return maxPayloadBytes; }

    bool receiverPresent = true;
    quint32 maxPayloadBytes = DefaultMaxPayload;
    qint32 answer = BetLinesAck;
    int findCalls = 0;
    int raiseCalls = 0;
    QList<Sent> sent;

private:
    SendResult reply() const
    {
        if (!receiverPresent)
            return {SendResult::Status::NoReceiver, 0};
        return {SendResult::Status::Answered, answer};
    }
};

} // namespace Handoff
