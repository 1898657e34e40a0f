/*
 * Updates the program through two downloads on one FileDownload: a small control file, then the
 * package, if the control file differs from the running program and OnNewVersion does not refuse.
 * m_stage tells the shared download handlers which is under way: 1 for the control file, 2 for the
 * package, 0 for neither. The package is unpacked into the work folder only after its size and
 * SHA-256 match the control file. Then move starts a separate mover process and asks for the
 * logout. A new program file still waiting in the work folder is checked and moved by the next
 * Check.
 */
#include "ProgramUpdate.h"
#include "PlayerFile.h"
#include "ProgramFolder.h"
#include "Services.h"
#include "UpdateSettings.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <limits>

namespace {

// Reads a whole file of at most limit bytes; false when missing or bigger.
bool readSmallFile(const QString &path, qint64 limit, QByteArray *out)
{
    PlayerFile::Options within;
    within.maxBytes = limit;
    within.quiet = true;
    return PlayerFile::readAll(path, *out, within).ok();
}

QByteArray sha256(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

// The contents are hashed from the open file and not loaded whole, so no size limit is needed. A
// file that cannot be opened gives an empty result.
QByteArray fileSha256(const QString &path)
{
    QFile f;
    PlayerFile::Options any;
    any.maxBytes = std::numeric_limits<qint64>::max();
    if (!PlayerFile::open(path, f, any).ok())
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result();
}

QString withExtension(const QString &fileName, const QString &extension)
{
    // A dot in first place does not count as an extension: "jogo.exe" becomes "jogo.pkg", but
    // ".exe" becomes ".exe.pkg".
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return (dot > 0 ? fileName.left(dot) : fileName) + extension;
}

} // namespace

ProgramUpdate::ProgramUpdate(QObject *parent)
    : QObject(parent), m_download(new FileDownload(this))
{
    m_download->OnEnd = [this](FileDownload *, qint64 bytes, bool success) { downloadEnded(bytes, success); };
    m_download->OnError = [this](FileDownload *, FileDownload::Error e) { downloadError(e); };
    m_download->AcceptAddress = &UpdateSettings::isAcceptedUpdateAddress;
    m_download->OnProgress = [this](FileDownload *d, qint64 bytes) {
        // A server that sends more than announced is cut off.
        const qint64 limit = m_stage == 2 ? m_control.pkgSize : UpdatePackage::MaxControlFileBytes;
        if (bytes > limit) {
            // Marks the abort as one of our own, so that downloadError does not report it as
            // ueAborted.
            m_oversize = true;
            d->Abort();
            return;
        }
        if (m_stage == 2 && OnDownloadProgress)
            OnDownloadProgress(this, double(m_control.pkgSize), double(bytes));
    };
}

// The functions here use param(0) as the program file, param(1) as its version, param(2) as the
// server folder and param(3) as the control file's name.
QString ProgramUpdate::workFolder() const { return ProgramFolder::file(QStringLiteral("Tmp")); }
QString ProgramUpdate::programFileName() const { return QFileInfo(param(0)).fileName(); }
QString ProgramUpdate::newProgramFile() const { return workFolder() + QLatin1Char('/') + programFileName(); }
QString ProgramUpdate::controlFileCopy() const { return workFolder() + QLatin1Char('/') + param(3); }

static QString folderAddress(const QString &line)
{
    const QString base = line.trimmed();
    return base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
}

QString ProgramUpdate::controlFileAddress() const
{
    // The whole address is put in lower case, path included, so the files on the server must be
    // named in lower case.
    return (folderAddress(param(2)) + param(3)).toLower();
}

QString ProgramUpdate::packageAddress() const
{
    return (folderAddress(param(2)) + withExtension(programFileName(), QStringLiteral(".pkg"))).toLower();
}

void ProgramUpdate::raise(Error e)
{
    m_stage = 0;
    if (OnError)
        OnError(this, e);
}

// No flags means up to date. Any difference in size counts, but the version only when the running
// one is lower and the date only when the control file's is later. A missing program file has size
// -1 and stamp 0.
ProgramUpdate::Flags ProgramUpdate::compare(const UpdatePackage::ControlFile &c) const
{
    Flags flags;
    if (UpdatePackage::compareVersions(param(1), c.version) < 0)
        flags |= ufVersion;
    const QFileInfo running(ProgramFolder::file(programFileName()));
    const qint64 size = running.exists() ? running.size() : -1;
    if (size != c.size)
        flags |= ufSize;
    const quint32 stamp = running.exists() ? UpdatePackage::toDosDateTime(running.lastModified()) : 0;
    if (c.datetime > stamp)
        flags |= ufDatetime;
    return flags;
}

void ProgramUpdate::Check()
{
    if (m_download->busy()) {
        // Calls OnError directly, because raise would set m_stage to 0 while the running download
        // still depends on it.
        if (OnError)
            OnError(this, m_stage == 2 ? ueApplicationFile : ueControlFile);
        return;
    }
    if (!QDir().mkpath(workFolder())) {
        raise(ueUpdateError);
        return;
    }
    // A program file left by an earlier update goes in at once, when the control file
    // that came with it still vouches for it; anything else there is not installed.
    if (QFileInfo::exists(newProgramFile())) {
        if (waitingFileVerified()) {
            move();
            return;
        }
        QFile::remove(newProgramFile());
    }
    const QUrl address(controlFileAddress(), QUrl::StrictMode);
    // An empty folder line is tested by itself, since folderAddress would turn it into "/". The
    // two names are joined to the work folder's path, so they must be plain file names.
    if (param(2).trimmed().isEmpty() || !UpdateSettings::isAcceptedUpdateAddress(address)
        || !UpdatePackage::isPlainFileName(param(3)) || !UpdatePackage::isPlainFileName(programFileName())) {
        raise(ueInvalidURL);
        return;
    }
    // Set before Start, which may raise an error at once, and downloadError reads the stage.
    m_stage = 1;
    m_oversize = false;
    m_download->FromURL = controlFileAddress();
    m_download->ToFile = controlFileCopy();
    m_download->Start();
}

void ProgramUpdate::Abort()
{
    // ueAborted follows later, when the worker has seen the flag. With no download running,
    // nothing is raised.
    m_download->Abort();
}

void ProgramUpdate::downloadError(FileDownload::Error e)
{
    const int stage = m_stage;
    // An abort for passing the size limit goes on to the last branch and is reported as a bad
    // control or package file.
    if (e == FileDownload::deAbort && !m_oversize)
        raise(ueAborted);
    else if (e == FileDownload::deInvalidURL)
        raise(ueInvalidURL);
    else
        raise(stage == 2 ? ueApplicationFile : ueControlFile);
}

void ProgramUpdate::downloadEnded(qint64, bool success)
{
    if (!success)
        return;   // its error was reported
    if (m_stage == 1)
        controlFileArrived();
    else if (m_stage == 2)
        packageArrived();
}

void ProgramUpdate::controlFileArrived()
{
    QByteArray bytes;
    if (!readSmallFile(controlFileCopy(), UpdatePackage::MaxControlFileBytes, &bytes)) {
        raise(ueControlFile);
        return;
    }
    const UpdatePackage::ParsedControl parsed = UpdatePackage::parseControlFile(bytes);
    if (parsed.error == UpdatePackage::ControlError::Invalid) {
        raise(ueInvalidControlFile);
        return;
    }
    if (parsed.error == UpdatePackage::ControlError::Unreadable) {
        raise(ueControlFile);
        return;
    }
    const UpdatePackage::ControlFile &c = parsed.file;
    const Flags flags = compare(c);
    if (!flags) {
        m_stage = 0;
        if (OnAppIsUpdated)
            OnAppIsUpdated(this);
        return;
    }
    // Starts as true, so without an OnNewVersion handler the update goes ahead.
    bool go = true;
    if (OnNewVersion)
        OnNewVersion(this, flags, c.info, c.version, c.size, c.datetime, go);
    if (!go) {
        m_stage = 0;
        return;
    }
    // Kept in a member because parsed ends with this function, while the limit in OnProgress and
    // the checks in packageArrived need the values later.
    m_control = c;
    m_stage = 2;
    m_oversize = false;
    m_packageCopy = workFolder() + QLatin1Char('/') + withExtension(c.fileName, QStringLiteral(".pkg"));
    m_download->FromURL = packageAddress();
    m_download->ToFile = m_packageCopy;
    m_download->Start();
}

void ProgramUpdate::packageArrived()
{
    const UpdatePackage::ControlFile c = m_control;
    if (OnDownloadProgress)
        OnDownloadProgress(this, double(c.pkgSize), double(c.pkgSize));

    QStringList written;
    // Removes the package and the files listed in written, so that the next Check does not find
    // remains of a failed update.
    auto fail = [&](Error e = ueCheckFailed) {
        for (const QString &f : written)
            QFile::remove(f);
        QFile::remove(m_packageCopy);
        raise(e);
    };
    QByteArray package;
    if (!readSmallFile(m_packageCopy, UpdatePackage::MaxPackageBytes, &package))
        return fail(ueApplicationFile);
    if (package.size() != c.pkgSize || sha256(package) != c.pkgSha256)
        return fail();
    QList<UpdatePackage::PackedFile> files;
    if (!UpdatePackage::readPackage(package, &files))
        return fail();
    // The program file is checked before anything is written.
    const UpdatePackage::PackedFile *program = nullptr;
    for (const UpdatePackage::PackedFile &f : files)
        if (f.name == programFileName())
            program = &f;   // the last of a name is the one left on disk
    // The program's own size and hash are checked besides the package's, since they are what
    // waitingFileVerified will compare if the move has to wait for a later Check.
    if (!program || program->data.size() != c.size || sha256(program->data) != c.sha256)
        return fail();
    // The size is read back from the disk, so a program file that was not written whole fails
    // here.
    if (!UpdatePackage::writeFiles(files, workFolder(), &written) || QFileInfo(newProgramFile()).size() != c.size)
        return fail(ueUpdateError);
    m_stage = 0;
    move();
}

// Compares the waiting program with the control file copy kept beside it, without any download.
// The size is compared first, so the file is hashed only when that matches.
bool ProgramUpdate::waitingFileVerified() const
{
    QByteArray bytes;
    if (!UpdatePackage::isPlainFileName(param(3))
        || !readSmallFile(controlFileCopy(), UpdatePackage::MaxControlFileBytes, &bytes))
        return false;
    const UpdatePackage::ParsedControl parsed = UpdatePackage::parseControlFile(bytes);
    return parsed.error == UpdatePackage::ControlError::None && QFileInfo(newProgramFile()).size() == parsed.file.size
        && fileSha256(newProgramFile()) == parsed.file.sha256;
}

void ProgramUpdate::move()
{
    if (!QFileInfo::exists(newProgramFile()))
        return;
    // The mover takes the file from the work folder to the program folder, trying
    // again every 5 seconds while the program file is in use.
    const QStringList arguments{workFolder(), ProgramFolder::path(), programFileName(), QStringLiteral("/W:5"),
                                QStringLiteral("/MOV")};
    if (!Services::processStarter().start(UpdateSettings::moverPath(), arguments)) {
        raise(ueUpdateError);
        return;
    }
    // Asked only after the mover has started, because the program must end for its file to be
    // replaced; if the mover cannot start, the program goes on running.
    if (OnRequestLogout)
        OnRequestLogout(this);
}
