#include "PlayerFile.h"
#include "LargePages.h"
#include "ParallelRanges.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PlayerFile {

namespace {

qint64 systemRead(int fd, char *buffer, qint64 bytes)
{
    return qint64(::read(fd, buffer, size_t(bytes)));
}

ReadCall g_read = &systemRead;
Progress g_progress;

// The state of ReadFault: bytes handed out since the file was opened (by every thread
// of a read on several).
int g_faultError = 0;
qint64 g_faultAfter = 0;
std::atomic<qint64> g_faultDone{0};

// Takes up to `bytes` of what is left before the fault; 0 when the fault is due.
qint64 faultAllowance(qint64 bytes)
{
    qint64 done = g_faultDone.load();
    for (;;) {
        const qint64 n = qMin(bytes, g_faultAfter - done);
        if (n <= 0)
            return 0;
        if (g_faultDone.compare_exchange_weak(done, done + n))
            return n;
    }
}

qint64 faultyRead(int fd, char *buffer, qint64 bytes)
{
    const qint64 allowed = faultAllowance(bytes);
    if (allowed == 0) {
        errno = g_faultError;
        return -1;
    }
    const qint64 n = systemRead(fd, buffer, allowed);
    if (n >= 0)
        g_faultDone -= allowed - n;
    return n;
}

// The most a read on several threads gets a call (ShortReads); 0: what it asks.
std::atomic<qint64> g_mostPerRead{0};

// The positioned read of a read on several threads, faulty or short as tests ask.
qint64 positionedRead(int fd, char *buffer, qint64 bytes, qint64 at)
{
    qint64 allowed = bytes;
    if (g_read == &faultyRead && (allowed = faultAllowance(bytes)) == 0) {
        errno = g_faultError;
        return -1;
    }
    if (const qint64 most = g_mostPerRead.load(); most > 0 && allowed > most) {
        if (g_read == &faultyRead)
            g_faultDone -= allowed - most;
        allowed = most;
    }
    const qint64 n = qint64(::pread(fd, buffer, size_t(allowed), off_t(at)));
    if (g_read == &faultyRead && n >= 0)
        g_faultDone -= allowed - n;
    return n;
}

QString shownName(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Why a name cannot be read as a list, from what it is: 0 for a regular file.
int refusalOf(const struct stat &st)
{
    if (S_ISREG(st.st_mode))
        return 0;
    return S_ISDIR(st.st_mode) ? EISDIR : NotAFileError;
}

// Opens a regular file for reading, or refuses at once: opening a FIFO waits for a
// writer and a device reads without end, so nothing else is even opened, and the open
// itself never waits (the name may be swapped for a FIFO after it was looked at).
// Returns the descriptor, or -1 with the reason in *error; *opened is what the file was.
int openRegular(const QString &path, struct stat *opened, int *error)
{
    const QByteArray local = QFile::encodeName(path);
    struct stat st {};
    if (::stat(local.constData(), &st) != 0) {
        *error = errno;
        return -1;
    }
    if ((*error = refusalOf(st)) != 0)
        return -1;
    const int fd = ::open(local.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        *error = errno;
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        *error = errno;
    else
        *error = refusalOf(st);
    if (*error != 0) {
        ::close(fd);
        return -1;
    }
    *opened = st;
    return fd;
}

// Whether the file was written to since it was opened: a list read while another program
// rewrites it in place would be part old, part new, or cut short.
bool changedSince(int fd, const struct stat &opened)
{
    struct stat now {};
    return ::fstat(fd, &now) == 0
        && (now.st_size != opened.st_size || now.st_mtim.tv_sec != opened.st_mtim.tv_sec
            || now.st_mtim.tv_nsec != opened.st_mtim.tv_nsec);
}

// The progress of a large read, when shown: opened at 0, and closed at the total however
// the read ends.
class ShownProgress {
public:
    ShownProgress(const QString &path, qint64 total, const Options &options)
        : m_showing(g_progress && !options.quiet && total > ProgressFromBytes), m_path(path), m_total(total)
    {
        if (m_showing)
            g_progress(path, 0, total);
    }
    ~ShownProgress()
    {
        if (m_showing && g_progress)
            g_progress(m_path, m_total, m_total);
    }
    ShownProgress(const ShownProgress &) = delete;
    ShownProgress &operator=(const ShownProgress &) = delete;
    void operator()(qint64 done) const
    {
        if (m_showing)
            g_progress(m_path, done, m_total);
    }

private:
    const bool m_showing;
    const QString &m_path;
    const qint64 m_total;
};

Result unreadable(const QString &path, int error, Result r = {})
{
    r.outcome = Outcome::Unreadable;
    r.systemError = error;
    r.message = unreadableText(path, error);
    return r;
}

} // namespace

QString reason(int e)
{
    switch (e) {
    case ENOENT:
        return QStringLiteral("o arquivo não existe");
    case EACCES:
    case EPERM:
        return QStringLiteral("não há permissão para ler o arquivo");
    case EIO:
        return QStringLiteral("erro de leitura no dispositivo (o disco ou o pendrive pode ter sido retirado)");
    case EISDIR:
        return QStringLiteral("o nome é de uma pasta, não de um arquivo");
    case ENOTDIR:
        return QStringLiteral("uma parte do caminho não é uma pasta");
    case ENODEV:
    case ENXIO:
    case ENOMEDIUM:
        return QStringLiteral("o dispositivo não está disponível");
    case ENOMEM:
        return QStringLiteral("não há memória suficiente");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("há arquivos abertos demais no sistema");
    case ESTALE:
    case ENOTCONN:
    case EHOSTDOWN:
        return QStringLiteral("o arquivo não está mais disponível na rede");
    case ETIMEDOUT:
        return QStringLiteral("o dispositivo demorou demais para responder");
    case ENAMETOOLONG:
    case ELOOP:
        return QStringLiteral("o nome do arquivo não é válido");
    case EOVERFLOW:
    case EFBIG:
        return QStringLiteral("o arquivo é grande demais");
    case ChangedError:
        return QStringLiteral("o arquivo foi alterado enquanto era lido; tente de novo quando ele não estiver mais "
                              "sendo gravado");
    case NotAFileError:
        return QStringLiteral("o nome não é de um arquivo comum, mas de um dispositivo, de uma fila ou de um canal");
    default:
        return QStringLiteral("erro do sistema nº %1").arg(e);
    }
}

QString unreadableText(const QString &path, int systemError)
{
    return QStringLiteral("Não foi possível ler o arquivo %1: %2.").arg(shownName(path), reason(systemError));
}

QString tooLargeText(const QString &path)
{
    return QStringLiteral("Não foi possível ler o arquivo %1: o arquivo é grande demais para uma lista de apostas.")
        .arg(shownName(path));
}

void setProgress(Progress progress)
{
    g_progress = std::move(progress);
}

void setReadCall(ReadCall call)
{
    g_read = call ? call : &systemRead;
}

ReadFault::ReadFault(int error, qint64 afterBytes)
{
    g_faultError = error;
    g_faultAfter = afterBytes;
    setReadCall(&faultyRead);
}

ReadFault::~ReadFault()
{
    setReadCall(nullptr);
}

ShortReads::ShortReads(qint64 bytes)
{
    g_mostPerRead = bytes;
}

ShortReads::~ShortReads()
{
    g_mostPerRead = 0;
}

namespace {

// The open step of both: the descriptor of a regular file within the limit, or -1 with
// the refusal in r.
int openWithin(const QString &path, const Options &options, Result &r, struct stat *opened = nullptr)
{
    int error = 0;
    struct stat st {};
    const int fd = openRegular(path, &st, &error);
    if (fd < 0) {
        r = unreadable(path, error);
        return -1;
    }
    r.size = qint64(st.st_size);
    if (opened)
        *opened = st;
    if (r.size > options.maxBytes) {
        ::close(fd);
        r.outcome = Outcome::TooLarge;
        r.message = tooLargeText(path);
        return -1;
    }
    return fd;
}

} // namespace

Result open(const QString &path, QFile &file, const Options &options)
{
    Result r;
    const int fd = openWithin(path, options, r);
    if (fd >= 0 && !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return unreadable(path, EIO, r);
    }
    return r;
}

Result read(const QString &path, const std::function<bool(QByteArrayView)> &take, const Options &options)
{
    Result r;
    struct stat opened {};
    const int fd = openWithin(path, options, r, &opened);
    if (fd < 0)
        return r;
    const Fd file(fd);

    g_faultDone = 0;
    const ShownProgress shown(path, r.size, options);

    QByteArray slice(qsizetype(qBound<qint64>(64 * 1024, r.size + 1, SliceBytes)), Qt::Uninitialized);
    for (;;) {
        // Fill the slice before handing it on: a file read in pieces gives the caller
        // the same slices whatever the device delivers per call.
        qint64 filled = 0;
        bool atEnd = false;
        while (filled < slice.size()) {
            const qint64 n = g_read(fd, slice.data() + filled, slice.size() - filled);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return unreadable(path, errno, r);
            }
            if (n == 0) {
                atEnd = true;
                break;
            }
            filled += n;
        }
        if (r.bytesRead + filled > options.maxBytes) {   // it grew while being read
            r.outcome = Outcome::TooLarge;
            r.message = tooLargeText(path);
            return r;
        }
        r.bytesRead += filled;
        if (filled > 0 && !take(QByteArrayView(slice.constData(), filled))) {
            r.outcome = Outcome::Stopped;
            return r;
        }
        if (!atEnd)
            shown(qMin(r.bytesRead, r.size));
        if (atEnd)
            return changedSince(fd, opened) ? unreadable(path, ChangedError, r) : r;
    }
}

namespace {

// readAll, telling done of total bytes after each slice; progress returns false to stop.
Result readAllWith(const QString &path, QByteArray &bytes, const std::function<bool(qint64, qint64)> &progress,
                   const Options &options)
{
    QByteArray whole;
    bool reserved = false;
    qint64 done = 0, total = 0;
    const Result r = read(
        path,
        [&](QByteArrayView slice) {
            if (!reserved) {
                reserved = true;
                const QFileInfo info(path);
                total = info.isFile() ? qMin(info.size(), options.maxBytes) : 0;
                if (total > slice.size())
                    LargePages::reserve(whole, qsizetype(total));
            }
            whole.append(slice.data(), slice.size());
            done += slice.size();
            return !progress || progress(done, qMax(done, total));
        },
        options);
    if (r.ok())
        bytes = std::move(whole);
    return r;
}

// Below this a file is read the plain way: threads would cost more than they save.
constexpr qint64 WholeFromBytes = qint64(8) << 20;
constexpr qint64 WholeStep = qint64(2) << 20;

enum class WholeRead { Done, Changed, Failed, Stopped };

// [at, at + want) of fd into to, read on after an interruption. False when it could not:
// failure keeps the first error of any thread, shorter tells a file that ended early.
bool fillAt(int fd, char *to, qint64 want, qint64 at, std::atomic<int> &failure, std::atomic<bool> &shorter)
{
    for (qint64 got = 0; got < want;) {
        const qint64 n = positionedRead(fd, to + got, want - got, at + got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            int none = 0;
            failure.compare_exchange_strong(none, errno);
            return false;
        }
        if (n == 0) {
            shorter = true;
            return false;
        }
        got += n;
    }
    return true;
}

// [at, at + size) of fd into to, in pieces on several threads, each piece's pages taken
// as it goes when `populate`. done (optional) gets the bytes read so far on the caller's
// thread and returns false to stop. Changed when the file ended early (cut while read).
WholeRead readPieces(int fd, qint64 at, char *to, qint64 size, bool populate,
                     const std::function<bool(qint64)> &done, int *error)
{
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<qint64> filled{0};
    std::atomic<bool> stop{false}, shorter{false};
    std::atomic<int> failure{0};
    const int count = std::max(1, ParallelRanges::pieces(size, WholeStep * 2));
    ParallelRanges::run(count, [&](int p) {
        const qint64 from = size * p / count, end = size * (p + 1) / count;
        for (qint64 i = from; i < end && !stop.load(std::memory_order_relaxed);) {
            const qint64 want = qMin(end - i, WholeStep);
            if (populate)
                LargePages::populate(to + i, size_t(want));
            if (!fillAt(fd, to + i, want, at + i, failure, shorter)) {
                stop = true;
                return;
            }
            i += want;
            const qint64 all = filled += want;
            if (done && std::this_thread::get_id() == caller && !done(all))
                stop = true;
        }
    });
    if (const int e = failure.load()) {
        *error = e;
        return WholeRead::Failed;
    }
    if (shorter)
        return WholeRead::Changed;
    return stop ? WholeRead::Stopped : WholeRead::Done;
}

// Whether fd holds a byte at `size`: Changed when it does (grown while read).
WholeRead endsAt(int fd, qint64 size, int *error)
{
    char more = 0;
    const qint64 n = positionedRead(fd, &more, 1, size);
    if (n < 0) {
        *error = errno;
        return WholeRead::Failed;
    }
    return n > 0 ? WholeRead::Changed : WholeRead::Done;
}

// [0, size) of fd into to, telling done of size bytes; Changed when the file ended early
// or holds more than size (cut or grown while read).
WholeRead readAllPieces(int fd, char *to, qint64 size, const std::function<bool(qint64, qint64)> &progress,
                        int *error)
{
    if (progress && !progress(0, size))
        return WholeRead::Stopped;
    const WholeRead filled = readPieces(fd, 0, to, size, true, [&](qint64 done) { return !progress || progress(done, size); },
                                        error);
    if (filled != WholeRead::Done)
        return filled;
    if (const WholeRead end = endsAt(fd, size, error); end != WholeRead::Done)
        return end;
    // The last word is the caller's, as after a last slice (the caller's thread may have
    // read none of the pieces).
    return progress && !progress(size, size) ? WholeRead::Stopped : WholeRead::Done;
}

Result refusedAs(WholeRead read, int error, const QString &path, Result r)
{
    if (read == WholeRead::Failed)
        return unreadable(path, error, r);
    if (read == WholeRead::Changed)
        return unreadable(path, ChangedError, r);
    r.outcome = Outcome::Stopped;
    return r;
}

qint64 g_partBytes = PartBytes;

// The frame of the large reads: reads that tests make slow or odd, and small files, go
// `plain`, byte for byte as they come; else `large(fd, r, opened, shown)` reads the open
// regular file of r.size bytes.
template <class Plain, class Large>
Result largeRead(const QString &path, const Options &options, const Plain &plain, const Large &large)
{
    if (g_read != &systemRead && g_read != &faultyRead)
        return plain();
    Result r;
    struct stat opened {};
    const int fd = openWithin(path, options, r, &opened);
    if (fd < 0)
        return r;
    {
        const Fd file(fd);
        if (r.size >= WholeFromBytes) {   // else closed first: the plain read opens the file again
            g_faultDone = 0;
            const ShownProgress shown(path, r.size, options);
            return large(fd, r, opened, shown);
        }
    }
    return plain();
}

} // namespace

Result readWhole(const QString &path, QByteArray &bytes, const std::function<bool(qint64, qint64)> &progress,
                 const Options &options)
{
    return largeRead(
        path, options, [&] { return readAllWith(path, bytes, progress, options); },
        [&](int fd, Result r, const struct stat &opened, const ShownProgress &shown) {
            const auto told = [&](qint64 done, qint64 of) {
                shown(done);
                return !progress || progress(done, of);
            };
            QByteArray whole;
            LargePages::reserve(whole, qsizetype(r.size));
            whole.resize(qsizetype(r.size));
            int error = 0;
            const WholeRead filled = readAllPieces(fd, whole.data(), r.size, told, &error);
            if (filled == WholeRead::Done && changedSince(fd, opened))
                return unreadable(path, ChangedError, r);
            if (filled != WholeRead::Done)
                return refusedAs(filled, error, path, r);
            r.bytesRead = r.size;
            bytes = std::move(whole);
            return r;
        });
}

Result readParts(const QString &path, const std::function<bool(QByteArrayView)> &take, const Options &options)
{
    return largeRead(
        path, options, [&] { return read(path, take, options); },
        [&](int fd, Result r, const struct stat &opened, const ShownProgress &shown) {
            const qint64 partBytes = qMin(g_partBytes, r.size);
            QByteArray part;
            LargePages::reserve(part, qsizetype(partBytes));
            part.resize(qsizetype(partBytes));
            int error = 0;
            for (qint64 at = 0; at < r.size;) {
                const qint64 size = qMin(partBytes, r.size - at);
                const WholeRead filled = readPieces(fd, at, part.data(), size, at == 0, [&](qint64 done) {
                    shown(at + done);
                    return true;
                }, &error);
                if (filled != WholeRead::Done)
                    return refusedAs(filled, error, path, r);
                at += size;
                r.bytesRead = at;
                if (!take(QByteArrayView(part.constData(), size))) {
                    r.outcome = Outcome::Stopped;
                    return r;
                }
            }
            if (const WholeRead end = endsAt(fd, r.size, &error); end != WholeRead::Done)
                return refusedAs(end, error, path, r);
            return changedSince(fd, opened) ? unreadable(path, ChangedError, r) : r;
        });
}

std::optional<Result> readChunks(const QString &path, qint64 chunk,
                                 const std::function<bool(qint64 at, QByteArrayView bytes)> &take,
                                 const std::function<bool(qint64 done, qint64 total)> &progress, const Options &options,
                                 char *into)
{
    bool large = false;
    const Result result = largeRead(
        path, options, [] { return Result{}; },
        [&](int fd, Result r, const struct stat &opened, const ShownProgress &shown) {
            large = true;
            chunk = std::max<qint64>(chunk, 1);
            const qint64 chunks = (r.size + chunk - 1) / chunk;
            const std::thread::id caller = std::this_thread::get_id();
            std::atomic<qint64> next{0}, done{0};
            std::atomic<bool> stop{false}, stopped{false}, shorter{false};
            std::atomic<int> failure{0};
            if (progress && !progress(0, r.size)) {
                r.outcome = Outcome::Stopped;
                return r;
            }
            ParallelRanges::run(std::max(1, ParallelRanges::pieces(chunks, 1)), [&](int) {
                QByteArray buffer(into ? 0 : qsizetype(std::min(chunk, r.size)), Qt::Uninitialized);
                while (!stop.load(std::memory_order_relaxed)) {
                    const qint64 c = next++;
                    if (c >= chunks)
                        return;
                    const qint64 at = c * chunk, want = std::min(chunk, r.size - at);
                    char *const to = into ? into + at : buffer.data();
                    if (into)
                        LargePages::populate(to, size_t(want));
                    if (!fillAt(fd, to, want, at, failure, shorter)) {
                        stop = true;
                        return;
                    }
                    if (!take(at, QByteArrayView(to, want))) {
                        stopped = true;
                        stop = true;
                        return;
                    }
                    const qint64 all = done += want;
                    if (std::this_thread::get_id() == caller) {
                        shown(all);
                        if (progress && !progress(all, r.size)) {
                            stopped = true;
                            stop = true;
                        }
                    }
                }
            });
            int error = failure.load();
            if (error)
                return unreadable(path, error, r);
            if (shorter)
                return unreadable(path, ChangedError, r);
            r.bytesRead = done;
            if (stopped) {
                r.outcome = Outcome::Stopped;
                return r;
            }
            // The last word is the caller's, as after a last slice, and before the file is
            // looked at for changes: its caller's thread may have read none of the chunks.
            if (progress && !progress(r.size, r.size)) {
                r.outcome = Outcome::Stopped;
                return r;
            }
            if (const WholeRead end = endsAt(fd, r.size, &error); end != WholeRead::Done)
                return refusedAs(end, error, path, r);
            return changedSince(fd, opened) ? unreadable(path, ChangedError, r) : r;
        });
    // A refusal at the open (too large, no regular file) is told; a file for read() is not read here.
    if (!large && result.ok())
        return std::nullopt;
    return result;
}

PartSize::PartSize(qint64 bytes)
{
    g_partBytes = bytes;
}

PartSize::~PartSize()
{
    g_partBytes = PartBytes;
}

Result readAll(const QString &path, QByteArray &bytes, const Options &options)
{
    return readAllWith(path, bytes, {}, options);
}

} // namespace PlayerFile
