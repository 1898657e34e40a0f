// Desktop services: programs start only by an absolute path to an executable file,
// and tests can put recorders in place of the real services.
#include "Services.h"
#include "SpecialFiles.h"
#include <QApplication>
#include <QTemporaryDir>
#include <QDir>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The 44 bytes that open a wave file of 16-bit mono samples at 8 kHz with `data` bytes of them.
QByteArray waveHeader(quint32 data)
{
    QByteArray h;
    const auto u32 = [&h](quint32 v) {
        for (int i = 0; i < 4; ++i)
            h.append(char((v >> (8 * i)) & 0xff));
    };
    const auto u16 = [&h](quint16 v) {
        h.append(char(v & 0xff));
        h.append(char(v >> 8));
    };
    h.append("RIFF");
    u32(data + 36);
    h.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    h.append("data");
    u32(data);
    return h;
}

// Whether this process holds the file open (any of its descriptors names it).
bool heldOpen(const QString &path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::Files | QDir::System))
        if (QFileInfo(fds.filePath(fd)).symLinkTarget() == target)
            return true;
    return false;
}

} // namespace

class ServicesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void processStartNeedsAnAbsoluteExecutable_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("started");
        QTest::newRow("absolute executable") << "/bin/true" << true;
        QTest::newRow("bare name (no search path)") << "true" << false;
        QTest::newRow("relative path") << "bin/true" << false;
        QTest::newRow("missing file") << "/nonexistent/Rezezizovera" << false;
        QTest::newRow("not executable") << "/etc/hostname" << false;
        QTest::newRow("folder") << "/tmp" << false;
    }
    void processStartNeedsAnAbsoluteExecutable()
    {
        QFETCH(QString, path);
        QFETCH(bool, started);
        Services::install(std::unique_ptr<Services::ProcessStarter>());
        // From the root folder a relative "bin/true" names a real executable: still refused.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QStringLiteral("/")));
        const bool result = Services::processStarter().start(path);
        QDir::setCurrent(before);
        QCOMPARE(result, started);
    }

    void recordersReplaceTheRealServices()
    {
        auto starter = std::make_unique<Services::RecordingProcessStarter>();
        auto *s = starter.get();
        Services::install(std::move(starter));
        auto browser = std::make_unique<Services::RecordingBrowser>();
        auto *b = browser.get();
        Services::install(std::move(browser));
        auto sound = std::make_unique<Services::RecordingSound>();
        auto *snd = sound.get();
        Services::install(std::move(sound));

        QVERIFY(Services::processStarter().start(QStringLiteral("/x/Rezezizovera")));
        QVERIFY(Services::browser().open(QUrl(QStringLiteral("http://127.0.0.1/"))));
        Services::sound().play(QStringLiteral("/x/Certa.wav"));
        QCOMPARE(s->starts.size(), 1);
        QCOMPARE(s->starts[0].path, QStringLiteral("/x/Rezezizovera"));
        QCOMPARE(b->urls, QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1/"))});
        QCOMPARE(snd->files, QStringList{QStringLiteral("/x/Certa.wav")});

        Services::install(std::unique_ptr<Services::ProcessStarter>());
        Services::install(std::unique_ptr<Services::Browser>());
        Services::install(std::unique_ptr<Services::SoundPlayer>());
    }

    // The audio engine opens a sound on a thread of its own and reads it whole: a FIFO would
    // hold that thread, and the program's exit, for ever, and a sparse file whose header
    // claims 4 GiB would be read into memory. Only a regular file of a sound's size is handed
    // to it; the rest beeps as a missing file does.
    void soundsTheEngineCannotLoadSafelyAreNotHandedToIt_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("FIFO behind a symlink") << "fifo";
        QTest::newRow("sparse file claiming 4 GiB") << "lie";
        QTest::newRow("symlink to /dev/zero") << "zero";
        QTest::newRow("folder") << "folder";
    }
    void soundsTheEngineCannotLoadSafelyAreNotHandedToIt()
    {
        QFETCH(QString, which);
        QTemporaryDir dir;
        SpecialFiles special(dir.path());
        QString path = which == "fifo" ? special.fifo() : which == "zero" ? special.zero() : dir.path();
        if (which == "lie") {
            path = dir.filePath(QStringLiteral("Certa.wav"));
            QFile lie(path);
            QVERIFY(lie.open(QIODevice::WriteOnly) && lie.write(waveHeader(0xFFFFFF00u)) == 44 && lie.resize(qint64(4) << 30));
        }
        QVERIFY(!Services::isPlayableSoundFile(path));
        Services::install(std::unique_ptr<Services::SoundPlayer>());
        Services::sound().play(path);
        QTest::qWait(300);
        // Nobody opened the FIFO for reading, nor holds the file open.
        const int writer = ::open(QFile::encodeName(special.fifo()).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            ::close(writer);   // the engine's thread then reads its end and goes
        const bool held = heldOpen(path);
        if (which == "lie")
            QFile::resize(path, 0);   // an engine reading it ends at once
        QVERIFY(writer < 0);
        QVERIFY(!held);

        // A short sound of its own is handed over.
        const QString sound = dir.filePath(QStringLiteral("Letra.wav"));
        QFile f(sound);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(waveHeader(1600) + QByteArray(1600, '\0')) == 1644);
        f.close();
        QVERIFY(Services::isPlayableSoundFile(sound));
        // A sound of the limit's size is handed over; a byte more is not.
        QVERIFY(f.resize(Services::MaxSoundBytes));
        QVERIFY(Services::isPlayableSoundFile(sound));
        QVERIFY(f.resize(Services::MaxSoundBytes + 1));
        QVERIFY(!Services::isPlayableSoundFile(sound));
    }

    void missingSoundFileDoesNotFail()
    {
        // The real player beeps for a missing file and plays nothing.
        Services::install(std::unique_ptr<Services::SoundPlayer>());
        Services::sound().play(QStringLiteral("/nonexistent/Letra.wav"));
        Services::sound().play(QString());
    }
};

QTEST_MAIN(ServicesTest)
#include "tst_services.moc"
