// Desktop services: programs start only by an absolute path to an executable file,
// and tests can put recorders in place of the real services.
#include "Services.h"
#include <QApplication>
#include <QTemporaryDir>
#include <QDir>
#include <QTest>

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
