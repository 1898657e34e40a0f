// The mover that puts a new program file in place once nothing runs it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The macro must expand to a string literal, since it is joined to the file name at compile time.
const QString Mover = QStringLiteral(PALVEXO_PROGRAM_DIR "/PalvexoMover");

// A failed open is recorded as a test failure but leaves only this helper; the calling case runs
// on.
void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A file that cannot be opened reads as empty, so comparing it with the expected text fails
// without a separate check.
QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives the exit code, or -1 when the mover does not start or is not done within timeoutMs. That
// differs from the 0 and 1 the cases expect. The second wait collects the killed process before
// QProcess is destroyed.
int runMover(const QStringList &args, int timeoutMs = 20000)
{
    QProcess p;
    p.start(Mover, args);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    return p.exitCode();
}
} // namespace

class UpdateMoverTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_from, m_to;

private slots:
    void init()
    {
        m_from = m_dir.filePath(QStringLiteral("Tmp"));
        m_to = m_dir.filePath(QStringLiteral("programa"));
        QDir().mkpath(m_from);
        QDir().mkpath(m_to);
        write(m_from + QStringLiteral("/Palvexo"), "new program");
        write(m_to + QStringLiteral("/Palvexo"), "old program");
        // Only the old file gets the execute bit. Finding it on the new contents later shows that
        // the mover carried over the permissions of the file it replaced.
        QFile::setPermissions(m_to + QStringLiteral("/Palvexo"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                   | QFileDevice::ExeOwner);
    }
    void cleanup()
    {
        QDir(m_from).removeRecursively();
        QDir(m_to).removeRecursively();
    }

    void movesTheFileKeepingItsPermissions_data()
    {
        QTest::addColumn<bool>("move");
        QTest::newRow("/MOV") << true;
        QTest::newRow("copy") << false;
    }
    void movesTheFileKeepingItsPermissions()
    {
        QFETCH(bool, move);
        QStringList args{m_from, m_to, QStringLiteral("Palvexo"), QStringLiteral("/W:1")};
        if (move)
            args << QStringLiteral("/MOV");
        QCOMPARE(runMover(args), 0);
        QCOMPARE(read(m_to + QStringLiteral("/Palvexo")), QByteArray("new program"));
        QVERIFY(QFileInfo(m_to + QStringLiteral("/Palvexo")).permissions() & QFileDevice::ExeOwner);
        // With /MOV the source is gone afterwards; without it the source stays, hence the negated
        // flag.
        QCOMPARE(QFileInfo::exists(m_from + QStringLiteral("/Palvexo")), !move);
        // The target folder must hold nothing else, so a leftover temporary or backup file fails
        // here.
        QCOMPARE(QDir(m_to).entryList(QDir::Files), QStringList{QStringLiteral("Palvexo")});
    }

    void refusesBadArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("name leaves the folder") << QStringList{"FROM", "TO", "../Palvexo", "/MOV"};
        QTest::newRow("name with a folder") << QStringList{"FROM", "TO", "sub/Palvexo", "/MOV"};
        QTest::newRow("missing name") << QStringList{"FROM", "TO", "/MOV"};
        QTest::newRow("no such folder") << QStringList{"FROM/nada", "TO", "Palvexo", "/MOV"};
        QTest::newRow("bad wait") << QStringList{"FROM", "TO", "Palvexo", "/W:x", "/MOV"};
    }
    void refusesBadArguments()
    {
        QFETCH(QStringList, args);
        // Qt Test calls the _data function ahead of init, so the rows carry placeholders that
        // become real folders only here.
        for (QString &a : args)
            a.replace(QStringLiteral("FROM"), m_from).replace(QStringLiteral("TO"), m_to);
        QCOMPARE(runMover(args), 1);
        // A refused call must leave both sides as they were: the old program in place and the new
        // one still waiting.
        QCOMPARE(read(m_to + QStringLiteral("/Palvexo")), QByteArray("old program"));
        QVERIFY(QFileInfo::exists(m_from + QStringLiteral("/Palvexo")));
    }

    void waitsWhileTheTargetRuns()
    {
        // A running program started from the target file.
        const QString target = m_to + QStringLiteral("/Palvexo");
        // QFile::copy does not overwrite, so the old file has to go first. The copy keeps the
        // permissions of /bin/sleep and can therefore be started.
        QFile::remove(target);
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), target));
        QProcess running;
        running.start(target, {QStringLiteral("60")});
        QVERIFY(running.waitForStarted());

        QProcess mover;
        mover.start(Mover, {m_from, m_to, QStringLiteral("Palvexo"), QStringLiteral("/W:1"), QStringLiteral("/MOV")});
        QVERIFY(mover.waitForStarted());
        // Long enough for a mover that does not wait to have finished; one still running, with its
        // source untouched, is holding back.
        QTest::qWait(2500);
        QCOMPARE(mover.state(), QProcess::Running);
        QVERIFY(QFileInfo::exists(m_from + QStringLiteral("/Palvexo")));

        // Ending the program frees the target, and the mover has to finish by itself within ten
        // seconds.
        running.kill();
        running.waitForFinished();
        QVERIFY(mover.waitForFinished(10000));
        QCOMPARE(mover.exitCode(), 0);
        QCOMPARE(read(target), QByteArray("new program"));
        QVERIFY(!QFileInfo::exists(m_from + QStringLiteral("/Palvexo")));
    }
};

QTEST_MAIN(UpdateMoverTest)
#include "tst_update_mover.moc"
