// The program update: control file and package formats, the comparison with the
// running program, and the update dialog driven against a local server.
#include "ConfIni.h"
#include "Formats.h"
#include "IniFile.h"
#include "LocalHttpServer.h"
#include "ProgramFolder.h"
#include "ScriptedDialogs.h"
#include "Services.h"
#include "TForm2.h"
#include "TestProgramFolder.h"
#include "Tfrm_aviso.h"
#include "Tfrm_sobre.h"
#include "UpdateFixtures.h"
#include "UpdatePackage.h"
#include "UpdateSettings.h"
#include <QDirIterator>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <optional>
#include <QTimer>

using UpdateFixtures::Control;
using UpdateFixtures::waitUntil;
using UpdatePackage::PackedFile;

namespace {

// Both paths are lower case although init configures the address as /Atualizacao/Edicao1, so a
// request reaches these entries only if the program turns the address to lower case.
const QString ControlPath = QStringLiteral("/atualizacao/edicao1/palvexo.inf");
const QString PackagePath = QStringLiteral("/atualizacao/edicao1/palvexo.pkg");
const QString NoUpdate = QStringLiteral("Nenhuma atualização encontrada.");
const QString Downloaded = QStringLiteral("A atualização foi baixada com sucesso.\rEncerre esta aplicação para concluir o "
                                         "processo de atualização.");

// Both times have even seconds, because DOS stamps count in steps of two seconds. An odd second
// would be lost in the conversion and the comparisons of file times would fail.
const QDateTime RunningTime(QDate(2024, 3, 1), QTime(10, 0, 0));
const QDateTime NewTime(QDate(2025, 5, 17), QTime(14, 32, 10));

// Bytes that do not compress, the same for the same seed.
QByteArray bytesOf(int size, char seed)
{
    QRandomGenerator random{quint32(seed)};
    // The array starts with undefined contents, so the loop has to write each position before the
    // bytes are used.
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char(random.bounded(256));
    return b;
}

// Files below root, relative, sorted.
QStringList filesBelow(const QString &root)
{
    QStringList out;
    // Hidden files are listed too, so a stray dot file counts as a leftover. Directories
    // themselves are not listed, and a root that does not exist gives an empty list.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    // Directory order is not defined, so the list is sorted to be comparable. The sort is
    // case-sensitive: Palvexo comes before dados.bin, since capitals precede small letters.
    out.sort();
    return out;
}

} // namespace

// Each test gets its own program folder, local server, process recorder and scripted dialogs from
// init, so what one test writes or requests is not seen by the next. The private helpers build the
// update that is served and schedule the clicks.
class ProgramUpdateTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgramFolder> m_folder;
    std::unique_ptr<LocalHttpServer> m_server;
    // Observes the recorder whose ownership init hands to Services. It must not be used after
    // cleanup has installed an empty starter in its place.
    Services::RecordingProcessStarter *m_starter = nullptr;
    ScriptedDialogs *m_dialogs = nullptr;
    // The running program has 3000 bytes and the new one 1,300,000, so the two differ in size as
    // well as in content.
    QByteArray m_running;
    QByteArray m_newProgram;
    // The program file must stay the first entry: badPackageInstallsNothing takes it out with
    // removeFirst to build a package without a program.
    QList<PackedFile> m_files;

    void setAddress(const QString &address)
    {
        // The address goes through the configuration file, the same way a user sets it, so it has
        // to be written before the dialog under test is created.
        IniFile(ConfIni::path()).writeString(QLatin1String(UpdateSettings::Section),
                                             QLatin1String(UpdateSettings::UpdateFolderKey), address);
    }

    // The running program file in the program folder.
    void writeRunningProgram()
    {
        // The contents are written first and the time is set afterwards, because writing would
        // move the modification time to the present.
        m_folder->writeFile(UpdateSettings::programFileName(), m_running);
        QFile f(m_folder->file(UpdateSettings::programFileName()));
        // ReadWrite opens the file without emptying it, which WriteOnly would do, and setFileTime
        // needs an open file. A failing QVERIFY leaves just this helper, not its caller.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(RunningTime, QFileDevice::FileModificationTime));
    }

    // Serves a control file describing the package, and the package.
    Control serveUpdate(const QByteArray &pkg, const QString &version = QStringLiteral("2.0.0"))
    {
        // Sizes and hashes are worked out from the real bytes, so the served pair is consistent.
        // Tests that need a mismatch change the description afterwards or build their own. The
        // version is replaced because the fixture's own is 1.0.0.
        Control c = Control::describing(m_newProgram, pkg, UpdatePackage::toDosDateTime(NewTime));
        c.version = version;
        m_server->serve(ControlPath, c.text());
        m_server->serve(PackagePath, pkg);
        return c;
    }

    // For runs that end without a click. Tests that answer the question create the form
    // themselves, because their clicks must be scheduled before it is shown.
    std::unique_ptr<TForm2> showDialog()
    {
        auto form = std::make_unique<TForm2>();
        form->show();
        return form;
    }

    // A closed dialog marks the end of the run, so messages, requests and files are final only
    // after this has returned true.
    bool waitClosed(TForm2 &form) { return waitUntil([&] { return !form.isVisible(); }); }

    // The question waits in a loop of its own, above any loop of the test: the player's
    // clicks are scheduled beforehand and happen inside it.
    static void whenever(TForm2 &form, std::function<bool()> ready, std::function<void()> act)
    {
        // The form is the parent, so a poll whose condition never comes true ends with the form
        // and cannot touch it later.
        auto *poll = new QTimer(&form);
        // ready and act are copied into the connection because the timer fires long after this
        // helper has returned. What they capture by reference has to outlive the wait.
        QObject::connect(poll, &QTimer::timeout, poll, [poll, ready, act] {
            if (!ready())
                return;
            // The timer stops before act runs, since act may click something that enters another
            // event loop, where the poll would fire again and act twice. It is deleted later
            // because this code runs inside its own signal.
            poll->stop();
            poll->deleteLater();
            act();
        });
        // Nothing is checked before an event loop runs, so calling this ahead of show() has no
        // effect until the test starts waiting.
        poll->start(5);
    }
    // An enabled BtnAtualizar is the sign that the question is open; it is disabled while the
    // control file is being fetched. This holds whichever of the two buttons is to be clicked.
    static void whenAsked(TForm2 &form, QPushButton *button, std::function<void()> look = {})
    {
        // look runs before the click, so it sees the dialog as it stands while the question is
        // unanswered. It is tested first because calling an empty std::function throws.
        whenever(form, [&form] { return form.BtnAtualizar->isEnabled(); }, [button, look] {
            if (look)
                look();
            QTest::mouseClick(button, Qt::LeftButton);
        });
    }

    // Returns an empty list both when Tmp holds just those two files and when Tmp does not exist,
    // so the tests for refused packages need not tell the cases apart.
    QStringList unpackedInTmp() const
    {
        // The control file and a package (perhaps partial) are no files of the update.
        QStringList files = filesBelow(m_folder->file(QStringLiteral("Tmp")));
        files.removeAll(QStringLiteral("Palvexo.inf"));
        files.removeAll(QStringLiteral("Palvexo.pkg"));
        return files;
    }

private slots:
    void init()
    {
        // Qt Test calls init before each test function and each data row. The folder comes first,
        // then the server, because the address written to the configuration contains the server's
        // base.
        m_folder = std::make_unique<TestProgramFolder>();
        m_server = std::make_unique<LocalHttpServer>();
        setAddress(m_server->base() + QStringLiteral("/Atualizacao/Edicao1"));
        auto starter = std::make_unique<Services::RecordingProcessStarter>();
        // The raw pointer is taken before the move, which leaves the unique_ptr empty.
        m_starter = starter.get();
        Services::install(std::move(starter));
        m_dialogs = &ScriptedDialogs::installNew();
        m_running = bytesOf(3000, 'a');
        m_newProgram = bytesOf(1300000, 'n');
        // Two entries carry the new stamp and dados.bin the old one, so a test notices if
        // unpacking gave all files the same time.
        const quint32 stamp = UpdatePackage::toDosDateTime(NewTime);
        m_files = {{QStringLiteral("Palvexo"), m_newProgram, stamp},
                   {QStringLiteral("leiame.txt"), "novidades\r\n", stamp},
                   {QStringLiteral("dados.bin"), bytesOf(5000, 'd'), UpdatePackage::toDosDateTime(RunningTime)}};
        writeRunningProgram();
    }
    void cleanup()
    {
        // Takes the recorder out of Services, so that it does not stay installed beyond the test
        // that made it. The server and the folder are released after it.
        Services::install(std::unique_ptr<Services::ProcessStarter>());
        m_server.reset();
        m_folder.reset();
    }

    void versionsCompareAsDottedNumbers_data();
    void versionsCompareAsDottedNumbers();
    void controlFileParsing_data();
    void controlFileParsing();
    void dosDateTimeRoundTrip();
    void packageReading_data();
    void packageReading();

    void flagsAgainstTheRunningProgram_data();
    void flagsAgainstTheRunningProgram();
    void upToDateProgramFindsNoUpdate_data();
    void upToDateProgramFindsNoUpdate();
    void newVersionIsShownAndCancelFetchesNothing();
    void updateUnpacksChecksAndStartsTheMover();
    void badPackageInstallsNothing_data();
    void badPackageInstallsNothing();
    void cancelDuringThePackageAborts();
    void programFileWaitingInTmpGoesInAtOnce();
    void unvouchedWaitingFileIsDropped_data();
    void unvouchedWaitingFileIsDropped();
    void controlFileFailures_data();
    void controlFileFailures();
    void addressProblems_data();
    // Qt Test finds a data function by the test's name with _data added, so its place among the
    // slots does not matter.
    void addressesFromTheParams_data();
    void addressesFromTheParams();
    void addressProblems();
    void aboutBoxShowsVersionAndOpensTheUpdate();
};

void ProgramUpdateTest::versionsCompareAsDottedNumbers_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("result");
    // Compared as text, "9.0" would come after "10.0"; as numbers, 9 is less than 10 in the first
    // part and the result is -1.
    QTest::newRow("10.0 after 9.0") << "9.0" << "10.0" << -1;
    QTest::newRow("1.10 after 1.9") << "1.10" << "1.9" << 1;
    QTest::newRow("same") << "2.1.3" << "2.1.3" << 0;
    // The shorter version is filled up with zeros, so 1.0 equals 1.0.0, while in the next row the
    // third part compares 0 with 1.
    QTest::newRow("missing parts are 0") << "1.0" << "1.0.0" << 0;
    QTest::newRow("longer is newer") << "1.0" << "1.0.1" << -1;
    QTest::newRow("text part") << "1.0a" << "1.0b" << -1;
}

void ProgramUpdateTest::versionsCompareAsDottedNumbers()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, result);
    QCOMPARE(UpdatePackage::compareVersions(a, b), result);
    // Swapping the arguments must turn the sign, so each row covers both directions. The result
    // has to be exactly -1, 0 or 1, not just some negative or positive number.
    QCOMPARE(UpdatePackage::compareVersions(b, a), -result);
}

void ProgramUpdateTest::controlFileParsing_data()
{
    QTest::addColumn<QByteArray>("text");
    // The error travels as an int, so the enum need not be registered as a type for the data
    // table. The info column counts only in rows without an error.
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("info");
    Control good = Control::describing("program", "package", 0x5A8B7405);
    // The information text keeps the line ends of the control file: CR LF here, a bare LF in the
    // next row.
    QTest::newRow("CR LF") << good.text() << int(UpdatePackage::ControlError::None)
                           << QStringLiteral("Novidades desta versão:\r\n- mais rápido");
    Control lf = good;
    lf.lineEnd = QStringLiteral("\n");
    QTest::newRow("LF only") << lf.text() << int(UpdatePackage::ControlError::None)
                             << QStringLiteral("Novidades desta versão:\n- mais rápido");
    Control noInfo = good;
    noInfo.withInformations = false;
    QTest::newRow("no Informations") << noInfo.text() << int(UpdatePackage::ControlError::None) << QString();
    QTest::newRow("four lines") << QByteArray("FileName=Palvexo\r\nSize=1\r\nPkgSize=1\r\nDatetime=1\r\n")
                                << int(UpdatePackage::ControlError::Invalid) << QString();
    // Too short is told before any key is looked at.
    QTest::newRow("four lines, no Size") << QByteArray("FileName=Palvexo\r\nVersion=2\r\nPkgSize=1\r\nDatetime=1\r\n")
                                         << int(UpdatePackage::ControlError::Invalid) << QString();
    // Each row starts from a fresh copy of the good control file and changes one thing, so the
    // expected error can have no other cause.
    auto with = [&](const char *tag, std::function<void(Control &)> change, UpdatePackage::ControlError e) {
        Control c = good;
        change(c);
        QTest::newRow(tag) << c.text() << int(e) << QString();
    };
    // A missing or non-numeric number is Unreadable; a bad hash, a bad name or a number out of
    // range is Invalid. The two must stay apart because the dialog shows different messages for
    // them, as controlFileFailures checks.
    with("no Size", [](Control &c) { c.size = QString(); }, UpdatePackage::ControlError::Unreadable);
    with("text in PkgSize", [](Control &c) { c.pkgSize = QStringLiteral("grande"); }, UpdatePackage::ControlError::Unreadable);
    with("text in Datetime", [](Control &c) { c.datetime = QStringLiteral("ontem"); }, UpdatePackage::ControlError::Unreadable);
    with("no Sha256", [](Control &c) { c.sha256 = QString(); }, UpdatePackage::ControlError::Invalid);
    // Two hex digits are one byte, so 62 of the 64 digits remain. They are still proper hex, and
    // it is the length that gives the fault away.
    with("short PkgSha256", [](Control &c) { c.pkgSha256.chop(2); }, UpdatePackage::ControlError::Invalid);
    // The name is used to place files in folders, so one that climbs out with ../ must be refused
    // at parsing.
    with("FileName with a folder", [](Control &c) { c.fileName = QStringLiteral("../Palvexo"); },
         UpdatePackage::ControlError::Invalid);
    // The text -5 does parse as a number, so this is a fault of range and not of reading.
    with("negative Size", [](Control &c) { c.size = QStringLiteral("-5"); }, UpdatePackage::ControlError::Invalid);
}

void ProgramUpdateTest::controlFileParsing()
{
    QFETCH(QByteArray, text);
    QFETCH(int, error);
    QFETCH(QString, info);
    const UpdatePackage::ParsedControl p = UpdatePackage::parseControlFile(text);
    QCOMPARE(int(p.error), error);
    // After an error the remaining fields have no promised contents, so they are not looked at.
    if (p.error != UpdatePackage::ControlError::None)
        return;
    QCOMPARE(p.file.fileName, QStringLiteral("Palvexo"));
    QCOMPARE(p.file.version, QStringLiteral("1.0.0"));
    // "program" and "package" are both seven bytes long, which gives the same figure for the two
    // sizes.
    QCOMPARE(p.file.size, 7);
    QCOMPARE(p.file.pkgSize, 7);
    QCOMPARE(p.file.datetime, 0x5A8B7405u);
    // The control file carries the hash as hex text, while the parsed field holds the raw bytes;
    // they are turned back to hex for the comparison.
    QCOMPARE(p.file.sha256.toHex(), UpdateFixtures::sha256Hex("program").toLatin1());
    QCOMPARE(p.file.info, info);
}

void ProgramUpdateTest::dosDateTimeRoundTrip()
{
    const quint32 dos = UpdatePackage::toDosDateTime(NewTime);
    // The high word holds the years since 1980 from bit 9, the month from bit 5 and the day below:
    // 45, 5 and 17 give 23217.
    QCOMPARE(dos >> 16, quint32((2025 - 1980) << 9 | 5 << 5 | 17));
    // The low word holds the hour from bit 11, the minute from bit 5 and half the seconds: 14, 32
    // and 10 / 2 = 5 give 29701.
    QCOMPARE(dos & 0xFFFF, quint32(14 << 11 | 32 << 5 | 5));
    QCOMPARE(UpdatePackage::fromDosDateTime(dos), NewTime);
    QVERIFY(!UpdatePackage::fromDosDateTime(0).isValid());   // month 0
}

void ProgramUpdateTest::packageReading_data()
{
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<bool>("ok");
    // An entry without data is a proper file and must be read back as empty. The stamps are 0,
    // which is no valid date, yet the package is still readable.
    const QList<PackedFile> good{{QStringLiteral("a.txt"), "alpha", 0}, {QStringLiteral("b.bin"), "", 0}};
    QTest::newRow("good") << UpdateFixtures::package(good) << true;
    const QByteArray raw = UpdateFixtures::packageRecords(good);
    // The records are cut before compression, so the stream itself is whole and the fault shows
    // only when the records are taken apart.
    QTest::newRow("records cut short") << UpdateFixtures::compress(raw.left(raw.size() - 3)) << false;
    const QByteArray packed = UpdateFixtures::package(good);
    // Here the cut comes after compression, so it is the compressed stream that ends too early.
    QTest::newRow("stream cut short") << packed.left(packed.size() - 6) << false;
    QTest::newRow("no zlib stream") << QByteArray("PK\x03\x04 not zlib at all") << false;
    // These names would lead out of the target folder, into a subfolder or to a drive, or contain
    // a control character. The backslash and C: are refused on each platform, not just where they
    // have a meaning. One such entry makes the whole package unreadable.
    for (const char *name : {"../x", "sub/x", "sub\\x", "/abs", "C:x", "x\ty", ".."})
        QTest::newRow(name) << UpdateFixtures::package({{QString::fromLatin1(name), "evil", 0}}) << false;
    // The length 3 is given because without it the conversion would stop at the NUL and leave the
    // harmless name "x".
    QTest::newRow("NUL in name") << UpdateFixtures::package({{QString::fromLatin1("x\0y", 3), "evil", 0}}) << false;
    QByteArray many;
    // The length is needed here too: without it, append would stop at the first zero byte and add
    // two bytes in place of four.
    many.append("\xff\xff\x00\x00", 4);
    QTest::newRow("too many files") << UpdateFixtures::compress(many) << false;
}

void ProgramUpdateTest::packageReading()
{
    QFETCH(QByteArray, package);
    QFETCH(bool, ok);
    QList<PackedFile> files;
    QCOMPARE(UpdatePackage::readPackage(package, &files), ok);
    if (ok) {
        // The count is checked first; if it is wrong, the test returns before files[0] and
        // files[1] are read.
        QCOMPARE(files.size(), 2);
        QCOMPARE(files[0].name, QStringLiteral("a.txt"));
        QCOMPARE(files[0].data, QByteArray("alpha"));
        QCOMPARE(files[1].data, QByteArray());
    }
}

void ProgramUpdateTest::flagsAgainstTheRunningProgram_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("version");
    // Added to the 3000 bytes of the running program, so -3000 describes an empty new one.
    QTest::addColumn<int>("sizeDelta");
    QTest::addColumn<int>("secondsLater");
    QTest::addColumn<bool>("runningMissing");
    QTest::addColumn<int>("flags");
    QTest::newRow("nothing new") << "1.0.0" << "1.0.0" << 0 << 0 << false << 0;
    // An older date raises no flag, and neither does an older version. Size is different: the rows
    // for +1 and -1 both expect ufSize.
    QTest::newRow("older date") << "1.0.0" << "1.0.0" << 0 << -3600 << false << 0;
    QTest::newRow("newer version") << "1.0.0" << "1.2" << 0 << 0 << false << int(ProgramUpdate::ufVersion);
    QTest::newRow("10.0 is newer than 9.0") << "9.0" << "10.0" << 0 << 0 << false << int(ProgramUpdate::ufVersion);
    QTest::newRow("older version") << "10.0" << "9.0" << 0 << 0 << false << 0;
    QTest::newRow("other size") << "1.0.0" << "1.0.0" << 1 << 0 << false << int(ProgramUpdate::ufSize);
    QTest::newRow("smaller size") << "1.0.0" << "1.0.0" << -1 << 0 << false << int(ProgramUpdate::ufSize);
    QTest::newRow("later date") << "1.0.0" << "1.0.0" << 0 << 60 << false << int(ProgramUpdate::ufDatetime);
    // The version flag stays off without a running file, because the version is compared with the
    // installed one in Params and not with the file.
    QTest::newRow("no running file") << "1.0.0" << "1.0.0" << 0 << 0 << true
                                     << int(ProgramUpdate::ufSize | ProgramUpdate::ufDatetime);
    // A missing program counts as size -1, so even an empty new program differs from it.
    QTest::newRow("no running file, empty new one") << "1.0.0" << "1.0.0" << -3000 << 0 << true
                                                    << int(ProgramUpdate::ufSize | ProgramUpdate::ufDatetime);
}

void ProgramUpdateTest::flagsAgainstTheRunningProgram()
{
    QFETCH(QString, installed);
    QFETCH(QString, version);
    QFETCH(int, sizeDelta);
    QFETCH(int, secondsLater);
    QFETCH(bool, runningMissing);
    QFETCH(int, flags);
    if (runningMissing)
        QFile::remove(m_folder->file(UpdateSettings::programFileName()));
    ProgramUpdate u;
    // The entries are, in this order, the program, its installed version, the update folder's
    // address and the control file's name. The address is empty, since comparing needs no server.
    u.Params = {QStringLiteral("C:/Programas/Palvexo"), installed, QString(), QStringLiteral("Palvexo.inf")};
    UpdatePackage::ControlFile c;
    c.version = version;
    c.size = m_running.size() + sizeDelta;
    // The offsets in the table are even numbers of seconds, so they come through the two-second
    // DOS stamp unchanged.
    c.datetime = UpdatePackage::toDosDateTime(RunningTime.addSecs(secondsLater));
    QCOMPARE(int(u.compare(c)), flags);
}

void ProgramUpdateTest::upToDateProgramFindsNoUpdate_data()
{
    QTest::addColumn<int>("secondsLater");
    QTest::newRow("same date") << 0;
    QTest::newRow("earlier date") << -86400;
}

void ProgramUpdateTest::upToDateProgramFindsNoUpdate()
{
    QFETCH(int, secondsLater);
    // The control file describes the running program's own bytes, so size and date give no reason
    // to update. The package is a placeholder text because it must never be requested.
    Control c = Control::describing(m_running, "pkg", UpdatePackage::toDosDateTime(RunningTime.addSecs(secondsLater)));
    c.version = UpdateSettings::installedVersion();
    m_server->serve(ControlPath, c.text());
    auto form = showDialog();
    QCOMPARE(form->windowTitle(), QStringLiteral("Atualização"));
    // These checks stand before the wait on purpose: no event loop has run since show(), so the
    // server's reply cannot have been handled yet and the dialog still shows its first state.
    QCOMPARE(form->LabVersao->text(), QStringLiteral("Obtendo informações..."));
    QVERIFY(!form->BtnAtualizar->isEnabled());
    QVERIFY(!form->BtnCancelar->isEnabled());
    QVERIFY(waitClosed(*form));
    QCOMPARE(m_dialogs->texts(), QStringList{NoUpdate});
    // The whole address goes lower case.
    QCOMPARE(m_server->requests(), QStringList{ControlPath});
    // Without an update there is nothing to move, so no process may have been started.
    QVERIFY(m_starter->starts.isEmpty());
}

void ProgramUpdateTest::newVersionIsShownAndCancelFetchesNothing()
{
    const QByteArray pkg = UpdateFixtures::package(m_files);
    Control c = serveUpdate(pkg);
    auto form = std::make_unique<TForm2>();
    QStringList asked;   // answer, version, date, size, information, cancel enabled
    TForm2 *f = form.get();
    whenAsked(*form, form->BtnCancelar, [f, &asked] {
        // answer() is 0 while the question is open, 1 once the update has been accepted, as
        // cancelDuringThePackageAborts sees, and 2 after cancelling.
        asked << QString::number(f->answer()) << f->LabVersao->text() << f->LabData->text() << f->LabTamanho->text()
              << f->LabInfo->text() << QString::number(f->BtnCancelar->isEnabled());
    });
    form->show();
    QVERIFY(waitClosed(*form));
    // 1,300,000 / 1024 is 1269.5, rounded to 1270 and written with a point between the thousands.
    QCOMPARE(asked, (QStringList{"0", "2.0.0", "17/05/2025", "1.270KB", c.info, "1"}));   // 1,300,000 bytes
    QCOMPARE(form->answer(), 2);
    // The package's address must be missing here: cancelling at the question ends the run before
    // anything but the control file is fetched.
    QCOMPARE(m_server->requests(), QStringList{ControlPath});
    QVERIFY(m_dialogs->shown().isEmpty());
    QVERIFY(!form->RkAppUpdate1->download()->busy());
}

void ProgramUpdateTest::updateUnpacksChecksAndStartsTheMover()
{
    const QByteArray pkg = UpdateFixtures::package(m_files);
    serveUpdate(pkg);
    auto form = std::make_unique<TForm2>();
    whenAsked(*form, form->BtnAtualizar);
    form->show();
    QVERIFY(waitClosed(*form));

    QCOMPARE(m_dialogs->texts(), QStringList{Downloaded});
    QCOMPARE(m_server->requests(), (QStringList{ControlPath, PackagePath}));
    // At the end the received amount equals the total, so the same rounded figure stands on both
    // sides of the label.
    const QString kb = QString::number(qRound(pkg.size() / 1024.0));
    QCOMPARE(form->LabAndamento->text(), kb + QStringLiteral("KB de ") + kb + QStringLiteral("KB"));
    QCOMPARE(form->ProgressBar1->value(), 100);

    // All three files stand in Tmp with their times; the package lies beside them.
    const QString tmp = m_folder->file(QStringLiteral("Tmp"));
    QCOMPARE(unpackedInTmp(), (QStringList{"Palvexo", "dados.bin", "leiame.txt"}));
    QVERIFY(QFileInfo::exists(tmp + QStringLiteral("/Palvexo.pkg")));
    for (const PackedFile &f : m_files) {
        QFile file(tmp + QLatin1Char('/') + f.name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), f.data);
        // The unpacked file carries the time from its package entry, not the time of unpacking.
        // For dados.bin that is the older RunningTime.
        QCOMPARE(QFileInfo(file).lastModified(), UpdatePackage::fromDosDateTime(f.dosTime));
    }
    // The mover is started, without a shell, to take the program file across.
    QCOMPARE(m_starter->starts.size(), 1);
    QCOMPARE(m_starter->starts[0].path, m_folder->file(QStringLiteral("PalvexoMover")));
    // The arguments are the folder to take from, the folder to bring to, the file's name and two
    // switches. They are compared as a list, so a folder with spaces in its path stays one
    // argument.
    QCOMPARE(m_starter->starts[0].arguments,
             (QStringList{tmp, m_folder->path(), QStringLiteral("Palvexo"), QStringLiteral("/W:5"), QStringLiteral("/MOV")}));
    // The installed program is still the old one at this point: the dialog only prepares the
    // exchange, which needs the application to be closed.
    QCOMPARE(m_folder->readFile(QStringLiteral("Palvexo")), m_running);
}

void ProgramUpdateTest::badPackageInstallsNothing_data()
{
    // The number selects the one thing that badPackageInstallsNothing spoils; the two functions
    // must be changed together.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    const QString check = QStringLiteral("O arquivo da atualização foi baixado, mas não passou na verificação de "
                                         "integridade; nada foi instalado.");
    const QString download = QStringLiteral("Não foi possível baixar o arquivo da atualização.");
    QTest::newRow("entry ../x") << 0 << check;
    QTest::newRow("entry in a folder") << 1 << check;
    QTest::newRow("program hash differs") << 2 << check;
    QTest::newRow("program size differs") << 3 << check;
    QTest::newRow("package hash differs") << 4 << check;
    QTest::newRow("package cut short") << 5 << check;
    QTest::newRow("no program file") << 6 << check;
    // Receiving more than PkgSize counts as a failed download and not as a failed check, hence the
    // other message.
    QTest::newRow("server sends more than announced") << 7 << download;
    QTest::newRow("package not found") << 8 << download;
}

void ProgramUpdateTest::badPackageInstallsNothing()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    QList<PackedFile> files = m_files;
    // The bad entry is placed after the program file, so a valid entry precedes it. That one must
    // not stay in Tmp either.
    if (kind == 0)
        files.insert(1, {QStringLiteral("../x"), "escaped", 0});
    if (kind == 1)
        files.append({QStringLiteral("sub/x"), "escaped", 0});
    if (kind == 6)
        files.removeFirst();
    QByteArray pkg = UpdateFixtures::package(files);
    if (kind == 5)
        pkg.chop(10);
    // The description is made after the package was cut, so for kind 5 the announced size and hash
    // match the shortened bytes. Only reading the package can reveal the damage.
    Control c = Control::describing(m_newProgram, pkg, UpdatePackage::toDosDateTime(NewTime));
    c.version = QStringLiteral("2.0.0");
    // Here the package agrees with its own hash, and the fault shows in the program file inside
    // it. The size changed for kind 3 works the same way.
    if (kind == 2)
        c.sha256 = UpdateFixtures::sha256Hex("something else");
    if (kind == 3)
        c.size = QString::number(m_newProgram.size() - 1);
    if (kind == 4)
        c.pkgSha256 = UpdateFixtures::sha256Hex("another package");
    if (kind == 7)
        c.pkgSize = QString::number(pkg.size() - 100);
    m_server->serve(ControlPath, c.text());
    if (kind != 8)
        m_server->serve(PackagePath, pkg);
    // Beside the program's folder lies a shared folder (the system's temporary one), where
    // an "x" of somebody else's may already stand: it must come out as it went in.
    const QString outside = QFileInfo(m_folder->path()).dir().filePath(QStringLiteral("x"));
    // A file that cannot be opened gives nullopt and an empty file gives an empty array, so a file
    // newly created there would be noticed even without contents.
    const auto contents = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? std::optional<QByteArray>(f.readAll()) : std::nullopt;
    };
    // Has to be read before the dialog runs, as it is the state the final comparison relies on.
    const std::optional<QByteArray> outsideBefore = contents(outside);

    auto form = std::make_unique<TForm2>();
    whenAsked(*form, form->BtnAtualizar);
    form->show();
    QVERIFY(waitClosed(*form));
    QCOMPARE(m_dialogs->texts(), QStringList{message});
    QVERIFY(m_starter->starts.isEmpty());
    // Nothing was left to be installed, and nothing was written outside Tmp.
    QCOMPARE(unpackedInTmp(), QStringList());
    // From Tmp, ../x leads to the program folder; from the program folder it leads to the folder
    // beside it. Both places are checked.
    QVERIFY(!QFileInfo::exists(m_folder->file(QStringLiteral("x"))));
    QCOMPARE(contents(outside), outsideBefore);
    QCOMPARE(m_folder->readFile(QStringLiteral("Palvexo")), m_running);
}

void ProgramUpdateTest::cancelDuringThePackageAborts()
{
    const QByteArray pkg = UpdateFixtures::package(m_files);
    serveUpdate(pkg);
    // Replaces the reply that serveUpdate has just set for the same path. The 4096 bytes are the
    // 4KB that the second wait below looks for in the label.
    m_server->set(PackagePath, {200, pkg, 4096});
    auto form = std::make_unique<TForm2>();
    TForm2 *f = form.get();
    // Stays at -1 if the second wait never acts, which the comparison with 1 then reports.
    int answerWhileComing = -1;
    whenAsked(*form, form->BtnAtualizar);
    // Both waits are set up before show(). This one can come true only after the first has
    // accepted the update, because the label tells the progress of the package.
    whenever(*form, [f] { return f->LabAndamento->text().startsWith(QStringLiteral("4KB de ")); }, [f, &answerWhileComing] {
        answerWhileComing = f->answer();
        QTest::mouseClick(f->BtnCancelar, Qt::LeftButton);
    });
    form->show();
    QVERIFY(waitClosed(*form));
    QCOMPARE(answerWhileComing, 1);
    QCOMPARE(m_dialogs->texts(), QStringList{QStringLiteral("O processo de atualização foi abortado pelo usuário.")});
    QVERIFY(m_starter->starts.isEmpty());
}

void ProgramUpdateTest::programFileWaitingInTmpGoesInAtOnce()
{
    // An earlier update left the program file and its control file in Tmp.
    QDir(m_folder->path()).mkpath(QStringLiteral("Tmp"));
    // The waiting file and its control file must agree in size and hash, and both must lie in Tmp
    // before the dialog is shown.
    m_folder->writeFile(QStringLiteral("Tmp/Palvexo"), m_newProgram);
    m_folder->writeFile(QStringLiteral("Tmp/Palvexo.inf"),
                        Control::describing(m_newProgram, "pkg", UpdatePackage::toDosDateTime(NewTime)).text());
    auto form = showDialog();
    QVERIFY(waitClosed(*form));
    QCOMPARE(m_dialogs->texts(), QStringList{Downloaded});
    // The waiting file is dealt with before the server is asked, so an update that is already
    // downloaded can be finished without a connection.
    QVERIFY(m_server->requests().isEmpty());
    QCOMPARE(m_starter->starts.size(), 1);
    // The third argument is the file's name, in the order that
    // updateUnpacksChecksAndStartsTheMover checks in full.
    QCOMPARE(m_starter->starts[0].arguments.at(2), QStringLiteral("Palvexo"));
}

void ProgramUpdateTest::unvouchedWaitingFileIsDropped_data()
{
    QTest::addColumn<QByteArray>("waiting");
    QTest::newRow("other size") << QByteArray("not what the control file announced");
    // The size alone does not vouch for it: its hash must match too.
    QTest::newRow("same size, other bytes") << bytesOf(1300000, 'x');
}

void ProgramUpdateTest::unvouchedWaitingFileIsDropped()
{
    QFETCH(QByteArray, waiting);
    QDir(m_folder->path()).mkpath(QStringLiteral("Tmp"));
    m_folder->writeFile(QStringLiteral("Tmp/Palvexo"), waiting);
    m_folder->writeFile(QStringLiteral("Tmp/Palvexo.inf"),
                        Control::describing(m_newProgram, "pkg", UpdatePackage::toDosDateTime(NewTime)).text());
    // The server offers nothing new, so the run must end with NoUpdate once the waiting file is
    // dropped. A start of the mover could then come only from that file.
    Control upToDate = Control::describing(m_running, "pkg", UpdatePackage::toDosDateTime(RunningTime));
    upToDate.version = UpdateSettings::installedVersion();
    m_server->serve(ControlPath, upToDate.text());
    auto form = showDialog();
    QVERIFY(waitClosed(*form));
    QVERIFY(!QFileInfo::exists(m_folder->file(QStringLiteral("Tmp/Palvexo"))));
    // The single request shows that the dialog went on with the normal check after dropping the
    // file.
    QCOMPARE(m_server->requests(), QStringList{ControlPath});
    QCOMPARE(m_dialogs->texts(), QStringList{NoUpdate});
    QVERIFY(m_starter->starts.isEmpty());
}

void ProgramUpdateTest::controlFileFailures_data()
{
    QTest::addColumn<QByteArray>("control");   // empty: not served
    QTest::addColumn<QString>("message");
    const QString cannotFetch = QStringLiteral("Não foi possível baixar o arquivo de controle da atualização.");
    const QString invalid = QStringLiteral("O arquivo de controle da atualização não é válido.");
    Control c = Control::describing("program", "package", 1);
    c.version = QStringLiteral("9.9");
    QTest::newRow("not found") << QByteArray() << cannotFetch;
    QTest::newRow("too few lines") << QByteArray("FileName=Palvexo\r\nVersion=9\r\n") << invalid;
    Control text = c;
    text.size = QStringLiteral("12a");
    // A number that cannot be read gives the message for a failed download, while the missing hash
    // below gives the one for an invalid file.
    QTest::newRow("text in Size") << text.text() << cannotFetch;
    Control noHash = c;
    noHash.pkgSha256 = QString();
    QTest::newRow("no package hash") << noHash.text() << invalid;
    // If this text were parsed it would be reported as invalid. The download message shows that
    // the size limit stops it earlier.
    QTest::newRow("too big") << QByteArray(UpdatePackage::MaxControlFileBytes + 10, 'x') << cannotFetch;
}

void ProgramUpdateTest::controlFileFailures()
{
    QFETCH(QByteArray, control);
    QFETCH(QString, message);
    if (!control.isEmpty())
        m_server->serve(ControlPath, control);
    auto form = showDialog();
    QVERIFY(waitClosed(*form));
    QCOMPARE(m_dialogs->texts(), QStringList{message});
    // Whatever is wrong with the control file, the package must not be requested.
    QVERIFY(!m_server->requests().contains(PackagePath));
    QVERIFY(m_starter->starts.isEmpty());
}

void ProgramUpdateTest::addressesFromTheParams_data()
{
    QTest::addColumn<QString>("folder");
    // The surrounding spaces must be dropped and the missing slash added, so that both rows lead
    // to the same two addresses.
    QTest::newRow("without the final slash") << QStringLiteral(" https://Servidor.example/Atualizacao/Ed1 ");
    QTest::newRow("with it") << QStringLiteral("https://Servidor.example/Atualizacao/Ed1/");
}

void ProgramUpdateTest::addressesFromTheParams()
{
    QFETCH(QString, folder);
    ProgramUpdate u;
    u.Params = {QStringLiteral("C:/Programas/Palvexo.exe"), QStringLiteral("1.0"), folder, QStringLiteral("Palvexo.INF")};
    QCOMPARE(u.controlFileAddress(), QStringLiteral("https://servidor.example/atualizacao/ed1/palvexo.inf"));
    // The package's address comes from the control file's name with its ending replaced:
    // Palvexo.INF becomes palvexo.pkg.
    QCOMPARE(u.packageAddress(), QStringLiteral("https://servidor.example/atualizacao/ed1/palvexo.pkg"));
}

void ProgramUpdateTest::addressProblems_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("message");
    // An empty setting has a message of its own that names the section and key to fill in, while
    // an address that is set but unusable is called invalid.
    QTest::newRow("not set") << QString()
                             << QStringLiteral("O endereço do Servidor de atualização ainda não foi configurado (conf.ini, "
                                               "seção ENDERECOS, chave ServidorAtualizacao).");
    const QString invalid = QStringLiteral("O endereço no Servidor de atualização não é válido.");
    QTest::newRow("plain http to another machine") << QStringLiteral("http://atualizacao.example/atualizacao/x/") << invalid;
    QTest::newRow("no web address") << QStringLiteral("ftp://atualizacao.example/x/") << invalid;
}

void ProgramUpdateTest::addressProblems()
{
    QFETCH(QString, address);
    QFETCH(QString, message);
    // Overwrites the working address written by init, and must do so before the dialog is created.
    setAddress(address);
    auto form = showDialog();
    QVERIFY(waitClosed(*form));
    QCOMPARE(m_dialogs->texts(), QStringList{message});
    QVERIFY(m_server->requests().isEmpty());
}

void ProgramUpdateTest::aboutBoxShowsVersionAndOpensTheUpdate()
{
    TForm2 form;   // the start-up instance the about box asks for the version
    // Index 1 of Params is the installed version. It is set before the about box is created, so
    // the label must show this value and not the configured one.
    form.RkAppUpdate1->Params[1] = QStringLiteral("3.4.5");
    Tfrm_sobre about;
    int opened = 0;
    // A copy is kept, not a reference, because the next line overwrites the function that
    // openUpdateDialog() refers to.
    const auto previous = Tfrm_sobre::openUpdateDialog();
    Tfrm_sobre::openUpdateDialog() = [&] { ++opened; };
    about.show();
    QCOMPARE(about.Label6->text(), QStringLiteral("3.4.5"));
    QCOMPARE(about.SpeedButton2->text(), QStringLiteral("Verificar se existe nova versão  do Palvex."));
    QTest::mouseClick(about.SpeedButton2, Qt::LeftButton);
    // The replacement just counts, so the click is tested without a real update dialog opening and
    // contacting the server.
    QCOMPARE(opened, 1);
    QCOMPARE(about.SpeedButton1->text(), QStringLiteral("Fechar"));
    QTest::mouseClick(about.SpeedButton1, Qt::LeftButton);
    QVERIFY(!about.isVisible());
    // The function belongs to the class and outlives this test, while the replacement refers to
    // the local counter; it has to be put back before the counter goes.
    Tfrm_sobre::openUpdateDialog() = previous;

    // The notice is created but never shown, so creating it must not make it visible by itself.
    Tfrm_aviso notice;
    QCOMPARE(notice.windowTitle(), QStringLiteral("Atualização"));
    QVERIFY(!notice.isVisible());
}

// Creates the application object that the widgets need and runs the slots of the class. The class
// is declared in a source file, so the moc output has to be included below it.
QTEST_MAIN(ProgramUpdateTest)
#include "tst_program_update.moc"
