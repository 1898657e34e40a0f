// Connections to the results database: two processes at once, commits seen at once
// by another connection, write units that roll back whole, a bounded wait on rows another
// connection holds, a folder named with accents.
#include "ConfIni.h"
#include "Database.h"
#include "DiskFull.h"
#include "HeldWrite.h"
#include "PlayerFile.h"
#include "IcuProbe.h"
#include "TestProgramFolder.h"
#include "WithoutRootOverride.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QElapsedTimer>
#include <QTest>
#include <dlfcn.h>
#include <link.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/file.h>
#include <unistd.h>

class DatabaseTest : public QObject {
    Q_OBJECT

    static int count(const QSqlDatabase &db, const QString &table)
    {
        QSqlQuery q = Db::exec(db, QStringLiteral("SELECT COUNT(*) FROM ") + table);
        return q.next() ? q.value(0).toInt() : -1;
    }

    static QString probe(const TestProgramFolder &f, const QString &sql, int *exitCode = nullptr)
    {
        return probeIn(f.path(), sql, {}, exitCode);
    }

    // The probe in a program folder of its own, under the locale given (empty: ours).
    static QString probeIn(const QString &folder, const QString &sql, const QString &locale, int *exitCode = nullptr)
    {
        QProcess p;
        if (!locale.isEmpty()) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            for (const char *name : {"LC_ALL", "LC_CTYPE", "LANG"})
                env.insert(QLatin1String(name), locale);
            p.setProcessEnvironment(env);
        }
        p.start(QStringLiteral(PALVEXO_TEST_BIN_DIR "/db_probe"), {folder, sql});
        if (!p.waitForFinished(60000))
            return QStringLiteral("timeout");
        if (exitCode)
            *exitCode = p.exitCode();
        return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed()
            + QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    }

    // The file name of the ICU library this process loaded with Qt, or empty.
    static QByteArray loadedIcuName()
    {
        QByteArray name;
        dl_iterate_phdr([](dl_phdr_info *info, size_t, void *data) {
            const char *slash = info->dlpi_name ? std::strrchr(info->dlpi_name, '/') : nullptr;
            if (slash && std::strncmp(slash + 1, "libicuuc.so.", 12) == 0)
                *static_cast<QByteArray *>(data) = slash + 1;
            return 0;
        }, &name);
        return name;
    }

private Q_SLOTS:
    // The engine looks for ICU under a couple of hundred versioned names: the
    // programs' own dlopen refuses those no folder holds, without asking the
    // loader; every name that exists, and every other library, still loads.
    void icuSearchSkipsMissingNames()
    {
        TestProgramFolder f;
        QSqlDatabase db = f.connect(QStringLiteral("icu"));
        QCOMPARE(count(db, QStringLiteral("MEGASENA")), 0);
        QVERIFY2(IcuProbe::refusedLookups() > 0, "the engine's lookups did not reach the programs' dlopen");

        const QByteArray installed = loadedIcuName();
        QVERIFY2(!installed.isEmpty(), "no ICU library loaded with Qt");
        const struct {
            QByteArray name;
            bool loads;
        } cases[] = {
            {installed, true},
            {"libicuuc.so.4_19", false},
            {"libicui18n.so.419", false},
            {"libm.so.6", true},
            {"libnosuchlibrary.so.1", false},
        };
        for (const auto &c : cases) {
            const int before = IcuProbe::refusedLookups();
            void *handle = dlopen(c.name.constData(), RTLD_LAZY);
            QVERIFY2((handle != nullptr) == c.loads, c.name.constData());
            if (handle)
                dlclose(handle);
            // Only missing ICU names are refused here; others go to the loader.
            const bool refused = !c.loads && c.name.startsWith("libicu");
            QCOMPARE(IcuProbe::refusedLookups() - before, refused ? 1 : 0);
        }
    }

    void committedWriteIsSeenByAnotherConnectionAtOnce()
    {
        TestProgramFolder f;
        QSqlDatabase writer = f.connect(QStringLiteral("writer"));
        QSqlDatabase reader = f.connect(QStringLiteral("reader"));
        QCOMPARE(count(reader, QStringLiteral("MEGASENA")), 0);
        {
            Db::WriteUnit unit(writer);
            QSqlQuery q(writer);
            q.prepare(QStringLiteral("INSERT INTO MEGASENA (CONCURSO, BOLA1) VALUES (?, ?)"));
            q.addBindValue(2800);
            q.addBindValue(7);
            Db::exec(q);
            unit.commit();
        }
        QCOMPARE(count(reader, QStringLiteral("MEGASENA")), 1);
        writer = reader = QSqlDatabase();
        Db::disconnect(QStringLiteral("writer"));
        Db::disconnect(QStringLiteral("reader"));
    }

    void failedWriteUnitRollsBackWhole()
    {
        TestProgramFolder f;
        QSqlDatabase writer = f.connect(QStringLiteral("writer"));
        try {
            Db::WriteUnit unit(writer);
            QSqlQuery q(writer);
            q.prepare(QStringLiteral("INSERT INTO QUINA_L (RESULTADO) VALUES (?)"));
            q.addBindValue(10);
            Db::exec(q);
            q.addBindValue(10);   // the same contest again: key violation
            Db::exec(q);
            unit.commit();
            QFAIL("duplicate contest accepted");
        } catch (const Db::Error &e) {
            QVERIFY(QString::fromUtf8(e.what()).contains(QStringLiteral("PRIMARY"), Qt::CaseInsensitive)
                    || QString::fromUtf8(e.what()).contains(QStringLiteral("violation"), Qt::CaseInsensitive));
        }
        QCOMPARE(count(writer, QStringLiteral("QUINA_L")), 0);
        QCOMPARE(probe(f, QStringLiteral("SELECT COUNT(*) FROM QUINA_L")), QStringLiteral("0"));
        writer = QSqlDatabase();
        Db::disconnect(QStringLiteral("writer"));
    }

    void twoProcessesHoldTheDatabaseAtOnce()
    {
        TestProgramFolder f;
        // This process keeps the file open, with a transaction running, the whole time.
        QSqlDatabase mine = f.connect(QStringLiteral("mine"));
        QVERIFY(mine.transaction());
        QCOMPARE(count(mine, QStringLiteral("LOTOMANIA")), 0);

        int rc = -1;
        QCOMPARE(probe(f, QStringLiteral("INSERT INTO LOTOMANIA (CONCURSO, BOLA1) VALUES (1, 0)"), &rc), QStringLiteral("done"));
        QCOMPARE(rc, 0);
        QCOMPARE(probe(f, QStringLiteral("SELECT COUNT(*) FROM LOTOMANIA")), QStringLiteral("1"));
        QVERIFY(mine.commit());
        QCOMPARE(count(mine, QStringLiteral("LOTOMANIA")), 1);
        mine = QSqlDatabase();
        Db::disconnect(QStringLiteral("mine"));
    }

    // A disk that fills under the database file (here the file may not grow): the write is
    // refused in the player's words, rolled back whole, and the file stays usable.
    void aWriteOnAFullDiskIsToldAndRollsBack()
    {
        TestProgramFolder f;
        QSqlDatabase writer = f.connect(QStringLiteral("writer"));
        QString told;
        {
            DiskFullAt full(rlim_t(QFileInfo(f.databaseFile()).size()));
            QVERIFY(full.set());
            try {
                Db::WriteUnit unit(writer);
                QSqlQuery q(writer);
                q.prepare(QStringLiteral("INSERT INTO MEGASENA (CONCURSO, BOLA1) VALUES (?, ?)"));
                for (int contest = 1; contest <= 5000; ++contest) {
                    q.addBindValue(contest);
                    q.addBindValue(7);
                    Db::exec(q);
                }
                unit.commit();
            } catch (const Db::Error &e) {
                told = QString::fromUtf8(e.what());
            }
        }
        QVERIFY2(told.startsWith(QStringLiteral("Não foi possível gravar no arquivo do banco de dados: o arquivo é grande "
                                                "demais para o disco.\r\n")),
                 qPrintable(told));
        QCOMPARE(probe(f, QStringLiteral("SELECT COUNT(*) FROM MEGASENA")), QStringLiteral("0"));
        Db::exec(writer, QStringLiteral("INSERT INTO MEGASENA (CONCURSO, BOLA1) VALUES (1, 7)"));
        QCOMPARE(count(writer, QStringLiteral("MEGASENA")), 1);
        writer = QSqlDatabase();
        Db::disconnect(QStringLiteral("writer"));
    }

    // A disk that really fills (not a file size limit): the engine keeps the pages it could
    // not write, a read meanwhile fails on them, and a commit on that connection once the
    // disk has room again would never end. The failed unit opens its connection anew: the
    // read answers, and the player's next try writes.
    void aWriteAfterAFullDiskHasRoomAgainEnds()
    {
        TestProgramFolder f;
        QProcess p;
        p.start(QStringLiteral(PALVEXO_TEST_BIN_DIR "/full_disk_probe"), {f.path()});
        const bool ended = p.waitForFinished(60000);
        if (!ended) {
            p.kill();
            p.waitForFinished();
        }
        const QString out = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
        if (ended && p.exitCode() == 77)
            QSKIP("no memory disk can be mounted here");
        QVERIFY2(ended, qPrintable(QStringLiteral("the write after the disk had room again never ended: ") + out));
        QCOMPARE(out, QStringLiteral("full: Não foi possível gravar no arquivo do banco de dados: não há espaço livre no "
                                     "disco.; read: 0\nroom: 1"));
    }

    // Another connection changed a contest and keeps its transaction open: a write of the
    // same row here gives up after the limit with a Portuguese reason, its write unit rolls
    // back whole, and the connection goes on; reads of the held table never wait.
    void aWriteOnHeldRowsGivesUpAndRollsBack()
    {
        TestProgramFolder f;
        f.insertRows(QStringLiteral("LOTOMANIA"), {{{QStringLiteral("CONCURSO"), 1}, {QStringLiteral("BOLA1"), 5}}});
        QSqlDatabase mine = f.connect(QStringLiteral("mine"));
        HeldWrite other(f.databaseFile(), QStringLiteral("UPDATE LOTOMANIA SET BOLA1 = 9 WHERE CONCURSO = 1"));
        QVERIFY(other.held());

        const int limit = Db::lockWaitLimit();
        Db::setLockWaitLimit(1000);
        QString text;
        QElapsedTimer t;
        t.start();
        try {
            Db::WriteUnit unit(mine);
            Db::exec(mine, QStringLiteral("INSERT INTO LOTOMANIA (CONCURSO, BOLA1) VALUES (2, 3)"));
            QCOMPARE(count(mine, QStringLiteral("LOTOMANIA")), 2);
            Db::exec(mine, QStringLiteral("UPDATE LOTOMANIA SET BOLA1 = 7 WHERE CONCURSO = 1"));
            unit.commit();
        } catch (const Db::LockWaitError &e) {
            text = QString::fromUtf8(e.what());
        }
        const qint64 waited = t.elapsed();
        // A read that runs past the limit is not cut (the sort runs as the cursor opens).
        Db::setLockWaitLimit(1);
        bool read = false;
        try {
            QElapsedTimer r;
            r.start();
            read = Db::exec(mine, QStringLiteral("SELECT a.RDB$FIELD_NAME FROM RDB$FIELDS a, RDB$FIELDS b "
                                                 "ORDER BY a.RDB$FIELD_NAME DESC, b.RDB$FIELD_NAME"))
                       .next();
        } catch (const Db::Error &) {
        }
        Db::setLockWaitLimit(limit);
        QVERIFY(read);
        other.release();

        QCOMPARE(text, QStringLiteral("O banco de dados está ocupado: outro programa (ou outro Palvexo aberto) está "
                                      "alterando os mesmos dados e não terminou em 1 segundos. Nada foi gravado; tente "
                                      "de novo quando ele terminar."));
        QVERIFY2(waited >= 900 && waited < 15000, qPrintable(QString::number(waited)));
        QCOMPARE(probe(f, QStringLiteral("SELECT COUNT(*) FROM LOTOMANIA")), QStringLiteral("1"));
        {
            Db::WriteUnit unit(mine);
            Db::exec(mine, QStringLiteral("UPDATE LOTOMANIA SET BOLA1 = 7 WHERE CONCURSO = 1"));
            unit.commit();
        }
        QCOMPARE(probe(f, QStringLiteral("SELECT BOLA1 FROM LOTOMANIA WHERE CONCURSO = 1")), QStringLiteral("7"));
        mine = QSqlDatabase();
        Db::disconnect(QStringLiteral("mine"));
    }

    // The database file is replaced (a copy put in its place) or deleted while a
    // connection holds it: writes would go to the old file, which no later start sees.
    // They are refused in Portuguese and nothing lands; opened again, the connection
    // writes to the file now in place.
    void aFileReplacedUnderAConnectionRefusesWrites_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("replaced") << false;
        QTest::newRow("deleted") << true;
    }
    void aFileReplacedUnderAConnectionRefusesWrites()
    {
        QFETCH(bool, deleted);
        TestProgramFolder f;
        const QString path = f.databaseFile();
        const QString copy = f.file(QStringLiteral("copia.gdb"));
        QVERIFY(QFile::copy(path, copy));
        QSqlDatabase mine = f.connect(QStringLiteral("mine"));
        const auto write = [&](int contest) {
            Db::WriteUnit unit(mine);
            Db::exec(mine, QStringLiteral("INSERT INTO QUINA_L (RESULTADO) VALUES (%1)").arg(contest));
            unit.commit();
        };
        write(1);
        if (deleted)
            QVERIFY(QFile::remove(path));
        else
            QCOMPARE(::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()), 0);
        QString text;
        try {
            write(2);
        } catch (const Db::ConnectionError &e) {
            text = QString::fromUtf8(e.what());
        }
        QCOMPARE(text, QStringLiteral("O arquivo do banco de dados %1 foi trocado ou apagado depois que o programa o "
                                      "abriu: o que fosse gravado agora iria para o arquivo antigo e se perderia. Nada "
                                      "foi gravado; feche o programa e abra-o de novo.")
                           .arg(path));
        QCOMPARE(count(mine, QStringLiteral("QUINA_L")), 1);
        if (deleted)
            QVERIFY(QFile::copy(copy, path));
        // Closed and opened again, as the main program's checking buttons do.
        mine.close();
        QVERIFY(Db::reopen(mine));
        write(3);
        QCOMPARE(probe(f, QStringLiteral("SELECT LIST(RESULTADO) FROM QUINA_L")), QStringLiteral("3"));
        mine = QSqlDatabase();
        Db::disconnect(QStringLiteral("mine"));
    }

    // A database file cut short at its end (a copy that did not finish, a disk that lost its
    // tail) still opens; the engine finds the lost pages only when it reads them, often as
    // the rows are fetched. That read fails in the player's words, never as the end of the
    // rows, and the connection goes on for what is whole.
    void aFileCutShortFailsItsReadsInPortuguese_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("read as fetched") << "SELECT MAX(CONCURSO) FROM LOTOFACIL";
        QTest::newRow("read as opened") << "SELECT CONCURSO FROM LOTOFACIL ORDER BY BOLA1 DESC, CONCURSO";
    }
    void aFileCutShortFailsItsReadsInPortuguese()
    {
        QFETCH(QString, sql);
        TestProgramFolder f;
        const qint64 whole = QFileInfo(f.databaseFile()).size();
        QCOMPARE(probe(f, QStringLiteral("INSERT INTO LOTOFACIL (CONCURSO, BOLA1) SELECT FIRST 20000 ROW_NUMBER() "
                                         "OVER (), 1 FROM RDB$FIELDS a, RDB$FIELDS b")),
                 QStringLiteral("done"));
        QFile file(f.databaseFile());
        QVERIFY(file.size() > whole + 500000);
        QVERIFY(file.resize(whole + 100000));

        QSqlDatabase mine = f.connect(QStringLiteral("mine"));
        QString text;
        int rows = 0;
        try {
            QSqlQuery q = Db::exec(mine, sql);
            while (Db::next(q))
                ++rows;
        } catch (const Db::Error &e) {
            text = QString::fromUtf8(e.what());
        }
        QVERIFY2(text.startsWith(QStringLiteral("Não foi possível ler o arquivo do banco de dados: o arquivo está "
                                                "incompleto ou danificado (é menor do que deveria).\r\nI/O error")),
                 qPrintable(QString::number(rows) + QStringLiteral(" rows; ") + text));
        QCOMPARE(count(mine, QStringLiteral("MEGASENA")), 0);
        mine = QSqlDatabase();
        Db::disconnect(QStringLiteral("mine"));
    }

    // A database file without a table or a field the programs read (another version's, or
    // damaged): the player is told what is missing, in Portuguese, before the engine's text.
    void aMissingTableOrFieldIsToldInPortuguese_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("told");
        QTest::newRow("table") << "DROP TABLE QUINA" << "SELECT NOME FROM QUINA"
                               << "O banco de dados não tem a tabela QUINA";
        QTest::newRow("field") << "ALTER TABLE LOTOFACIL DROP BOLA15" << "SELECT CONCURSO, BOLA15 FROM LOTOFACIL"
                               << "O banco de dados não tem o campo BOLA15";
        QTest::newRow("other statement") << "" << "SELECT CONCURSO FROM LOTOFACIL WHERE" << "";
    }
    void aMissingTableOrFieldIsToldInPortuguese()
    {
        QFETCH(QString, change);
        QFETCH(QString, sql);
        QFETCH(QString, told);
        TestProgramFolder f;
        QSqlDatabase mine = f.connect(QStringLiteral("mine"));
        if (!change.isEmpty())
            Db::exec(mine, change);
        QString text;
        try {
            Db::exec(mine, sql);
        } catch (const Db::Error &e) {
            text = QString::fromUtf8(e.what());
        }
        const QString lead = told.isEmpty() ? QString()
                                            : told + QStringLiteral(": o arquivo é de outra versão do programa ou está "
                                                                    "danificado.\r\n");
        QVERIFY2(text.startsWith(lead + QStringLiteral("Dynamic SQL Error")), qPrintable(text));
        mine = QSqlDatabase();
        Db::disconnect(QStringLiteral("mine"));
    }

    // A program folder under a name with accents and blanks ("Área de Trabalho"), as a
    // player's desktop often is: the database opens whatever the locale's character set,
    // and every locale reaches the same file.
    void aFolderWithAccentsOpensUnderAnyLocale()
    {
        TestProgramFolder f;
        const QString folder = f.file(QStringLiteral("Área de Trabalho/Loterias São João"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/DB")));
        QVERIFY(QFile::link(f.file(QStringLiteral("firebird")), folder + QStringLiteral("/firebird")));
        QVERIFY(QFile::copy(f.databaseFile(), folder + QStringLiteral("/DB/LOTERIA.GDB")));
        QVERIFY(QFile::copy(f.file(QStringLiteral("conf.ini")), folder + QStringLiteral("/conf.ini")));
        int contest = 0;
        for (const char *locale : {"C", "POSIX", "C.UTF-8"}) {
            int rc = -1;
            ++contest;
            const QString written =
                probeIn(folder, QStringLiteral("INSERT INTO LOTOMANIA (CONCURSO, BOLA1) VALUES (%1, 0)").arg(contest),
                        QLatin1String(locale), &rc);
            QVERIFY2(rc == 0 && written == QStringLiteral("done"), qPrintable(QLatin1String(locale) + ": " + written));
            QCOMPARE(probeIn(folder, QStringLiteral("SELECT COUNT(*) FROM LOTOMANIA"), QStringLiteral("C.UTF-8")),
                     QString::number(contest));
        }
    }

    // What stands in DB/LOTERIA.GDB's place is told in Portuguese on its own line, before
    // the engine's own words.
    void openingProblemsAreToldInPortuguese_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing" << "o arquivo não existe";
        QTest::newRow("a folder") << "folder" << "o nome é de uma pasta, não de um arquivo";
        QTest::newRow("zero bytes") << "empty" << "o arquivo está vazio";
        QTest::newRow("garbage") << "garbage" << "o arquivo não é um banco de dados ou está danificado";
        QTest::newRow("cut short") << "cut" << "o arquivo não é um banco de dados ou está danificado";
        QTest::newRow("held exclusively") << "held"
                                          << "o banco de dados está aberto por outro programa que não o compartilha; "
                                             "feche esse programa e tente de novo";
        QTest::newRow("read-only") << "readonly" << "não há permissão para ler e gravar o arquivo";
    }
    void openingProblemsAreToldInPortuguese()
    {
        QFETCH(QString, state);
        QFETCH(QString, reason);
        WithoutRootOverride asUser;
        if (state == "readonly" && !asUser.holds())
            QSKIP("this process cannot give up root's write override");
        TestProgramFolder f;
        const QString path = f.databaseFile();
        int held = -1;
        if (state == "missing") {
            QVERIFY(QFile::remove(path));
        } else if (state == "folder") {
            QVERIFY(QFile::remove(path) && QDir().mkpath(path));
        } else if (state == "empty") {
            f.writeFile(QStringLiteral("DB/LOTERIA.GDB"), QByteArray());
        } else if (state == "garbage") {
            f.writeFile(QStringLiteral("DB/LOTERIA.GDB"), QByteArray("01 02 03 04 05 06\r\n").repeated(5000));
        } else if (state == "cut") {
            QFile db(path);
            QVERIFY(db.resize(db.size() / 2));
        } else if (state == "held") {
            // Another engine that keeps the file to itself holds it locked whole.
            held = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
            QVERIFY(held >= 0 && ::flock(held, LOCK_EX | LOCK_NB) == 0);
        } else {
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        QString text;
        try {
            Db::connect(QStringLiteral("edge"), path);
        } catch (const Db::ConnectionError &e) {
            text = QString::fromUtf8(e.what());
        }
        if (held >= 0)
            ::close(held);
        const QString head = QStringLiteral("Não foi possível abrir o banco de dados %1.\r\nMotivo: %2.\r\n").arg(path, reason);
        QVERIFY2(text.startsWith(head), qPrintable(text));
        QVERIFY(text.size() > head.size());   // the engine's own words follow
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("edge")));
        // The same file whole and free opens.
        if (state == "held" || state == "readonly") {
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            QVERIFY(f.connect(QStringLiteral("edge")).isOpen());
            Db::disconnect(QStringLiteral("edge"));
        }
    }

    // The engine's lock folder made earlier by another user (or by the administrator): the
    // database cannot be opened, and the player is told why in Portuguese.
    void aLockFolderOfAnotherUserIsToldInPortuguese()
    {
        TestProgramFolder f;
        const QString locks = QDir(f.path()).filePath(QStringLiteral("travas"));
        QVERIFY(QDir().mkpath(locks));
        QVERIFY(QFile::setPermissions(locks, {}));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("FIREBIRD_LOCK"), locks);
        p.setProcessEnvironment(env);
        // Root, like any other user, then meets the folder's permissions.
        p.setChildProcessModifier([] {
            for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
                ::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0);
        });
        p.start(QStringLiteral(PALVEXO_TEST_BIN_DIR "/db_probe"), {f.path(), QStringLiteral("SELECT 1 FROM RDB$DATABASE")});
        QVERIFY(p.waitForFinished(60000));
        QFile::setPermissions(locks, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (p.exitCode() == 0)
            QSKIP("the probe could not give up root's read and write override");
        const QString text = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(text.startsWith(QStringLiteral("Não foi possível abrir o banco de dados %1.\r\nMotivo: não há permissão "
                                                "para usar a pasta %2, onde o banco de dados guarda as suas travas (ela "
                                                "foi criada por outro usuário ou pelo administrador); peça que ela seja "
                                                "apagada ou reinicie o computador.\r\n")
                                     .arg(f.databaseFile(), locks)),
                 qPrintable(text));
    }

    void missingFileReportsTheDatabaseError()
    {
        TestProgramFolder f(TestProgramFolder::WithConf);
        try {
            Db::connect(QStringLiteral("missing"), f.databaseFile());
            QFAIL("opened a missing file");
        } catch (const Db::Error &e) {
            QVERIFY(!QString::fromUtf8(e.what()).isEmpty());
            QVERIFY(!QString::fromUtf8(e.what()).contains(QStringLiteral("plumbvane")));
        }
        try {
            Db::connect(QStringLiteral("empty"), QString());
            QFAIL("opened an empty name");
        } catch (const Db::Error &e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("chave Database")), e.what());
        }
        // conf.ini is there but cannot be read: the name is missing for that reason, and
        // the player is told so, not that no database was given.
        f.writeFile(QStringLiteral("conf.ini"), "[CONEXAO]\r\nDatabase=" + f.databaseFile().toUtf8() + "\r\n");
        try {
            const PlayerFile::ReadFault unplugged(EIO);
            Db::connect(QStringLiteral("unreadable"), ConfIni::read().database);
            QFAIL("opened an empty name");
        } catch (const Db::Error &e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("Não foi possível abrir o banco de dados: Não foi possível ler o arquivo conf.ini: erro "
                                    "de leitura no dispositivo (o disco ou o pendrive pode ter sido retirado)."));
        }
    }
};

QTEST_GUILESS_MAIN(DatabaseTest)
#include "tst_database.moc"
