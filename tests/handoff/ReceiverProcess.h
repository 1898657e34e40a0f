#pragma once
#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

// The test receiver program (handoff_receiver) run as a separate process.
class ReceiverProcess {
public:
    ReceiverProcess(const QString &socketPath, const QString &recordFile, const QStringList &extra = {});
    ~ReceiverProcess();
    // The first line it prints: LISTENING, LIVE or FAILED ...; empty when it said nothing.
    QByteArray status(int timeoutMs = 5000);
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
};

// One request as the test receiver recorded it.
struct RecordedRequest {
    bool raise = false;
    quint32 gameCode = 0;
    QByteArray text;
};
// Parses the record file; a damaged record gives an entry with raise set and code 0xDEAD.
QList<RecordedRequest> readRecord(const QString &file);
