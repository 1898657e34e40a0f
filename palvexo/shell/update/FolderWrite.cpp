/*
 * Writes whole buffers to POSIX file descriptors and leaves the system's reason in errno; probe
 * uses this to learn whether a folder takes new files. A WriteFault sets a process-wide error that
 * writeAll consults, so probe fails under it too.
 */
#include "FolderWrite.h"
#include "SystemReason.h"
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QUuid>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace FolderWrite {

namespace {
struct Fault {
    std::atomic<int> error{0};
    std::atomic<qint64> budget{0};
};
Fault &fault()
{
    static Fault f;
    return f;
}
} // namespace

bool writeAll(int fd, const char *data, qint64 size)
{
    Fault &f = fault();
    while (size > 0) {
        qint64 chunk = size;
        if (const int e = f.error.load()) {
            const qint64 left = f.budget.load();
            if (left <= 0) {
                errno = e;
                return false;
            }
            // With a budget of 100 and 4096 bytes to write, the first pass writes 100 and the next
            // fails with the set error.
            chunk = qMin(chunk, left);
        }
        const ssize_t n = ::write(fd, data, size_t(chunk));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (f.error.load())
            f.budget -= n;
        data += n;
        size -= n;
    }
    return true;
}

int probe(const QString &folder)
{
    const QString name = QDir(folder).filePath(QStringLiteral(".gravacao-") + QUuid::createUuid().toString(QUuid::Id128));
    const QByteArray path = QFile::encodeName(name);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    const QByteArray block(4096, '\0');
    // fsync and close count too, because a file system may report a failed write only there. The
    // first error is kept.
    int error = writeAll(fd, block.constData(), block.size()) && ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    ::unlink(path.constData());
    return error;
}

QString reason(int e)
{
    return SystemReason::ofWrite(e);
}

WriteFault::WriteFault(int error, qint64 afterBytes)
{
    // The budget is set first, since a non-zero error is what switches the fault on.
    fault().budget = afterBytes;
    fault().error = error;
}

WriteFault::~WriteFault()
{
    fault().error = 0;
}

} // namespace FolderWrite
