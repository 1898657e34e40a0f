#pragma once
#include "FileDownload.h"
#include "UpdatePackage.h"
#include <QFlags>
#include <QObject>
#include <QStringList>
#include <functional>

// Updates the program file from the update server: fetches the control file into
// the work folder Tmp of the program folder, compares it with the running program,
// asks its owner, fetches and checks the package, unpacks it into Tmp and starts the
// mover, which puts the new program file in place once the program has ended.
//
// Params: line 0 the program file (its file name is used), line 1 the running
// version, line 2 the address of the update folder, line 3 the control file's name.
//
// Nothing is installed unless the package and the program file match the sizes and
// SHA-256 hashes the control file announces; every failure ends in one OnError.
class ProgramUpdate : public QObject {
    Q_OBJECT
public:
    // ueCheckFailed: the package arrived whole but does not match the control file.
    enum Error { ueInvalidURL, ueControlFile, ueApplicationFile, ueInvalidControlFile, ueUpdateError, ueAborted,
                 ueCheckFailed };
    Q_ENUM(Error)
    enum Flag { ufVersion = 1, ufSize = 2, ufDatetime = 4 };
    Q_DECLARE_FLAGS(Flags, Flag)

    explicit ProgramUpdate(QObject *parent = nullptr);

    QStringList Params;

    std::function<void(ProgramUpdate *)> OnAppIsUpdated;
    std::function<void(ProgramUpdate *, double bytesTotal, double bytesReceived)> OnDownloadProgress;
    std::function<void(ProgramUpdate *, Error)> OnError;
    // Continue is true on entry; false stops before the package is fetched.
    std::function<void(ProgramUpdate *, Flags, const QString &info, const QString &version, qint64 size,
                       quint32 datetime, bool &Continue)>
        OnNewVersion;
    std::function<void(ProgramUpdate *)> OnRequestLogout;

    // Starts a check (see the class comment).
    void Check();
    // Stops a running download; it reports ueAborted.
    void Abort();

    int stage() const { return m_stage; }   // 0 none, 1 control file, 2 package
    FileDownload *download() const { return m_download; }

    QString workFolder() const;              // program folder + "Tmp"
    QString programFileName() const;         // file name of line 0
    QString newProgramFile() const;          // work folder + program file name
    QString controlFileAddress() const;
    QString controlFileCopy() const;
    QString packageAddress() const;
    // The flags of a control file against the running program file.
    Flags compare(const UpdatePackage::ControlFile &c) const;

private:
    void raise(Error e);
    void downloadEnded(qint64 bytes, bool success);
    void downloadError(FileDownload::Error e);
    void controlFileArrived();
    void packageArrived();
    void move();
    bool waitingFileVerified() const;
    QString param(int line) const { return line < Params.size() ? Params[line] : QString(); }

    FileDownload *m_download;
    int m_stage = 0;
    UpdatePackage::ControlFile m_control;
    QString m_packageCopy;
    bool m_oversize = false;   // a download passed its announced size and was stopped
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ProgramUpdate::Flags)
