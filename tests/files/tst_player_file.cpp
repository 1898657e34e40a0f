// The one read of a player's file: size checked before reading, slices with progress,
// an unreadable file (with the system's reason) told apart from an empty one, and the
// caller's list untouched unless the whole file was read; the line limit of a list
// checked while the file is read.
#include "CompactLines.h"
#include "LargePages.h"
#include "PlayerFile.h"
#include "SpecialFiles.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// The kibibytes of large pages in the mapping that holds p (/proc/self/smaps); the
// advice splits a buffer's mapping, so ask about a byte inside it.
qint64 hugeKiBAround(const void *p)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    const auto at = reinterpret_cast<quintptr>(p);
    bool inside = false;
    // The file tells no size, so it is read whole rather than to its "end".
    const QList<QByteArray> lines = smaps.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const qsizetype dash = line.indexOf('-');
        const qsizetype space = line.indexOf(' ');
        if (space > 0 && !line.left(space).endsWith(':')) {
            bool ok1 = false, ok2 = false;
            const quintptr from = line.left(dash).toULongLong(&ok1, 16);
            const quintptr to = line.mid(dash + 1, space - dash - 1).toULongLong(&ok2, 16);
            inside = ok1 && ok2 && at >= from && at < to;
        } else if (inside && line.startsWith("AnonHugePages:")) {
            return line.mid(14).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return 0;
}

} // namespace

class PlayerFileTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile f(m_dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write the fixture");
        return f.fileName();
    }
    // Bytes that run 0 .. 250 over and over: a byte out of place shows.
    static QByteArray patterned(qint64 size)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        for (qint64 i = 0; i < size; ++i)
            bytes[i] = char(i % 251);
        return bytes;
    }
    QString sparse(const QString &name, qint64 size)
    {
        QFile f(m_dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || !f.resize(size))
            qFatal("cannot size the fixture");
        return f.fileName();
    }

private slots:
    void cleanup() { PlayerFile::setProgress({}); }

    void readOutcomes_data()
    {
        QTest::addColumn<QString>("name");          // "" : the folder itself
        QTest::addColumn<QByteArray>("bytes");      // written unless the name is missing.txt
        QTest::addColumn<int>("failAfter");         // -1: no injected error
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message");
        const QString eio = QStringLiteral("Não foi possível ler o arquivo bets.txt: erro de leitura no dispositivo (o "
                                           "disco ou o pendrive pode ter sido retirado).");
        const QByteArray three = "01 02\r\n03 04\r\n05 06\r\n";
        QTest::newRow("whole file") << "bets.txt" << three << -1 << int(PlayerFile::Outcome::Read) << QString();
        QTest::newRow("empty file") << "bets.txt" << QByteArray() << -1 << int(PlayerFile::Outcome::Read) << QString();
        QTest::newRow("read fails at once") << "bets.txt" << three << 0 << int(PlayerFile::Outcome::Unreadable) << eio;
        QTest::newRow("read fails midway") << "bets.txt" << three << 7 << int(PlayerFile::Outcome::Unreadable) << eio;
        QTest::newRow("empty file, read fails") << "bets.txt" << QByteArray() << 0 << int(PlayerFile::Outcome::Unreadable)
                                                << eio;
        QTest::newRow("missing") << "missing.txt" << QByteArray() << -1 << int(PlayerFile::Outcome::Unreadable)
                                 << QStringLiteral("Não foi possível ler o arquivo missing.txt: o arquivo não existe.");
        QTest::newRow("folder") << "" << QByteArray() << -1 << int(PlayerFile::Outcome::Unreadable)
                                << QStringLiteral("o nome é de uma pasta, não de um arquivo.");
    }
    void readOutcomes()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, failAfter);
        QFETCH(int, outcome);
        QFETCH(QString, message);
        const QString path = name.isEmpty() ? m_dir.filePath(QStringLiteral("sub"))
                                            : name == QLatin1String("missing.txt") ? m_dir.filePath(name)
                                                                                   : write(name, bytes);
        if (name.isEmpty())
            QDir(m_dir.path()).mkpath(QStringLiteral("sub"));
        QByteArray read("kept");
        std::optional<PlayerFile::ReadFault> fault;
        if (failAfter >= 0)
            fault.emplace(EIO, failAfter);
        const PlayerFile::Result r = PlayerFile::readAll(path, read);
        fault.reset();
        QCOMPARE(int(r.outcome), outcome);
        QVERIFY2(r.message.endsWith(message), qPrintable(r.message));
        if (r.ok()) {
            QCOMPARE(read, bytes);
            QCOMPARE(r.empty(), bytes.isEmpty());
        } else {
            QCOMPARE(read, QByteArray("kept"));
            QVERIFY(!r.empty());
        }
    }

    // A FIFO (here behind a symlink) would hold the open until somebody writes to it, and
    // a device such as /dev/zero reads without end: both are refused at once, unread,
    // with the list left as it was, in the one read and in the line lists built on it.
    void specialFilesAreRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("FIFO behind a symlink") << "fifo";
        QTest::newRow("symlink to /dev/zero") << "zero";
        QTest::newRow("/dev/zero") << "/dev/zero";
    }
    void specialFilesAreRefusedAtOnce()
    {
        QFETCH(QString, which);
        SpecialFiles special(m_dir.path());
        const QString path = which == "fifo" ? special.fifo() : which == "zero" ? special.zero() : which;
        QByteArray read("kept");
        PlayerFile::Result r;
        const SpecialFiles::Try t = special.try_([&] { r = PlayerFile::readAll(path, read); });
        QVERIFY2(!t.waited && t.ms < SpecialFiles::AtOnceMs, qPrintable(QString::number(t.ms)));
        QCOMPARE(r.outcome, PlayerFile::Outcome::Unreadable);
        QCOMPARE(r.systemError, PlayerFile::NotAFileError);
        QCOMPARE(r.bytesRead, 0);
        QCOMPARE(r.message, QStringLiteral("Não foi possível ler o arquivo %1: o nome não é de um arquivo comum, mas de "
                                           "um dispositivo, de uma fila ou de um canal.")
                                .arg(QFileInfo(path).fileName()));
        QCOMPARE(read, QByteArray("kept"));

        CompactLines lines;
        lines.append(QByteArrayView("kept"));
        CompactLines::LinesReading lr;
        const SpecialFiles::Try t2 = special.try_([&] { lr = lines.readFile(path, 1000); });
        QVERIFY(!t2.waited && t2.ms < SpecialFiles::AtOnceMs);
        QCOMPARE(lr.file.systemError, PlayerFile::NotAFileError);
        QVERIFY(!lr.overLimit);
        QCOMPARE(lines.count(), 1);
    }

    // Another program changes the file between the first slice and the end of the read.
    // Written in place (cut, grown, rewritten) what was read is no whole version of the
    // file: refused, the list kept. Replaced or deleted, the open file is still the whole
    // old version: read.
    void fileChangedWhileRead_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("refused");
        QTest::newRow("cut") << "cut" << true;
        QTest::newRow("grown") << "grown" << true;
        QTest::newRow("rewritten in place") << "rewritten" << true;
        QTest::newRow("replaced by another file") << "replaced" << false;
        QTest::newRow("deleted") << "deleted" << false;
    }
    void fileChangedWhileRead()
    {
        QFETCH(QString, change);
        QFETCH(bool, refused);
        const QByteArray text = QByteArray("01 02 03 04 05\r\n").repeated(400000);   // two slices
        const QString path = write(QStringLiteral("mudando.txt"), text);
        bool changed = false;
        const auto changeIt = [&] {
            changed = true;
            QTest::qWait(20);   // past the coarse clock of file times
            QFile f(path);
            if (change == "cut")
                QVERIFY(f.resize(text.size() / 2));
            else if (change == "grown")
                QVERIFY(f.open(QIODevice::Append) && f.write("06 07 08 09 10\r\n") > 0);
            else if (change == "rewritten")
                QVERIFY(f.open(QIODevice::ReadWrite) && f.write("99") == 2);
            else if (change == "replaced")
                QVERIFY(std::rename(QFile::encodeName(write(QStringLiteral("novo.txt"), "11 12\r\n")).constData(),
                                    QFile::encodeName(path).constData()) == 0);
            else
                QVERIFY(f.remove());
        };
        QByteArray whole;
        const PlayerFile::Result r = PlayerFile::read(path, [&](QByteArrayView slice) {
            whole.append(slice.data(), slice.size());
            if (!changed)
                changeIt();
            return true;
        });
        QVERIFY(changed);
        if (refused) {
            QCOMPARE(r.outcome, PlayerFile::Outcome::Unreadable);
            QCOMPARE(r.systemError, PlayerFile::ChangedError);
            QCOMPARE(r.message, QStringLiteral("Não foi possível ler o arquivo mudando.txt: o arquivo foi alterado enquanto "
                                               "era lido; tente de novo quando ele não estiver mais sendo gravado."));
        } else {
            QVERIFY2(r.ok(), qPrintable(r.message));
            QCOMPARE(whole, text);
        }
        QFile::remove(path);
    }

    // A file of the system's live tables says its size is 0 and gives its text a page per
    // read: it is read to its end, not taken as empty or cut at its size.
    void aFileSizedZeroIsReadToItsEnd()
    {
        QByteArray read;
        const PlayerFile::Result r = PlayerFile::readAll(QStringLiteral("/proc/self/smaps"), read);
        QVERIFY2(r.ok(), qPrintable(r.message));
        QCOMPARE(r.size, 0);
        QCOMPARE(r.bytesRead, read.size());
        // This program maps dozens of libraries, each told in a record ending "VmFlags: …".
        QVERIFY2(read.count("\nVmFlags:") > 20, qPrintable(QString::number(read.size())));
        QVERIFY(read.endsWith('\n'));
        // Its size says nothing of its length: the limit holds for the bytes as they come.
        QByteArray kept("kept");
        const PlayerFile::Result over = PlayerFile::readAll(QStringLiteral("/proc/self/smaps"), kept, {4096});
        QCOMPARE(over.outcome, PlayerFile::Outcome::TooLarge);
        QCOMPARE(over.message, PlayerFile::tooLargeText(QStringLiteral("/proc/self/smaps")));
        QCOMPARE(kept, QByteArray("kept"));
    }

    void sizeIsCheckedBeforeReading()
    {
        const QString big = sparse(QStringLiteral("grande.txt"), PlayerFile::MaxBytes + 1);
        QByteArray read("kept");
        // Any read would fail with EIO: the refusal comes before the first one.
        const PlayerFile::ReadFault unplugged(EIO);
        const PlayerFile::Result r = PlayerFile::readAll(big, read);
        QCOMPARE(r.outcome, PlayerFile::Outcome::TooLarge);
        QCOMPARE(r.message, QStringLiteral("Não foi possível ler o arquivo grande.txt: o arquivo é grande demais para "
                                           "uma lista de apostas."));
        QCOMPARE(r.bytesRead, 0);
        QCOMPARE(read, QByteArray("kept"));
        // The same holds for a caller's own limit.
        const QString small = write(QStringLiteral("small.txt"), QByteArray(101, 'x'));
        QCOMPARE(PlayerFile::readAll(small, read, {100}).outcome, PlayerFile::Outcome::TooLarge);
    }

    // A file of exactly the limit is within it.
    void aFileOfExactlyTheLimitIsRead()
    {
        const QString small = write(QStringLiteral("limite.txt"), QByteArray(101, 'x'));
        QByteArray read;
        const PlayerFile::Result r = PlayerFile::readAll(small, read, {101});
        QVERIFY2(r.ok(), qPrintable(r.message));
        QCOMPARE(read, QByteArray(101, 'x'));
    }

    void largeFilesAreReadInSlicesWithProgress()
    {
        const qint64 size = PlayerFile::ProgressFromBytes + 5;
        const QString path = sparse(QStringLiteral("big.txt"), size);
        QList<qint64> seen;
        PlayerFile::setProgress([&](const QString &p, qint64 done, qint64 total) {
            QCOMPARE(p, path);
            QCOMPARE(total, size);
            seen << done;
        });
        QList<qint64> slices;
        const PlayerFile::Result r = PlayerFile::read(path, [&](QByteArrayView s) {
            slices << s.size();
            return true;
        });
        QVERIFY(r.ok());
        QCOMPARE(r.bytesRead, size);
        QCOMPARE(slices.size(), 5);
        QCOMPARE(slices.first(), PlayerFile::SliceBytes);
        QCOMPARE(slices.last(), 5);
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.first(), 0);
        QCOMPARE(seen.last(), size);
        QVERIFY(std::is_sorted(seen.begin(), seen.end()));
        QVERIFY(seen.size() >= 5);

        // A read that fails midway still closes its progress.
        seen.clear();
        QByteArray read("kept");
        {
            const PlayerFile::ReadFault unplugged(EIO, 2 * PlayerFile::SliceBytes + 3);
            QCOMPARE(PlayerFile::readAll(path, read).outcome, PlayerFile::Outcome::Unreadable);
        }
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.last(), size);
        QCOMPARE(read, QByteArray("kept"));

        // Small files show none.
        seen.clear();
        QVERIFY(PlayerFile::readAll(write(QStringLiteral("s.txt"), "01\r\n"), read).ok());
        QVERIFY(seen.isEmpty());
    }

    // A large file read whole on several threads: its bytes in order, its progress, a
    // stop, a failure midway, and a file that grows or shrinks while it is read.
    void largeFilesAreReadWhole()
    {
        const qint64 size = (qint64(20) << 20) + 3;
        const QByteArray bytes = patterned(size);
        const QString path = write(QStringLiteral("inteiro.txt"), bytes);
        QList<qint64> shown;
        PlayerFile::setProgress([&](const QString &, qint64 done, qint64) { shown << done; });
        QList<qint64> told;
        QByteArray read;
        PlayerFile::Result r = PlayerFile::readWhole(path, read, [&](qint64 done, qint64 total) {
            told << done;
            return total == size;
        });
        QVERIFY(r.ok());
        QCOMPARE(r.bytesRead, size);
        QVERIFY(read == bytes);
        QVERIFY(!told.isEmpty() && std::is_sorted(told.begin(), told.end()));
        QCOMPARE(told.last(), size);
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.first(), 0);
        QCOMPARE(shown.last(), size);

        // Stopped at its first word, or failing midway: nothing is taken.
        read = "kept";
        QCOMPARE(PlayerFile::readWhole(path, read, [](qint64, qint64) { return false; }).outcome,
                 PlayerFile::Outcome::Stopped);
        QCOMPARE(read, QByteArray("kept"));
        shown.clear();
        {
            const PlayerFile::ReadFault unplugged(EIO, qint64(9) << 20);
            r = PlayerFile::readWhole(path, read, {});
        }
        QCOMPARE(r.outcome, PlayerFile::Outcome::Unreadable);
        QCOMPARE(r.message, PlayerFile::unreadableText(path, EIO));
        QCOMPARE(read, QByteArray("kept"));
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.last(), size);   // its progress closed

        // Written to once opened (grown, cut, grown past the limit): refused as changed.
        PlayerFile::Options within;
        within.maxBytes = size + 5;
        for (const auto &[to, options] : {std::pair{size + 10, PlayerFile::Options{}},
                                          std::pair{qint64(10) << 20, PlayerFile::Options{}}, std::pair{size + 10, within}}) {
            bool changed = false;
            read = "kept";
            r = PlayerFile::readWhole(
                path, read,
                [&](qint64, qint64) {
                    if (!std::exchange(changed, true)) {
                        QFile f(path);
                        if (!f.open(QIODevice::ReadWrite) || !f.resize(to))
                            qFatal("cannot change the fixture");
                    }
                    return true;
                },
                options);
            QCOMPARE(r.outcome, PlayerFile::Outcome::Unreadable);
            QCOMPARE(r.systemError, PlayerFile::ChangedError);
            QCOMPARE(read, QByteArray("kept"));
            write(QStringLiteral("inteiro.txt"), bytes);
        }
        // Rewritten in place, its size kept.
        bool rewritten = false;
        r = PlayerFile::readWhole(path, read, [&](qint64, qint64) {
            if (!std::exchange(rewritten, true)) {
                QTest::qWait(20);   // a later time than the opening's
                QFile f(path);
                if (!f.open(QIODevice::ReadWrite) || !f.seek(size / 2) || f.write("x") != 1)
                    qFatal("cannot change the fixture");
            }
            return true;
        });
        QCOMPARE(r.systemError, PlayerFile::ChangedError);
        QCOMPARE(read, QByteArray("kept"));
    }

    // A large file read in parts, each filled on several threads into one buffer: the
    // parts in order, each of the part size but the last, their progress, a stop, and a
    // failure midway. A small file is read in one go.
    void largeFilesAreReadInParts()
    {
        const qint64 size = (qint64(20) << 20) + 3;
        const QByteArray bytes = patterned(size);
        const QString path = write(QStringLiteral("partes.dat"), bytes);
        const qint64 part = (qint64(3) << 20) + 7;   // parts cut inside the threads' steps
        const PlayerFile::PartSize parts(part);
        QList<qint64> shown;
        PlayerFile::setProgress([&](const QString &, qint64 done, qint64) { shown << done; });
        QByteArray read;
        QList<qint64> sizes;
        const auto taken = [&](QByteArrayView slice) {
            read.append(slice.data(), slice.size());
            sizes << slice.size();
            return true;
        };
        PlayerFile::Result r = PlayerFile::readParts(path, taken);
        QVERIFY2(r.ok(), qPrintable(r.message));
        QCOMPARE(r.bytesRead, size);
        QVERIFY(read == bytes);
        QCOMPARE(sizes, (QList<qint64>(6, part) << size - 6 * part));
        QVERIFY(!shown.isEmpty() && std::is_sorted(shown.begin(), shown.end()));
        QCOMPARE(shown.first(), 0);
        QCOMPARE(shown.last(), size);

        // Stopped by its taker after the second part: nothing more is read.
        int calls = 0;
        r = PlayerFile::readParts(path, [&](QByteArrayView) { return ++calls < 2; });
        QCOMPARE(r.outcome, PlayerFile::Outcome::Stopped);
        QCOMPARE(calls, 2);
        QCOMPARE(r.bytesRead, 2 * part);

        // Failing in the fourth part: told, after the three parts before it.
        shown.clear();
        sizes.clear();
        {
            const PlayerFile::ReadFault unplugged(EIO, 3 * part + 5);
            r = PlayerFile::readParts(path, taken);
        }
        QCOMPARE(r.outcome, PlayerFile::Outcome::Unreadable);
        QCOMPARE(r.message, PlayerFile::unreadableText(path, EIO));
        QCOMPARE(sizes, QList<qint64>(3, part));
        QCOMPARE(shown.last(), size);   // its progress closed

        // Under the size where threads pay, in one go; past the limit, refused unread.
        sizes.clear();
        read.clear();
        QVERIFY(PlayerFile::readParts(write(QStringLiteral("p.dat"), "01 02\r\n"), taken).ok());
        QCOMPARE(read, QByteArray("01 02\r\n"));
        PlayerFile::Options within;
        within.maxBytes = size - 1;
        QCOMPARE(PlayerFile::readParts(path, taken, within).outcome, PlayerFile::Outcome::TooLarge);
        QCOMPARE(sizes, QList<qint64>{7});
    }

    // A large file read in chunks on several threads, each handed over on the thread that
    // read it: every byte once at its place, progress on the caller's thread from 0 to
    // the size, a stop by the taker or by the progress, a failure midway, and a file
    // read() would read (small) left unread.
    void largeFilesAreReadInChunks()
    {
        const qint64 size = (qint64(20) << 20) + 3;
        const QByteArray bytes = patterned(size);
        const QString path = write(QStringLiteral("pedacos.dat"), bytes);
        const qint64 chunk = (qint64(1) << 20) - 90;   // no divisor of the size
        std::mutex guard;
        QByteArray read(size, '\0');
        QList<qint64> starts, told;
        const auto taken = [&](qint64 at, QByteArrayView piece) {
            const std::lock_guard<std::mutex> lock(guard);
            std::memcpy(read.data() + at, piece.data(), size_t(piece.size()));
            starts << at;
            return true;
        };
        const auto progress = [&](qint64 done, qint64 total) {
            told << done;
            return total == size;
        };
        std::optional<PlayerFile::Result> r = PlayerFile::readChunks(path, chunk, taken, progress);
        QVERIFY(r && r->ok());
        QCOMPARE(r->bytesRead, size);
        QVERIFY(read == bytes);
        std::sort(starts.begin(), starts.end());
        QCOMPARE(starts.size(), size / chunk + 1);
        for (qsizetype i = 0; i < starts.size(); ++i)
            QCOMPARE(starts[i], i * chunk);
        QVERIFY(told.size() >= 2 && std::is_sorted(told.begin(), told.end()));
        QCOMPARE(told.first(), 0);
        QCOMPARE(told.last(), size);

        // Into a room of the file's size: each chunk read at its place, and handed over there.
        QByteArray room(size, '\0');
        std::atomic<bool> inPlace{true};
        r = PlayerFile::readChunks(
            path, chunk, [&](qint64 at, QByteArrayView piece) { return inPlace = inPlace && piece.data() == room.constData() + at; },
            {}, {}, room.data());
        QVERIFY(r && r->ok());
        QVERIFY(inPlace);
        QVERIFY(room == bytes);

        // The taker refuses its third chunk, or the progress its first word: the rest stop.
        std::atomic<int> calls{0};
        r = PlayerFile::readChunks(path, chunk, [&](qint64, QByteArrayView) { return ++calls < 3; }, {});
        QVERIFY(r);
        QCOMPARE(r->outcome, PlayerFile::Outcome::Stopped);
        QVERIFY(calls < starts.size());
        r = PlayerFile::readChunks(path, chunk, taken, [](qint64 done, qint64) { return done == 0; });
        QVERIFY(r);
        QCOMPARE(r->outcome, PlayerFile::Outcome::Stopped);
        // Refused at its first word, with the size opened: no chunk is read at all.
        calls = 0;
        r = PlayerFile::readChunks(path, chunk, [&](qint64, QByteArrayView) { return ++calls > 0; },
                                   [](qint64, qint64 total) { return total != size; });
        QVERIFY(r);
        QCOMPARE(r->outcome, PlayerFile::Outcome::Stopped);
        QCOMPARE(calls, 0);

        // Failing midway: told with the system's reason.
        {
            const PlayerFile::ReadFault unplugged(EIO, size / 2);
            r = PlayerFile::readChunks(path, chunk, taken, {});
        }
        QVERIFY(r);
        QCOMPARE(r->outcome, PlayerFile::Outcome::Unreadable);
        QCOMPARE(r->message, PlayerFile::unreadableText(path, EIO));

        // A small file is for read(); one past the limit is refused unread.
        calls = 0;
        QVERIFY(!PlayerFile::readChunks(write(QStringLiteral("p.dat"), "01 02\r\n"), chunk,
                                        [&](qint64, QByteArrayView) { return ++calls > 0; }, {}));
        QCOMPARE(calls, 0);
        PlayerFile::Options within;
        within.maxBytes = size - 1;
        r = PlayerFile::readChunks(path, chunk, taken, {}, within);
        QVERIFY(r);
        QCOMPARE(r->outcome, PlayerFile::Outcome::TooLarge);
    }

    // A read that hands over less than was asked, each time: every large read goes on
    // from where the last one stopped.
    void largeReadsGoOnAfterShortReads()
    {
        const qint64 size = (qint64(20) << 20) + 3;
        const QByteArray bytes = patterned(size);
        const QString path = write(QStringLiteral("aos-poucos.dat"), bytes);
        const PlayerFile::ShortReads short_(4093);
        QByteArray whole;
        QVERIFY(PlayerFile::readWhole(path, whole, {}).ok());
        QVERIFY(whole == bytes);
        QByteArray parts;
        const PlayerFile::PartSize partSize((qint64(3) << 20) + 7);
        QVERIFY(PlayerFile::readParts(path, [&](QByteArrayView part) {
                    parts.append(part.data(), part.size());
                    return true;
                }).ok());
        QVERIFY(parts == bytes);
        QByteArray room(size, '\0');
        const std::optional<PlayerFile::Result> chunks =
            PlayerFile::readChunks(path, qint64(1) << 20, [](qint64, QByteArrayView) { return true; }, {}, {}, room.data());
        QVERIFY(chunks && chunks->ok());
        QVERIFY(room == bytes);
    }

    // Cut as it starts to be read, and put back as it was, size and time included, by the
    // end: the reads meanwhile came up short, so the file is refused as changed.
    void fileCutAndRestoredWhileRead_data()
    {
        QTest::addColumn<bool>("chunks");
        QTest::newRow("whole, on several threads") << false;
        QTest::newRow("in chunks") << true;
    }
    void fileCutAndRestoredWhileRead()
    {
        QFETCH(bool, chunks);
        const qint64 size = qint64(20) << 20;
        const QByteArray bytes = patterned(size);
        const QString path = write(QStringLiteral("volta.dat"), bytes);
        struct stat before {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &before) == 0);
        const auto cutThenRestore = [&](qint64 done, qint64) {
            QFile f(path);
            if (!f.open(QIODevice::ReadWrite) || !f.resize(0) || (done > 0 && f.write(bytes) != size))
                qFatal("cannot change the fixture");
            f.close();
            const struct timespec times[2] = {before.st_atim, before.st_mtim};
            if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) != 0)
                qFatal("cannot set the fixture's time");
            return true;
        };
        PlayerFile::Result r;
        if (chunks) {
            const std::optional<PlayerFile::Result> read =
                PlayerFile::readChunks(path, qint64(1) << 20, [](qint64, QByteArrayView) { return true; }, cutThenRestore);
            QVERIFY(read);
            r = *read;
        } else {
            QByteArray read;
            r = PlayerFile::readWhole(path, read, cutThenRestore);
        }
        QCOMPARE(r.outcome, PlayerFile::Outcome::Unreadable);
        QCOMPARE(r.systemError, PlayerFile::ChangedError);
    }

    // Another program writes to the file while its parts are read: cut (before a part to
    // come, or at a part's end), grown (also past the limit) or rewritten in place, it is
    // refused; replaced or deleted, the open file is the whole old version.
    void fileChangedWhileReadInParts_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<qint64>("to");   // the size it is cut or grown to
        QTest::addColumn<bool>("refused");
        const qint64 part = qint64(3) << 20;
        QTest::newRow("cut inside a part to come") << "resize" << 4 * part + 100 << true;
        QTest::newRow("cut at a part's end") << "resize" << 3 * part << true;
        QTest::newRow("cut inside the last part") << "resize" << (qint64(20) << 20) - 1 << true;
        QTest::newRow("grown") << "resize" << (qint64(20) << 20) + 10 << true;
        QTest::newRow("grown past the limit") << "resize" << (qint64(21) << 20) << true;
        QTest::newRow("rewritten in place") << "rewrite" << qint64(0) << true;
        QTest::newRow("replaced by another file") << "replace" << qint64(0) << false;
        QTest::newRow("deleted") << "delete" << qint64(0) << false;
    }
    void fileChangedWhileReadInParts()
    {
        QFETCH(QString, change);
        QFETCH(qint64, to);
        QFETCH(bool, refused);
        const QByteArray bytes = QByteArray("0123456789ABCDE\n").repeated(qsizetype(20) << 16);   // 20 MiB
        const QString path = write(QStringLiteral("mudando.dat"), bytes);
        const PlayerFile::PartSize parts(qint64(3) << 20);
        PlayerFile::Options options;
        options.maxBytes = (qint64(20) << 20) + 100;
        bool changed = false;
        QByteArray read;
        const auto changeIt = [&] {
            QTest::qWait(20);   // past the coarse clock of file times
            QFile f(path);
            if (change == "resize")
                QVERIFY(f.open(QIODevice::ReadWrite) && f.resize(to));
            else if (change == "rewrite")
                QVERIFY(f.open(QIODevice::ReadWrite) && f.seek(bytes.size() - 2) && f.write("x") == 1);
            else if (change == "replace")
                QVERIFY(std::rename(QFile::encodeName(write(QStringLiteral("novo.dat"), "11 12\r\n")).constData(),
                                    QFile::encodeName(path).constData()) == 0);
            else
                QVERIFY(f.remove());
        };
        const PlayerFile::Result r = PlayerFile::readParts(path, [&](QByteArrayView part) {
            read.append(part.data(), part.size());
            if (!std::exchange(changed, true))
                changeIt();
            return true;
        }, options);
        QVERIFY(changed);
        if (refused) {
            QCOMPARE(r.outcome, PlayerFile::Outcome::Unreadable);
            QCOMPARE(r.systemError, PlayerFile::ChangedError);
        } else {
            QVERIFY2(r.ok(), qPrintable(r.message));
            QVERIFY(read == bytes);
        }
        QFile::remove(path);
    }

    void lineListsStopAtTheirLimitWhileReading()
    {
        // 3,000,000 lines in 12 MB: the limit of 1,000 is passed in the first slice,
        // which is all that is read.
        QByteArray text;
        for (int i = 0; i < 3000000; ++i)
            text += "01\r\n";
        const QString path = write(QStringLiteral("many.txt"), text);
        CompactLines lines;
        lines.append(QByteArrayView("kept"));
        CompactLines::LinesReading r = lines.readFile(path, 1000, qint64(400) << 20);
        QVERIFY(r.overLimit);
        QCOMPARE(r.file.outcome, PlayerFile::Outcome::Stopped);
        QCOMPARE(r.file.bytesRead, PlayerFile::SliceBytes);
        QCOMPARE(r.lines, 3000000);   // estimated from the slice
        QCOMPARE(lines.count(), 1);
        QCOMPARE(lines.line(0), QByteArrayView("kept"));

        // At the limit exactly it loads.
        r = lines.readFile(path, 3000000, qint64(400) << 20);
        QVERIFY(r.ok());
        QCOMPARE(lines.count(), 3000000);

        // Past the byte limit it is refused unread, as over the limit, with an estimate.
        lines.clear();
        r = lines.readFile(path, 10000000, 1 << 20);
        QVERIFY(r.overLimit);
        QCOMPARE(r.file.outcome, PlayerFile::Outcome::TooLarge);
        QCOMPARE(r.lines, 3000000);
        QVERIFY(lines.isEmpty());

        // Without a line limit the size limit is plain.
        r = lines.readFile(path, 0, 1 << 20);
        QVERIFY(!r.overLimit);
        QCOMPARE(r.file.outcome, PlayerFile::Outcome::TooLarge);

        // A read error leaves the lines and says why; loadFile raises that text.
        lines.append(QByteArrayView("kept"));
        {
            const PlayerFile::ReadFault unplugged(EIO, 5);
            QVERIFY(!lines.readFile(path).ok());
            try {
                lines.loadFile(path);
                QFAIL("no error");
            } catch (const LinesFileError &e) {
                QVERIFY(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Não foi possível ler o arquivo many.txt: erro de leitura")));
            }
        }
        QCOMPARE(lines.count(), 1);
    }

    // A buffer of many megabytes is first written on 2 MiB pages where the system
    // has them on request: a list's text then costs hundreds of page faults, not
    // tens of thousands.
    void largeBuffersTakeLargePages()
    {
        QFile thp(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
        if (!thp.open(QIODevice::ReadOnly) || thp.readAll().contains("[never]"))
            QSKIP("no large pages on this system");
        QByteArray big;
        LargePages::reserve(big, qsizetype(64) << 20);
        QVERIFY(big.capacity() >= (qsizetype(64) << 20));
        big.resize(qsizetype(64) << 20);
        std::fill(big.begin(), big.end(), 'x');
        QVERIFY(hugeKiBAround(big.constData() + big.size() / 2) > 0);

        // Small buffers and null pointers are left alone.
        QByteArray small;
        LargePages::reserve(small, 1000);
        QVERIFY(small.capacity() >= 1000);
        LargePages::prefer(nullptr, qsizetype(64) << 20);
    }

    // Pages taken ahead are the whole pages of the range, zero, and nothing outside it:
    // a page shared with bytes before or after the range is left to be written.
    void populateTakesTheRangesWholePages()
    {
        constexpr size_t Page = 4096;
        void *map = ::mmap(nullptr, 4 * Page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        QVERIFY(map != MAP_FAILED);
        auto *p = static_cast<char *>(map);
        const auto resident = [&] {
            unsigned char in[4] = {};
            QString pages;
            if (::mincore(p, 4 * Page, in) != 0)
                return QStringLiteral("mincore failed");
            for (const unsigned char c : in)
                pages += (c & 1) ? QLatin1Char('1') : QLatin1Char('0');
            return pages;
        };
        QCOMPARE(resident(), QStringLiteral("0000"));
        LargePages::populate(p + 100, 2 * Page);   // whole: the second page only
        QCOMPARE(resident(), QStringLiteral("0100"));
        LargePages::populate(p + 2 * Page, 2 * Page - 1);   // the last page is not whole
        QCOMPARE(resident(), QStringLiteral("0110"));
        LargePages::populate(p, 4 * Page);
        QCOMPARE(resident(), QStringLiteral("1111"));
        QVERIFY(std::all_of(p, p + 4 * Page, [](char c) { return c == 0; }));
        LargePages::populate(nullptr, 4 * Page);
        LargePages::populate(p, 0);
        ::munmap(map, 4 * Page);
    }

    // Pages taken ahead of a writer on other threads: never further than the lead past
    // what the writer asked for, nor further than it has come (a peer's header alone
    // claims next to no memory), all of them
    // by the time the writer needs them, zero, and the helpers stopped at any point.
    void pagesAheadStayWithinTheirLead()
    {
        constexpr size_t Page = 4096, MiB = size_t(1) << 20, Large = 2 * MiB;
        constexpr size_t Bytes = 40 * MiB + 3 * Page;
        void *map = ::mmap(nullptr, Bytes + 2 * Large, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        QVERIFY(map != MAP_FAILED);
        const auto unmap = qScopeGuard([&] { ::munmap(map, Bytes + 2 * Large); });
        // Ordinary pages, so that residence shows page by page; a start past a large
        // page's edge, so that the first slice is a short one.
        ::madvise(map, Bytes + 2 * Large, MADV_NOHUGEPAGE);
        const auto aligned = (reinterpret_cast<quintptr>(map) + Large - 1) & ~quintptr(Large - 1);
        char *const p = reinterpret_cast<char *>(aligned) + 5 * Page;
        // Residence of each page of [p, p + Bytes): the first and last resident page.
        const auto residentSpan = [&](size_t *first, size_t *last) {
            std::vector<unsigned char> in(Bytes / Page);
            if (::mincore(p, Bytes, in.data()) != 0)
                return false;
            *first = in.size();
            *last = 0;
            for (size_t i = 0; i < in.size(); ++i)
                if (in[i] & 1) {
                    *first = std::min(*first, i);
                    *last = i + 1;
                }
            return true;
        };
        const auto settled = [&](size_t wantLast) {
            size_t first = 0, last = 0;
            for (int i = 0; i < 200; ++i) {
                if (!residentSpan(&first, &last) || last >= wantLast)
                    break;
                QTest::qWait(10);
            }
            return last;
        };
        size_t first = 0, last = 0;
        {
            LargePages::PagesAhead pages(p, Bytes, 3, 8 * MiB);
            QTest::qWait(50);
            QVERIFY(residentSpan(&first, &last));
            QCOMPARE(last, size_t(0));   // nothing before the writer asks

            // The helpers reach `ahead` past the writer's end, and go no further than the
            // large page that byte lies in.
            const auto reaches = [&](size_t end, size_t ahead) {
                pages.before(end);
                if (!residentSpan(&first, &last) || first != 0 || last < end / Page)
                    return QStringLiteral("%1 KiB asked, %2 KiB taken").arg(end / 1024).arg(last * 4);
                const quintptr farthest = reinterpret_cast<quintptr>(p) + end - 1 + ahead;
                const size_t edge = (farthest / Large + 1) * Large - reinterpret_cast<quintptr>(p);
                if (settled((end + ahead) / Page) < (end + ahead) / Page)
                    return QStringLiteral("helpers stopped at %1 KiB").arg(last * 4);
                QTest::qWait(50);
                if (!residentSpan(&first, &last) || last * Page > edge)
                    return QStringLiteral("%1 KiB taken, %2 KiB at most").arg(last * 4).arg(edge / 1024);
                return QString();
            };
            QCOMPARE(reaches(3 * MiB, 3 * MiB), QString());   // no further ahead than the writer has come
            QCOMPARE(reaches(12 * MiB, 8 * MiB), QString());   // then the whole lead

            pages.before(Bytes);
            QVERIFY(residentSpan(&first, &last));
            QCOMPARE(last, Bytes / Page);
            std::vector<unsigned char> in(Bytes / Page);
            QCOMPARE(::mincore(p, Bytes, in.data()), 0);
            QVERIFY(std::all_of(in.begin(), in.end(), [](unsigned char c) { return (c & 1) != 0; }));
            QVERIFY(std::all_of(p, p + Bytes, [](char c) { return c == 0; }));
        }
        ::madvise(p, Bytes, MADV_DONTNEED);

        // The writer alone takes each step's pages, and no more.
        {
            LargePages::PagesAhead pages(p, Bytes, 0, 8 * MiB);
            pages.before(3 * MiB);
            QVERIFY(residentSpan(&first, &last));
            QCOMPARE(first, size_t(0));
            QVERIFY(last >= 3 * MiB / Page && last * Page <= 4 * MiB);
        }
        ::madvise(p, Bytes, MADV_DONTNEED);

        // Helpers waiting for the writer, or at work, stop when it gives up.
        for (const size_t asked : {size_t(0), size_t(1), Bytes / 2}) {
            LargePages::PagesAhead pages(p, Bytes, 3, Bytes);
            pages.before(asked);
        }
        // Nothing to take.
        LargePages::PagesAhead none(nullptr, Bytes, 3, MiB);
        none.before(Bytes);
        LargePages::PagesAhead empty(p, 0, 3, MiB);
        empty.before(MiB);

        ::madvise(p, Bytes, MADV_DONTNEED);
        LargePages::populateOnCores(p, Bytes);
        QVERIFY(residentSpan(&first, &last));
        QCOMPARE(first, size_t(0));
        QCOMPARE(last, Bytes / Page);
    }

    // Zeroed arrays: what grows is zero, what was written stays through growing and
    // shrinking, and what a shrink dropped is zero when the array grows again.
    void zeroedArraysKeepTheirItems()
    {
        LargePages::ZeroedArray<quint32> a(3);
        QVERIFY(std::all_of(a.data(), a.data() + a.size(), [](quint32 v) { return v == 0; }));
        a[0] = 7;
        a[2] = 9;
        for (int step = 0; step < 5; ++step) {   // past the first room and the first large block
            quint32 *more = a.grow(size_t(1) << (18 + step));
            QVERIFY(more == a.data() + (a.size() - (size_t(1) << (18 + step))));
            QVERIFY(std::all_of(more, a.data() + a.size(), [](quint32 v) { return v == 0; }));
            more[0] = quint32(step + 1);
        }
        QCOMPARE(a[0], 7u);
        QCOMPARE(a[2], 9u);
        const size_t full = a.size();
        std::fill(a.data() + 3, a.data() + full, 5u);
        a.shrink(3);
        QCOMPARE(a.size(), size_t(3));
        QCOMPARE(a[2], 9u);
        a.grow(2000);
        QVERIFY(std::all_of(a.data() + 3, a.data() + a.size(), [](quint32 v) { return v == 0; }));
        LargePages::ZeroedArray<quint32> b = std::move(a);
        QCOMPARE(b[0], 7u);
        QCOMPARE(a.size(), size_t(0));
        b.shrink(0);
        QVERIFY(b.empty());
    }
};

QTEST_MAIN(PlayerFileTest)
#include "tst_player_file.moc"
