/*
 * Starts the receiver program for the hand-off tests, reads the status line it prints and stops it
 * when the object goes away. The requests it got come back by another path: the receiver appends
 * them to the record file, and readRecord parses that file.
 */
#include "ReceiverProcess.h"
#include <QFile>

ReceiverProcess::ReceiverProcess(const QString &socketPath, const QString &recordFile, const QStringList &extra)
{
    QStringList args{QStringLiteral("--socket"), socketPath, QStringLiteral("--record"), recordFile};
    args += extra;
    // Error output goes through to the test's own, while standard output stays readable for
    // status().
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(PALVEXO_TEST_BIN_DIR "/handoff_receiver"), args);
}

ReceiverProcess::~ReceiverProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QByteArray ReceiverProcess::status(int timeoutMs)
{
    // The time-out applies to each wait for more output, not to the whole call.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(timeoutMs))
            return {};
    }
    return m_process.readLine().trimmed();
}

QList<RecordedRequest> readRecord(const QString &file)
{
    QList<RecordedRequest> out;
    QFile f(file);
    // A file that cannot be opened, such as one never created because no request came, gives an
    // empty list.
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const QByteArray all = f.readAll();
    qsizetype pos = 0;
    while (pos < all.size()) {
        const qsizetype eol = all.indexOf('\n', pos);
        if (eol < 0)
            break;
        const QList<QByteArray> head = all.mid(pos, eol - pos).split(' ');
        pos = eol + 1;
        RecordedRequest r;
        if (head.value(0) == "RAISE") {
            r.raise = true;
        } else if (head.value(0) == "BETLINES" && head.size() == 3) {
            r.gameCode = head[1].toUInt();
            const qsizetype size = head[2].toLongLong();
            // The text is taken by its stated size, since it may contain line ends itself. For
            // "BETLINES 2 4\n01\r\n\n" the text starts at 13, and 13 + 4 + 1 = 18 steps over the
            // closing line end.
            r.text = all.mid(pos, size);
            pos += size + 1;
        } else {
            // After an unknown heading the next entry's start cannot be found, so parsing stops
            // here.
            out.append({true, 0xDEAD, {}});
            break;
        }
        out.append(r);
    }
    return out;
}
