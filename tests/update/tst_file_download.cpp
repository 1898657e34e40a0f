// The file download: start checks, worker-thread transfer with events on the UI
// thread, time-out, broken transfers, abort.
#include "FileDownload.h"
#include "LocalHttpServer.h"
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Everything a download reported, in order.
struct Recorder {
    QStringList events;             // "start", "progress", "error:<n>", "end:<bytes>:<ok>"
    QList<qint64> progress;
    QList<FileDownload::Error> errors;
    int ends = 0;
    bool endSuccess = false;
    // Stays at -1 until an end event arrives, so an end that reports 0 bytes can be told from no
    // end at all.
    qint64 endBytes = -1;
    bool offThread = false;         // an event ran away from the UI thread
    bool fileAheadOfEvent = false;  // the worker wrote on while a handler ran

    // The handlers keep the recorder's address, so it must stay in place, uncopied and alive, for
    // as long as the download can raise events.
    void attach(FileDownload &d)
    {
        // Each handler holds its own copy of this check. The flag is only ever set, so one event
        // on a wrong thread marks the whole run.
        auto onUi = [this] {
            if (QThread::currentThread() != QCoreApplication::instance()->thread())
                offThread = true;
        };
        d.OnStart = [this, onUi](FileDownload *) {
            onUi();
            events << QStringLiteral("start");
        };
        d.OnProgress = [this, onUi](FileDownload *dl, qint64 bytes) {
            onUi();
            // The worker waits for the handler: nothing more is on disk yet.
            QTest::qSleep(1);
            // Equality needs both sides: the chunk must already be visible on disk when it is
            // reported, and the worker must not have written another during the sleep.
            if (QFileInfo(dl->ToFile).size() != bytes)
                fileAheadOfEvent = true;
            // Progress goes to this list and not into events, so tests can compare the end of
            // events without knowing the number of chunks.
            progress << bytes;
        };
        d.OnError = [this, onUi](FileDownload *, FileDownload::Error e) {
            onUi();
            errors << e;
            events << QStringLiteral("error:%1").arg(int(e));
        };
        d.OnEnd = [this, onUi](FileDownload *, qint64 bytes, bool ok) {
            onUi();
            ++ends;
            endBytes = bytes;
            endSuccess = ok;
            // The flag is printed as 1 or 0, so a failed transfer that stopped at 2048 bytes reads
            // "end:2048:0".
            events << QStringLiteral("end:%1:%2").arg(bytes).arg(ok);
        };
    }
};

// Byte i is 'a' + i % 26. Because 26 does not divide 1024, the second 1024-byte chunk starts with
// 'k' rather than 'a', and a lost or swapped chunk shows up in a comparison.
QByteArray body(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char('a' + i % 26);
    return b;
}

// A path of exactly length characters under root, in folders not yet made.
QString pathOfLength(const QString &root, int length)
{
    QString p = root + QStringLiteral("/sub");
    // Each round adds 100 characters and runs only while more than 101 are missing, so at least
    // two remain for the slash and a file name. With a root of 20 and a length of 260, p grows 24,
    // 124, 224, then takes a slash and 35 letters. The length must exceed the root's by at least
    // 6.
    while (length - p.size() > 101)
        p += QLatin1Char('/') + QString(99, QLatin1Char('d'));
    p += QLatin1Char('/');
    p += QString(length - p.size(), QLatin1Char('f'));
    return p;
}

} // namespace

// Qt Test runs the private slots in the order declared here and calls a test once per row of its
// _data slot. All tests share m_dir, so each needs file names of its own, or leftovers of one
// would change the start conditions of another.
class FileDownloadTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void startChecksRunInOrderAndRaiseNoEnd_data();
    void startChecksRunInOrderAndRaiseNoEnd();
    void addressAndFileLengthBoundaries_data();
    void addressAndFileLengthBoundaries();
    void secondStartWhileBusyIsRefused();
    void downloadsChunkByChunkWithEventsOnTheUiThread();
    void replacesAnExistingFile();
    void failuresOfTheTransfer_data();
    void failuresOfTheTransfer();
    void stalledServerTimesOut();
    void abortStopsWithoutEnd();
    void destroyingTheComponentStopsTheWorker();
};

void FileDownloadTest::startChecksRunInOrderAndRaiseNoEnd_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<int>("error");
    const QString ok = QStringLiteral("http://127.0.0.1:1/x");
    // Both values are missing here, yet the address error is expected: this row fixes that the
    // address is checked before the file.
    QTest::newRow("no address, no file") << QString() << QString() << false << true << int(FileDownload::deInvalidURL);
    QTest::newRow("no file") << ok << QString() << false << true << int(FileDownload::deInvalidFile);
    QTest::newRow("existing file, no overwrite") << ok << QStringLiteral("exists.bin") << true << false
                                                 << int(FileDownload::deOverwrite);
}

void FileDownloadTest::startChecksRunInOrderAndRaiseNoEnd()
{
    QFETCH(QString, url);
    QFETCH(QString, file);
    QFETCH(bool, existing);
    QFETCH(bool, overwrite);
    QFETCH(int, error);
    FileDownload d;
    Recorder r;
    r.attach(d);
    d.FromURL = url;
    // An empty name has to stay empty, because filePath() would turn it into the folder's own path
    // and the missing-file check would not be reached.
    d.ToFile = file.isEmpty() ? QString() : m_dir.filePath(file);
    // The inner scope closes the file, so its content is written out before Start() looks at it.
    if (existing) {
        QFile f(d.ToFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    d.Overwrite = overwrite;
    QVERIFY(!d.Start());
    // Runs the event loop for a while, so that a start or end event queued by mistake would be
    // recorded before the exact comparison.
    QTest::qWait(100);
    QCOMPARE(r.events, QStringList{QStringLiteral("error:%1").arg(error)});
    QVERIFY(!d.busy());
    if (existing) {
        QFile f(d.ToFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("keep"));
    }
}

void FileDownloadTest::addressAndFileLengthBoundaries_data()
{
    QTest::addColumn<int>("urlLength");
    QTest::addColumn<int>("fileLength");
    QTest::addColumn<int>("refusal");   // -1: the transfer runs
    // Each limit is tested from both sides, the last accepted length and the first refused one,
    // while the other length stays at 100 and cannot be the cause.
    QTest::newRow("address 2055") << 2055 << 100 << -1;
    QTest::newRow("address 2056") << 2056 << 100 << int(FileDownload::deInvalidURL);
    QTest::newRow("file 260") << 100 << 260 << -1;
    QTest::newRow("file 261") << 100 << 261 << int(FileDownload::deInvalidFile);
}

void FileDownloadTest::addressAndFileLengthBoundaries()
{
    QFETCH(int, urlLength);
    QFETCH(int, fileLength);
    QFETCH(int, refusal);
    LocalHttpServer server;
    QString url = server.base() + QStringLiteral("/");
    // Pads the path to the exact total: if base and slash took 23 characters, 2055 would need 2032
    // letters.
    url += QString(urlLength - url.size(), QLatin1Char('p'));
    server.serve(QUrl(url).path(), "payload");
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/dl"));
    const QString file = pathOfLength(dir.path(), fileLength);
    // Checks the test's own input first, so a wrongly built address or path is not mistaken for a
    // wrong limit.
    QCOMPARE(url.size(), urlLength);
    QCOMPARE(file.size(), fileLength);

    FileDownload d;
    Recorder r;
    r.attach(d);
    d.FromURL = url;
    d.ToFile = file;
    if (refusal >= 0) {
        QVERIFY(!d.Start());
        // There is no wait before this comparison, so the refusal must be raised within Start()
        // itself.
        QCOMPARE(r.events, QStringList{QStringLiteral("error:%1").arg(refusal)});
        return;
    }
    QVERIFY(d.Start());
    QTRY_COMPARE(r.ends, 1);
    QVERIFY(r.endSuccess);
    // The missing folders were made with all their parents.
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("payload"));
}

void FileDownloadTest::secondStartWhileBusyIsRefused()
{
    LocalHttpServer server;
    // Only 1000 of the 4000 bytes are let out, so the transfer cannot finish and is still running
    // at the second Start().
    server.set(QStringLiteral("/slow"), {200, body(4000), 1000});
    FileDownload d;
    Recorder r;
    r.attach(d);
    d.FromURL = server.base() + QStringLiteral("/slow");
    d.ToFile = m_dir.filePath(QStringLiteral("busy.bin"));
    QVERIFY(d.Start());
    QTRY_VERIFY(!r.progress.isEmpty());
    // The first transfer has already made the file. Allowing overwriting rules out deOverwrite,
    // which leaves the running transfer as the only reason to refuse.
    d.Overwrite = true;
    QVERIFY(!d.Start());
    QCOMPARE(r.errors, QList<FileDownload::Error>{FileDownload::deDownloding});
    QVERIFY(d.busy());
    d.Abort();
}

void FileDownloadTest::downloadsChunkByChunkWithEventsOnTheUiThread()
{
    LocalHttpServer server;
    // 10540 bytes make ten full chunks of 1024 and one of 300, hence the minimum of 11 progress
    // events further down. More are allowed, as a read from the network may return less than a
    // full chunk.
    const QByteArray data = body(10 * 1024 + 300);
    server.serve(QStringLiteral("/f.bin"), data);
    FileDownload d;
    // Pins the defaults that the rest of this test and several others rely on without setting
    // them.
    QCOMPARE(d.BufferSize, 1024u);
    QCOMPARE(d.TimeOut, 120);
    QVERIFY(d.Overwrite);
    Recorder r;
    r.attach(d);
    d.FromURL = server.base() + QStringLiteral("/f.bin");
    d.ToFile = m_dir.filePath(QStringLiteral("f.bin"));
    QVERIFY(d.Start());
    QVERIFY(d.busy());
    QTRY_COMPARE(r.ends, 1);
    QVERIFY(!d.busy());
    QVERIFY(r.endSuccess);
    QCOMPARE(r.endBytes, data.size());
    QVERIFY(r.errors.isEmpty());
    QVERIFY(!r.events.isEmpty());
    QCOMPARE(r.events.first(), QStringLiteral("start"));
    QVERIFY(!r.offThread);
    QVERIFY(!r.fileAheadOfEvent);
    // One event per chunk of at most BufferSize bytes, growing to the whole size.
    QVERIFY(r.progress.size() >= 11);
    for (int i = 1; i < r.progress.size(); ++i) {
        QVERIFY(r.progress[i] >= r.progress[i - 1]);
        QVERIFY(r.progress[i] - r.progress[i - 1] <= 1024);
    }
    QVERIFY(!r.progress.isEmpty());
    QCOMPARE(r.progress.last(), data.size());
    QFile f(d.ToFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), data);
}

// The old content is longer on purpose: if the file were written over without being emptied, it
// would read "newolder and longer content".
void FileDownloadTest::replacesAnExistingFile()
{
    LocalHttpServer server;
    server.serve(QStringLiteral("/new"), "new");
    const QString file = m_dir.filePath(QStringLiteral("replace.bin"));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("an older and longer content");
    }
    FileDownload d;
    Recorder r;
    r.attach(d);
    d.FromURL = server.base() + QStringLiteral("/new");
    d.ToFile = file;
    QVERIFY(d.Start());
    QTRY_COMPARE(r.ends, 1);
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("new"));
}

// Separates failures before any byte is stored, which leave no file, from a connection that breaks
// midway, which keeps what had arrived.
void FileDownloadTest::failuresOfTheTransfer_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("closedPort");
    QTest::addColumn<bool>("fileInTheWay");
    QTest::addColumn<int>("error");
    QTest::addColumn<qint64>("bytesOnDisk");   // -1: no file
    QTest::newRow("404") << QStringLiteral("/missing") << false << false << int(FileDownload::deOpenURL) << qint64(-1);
    QTest::newRow("nothing listens") << QStringLiteral("/f") << true << false << int(FileDownload::deOpenURL) << qint64(-1);
    QTest::newRow("cut short") << QStringLiteral("/short") << false << false << int(FileDownload::deConnect) << qint64(3000);
    QTest::newRow("target cannot be made") << QStringLiteral("/f") << false << true << int(FileDownload::deCreateFile)
                                           << qint64(-1);
}

void FileDownloadTest::failuresOfTheTransfer()
{
    QFETCH(QString, path);
    QFETCH(bool, closedPort);
    QFETCH(bool, fileInTheWay);
    QFETCH(int, error);
    QFETCH(qint64, bytesOnDisk);
    LocalHttpServer server;
    server.serve(QStringLiteral("/f"), "data");
    // The last value announces 9000 bytes while the body has 3000, so the connection ends with
    // 6000 still owed. That must be reported as deConnect, not as a short success.
    server.set(QStringLiteral("/short"), {200, body(3000), -1, 9000});
    FileDownload d;
    Recorder r;
    r.attach(d);
    d.FromURL = closedPort ? QStringLiteral("http://127.0.0.1:%1/f").arg(LocalHttpServer::closedPort())
                           : server.base() + path;
    // The row's name goes into the file name, with blanks replaced, so "cut short" writes
    // fail-cut-short.bin and no row finds another's file.
    QString file = m_dir.filePath(QStringLiteral("fail-%1.bin").arg(QTest::currentDataTag()).replace(' ', '-'));
    if (fileInTheWay) {
        // A folder stands where the file should go.
        QDir(m_dir.path()).mkpath(QStringLiteral("blocked"));
        QFile::remove(file);
        file = m_dir.filePath(QStringLiteral("blocked"));
    }
    d.ToFile = file;
    // Start() accepts all these rows: the faults appear only once the transfer runs, so they
    // arrive as events after "start".
    QVERIFY(d.Start());
    QTRY_COMPARE(r.ends, 1);
    QVERIFY(!r.events.isEmpty());
    QCOMPARE(r.events.first(), QStringLiteral("start"));
    // The error must come directly before the end. The byte count is taken from the recorder, so
    // what this checks is the order and the 0 for failure.
    QCOMPARE(r.events.mid(r.events.size() - 2),
             (QStringList{QStringLiteral("error:%1").arg(error), QStringLiteral("end:%1:0").arg(r.endBytes)}));
    QVERIFY(!r.endSuccess);
    QVERIFY(!d.busy());
    if (bytesOnDisk >= 0) {
        // The partial file stays.
        QCOMPARE(QFileInfo(file).size(), bytesOnDisk);
        QCOMPARE(r.endBytes, bytesOnDisk);
    } else if (!fileInTheWay) {
        // Left out for the blocked row, where the path does exist, as the folder.
        QVERIFY(!QFileInfo::exists(file));
    }
}

void FileDownloadTest::stalledServerTimesOut()
{
    LocalHttpServer server;
    server.set(QStringLiteral("/stall"), {200, body(5000), 2048});
    FileDownload d;
    Recorder r;
    r.attach(d);
    d.TimeOut = 1;
    d.FromURL = server.base() + QStringLiteral("/stall");
    d.ToFile = m_dir.filePath(QStringLiteral("stall.bin"));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(d.Start());
    // The wait is longer than the default of QTRY_COMPARE, leaving a slow machine room beyond the
    // one-second time-out.
    QTRY_COMPARE_WITH_TIMEOUT(r.ends, 1, 10000);
    // TimeOut counts in seconds, so a value of 1 must not strike before 1000 ms have passed.
    QVERIFY(clock.elapsed() >= 1000);
    QCOMPARE(r.errors, QList<FileDownload::Error>{FileDownload::deTimeOut});
    QVERIFY(!r.events.isEmpty());
    QCOMPARE(r.events.last(), QStringLiteral("end:2048:0"));
    QCOMPARE(QFileInfo(d.ToFile).size(), 2048);
}

void FileDownloadTest::abortStopsWithoutEnd()
{
    LocalHttpServer server;
    server.set(QStringLiteral("/stall"), {200, body(5000), 1500});
    server.serve(QStringLiteral("/next"), "next");
    FileDownload d;
    Recorder r;
    r.attach(d);
    d.FromURL = server.base() + QStringLiteral("/stall");
    d.ToFile = m_dir.filePath(QStringLiteral("abort.bin"));
    QVERIFY(d.Start());
    // Waits until all 1500 bytes are reported, so the file size checked after the abort is
    // settled. The expression is evaluated repeatedly from the start, when last() on an empty list
    // would be invalid.
    QTRY_COMPARE(r.progress.isEmpty() ? 0 : r.progress.last(), 1500);
    d.Abort();
    QVERIFY(!d.busy());
    // busy() must be false as soon as Abort() returns, but the error event may still need the
    // event loop, hence the retry.
    QTRY_COMPARE(r.errors, QList<FileDownload::Error>{FileDownload::deAbort});
    QTest::qWait(300);
    QCOMPARE(r.ends, 0);
    QCOMPARE(QFileInfo(d.ToFile).size(), 1500);

    // The component is free for the next transfer at once.
    d.FromURL = server.base() + QStringLiteral("/next");
    d.ToFile = m_dir.filePath(QStringLiteral("next.bin"));
    QVERIFY(d.Start());
    // A count of exactly 1 belongs to the second transfer, which also shows that the aborted one
    // added no late end.
    QTRY_COMPARE(r.ends, 1);
    QVERIFY(r.endSuccess);
}

// The recorder is declared before the component and outlives it, so an event raised during or
// after destruction would still be counted.
void FileDownloadTest::destroyingTheComponentStopsTheWorker()
{
    LocalHttpServer server;
    server.set(QStringLiteral("/stall"), {200, body(5000), 1000});
    Recorder r;
    auto d = std::make_unique<FileDownload>();
    r.attach(*d);
    d->FromURL = server.base() + QStringLiteral("/stall");
    d->ToFile = m_dir.filePath(QStringLiteral("gone.bin"));
    QVERIFY(d->Start());
    QTRY_VERIFY(!r.progress.isEmpty());
    // Counts both lists, because progress is not part of events. After the reset not even a
    // deAbort error may be added.
    const int eventsBefore = r.events.size() + r.progress.size();
    d.reset();
    QTest::qWait(300);
    QCOMPARE(r.events.size() + r.progress.size(), eventsBefore);
    QCOMPARE(r.ends, 0);
}

// Creates the application object whose thread the recorder takes as the UI thread. The moc include
// below is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(FileDownloadTest)
#include "tst_file_download.moc"
