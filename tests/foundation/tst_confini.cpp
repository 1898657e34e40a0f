// conf.ini: Windows INI rules on a file the player may have edited by hand, and the
// first-run settings both programs write.
#include "PeakMemory.h"
#include "ConfIni.h"
#include "IniFile.h"
#include "PlayerFile.h"
#include "SpecialFiles.h"
#include "TestProgramFolder.h"
#include <QFileInfo>
#include <QTest>
#include <cerrno>
#include <memory>

namespace {

// A file of the given bytes in the folder; false when it could not be written.
bool writeBytes(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    // WriteOnly empties a file already there. The QFile closes as the function returns and flushes
    // its buffer, so an IniFile made next on the same path reads the bytes given.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// Parsing and writing rules are tested with IniFile on a QTemporaryDir. The ConfIni functions take
// no path, so they need a TestProgramFolder alive before the call. Qt Test runs a slot once for
// each row of the slot of the same name ending in _data, and each QFETCH name must match a column
// there.
class ConfIniTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void updateKeepsOrderCommentsAndSpelling()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("x.ini"));
        // Bare line feeds, blanks around one equals sign and an indented key: the bytes compared
        // at the end show which of these a write keeps.
        QVERIFY(writeBytes(file, "; player's notes\n[conexao]\nDataBase = /old/path.gdb\n  InitialImage=/pics/a.jpg\n\n[Outra]\nk=v\n"));
        IniFile ini(file);
        QCOMPARE(ini.readString(QStringLiteral("CONEXAO"), QStringLiteral("database")), QStringLiteral("/old/path.gdb"));
        QCOMPARE(ini.readString(QStringLiteral("Conexao"), QStringLiteral("initialimage")), QStringLiteral("/pics/a.jpg"));
        // Section and key are given in another case than the file has. They must still match, or
        // the write would add a second database line instead of changing the first.
        QVERIFY(ini.writeString(QStringLiteral("CONEXAO"), QStringLiteral("database"), QStringLiteral("/new.gdb")));
        QVERIFY(ini.writeString(QStringLiteral("CONEXAO"), QStringLiteral("tipo"), QStringLiteral("Ampliado")));
        QVERIFY(ini.writeString(QStringLiteral("Nova"), QStringLiteral("a"), QStringLiteral("1")));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The changed line keeps its key's spelling but loses the blanks around the equals sign;
        // the untouched InitialImage line keeps its indent. The new key goes after the last key of
        // its section, before the blank line, and all line ends become CR LF.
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
        // Any number but zero counts as true, with blanks around it ignored. Text that is no
        // number, as in the row with yes, gives the default, false.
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

    // Values as Windows reads them: quotes around a value dropped, blanks inside the
    // brackets of a section ignored, whole numbers in decimal or hexadecimal.
    void readingRules_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");   // -7: not a number, the default
        QTest::newRow("quoted") << QByteArray("[A]\r\nk=\"/meus jogos/x.gdb\"\r\n") << "/meus jogos/x.gdb" << -7;
        QTest::newRow("single quotes") << QByteArray("[A]\r\nk='12'\r\n") << "12" << 12;
        // Quotes are dropped only as a pair, so a single one is the value itself.
        QTest::newRow("a lone quote") << QByteArray("[A]\r\nk=\"\r\n") << "\"" << -7;
        QTest::newRow("blanks in the brackets") << QByteArray("[ A ]\r\nk=v\r\n") << "v" << -7;
        // 1F is 1 * 16 + 15 = 31. The text form keeps the prefix; only readInteger interprets it.
        QTest::newRow("hexadecimal $") << QByteArray("[A]\r\nk=$1F\r\n") << "$1F" << 31;
        QTest::newRow("hexadecimal 0x") << QByteArray("[A]\r\nk=0x1f\r\n") << "0x1f" << 31;
        // The whole value has to be a number: 12a gives the default, not 12.
        QTest::newRow("digits then letters") << QByteArray("[A]\r\nk=12a\r\n") << "12a" << -7;
        QTest::newRow("negative") << QByteArray("[A]\r\nk=-3\r\n") << "-3" << -3;
    }
    void readingRules()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        QFETCH(int, number);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("x.ini"));
        QVERIFY(writeBytes(file, content));
        const IniFile ini(file);
        QCOMPARE(ini.readString(QStringLiteral("A"), QStringLiteral("k")), text);
        QCOMPARE(ini.readInteger(QStringLiteral("A"), QStringLiteral("k"), -7), number);
        // The boolean follows from the number: 12 and -3 are true, while v has no number and gives
        // the default, false. As -7 stands for "no number", no row may use it as a real value.
        QCOMPARE(ini.readBool(QStringLiteral("A"), QStringLiteral("k"), false), number != -7 && number != 0);
    }

    // Both programs write conf.ini: a write keeps what the other wrote since this one
    // read it, and a new section follows one blank line.
    void writesKeepTheOtherProgramsKeys()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("conf.ini"));
        QVERIFY(writeBytes(file, "[CONEXAO]\r\nFirst=1\r\n\r\n"));
        // Made before the other IniFile writes, so what it holds may be out of date when it writes
        // in its turn. Writing that back as it stands would lose initialskin.
        IniFile palvexo(file);
        QVERIFY(IniFile(file).writeString(QStringLiteral("CONEXAO"), QStringLiteral("initialskin"), QStringLiteral("/s/noite.skn")));
        QVERIFY(palvexo.writeString(QStringLiteral("Outra"), QStringLiteral("k"), QStringLiteral("v")));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The blank line that ended the file stays below the new initialskin key and serves as the
        // one before [Outra]; no second one is added.
        QCOMPARE(f.readAll(), QByteArray("[CONEXAO]\r\nFirst=1\r\ninitialskin=/s/noite.skn\r\n\r\n[Outra]\r\nk=v\r\n"));
    }

    void missingFileReadsEmpty()
    {
        TestProgramFolder f(0);
        QFile::remove(f.file(QStringLiteral("conf.ini")));
        QVERIFY(ConfIni::readProblem().isEmpty());   // a missing file is no fault
        const ConfIni::Settings s = ConfIni::read();
        QVERIFY(!s.first);
        QVERIFY(s.database.isEmpty());
    }

    void writeFirstRunSettingsSetsThePaths()
    {
        TestProgramFolder f(0);
        // Database holds another path, images and skins are absent, and First is 1: the call has
        // to replace, add and reset, and leave the other three keys alone.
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
        // The raw bytes show what read() cannot: existing keys keep their spelling. Database stays
        // capitalised here, though the same call writes it in lower case into a new file.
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
        // The keys stand in the order they are written, and a section that opens the file gets no
        // blank line before it.
        QCOMPARE(text, QByteArray("[CONEXAO]\r\ndatabase=" + f.path().toUtf8() + "/DB/LOTERIA.GDB\r\nimages=" + f.path().toUtf8()
                                  + "/images\r\nskins=" + f.path().toUtf8() + "/Skins/peles\r\nFirst=0\r\n"));
    }
    // conf.ini is there but cannot be read (a stick pulled out, a file grown past any
    // settings file): the writes of a run (the first-run paths at every exit, a skin
    // chosen) leave it whole instead of putting the few keys written in its place.
    void aFileThatCannotBeReadIsNeverReplaced_data()
    {
        QTest::addColumn<bool>("tooLarge");
        QTest::newRow("read fails") << false;
        QTest::newRow("past the size limit") << true;
    }
    void aFileThatCannotBeReadIsNeverReplaced()
    {
        QFETCH(bool, tooLarge);
        TestProgramFolder f(0);
        const QString path = f.file(QStringLiteral("conf.ini"));
        f.writeFile(QStringLiteral("conf.ini"), "[CONEXAO]\r\nFirst=0\r\ninitialskin=/s/a.skn\r\n\r\n[ENDERECOS]\r\n"
                                                "ServidorResultados1=https://resultados.example/arquivos\r\n");
        if (tooLarge) {
            QFile big(path);
            // ReadWrite keeps the settings already in the file; WriteOnly alone would empty it.
            QVERIFY(big.open(QIODevice::ReadWrite));
            QVERIFY(big.resize(PlayerFile::MaxBytes + 1));   // sparse
        }
        QFile before(path);
        QVERIFY(before.open(QIODevice::ReadOnly));
        // The settings fit well within 4096 bytes, so this head and the size are enough to notice
        // a replaced file without reading the large one whole.
        const QByteArray head = before.read(4096);
        const qint64 size = before.size();
        before.close();
        const auto unchanged = [&] {
            QFile after(path);
            return after.open(QIODevice::ReadOnly) && after.size() == size && after.read(4096) == head;
        };
        {
            // A pointer, so that the fault exists in one row only and yet lasts to the end of the
            // block. unchanged() reads through a plain QFile, which has to go on working
            // meanwhile.
            std::unique_ptr<PlayerFile::ReadFault> unplugged;
            if (!tooLarge)
                unplugged = std::make_unique<PlayerFile::ReadFault>(EIO);
            ConfIni::WriteFirstRunSettings();
            QVERIFY(unchanged());
            // WriteFirstRunSettings gives no result to check here, but writeString must also
            // report the refusal by returning false.
            QVERIFY(!IniFile(path).writeString(QStringLiteral("CONEXAO"), QStringLiteral("initialskin"), QString()));
            QVERIFY(unchanged());
        }
        // The large file is still too large at this point, so only the row with the read fault can
        // go on to a write that succeeds.
        if (!tooLarge) {
            // Readable again: written as usual.
            QVERIFY(IniFile(path).writeString(QStringLiteral("CONEXAO"), QStringLiteral("initialskin"), QString()));
            // An empty value leaves the key in place with nothing after the equals sign; the key
            // is not removed.
            QVERIFY(f.readFile(QStringLiteral("conf.ini")).contains("initialskin=\r\n"));
            QVERIFY(f.readFile(QStringLiteral("conf.ini")).contains("ServidorResultados1=https://resultados.example/arquivos"));
            // An empty file read whole is no unreadable one.
            f.writeFile(QStringLiteral("conf.ini"), QByteArray());
            QVERIFY(IniFile(path).writeString(QStringLiteral("CONEXAO"), QStringLiteral("initialskin"), QString()));
            QCOMPARE(f.readFile(QStringLiteral("conf.ini")), QByteArray("[CONEXAO]\r\ninitialskin=\r\n"));
        }
    }

    // A damaged conf.ini that claims more than any settings file (a sparse file of
    // zeros) is refused before it is read, and every setting read as missing: not read
    // whole into memory and decoded, at every reading of a setting, and not told as a
    // list of bets too large.
    void aSettingsFilePastAnySettingsSizeIsRefusedUnread_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::newRow("just past the limit") << IniFile::MaxBytes + 1;
        QTest::newRow("200 MiB") << (qint64(200) << 20);
        // The cast comes before the shift because 4 << 30 is 4294967296, too large for a 32-bit
        // int. A size cut to 32 bits would be 0 and pass the limit.
        QTest::newRow("4 GiB") << (qint64(4) << 30);
    }
    void aSettingsFilePastAnySettingsSizeIsRefusedUnread()
    {
        QFETCH(qint64, size);
        TestProgramFolder f(0);
        const QString path = f.file(QStringLiteral("conf.ini"));
        QFile lie(path);
        // Valid settings come first and the zeros after them, so an empty password below means the
        // file was refused, not that the key was missing.
        QVERIFY(lie.open(QIODevice::WriteOnly) && lie.write("[CONEXAO]\r\nPassword=plumbvane\r\n") > 0 && lie.resize(size));
        lie.close();
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        // On Linux, writing 5 here sets the peak resident size back to the present one. Where that
        // fails, a higher peak from earlier could hide the growth, so the memory check is left
        // out.
        const bool peakKept = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
        clear.close();
        const qint64 before = peakKiB();
        const qint64 started = SpecialFiles::processorMs();
        const QString password = ConfIni::databasePassword();
        const QString database = ConfIni::read().database;
        const qint64 spent = SpecialFiles::processorMs() - started;
        QVERIFY2(spent < 500, qPrintable(QString::number(spent)));   // processor time: load only stretches the clock
        // The bound is 16 MiB; reading the 200 MiB row whole would go far past it.
        if (peakKept)
            QVERIFY2(peakKiB() - before < 16 * 1024, qPrintable(QString::number(peakKiB() - before)));
        QCOMPARE(password, QString());
        QCOMPARE(database, QString());
        QCOMPARE(ConfIni::readProblem(), QStringLiteral("Não foi possível ler o arquivo conf.ini: o arquivo é grande "
                                                        "demais para um arquivo de configurações."));
        QVERIFY(!IniFile(path).writeString(QStringLiteral("CONEXAO"), QStringLiteral("initialskin"), QString()));
        QCOMPARE(QFileInfo(path).size(), size);
        // Within the limit it reads as ever.
        QVERIFY(lie.open(QIODevice::ReadWrite) && lie.resize(IniFile::MaxBytes));
        lie.close();
        QCOMPARE(ConfIni::databasePassword(), QStringLiteral("plumbvane"));
        QCOMPARE(ConfIni::readProblem(), QString());
    }

    // One file holds UTF-8 lines, Latin-1 lines and a stray byte; each run of the
    // programs reads it and writes some keys back.
    void mixedEncodingsSurviveRepeatedRuns_data()
    {
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<QByteArray>("changedAs");   // bytes of the changed value in the file
        // Of the lines with bytes beyond ASCII, two are UTF-8 (initialimage, cidade) and three are
        // not (the note, nome, obs). The rows add lines to tip that count. The obs literal is
        // split because cd would otherwise be read as part of the hexadecimal escape.
        const QList<QByteArray> common{"[CONEXAO]", "First=0", "initialimage=/fotos/Jos\xc3\xa9 Concei\xc3\xa7\xc3\xa3o.jpg",
                                       "; nota do jogador: ol\xe1", "[JOGADOR]", "nome=Jos\xe9 Concei\xe7\xe3o",
                                       "obs=ab\x80" "cd", "cidade=S\xc3\xa3o Paulo"};
        // Four UTF-8 lines against three: the changed value is written as UTF-8.
        QTest::newRow("mostly UTF-8") << (common + QList<QByteArray>{"estado=Paran\xc3\xa1", "bairro=S\xc3\xa9"})
                                      << QByteArray("Ana \xc3\x81vila");
        // Two UTF-8 lines against five: the changed value is written as Latin-1, one byte for the
        // accented letter.
        QTest::newRow("mostly Latin-1") << (common + QList<QByteArray>{"estado=Paran\xe1", "bairro=S\xe9"})
                                        << QByteArray("Ana \xc1vila");
        // As many lines of each: UTF-8. A lone 0x80 (the euro of Windows files) is no UTF-8.
        QTest::newRow("even") << (common + QList<QByteArray>{"estado=Paran\xc3\xa1"}) << QByteArray("Ana \xc3\x81vila");
        // Three UTF-8 lines against four, counting the 0x80 one. Without it they would be even,
        // and the value would be written as UTF-8.
        QTest::newRow("Latin-1 by the 0x80 line")
            << (common + QList<QByteArray>{"estado=Paran\xc3\xa1", "bairro=S\xe9"}) << QByteArray("Ana \xc1vila");
    }
    void mixedEncodingsSurviveRepeatedRuns()
    {
        QFETCH(QList<QByteArray>, lines);
        QFETCH(QByteArray, changedAs);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("conf.ini"));
        QVERIFY(writeBytes(file, lines.join("\r\n") + "\r\n"));
        const QString changed = QString::fromUtf8("Ana \xc3\x81vila");
        // Several runs, because an encoding mistake can build up: bytes decoded wrongly and
        // written back would change again each time.
        for (int run = 0; run < 3; ++run) {
            IniFile ini(file);
            // Each line is decoded by its own bytes, so this UTF-8 path reads correctly even where
            // most lines are Latin-1.
            QCOMPARE(ini.readString(QStringLiteral("CONEXAO"), QStringLiteral("initialimage")),
                     QString::fromUtf8("/fotos/Jos\xc3\xa9 Concei\xc3\xa7\xc3\xa3o.jpg"));
            QCOMPARE(ini.readString(QStringLiteral("JOGADOR"), QStringLiteral("cidade")), QString::fromUtf8("S\xc3\xa3o Paulo"));
            QCOMPARE(ini.readString(QStringLiteral("JOGADOR"), QStringLiteral("nome")),
                     run == 0 ? QString::fromUtf8("Jos\xc3\xa9 Concei\xc3\xa7\xc3\xa3o") : changed);
            QVERIFY(ini.writeString(QStringLiteral("JOGADOR"), QStringLiteral("nome"), changed));
            QVERIFY(ini.writeBool(QStringLiteral("CONEXAO"), QStringLiteral("First"), false));
            // Writing back the value just read must leave the line's bytes as they were, also in a
            // file whose changed values go out as Latin-1.
            QVERIFY(ini.writeString(QStringLiteral("CONEXAO"), QStringLiteral("initialimage"),
                                    ini.readString(QStringLiteral("CONEXAO"), QStringLiteral("initialimage"))));
            // A new IniFile, so the value comes from the disk and not from what ini holds.
            QCOMPARE(IniFile(file).readString(QStringLiteral("JOGADOR"), QStringLiteral("nome")), changed);
        }
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QList<QByteArray> expected = lines;
        // Index 5 is the nome line of common; a line added before it there would shift this. All
        // other lines, the stray 0x80 included, must come back byte for byte.
        expected[5] = "nome=" + changedAs;
        QCOMPARE(f.readAll(), expected.join("\r\n") + "\r\n");
    }

    void lineEndsAndByteOrderMark()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("x.ini"));
        // A byte order mark, a line ended by CR alone, one by LF alone and a last line without an
        // end, with a Latin-1 letter among them.
        QVERIFY(writeBytes(file, "\xEF\xBB\xBF[A]\rk=S\xe9\nv=1"));
        IniFile ini(file);
        QCOMPARE(ini.readString(QStringLiteral("A"), QStringLiteral("k")), QString::fromUtf8("S\xc3\xa9"));
        QVERIFY(ini.writeString(QStringLiteral("A"), QStringLiteral("v"), QString::fromUtf8("\xc3\xa9")));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The only accented line is Latin-1, yet the new value is written as UTF-8: the byte order
        // mark outweighs the count of lines. The k line keeps its Latin-1 byte, and the last line
        // gains an end.
        QCOMPARE(f.readAll(), QByteArray("\xEF\xBB\xBF[A]\r\nk=S\xe9\r\nv=\xc3\xa9\r\n"));
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(ConfIniTest)
#include "tst_confini.moc"
