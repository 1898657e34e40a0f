/*
 * Fetches one http(s) address into one new local file on a worker thread and hands each event back
 * to the component's own thread. Start checks the settings and copies them into a Transfer that
 * component and worker share, so later changes to the public fields do not reach a running
 * transfer. The worker raises OnStart, does the network and disk work in transfer, then raises
 * OnEnd through finish. Each of these calls goes through sync, which posts a CallEvent for event()
 * to run while the worker waits. A transfer is stopped by the abort flag in its Transfer, which
 * the worker polls.
 */
#include "FileDownload.h"
#include "GuardedApplication.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSemaphore>
#include <QTimer>
#include <QUrl>
#include <atomic>

// Start fills in the settings before the worker runs and nothing writes them afterwards, so the
// worker reads them without the mutex. Only owner and abort change during a transfer.
struct FileDownload::Transfer {
    QMutex mutex;                 // guards owner against the component's destruction
    FileDownload *owner = nullptr;
    std::atomic<bool> abort{false};
    QString url;
    QString file;
    quint32 bufferSize = 1024;
    int timeOut = 120;
    qint64 maxSize = 0;
    std::function<bool(const QUrl &)> accept;
};

namespace {

// A type number of its own lets the destructor drop exactly these calls from the event queue and
// no other events.
const QEvent::Type CallType = QEvent::Type(QEvent::registerEventType());

// A call the worker hands to the owner's thread. The worker waits on the semaphore;
// it is released when the event is destroyed, so a call dropped because the owner
// went away never leaves the worker waiting.
class CallEvent : public QEvent {
public:
    CallEvent(std::function<void()> fn, std::shared_ptr<QSemaphore> done)
        : QEvent(CallType), fn(std::move(fn)), done(std::move(done)) {}
    ~CallEvent() override { done->release(); }
    std::function<void()> fn;
    std::shared_ptr<QSemaphore> done;
};

// Waits in the worker's own loop until the reply moves or ms pass.
void waitFor(QNetworkReply *reply, int ms)
{
    // The reply lives on the worker's thread and needs an event loop there to make progress, so a
    // plain sleep would stall the transfer. The timer bounds the wait when no signal comes.
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(qMax(1, ms));
    loop.exec();
}

// How often a waiting worker looks at the abort flag.
constexpr int PollMs = 50;

} // namespace

class DownloadWorker : public QThread {
public:
    explicit DownloadWorker(std::shared_ptr<FileDownload::Transfer> t) : m_t(std::move(t)) {}

protected:
    void run() override;

private:
    using Transfer = FileDownload::Transfer;
    bool aborted() const { return m_t->abort.load(); }
    // Runs fn on the owner's thread and waits for it; false when the owner is gone.
    bool sync(std::function<void(FileDownload *)> fn);
    // Unless the transfer was aborted, busy() is still true while OnError runs, so a new Start has
    // to wait for OnEnd.
    void error(FileDownload::Error e)
    {
        sync([e](FileDownload *o) { o->raiseError(e); });
    }
    void progress(qint64 bytes)
    {
        // The worker waits until the handler returns, so progress calls never pile up, but a slow
        // handler slows the download.
        auto t = m_t;
        sync([t, bytes](FileDownload *o) {
            if (!t->abort && o->OnProgress)
                o->OnProgress(o, bytes);
        });
    }
    void finish(qint64 bytes, bool success);
    void transfer(qint64 &bytes, bool &success);

    std::shared_ptr<Transfer> m_t;
};

bool DownloadWorker::sync(std::function<void(FileDownload *)> fn)
{
    auto done = std::make_shared<QSemaphore>();
    {
        // Check and post share one lock, so the destructor cannot clear owner between them. The
        // lock is released before the wait below, because the destructor needs it to end that
        // wait.
        QMutexLocker lock(&m_t->mutex);
        if (!m_t->owner)
            return false;
        auto t = m_t;
        QCoreApplication::postEvent(m_t->owner, new CallEvent([t, fn] {
                                        if (FileDownload *o = t->owner)
                                            fn(o);
                                    }, done));
    }
    done->acquire();
    // True means that the call was queued, not that fn ran: an event dropped by the destructor
    // releases the semaphore too.
    return true;
}

void DownloadWorker::finish(qint64 bytes, bool success)
{
    if (aborted())
        return;
    auto t = m_t;
    sync([t, bytes, success](FileDownload *o) {
        // Abort may have come while this call was queued, so the flag is tested again on the
        // owner's thread.
        if (t->abort)
            return;
        // Cleared before OnEnd, so that its handler may call Start for the next file, as
        // ProgramUpdate does after the control file.
        if (o->m_current == t)
            o->m_current.reset();
        if (o->OnEnd)
            o->OnEnd(o, bytes, success);
    });
}

void DownloadWorker::run()
{
    qint64 bytes = 0;
    bool success = false;
    {
        auto t = m_t;
        sync([t](FileDownload *o) {
            if (!t->abort && o->OnStart)
                o->OnStart(o);
        });
    }
    transfer(bytes, success);
    finish(bytes, success);
}

void DownloadWorker::transfer(qint64 &bytes, bool &success)
{
    const qint64 limitMs = qint64(qMax(0, m_t->timeOut)) * 1000;
    const qint64 chunk = qMax<quint32>(1, m_t->bufferSize);

    const QUrl url(m_t->url, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty()
        || (m_t->accept && !m_t->accept(url))) {
        error(FileDownload::deOpenURL);
        return;
    }

    QNetworkAccessManager nam;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader, m_t->url);
    // With this policy a redirect is followed only after redirectAllowed, which the handler below
    // emits when accept passes the new address.
    if (m_t->accept)
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    std::unique_ptr<QNetworkReply> reply(nam.get(request));
    if (m_t->accept) {
        QNetworkReply *r = reply.get();
        auto accept = m_t->accept;
        QObject::connect(r, &QNetworkReply::redirected, r, guarded([r, accept](const QUrl &to) {
            if (accept(to))
                emit r->redirectAllowed();
            else
                r->abort();
        }));
    }
    // The limit makes Qt stop taking data from the network while the worker is held up, instead of
    // filling memory. With the default chunk of 1024, four chunks are 4096, so the 64 KB minimum
    // applies.
    reply->setReadBufferSize(qMax<qint64>(64 * 1024, chunk * 4));

    // The address is open once the server answered with a success status.
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (aborted()) {
            error(FileDownload::deAbort);
            return;
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->isFinished() || reply->bytesAvailable() > 0 || (status >= 200 && status < 300))
            break;
        if (clock.elapsed() > limitMs) {
            error(FileDownload::deTimeOut);
            return;
        }
        // Wakes at least every 50 ms to see an abort, and just past the limit at the end: with a
        // limit of 120000 ms and 119980 gone, it waits 21 ms.
        waitFor(reply.get(), int(qMin<qint64>(PollMs, limitMs - clock.elapsed() + 1)));
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A reply that finished without any HTTP answer has no status attribute, which reads as 0 and
    // ends here as well.
    if (status < 200 || status >= 300) {
        reply->abort();
        error(FileDownload::deOpenURL);
        return;
    }
    bool announced = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&announced);
    // Refuses an announced size before the file is created. The check in the loop below covers
    // servers that announce nothing or send more.
    if (m_t->maxSize > 0 && announced && length > m_t->maxSize) {
        reply->abort();
        error(FileDownload::deTooLarge);
        return;
    }

    QFile file(m_t->file);
    // NewOnly fails if the name exists, so a file that Start could not remove, or that appeared
    // since, is not written over. Unbuffered shows a write failure at the chunk that caused it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        reply->abort();
        error(FileDownload::deCreateFile);
        return;
    }

    for (;;) {
        QByteArray data;
        bool got = false;
        bool ended = false;
        // Restarted for each read: the time limit is for one silence of the server, not for the
        // whole download.
        clock.restart();
        for (;;) {
            if (aborted())
                break;
            // Looked at before isFinished, so that bytes still buffered when the reply ends are
            // written before the end is acted on.
            if (reply->bytesAvailable() > 0) {
                data = reply->read(chunk);
                got = true;
                break;
            }
            if (reply->isFinished()) {
                ended = true;
                break;
            }
            if (clock.elapsed() > limitMs)
                break;
            waitFor(reply.get(), int(qMin<qint64>(PollMs, limitMs - clock.elapsed() + 1)));
        }
        if (aborted()) {
            error(FileDownload::deAbort);
            break;
        }
        if (!got && !ended) {
            error(FileDownload::deTimeOut);
            break;
        }
        if (ended && reply->error() != QNetworkReply::NoError) {
            // The server closed before everything announced had come.
            error(FileDownload::deConnect);
            break;
        }
        // Tested before writing, so the file never passes the limit: with maxSize 5000 and 4096
        // bytes written, another 1024 would make 5120, and the file stays at 4096.
        if (m_t->maxSize > 0 && bytes + data.size() > m_t->maxSize) {
            error(FileDownload::deTooLarge);
            break;
        }
        if (!data.isEmpty() && file.write(data) != data.size()) {
            error(FileDownload::deWriteFile);
            break;
        }
        bytes += data.size();
        // The pass that finds the end has no data but still reports, so the total is given once
        // more before OnEnd, and an empty file reports 0.
        progress(bytes);
        if (ended) {
            success = true;
            break;
        }
    }
    // Closed before finish raises OnEnd, whose handler may open the file.
    file.close();
    if (!reply->isFinished())
        reply->abort();
}

FileDownload::FileDownload(QObject *parent)
    : QObject(parent)
{
}

FileDownload::~FileDownload()
{
    for (qsizetype i = 0; i < m_transfers.size(); ++i) {
        Transfer *t = m_transfers.at(i).get();
        QMutexLocker lock(&t->mutex);
        t->owner = nullptr;
        t->abort.store(true);
    }
    // Calls already waiting for this thread are dropped, which releases their workers.
    QCoreApplication::removePostedEvents(this, CallType);
    // Inside a handler the worker is itself waiting for that handler to return, so waiting for it
    // here would only run out the 10 seconds.
    if (m_handlerDepth == 0) {
        for (const QPointer<QThread> &w : m_workers)
            if (w)
                w->wait(10000);
    }
}

bool FileDownload::Start()
{
    if (FromURL.isEmpty() || FromURL.size() > MaxUrlLength) {
        raiseError(deInvalidURL);
        return false;
    }
    if (ToFile.isEmpty() || ToFile.size() > MaxFileLength) {
        raiseError(deInvalidFile);
        return false;
    }
    const QFileInfo target(ToFile);
    if (target.exists() && !Overwrite) {
        raiseError(deOverwrite);
        return false;
    }
    // Must come before the removal below, or a refused Start would delete the file the running
    // transfer is writing.
    if (busy()) {
        raiseError(deDownloding);
        return false;
    }
    // exists() follows a link, so a link to a missing file needs its own test. Removing takes away
    // the link and not its target.
    if (target.exists() || target.isSymLink())
        QFile::remove(ToFile);
    QDir().mkpath(target.absolutePath());

    // Forget the transfers whose worker has ended.
    for (int i = m_workers.size() - 1; i >= 0; --i) {
        if (!m_workers[i]) {
            m_workers.removeAt(i);
            m_transfers.removeAt(i);
        }
    }

    auto t = std::make_shared<Transfer>();
    t->owner = this;
    t->url = FromURL;
    t->file = ToFile;
    t->bufferSize = BufferSize;
    t->timeOut = TimeOut;
    t->maxSize = MaxSize;
    t->accept = AcceptAddress;
    m_current = t;
    auto *worker = new DownloadWorker(t);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    m_transfers.append(t);
    m_workers.append(worker);
    worker->start();
    return true;
}

void FileDownload::Abort()
{
    if (!m_current)
        return;
    m_current->abort = true;
    // Frees the component at once, though the old worker may still be winding up; its deAbort
    // arrives later.
    m_current.reset();
}

void FileDownload::raiseError(Error e)
{
    if (OnError)
        OnError(this, e);
}

bool FileDownload::event(QEvent *e)
{
    return atBoundaryOr(true, [&]() -> bool {
        if (e->type() != CallType)
            return QObject::event(e);
        // A handler may free this component; only touch it afterwards while it lives.
        QPointer<FileDownload> self(this);
        // Tells the destructor that a handler is running, so that it does not wait for the worker.
        ++m_handlerDepth;
        struct Leave {
            QPointer<FileDownload> &self;
            ~Leave()
            {
                if (self)
                    --self->m_handlerDepth;
            }
        } leave{self};
        static_cast<CallEvent *>(e)->fn();
        return true;
    });
}
