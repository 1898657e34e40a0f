/*
 * Plays the receiving end of the hand-off on its own thread, serving one connection at a time
 * until told to stop. The constructor starts the thread, so a test calls waitListening before it
 * sends. Each connection is read as a header and then a payload, and the mode decides how it ends.
 */
#include "RecordingReceiver.h"
#include "Handoff.h"
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMutexLocker>

RecordingReceiver::RecordingReceiver(const QString &socketPath, Mode mode, qint32 answerValue)
    : m_path(socketPath), m_mode(mode), m_answer(answerValue)
{
    start();
}

RecordingReceiver::~RecordingReceiver()
{
    // The loops poll the flag between short waits; the thread must finish before the members it
    // uses are destroyed.
    m_stop = true;
    wait();
}

bool RecordingReceiver::waitListening()
{
    QDeadlineTimer d(5000);
    while (!m_listening && !d.hasExpired())
        QThread::msleep(5);
    return m_listening;
}

QList<RecordingReceiver::Request> RecordingReceiver::requests() const
{
    QMutexLocker l(&m_lock);
    return m_requests;
}

namespace {

bool readExactly(QLocalSocket &s, qsizetype n, QByteArray *out, const std::atomic<bool> &stop)
{
    while (out->size() < n) {
        if (stop)
            return false;
        if (s.bytesAvailable() == 0 && !s.waitForReadyRead(50)) {
            // A sender may write and leave at once, so a closed connection counts as the end only
            // when no bytes remain to be read.
            if (s.state() != QLocalSocket::ConnectedState && s.bytesAvailable() == 0)
                return false;
            continue;
        }
        out->append(s.read(n - out->size()));
    }
    return true;
}

} // namespace

void RecordingReceiver::run()
{
    QLocalServer server;
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server.listen(m_path))
        return;
    m_listening = true;
    while (!m_stop) {
        if (!server.waitForNewConnection(50))
            continue;
        QLocalSocket *s = server.nextPendingConnection();
        ++m_connections;
        QByteArray head;
        // A look-up only connects and leaves.
        if (readExactly(*s, Handoff::HeaderSize, &head, m_stop)) {
            const auto h = *Handoff::decodeHeader(head.constData(), head.size());
            Request r{h.kind, h.value, h.size, {}};
            if (m_mode == Mode::Die) {
                s->abort();
            } else {
                readExactly(*s, qsizetype(h.size), &r.payload, m_stop);
                {
                    // Recorded before the answer goes out, so a sender that got its answer finds
                    // the request in requests().
                    QMutexLocker l(&m_lock);
                    m_requests << r;
                }
                if (m_mode == Mode::Answer) {
                    s->write(Handoff::encodeHeader(Handoff::Kind::Answer, quint32(m_answer), 0));
                    s->waitForBytesWritten(1000);
                } else {
                    while (!m_stop && s->state() == QLocalSocket::ConnectedState)
                        s->waitForReadyRead(50);
                }
            }
        }
        s->abort();
        delete s;
    }
}
