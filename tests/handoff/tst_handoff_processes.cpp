// The sender against a receiver running as a separate process.
#include "HandoffSender.h"
#include "ReceiverProcess.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using Handoff::SendResult;
using Status = Handoff::SendResult::Status;

Q_DECLARE_METATYPE(Handoff::SendResult::Status)

namespace {

QByteArray lotofacilLines(int count)
{
    QByteArray text;
    // A line takes 46 bytes: 30 digits, 14 blanks, CR and LF.
    text.reserve(qsizetype(count) * 46);
    for (int i = 0; i < count; ++i) {
        for (int k = 0; k < 15; ++k) {
            const int n = 1 + (i + k * 7) % 25;
            text += char('0' + n / 10);
            text += char('0' + n % 10);
            text += k < 14 ? ' ' : '\r';
        }
        text += '\n';
    }
    return text;
}

} // namespace

// The tests start a receiver process, wait for its status line, send through a SocketSender, then
// compare the result and the record file. Waiting for LISTENING matters, since before it the
// socket may not exist yet. The handler writes its record before it sets the answer, so once a
// send is Answered the record can be read without further waiting.
class TestHandoffProcesses : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString socketPath() const { return m_dir.filePath(QStringLiteral("TFRezezizovera-test")); }
    QString recordFile() const { return m_dir.filePath(QStringLiteral("record")); }

private slots:
    // Runs before every test and every data row. The directory is shared by all of them, the
    // receiver only appends to its record, and a killed receiver leaves its socket file behind, so
    // leftovers would spoil the next test's counts and searches.
    void init()
    {
        QVERIFY(m_dir.isValid());
        QFile::remove(recordFile());
        QFile::remove(socketPath());
    }

    void textAndGameCodeArriveAsSent_data()
    {
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("answer");
        QTest::newRow("one line") << 2u << QByteArray("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15\r\n") << 1234;
        QTest::newRow("lines with trailing blanks") << 3u << QByteArray("00 01 02 \r\n 10 20 30\r\n") << 1234;
        QTest::newRow("empty text of the checking buttons") << 4u << QByteArray() << 1234;
        // The literal is split after \xe1 because the c that follows is a hex digit and would be
        // read as part of the escape.
        QTest::newRow("Latin-1 bytes stay bytes") << 1u << QByteArray("Lotof\xe1" "cil \xe7\xe3o\r\n") << 1234;
        // An answer of 0 also comes with failed sends, so only the status tells this case from a
        // failure.
        QTest::newRow("receiver answers 0") << 5u << QByteArray("01 02 03 04 05\r\n") << 0;
        // The answer is signed and must come back with its sign.
        QTest::newRow("other answer") << 5u << QByteArray("01\r\n") << -7;
        QTest::newRow("game code 0") << 0u << QByteArray("01\r\n") << 1234;
        QTest::newRow("game code 6") << 6u << QByteArray("01\r\n") << 1234;
        // Uses all 32 bits of the code, so a narrower or signed step on the way would show.
        QTest::newRow("game code 0xFFFFFFFF") << 0xFFFFFFFFu << QByteArray("01\r\n") << 1234;
    }
    void textAndGameCodeArriveAsSent()
    {
        QFETCH(quint32, code);
        QFETCH(QByteArray, text);
        QFETCH(int, answer);
        ReceiverProcess receiver(socketPath(), recordFile(), {"--answer", QString::number(answer)});
        QCOMPARE(receiver.status(), QByteArray("LISTENING"));

        Handoff::SocketSender sender(socketPath(), 10000);
        QVERIFY(sender.findReceiver());
        const SendResult r = sender.sendBetLines(code, text);
        QCOMPARE(r.status, Status::Answered);
        QCOMPARE(r.answer, answer);

        const auto got = readRecord(recordFile());
        QCOMPARE(got.size(), 1);
        QVERIFY(!got[0].raise);
        QCOMPARE(got[0].gameCode, code);
        QCOMPARE(got[0].text, text);
    }

    void largeListArrivesWhole()
    {
        // Over one growth step of the receiver's buffer.
        const QByteArray text = lotofacilLines(500000);
        ReceiverProcess receiver(socketPath(), recordFile());
        QCOMPARE(receiver.status(), QByteArray("LISTENING"));
        Handoff::SocketSender sender(socketPath(), 10000);
        const SendResult r = sender.sendBetLines(2, text);
        QCOMPARE(r.status, Status::Answered);
        QCOMPARE(r.answer, Handoff::BetLinesAck);
        const auto got = readRecord(recordFile());
        QCOMPARE(got.size(), 1);
        // The size is compared first, so a cut text is reported by its length: 500000 lines of 46
        // bytes make 23,000,000.
        QCOMPARE(got[0].text.size(), text.size());
        QVERIFY(got[0].text == text);
    }

    // A text made piece by piece goes out as it is made: the receiver gets it whole.
    // A source that ends short of what it announced leaves the frame unfinished: dropped.
    void piecesArriveAsOneText()
    {
        const QByteArray text = lotofacilLines(200000);
        ReceiverProcess receiver(socketPath(), recordFile());
        QCOMPARE(receiver.status(), QByteArray("LISTENING"));
        Handoff::TextSource source;
        source.size = text.size();
        // Each call starts again from the first byte, so the same source can be sent twice. It
        // stops as soon as put refuses a piece.
        source.write = [&text](const std::function<bool(QByteArrayView)> &put) {
            // Pieces grow as 1, 10, 37, 118 bytes, so they start at 0, 1, 11, 48 and cut across
            // lines. The position moves by the old step before the step grows, and std::min trims
            // the last piece.
            for (qsizetype at = 0, step = 1; at < text.size(); at += step, step = step * 3 + 7)
                if (!put(QByteArrayView(text.constData() + at, std::min(step, text.size() - at))))
                    return false;
            return true;
        };
        Handoff::SocketSender sender(socketPath(), 10000);
        const SendResult r = sender.sendBetLinesFrom(5, source);
        QCOMPARE(r.status, Status::Answered);
        QCOMPARE(r.answer, Handoff::BetLinesAck);
        auto got = readRecord(recordFile());
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].gameCode, 5u);
        QVERIFY(got[0].text == text);

        // Announces ten bytes more than write delivers. The record must still hold one entry
        // afterwards, the one from the complete send.
        source.size = text.size() + 10;
        QCOMPARE(sender.sendBetLinesFrom(5, source).status, Status::Dropped);
        QCOMPARE(readRecord(recordFile()).size(), 1);
    }

    // 50 MiB of one-number lines: the receiver holds the frame a small number of
    // times at most, however short its lines (peak read from its /proc status).
    void receiverPeakMemoryStaysNearTheFrame()
    {
        // With no record file the handler skips building its entry, which would add another copy
        // of the text to the measured peak.
        ReceiverProcess receiver(socketPath(), QString());
        QCOMPARE(receiver.status(), QByteArray("LISTENING"));
        QByteArray text;
        const qsizetype frame = qsizetype(50) << 20;
        text.reserve(frame);
        // The frame size, 52,428,800 bytes, is a multiple of 4, so the lines fill it exactly and
        // the reserved buffer never grows.
        while (text.size() + 4 <= frame)
            text += "01\r\n";
        Handoff::SocketSender sender(socketPath(), 30000);
        const SendResult r = sender.sendBetLines(4, text);
        QCOMPARE(r.status, Status::Answered);
        // Must be read while the receiver still runs, as its /proc entry goes with the process.
        // The receiver stays in its event loop after answering.
        QFile status(QStringLiteral("/proc/%1/status").arg(receiver.process().processId()));
        QVERIFY(status.open(QIODevice::ReadOnly));
        qint64 peakKiB = 0;
        // VmHWM is the highest resident memory so far. The six characters of the label are cut off
        // and the first word left is the number, in KiB.
        for (const QByteArray &l : status.readAll().split('\n'))
            if (l.startsWith("VmHWM:"))
                peakKiB = l.mid(6).trimmed().split(' ').first().toLongLong();
        // Zero means the line was not found, and would pass the upper limit below unnoticed.
        QVERIFY(peakKiB > 0);
        // The limit is three times the text: 157,286,400 bytes, or 153,600 KiB.
        QVERIFY2(peakKiB * 1024 < 3 * text.size(), qPrintable(QStringLiteral("%1 KiB").arg(peakKiB)));
    }

    void raiseRequestReachesTheReceiver()
    {
        ReceiverProcess receiver(socketPath(), recordFile());
        QCOMPARE(receiver.status(), QByteArray("LISTENING"));
        Handoff::SocketSender sender(socketPath(), 10000);
        const SendResult r = sender.raiseReceiver();
        QCOMPARE(r.status, Status::Answered);
        // The receiver's raise handler sets no answer of its own, so the test asks only for a
        // non-zero one.
        QVERIFY(r.answer != 0);
        const auto got = readRecord(recordFile());
        QCOMPARE(got.size(), 1);
        QVERIFY(got[0].raise);
    }

    void nothingListeningIsNoReceiver()
    {
        Handoff::SocketSender sender(socketPath(), 10000);
        QElapsedTimer t;
        t.start();
        QVERIFY(!sender.findReceiver());
        const SendResult r = sender.sendBetLines(2, "01\r\n");
        QCOMPARE(r.status, Status::NoReceiver);
        QCOMPARE(r.answer, 0);
        QVERIFY(sender.raiseReceiver().status == Status::NoReceiver);
        // Three attempts must end well within a single 10000 ms time-out, which shows that a
        // missing receiver is noticed and not waited for.
        QVERIFY(t.elapsed() < 2000);
    }

    void slowReceiverWithoutWorkingFramesTimesOut()
    {
        ReceiverProcess receiver(socketPath(), recordFile(), {"--sleep", "4000", "--keepalive", "0"});
        QCOMPARE(receiver.status(), QByteArray("LISTENING"));
        Handoff::SocketSender sender(socketPath(), 700);
        QElapsedTimer t;
        t.start();
        const SendResult r = sender.sendBetLines(2, "01\r\n");
        QCOMPARE(r.status, Status::TimedOut);
        QCOMPARE(r.answer, 0);
        // The lower bound allows a little timer slack under 700 ms. The upper one lies below the
        // handler's 4000 ms sleep, so the send cannot have ended because the handler did.
        QVERIFY2(t.elapsed() >= 650 && t.elapsed() < 3000, qPrintable(QString::number(t.elapsed())));
    }

    void workingFramesKeepALongLoadAlive()
    {
        // The load takes more than three time-outs; the working frames carry it.
        ReceiverProcess receiver(socketPath(), recordFile(), {"--sleep", "2500", "--keepalive", "150"});
        QCOMPARE(receiver.status(), QByteArray("LISTENING"));
        // At one working frame every 150 ms, four fit into this 700 ms time-out, which leaves
        // slack for a late one.
        Handoff::SocketSender sender(socketPath(), 700);
        const SendResult r = sender.sendBetLines(2, lotofacilLines(1000));
        QCOMPARE(r.status, Status::Answered);
        QCOMPARE(r.answer, Handoff::BetLinesAck);
    }

    void receiverDyingMidCallAnswersZeroAtOnce()
    {
        ReceiverProcess receiver(socketPath(), recordFile(), {"--die"});
        QCOMPARE(receiver.status(), QByteArray("LISTENING"));
        Handoff::SocketSender sender(socketPath(), 20000);
        QElapsedTimer t;
        t.start();
        const SendResult r = sender.sendBetLines(4, "01 02 03 04 05 06\r\n");
        QCOMPARE(r.status, Status::Dropped);
        QCOMPARE(r.answer, 0);
        // Far below the 20000 ms time-out, so the end must come from the broken connection.
        QVERIFY2(t.elapsed() < 5000, qPrintable(QString::number(t.elapsed())));
        // The handler records the request before it exits, so Dropped does not mean that the
        // receiver never saw the text.
        QCOMPARE(readRecord(recordFile()).size(), 1);
    }

    void oversizedFrameIsDroppedWithoutAnswer()
    {
        ReceiverProcess receiver(socketPath(), recordFile(), {"--max-payload", "1024"});
        QCOMPARE(receiver.status(), QByteArray("LISTENING"));
        Handoff::SocketSender sender(socketPath(), 10000);
        // The receiver closes while this side still writes: no answer, and no crash here.
        const SendResult big = sender.sendBetLines(2, lotofacilLines(100000));
        // 100000 lines make 4,600,000 bytes against a cap of 1024.
        QCOMPARE(big.status, Status::Dropped);
        QCOMPARE(big.answer, 0);
        QVERIFY(readRecord(recordFile()).isEmpty());

        // The receiver lives on; a payload of exactly the cap still passes.
        const SendResult atCap = sender.sendBetLines(2, QByteArray(1023, 'x'));
        QCOMPARE(atCap.status, Status::Answered);
        // The one entry belongs to the second send; the oversized one left none.
        QCOMPARE(readRecord(recordFile()).size(), 1);
    }

    void secondInstanceFindsTheLiveOneAndLeaves()
    {
        ReceiverProcess first(socketPath(), recordFile());
        QCOMPARE(first.status(), QByteArray("LISTENING"));

        ReceiverProcess second(socketPath(), recordFile());
        QCOMPARE(second.status(), QByteArray("LIVE"));
        // The exit code has a meaning only after the process has ended, so this wait comes first.
        QVERIFY(second.process().waitForFinished(3000));
        QCOMPARE(second.process().exitCode(), 2);

        // The first still owns the socket.
        Handoff::SocketSender sender(socketPath(), 10000);
        QCOMPARE(sender.sendBetLines(3, "00\r\n").status, Status::Answered);
        QCOMPARE(readRecord(recordFile()).size(), 1);
    }

    void staleSocketOfADeadReceiverIsReplaced()
    {
        {
            ReceiverProcess dead(socketPath(), recordFile());
            QCOMPARE(dead.status(), QByteArray("LISTENING"));
            // A killed process gets no chance to clean up, so its socket file stays on disk.
            dead.process().kill();
            QVERIFY(dead.process().waitForFinished(5000));
        }
        // Without the leftover file the rest would only repeat the case of nothing listening.
        QVERIFY(QFileInfo::exists(socketPath()));
        Handoff::SocketSender sender(socketPath(), 10000);
        // The file exists but nobody accepts on it, so its presence alone must not count as a
        // receiver.
        QVERIFY(!sender.findReceiver());

        ReceiverProcess next(socketPath(), recordFile());
        QCOMPARE(next.status(), QByteArray("LISTENING"));
        // The same sender failed to find a receiver above; it must look again and not keep that
        // result.
        QVERIFY(sender.findReceiver());
        QCOMPARE(sender.sendBetLines(1, "01\r\n").answer, Handoff::BetLinesAck);
    }

    void socketIsPrivateToTheUser()
    {
        ReceiverProcess receiver(socketPath(), recordFile());
        QCOMPARE(receiver.status(), QByteArray("LISTENING"));
        struct stat st {};
        // lstat does not follow a symbolic link, so the checks below apply to the path itself and
        // a link to a socket would fail.
        QCOMPARE(::lstat(QFile::encodeName(socketPath()).constData(), &st), 0);
        QVERIFY(S_ISSOCK(st.st_mode));
        QCOMPARE(st.st_uid, ::geteuid());
        // The mask 077 picks the group and other permission bits: mode 0700 gives 0, while 0755
        // would give 055.
        QCOMPARE(st.st_mode & 077, 0u);
    }
};

// The generated main creates a QCoreApplication, so the tests run without a display. The moc
// include after it is needed because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_GUILESS_MAIN(TestHandoffProcesses)
#include "tst_handoff_processes.moc"
