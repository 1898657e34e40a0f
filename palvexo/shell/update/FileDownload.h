#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QUrl>
#include <functional>
#include <memory>

// Copies one file from an http(s) address to a local file on a worker thread of its
// own. Every event (start, progress, end, error) runs on the thread that owns the
// component, while the worker waits for the handler to return.
//
//     FileDownload d;
//     d.FromURL = "https://host/banco/loteria.zip";
//     d.ToFile = ProgramFolder::file("DB/loteria.zip");
//     d.OnEnd = [](FileDownload *, qint64 bytes, bool ok) { ... };
//     d.Start();
//
// Errors found before the transfer begins (the first four) raise OnError only;
// errors during the transfer raise OnError and then OnEnd with success false. An
// aborted transfer raises OnError(deAbort) but no OnEnd. A partial file stays on disk.
class FileDownload : public QObject {
    Q_OBJECT
public:
    enum Error {
        deInvalidURL,
        deInvalidFile,
        deOverwrite,
        deDownloding,
        deConnect,      // the connection broke before the data was complete
        deCreateFile,
        deOpenURL,      // bad address, no answer, or an error status (404 and the like)
        deWriteFile,
        deTimeOut,
        deAbort,
        deTooLarge,     // the file announced or passed MaxSize
    };
    Q_ENUM(Error)

    static constexpr int MaxUrlLength = 2055;
    static constexpr int MaxFileLength = 260;

    explicit FileDownload(QObject *parent = nullptr);
    // Aborts a running transfer; its worker raises no more events.
    ~FileDownload() override;

    quint32 BufferSize = 1024;   // bytes asked for in each read
    QString FromURL;
    bool Overwrite = true;
    int TimeOut = 120;           // seconds a read may keep failing
    QString ToFile;
    qint64 MaxSize = 0;          // bytes the file may have; 0 for no limit
    // When set, the address and every address it redirects to must pass; a refused
    // address ends the transfer with deOpenURL. Runs on the worker's thread.
    std::function<bool(const QUrl &)> AcceptAddress;

    std::function<void(FileDownload *)> OnStart;
    std::function<void(FileDownload *, qint64 bytesReceived, bool success)> OnEnd;
    std::function<void(FileDownload *, Error)> OnError;
    std::function<void(FileDownload *, qint64 bytesReceived)> OnProgress;

    // Checks the settings and starts the worker; false when a check failed (OnError was raised).
    bool Start();
    // Stops a running transfer; the component is free again at once.
    void Abort();
    bool busy() const { return bool(m_current); }

    struct Transfer;   // one transfer's state, shared with its worker

protected:
    bool event(QEvent *e) override;

private:
    friend class DownloadWorker;
    void raiseError(Error e);

    std::shared_ptr<Transfer> m_current;
    QList<std::shared_ptr<Transfer>> m_transfers;   // every transfer whose worker may still run
    QList<QPointer<QThread>> m_workers;
    int m_handlerDepth = 0;
};
