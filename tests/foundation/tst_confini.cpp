// conf.ini: Windows INI rules on a file the player may have edited by hand, and the
// first-run settings both programs write.
#include "ConfIni.h"
#include "IniFile.h"
#include "TestProgramFolder.h"
#include <QtTest>

class ConfIniTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void updateKeepsOrderCommentsAndSpelling()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("x.ini"));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("; player's notes\n[conexao]\nDataBase = /old/path.gdb\n  InitialImage=/pics/a.jpg\n\n[Outra]\nk=v\n");
        }
        IniFile ini(file);
        QCOMPARE(ini.readString(QStringLiteral("CONEXAO"), QStringLiteral("database")), QStringLiteral("/old/path.gdb"));
        QCOMPARE(ini.readString(QStringLiteral("Conexao"), QStringLiteral("initialimage")), QStringLiteral("/pics/a.jpg"));
        QVERIFY(ini.writeString(QStringLiteral("CONEXAO"), QStringLiteral("database"), QStringLiteral("/new.gdb")));
        QVERIFY(ini.writeString(QStringLiteral("CONEXAO"), QStringLiteral("tipo"), QStringLiteral("Ampliado")));
        QVERIFY(ini.writeString(QStringLiteral("Nova"), QStringLiteral("a"), QStringLiteral("1")));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("; player's notes\r\n[conexao]\r\nDataBase=/new.gdb\r\n  InitialImage=/pics/a.jpg\r\n"
                                         "tipo=Ampliado\r\n\r\n[Outra]\r\nk=v\r\n\r\n[Nova]\r\na=1\r\n"));
    }

    void readersDefaults_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("first");
        QTest::newRow("absent") << QByteArray("[CONEXAO]\r\n") << false;
        QTest::newRow("not a number") << QByteArray("[CONEXAO]\r\nFirst=yes\r\n") << false;
        QTest::newRow("one") << QByteArray("[CONEXAO]\r\nfirst=1\r\n") << true;
        QTest::newRow("other number") << QByteArray("[CONEXAO]\r\nFIRST= 2 \r\n") << true;
        QTest::newRow("zero") << QByteArray("[CONEXAO]\r\nFirst=0\r\n") << false;
    }
    void readersDefaults()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, first);
        TestProgramFolder f(0);
        f.writeFile(QStringLiteral("conf.ini"), content);
        const ConfIni::Settings s = ConfIni::read();
        QCOMPARE(s.first, first);
        QVERIFY(s.database.isEmpty());
        QVERIFY(s.initialskin.isEmpty());
    }

    void missingFileReadsEmpty()
    {
        TestProgramFolder f(0);
        QFile::remove(f.file(QStringLiteral("conf.ini")));
        const ConfIni::Settings s = ConfIni::read();
        QVERIFY(!s.first);
        QVERIFY(s.database.isEmpty());
    }

    void writeFirstRunSettingsSetsThePaths()
    {
        TestProgramFolder f(0);
        f.writeFile(QStringLiteral("conf.ini"),
                    "[CONEXAO]\r\nFirst=1\r\nDatabase=/elsewhere/X.GDB\r\ninitialImage=/p/w.jpg\r\ninitialskin=/s/a.skn\r\ntipo=Centralizado\r\n");
        ConfIni::WriteFirstRunSettings();
        const ConfIni::Settings s = ConfIni::read();
        QCOMPARE(s.database, f.path() + QStringLiteral("/DB/LOTERIA.GDB"));
        QCOMPARE(s.images, f.path() + QStringLiteral("/images"));
        QCOMPARE(s.skins, f.path() + QStringLiteral("/Skins/peles"));
        QVERIFY(!s.first);
        QCOMPARE(s.initialimage, QStringLiteral("/p/w.jpg"));
        QCOMPARE(s.initialskin, QStringLiteral("/s/a.skn"));
        QCOMPARE(s.tipo, QStringLiteral("Centralizado"));
        const QByteArray text = f.readFile(QStringLiteral("conf.ini"));
        QVERIFY(text.contains("First=0\r\n"));
        QVERIFY(text.contains("Database=" + f.path().toUtf8() + "/DB/LOTERIA.GDB\r\n"));
        QVERIFY(text.contains("initialImage=/p/w.jpg"));
    }

    void writeFirstRunSettingsCreatesMissingFileAndSection()
    {
        TestProgramFolder f(0);
        QFile::remove(f.file(QStringLiteral("conf.ini")));
        ConfIni::WriteFirstRunSettings();
        const QByteArray text = f.readFile(QStringLiteral("conf.ini"));
        QCOMPARE(text, QByteArray("[CONEXAO]\r\ndatabase=" + f.path().toUtf8() + "/DB/LOTERIA.GDB\r\nimages=" + f.path().toUtf8()
                                  + "/images\r\nskins=" + f.path().toUtf8() + "/Skins/peles\r\nFirst=0\r\n"));
    }
};

QTEST_GUILESS_MAIN(ConfIniTest)
#include "tst_confini.moc"
