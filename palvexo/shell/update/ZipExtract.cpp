/*
 * Copies one entry of a zip archive to a file in blocks of at most 64 KB, so the entry is never
 * held whole in memory. The entry is found and its stated size checked before the target is
 * opened. After that, each failure goes through one of two lambdas that close and remove the
 * partial file. Only failures of the target itself set writeError.
 */
#include "ZipExtract.h"
#include "FolderWrite.h"
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

namespace ZipExtract {

namespace {
bool fail(QString *why, const QString &text)
{
    if (why)
        *why = text;
    return false;
}

struct Archive {
    zip_t *z = nullptr;
    ~Archive()
    {
        if (z)
            zip_discard(z);
    }
};

// Declared after the Archive in extractEntry and so destroyed before it: the entry is closed while
// its archive is still open.
struct Entry {
    zip_file_t *f = nullptr;
    ~Entry()
    {
        if (f)
            zip_fclose(f);
    }
};
} // namespace

bool extractEntry(const QString &archive, const QString &name, const QString &target, qint64 maxSize, QString *why,
                  int *writeError)
{
    if (writeError)
        *writeError = 0;
    int err = 0;
    Archive a;
    a.z = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &err);
    if (!a.z)
        return fail(why, QStringLiteral("o arquivo compactado não pode ser lido"));

    const QString wanted = name.trimmed();
    zip_int64_t index = -1;
    const zip_int64_t count = zip_get_num_entries(a.z, 0);
    for (zip_int64_t i = 0; i < count && index < 0; ++i) {
        const char *n = zip_get_name(a.z, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        // The whole stored name is compared, so an entry inside a folder, such as "dir/x", does
        // not match "x". The first match ends the loop.
        if (n && QString::fromUtf8(n).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            index = i;
    }
    if (index < 0)
        return fail(why, QStringLiteral("o arquivo compactado não contém %1").arg(wanted));

    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(a.z, zip_uint64_t(index), 0, &st) != 0)
        return fail(why, QStringLiteral("o arquivo compactado está danificado"));
    // The stated size may be absent or wrong, so this is only an early refusal; the copy loop
    // counts the real bytes.
    if ((st.valid & ZIP_STAT_SIZE) && st.size > zip_uint64_t(maxSize))
        return fail(why, QStringLiteral("%1 é grande demais").arg(wanted));

    Entry e;
    e.f = zip_fopen_index(a.z, zip_uint64_t(index), 0);
    if (!e.f)
        return fail(why, QStringLiteral("o arquivo compactado está danificado"));

    const QByteArray path = QFile::encodeName(target);
    int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // Takes the error as an argument because close and unlink may change errno before the message
    // is built.
    const auto writeFailed = [&](int error) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(path.constData());
        if (writeError)
            *writeError = error;
        return fail(why, QStringLiteral("não foi possível gravar %1: %2").arg(target, FolderWrite::reason(error)));
    };
    if (fd < 0)
        return writeFailed(errno);
    // For faults of the archive: writeError stays 0, which lets the caller tell them from a disk
    // failure.
    auto abandon = [&](const QString &text) {
        ::close(fd);
        ::unlink(path.constData());
        return fail(why, text);
    };
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(e.f, buffer.data(), zip_uint64_t(buffer.size()));
        if (n < 0)
            return abandon(QStringLiteral("o arquivo compactado está danificado"));
        if (n == 0)
            break;
        total += n;
        // Checked before the write, so the target never grows past maxSize. With a limit of 100000
        // and full reads, the second block brings the total to 131072 and is not written.
        if (total > maxSize)
            return abandon(QStringLiteral("%1 é grande demais").arg(wanted));
        if (!FolderWrite::writeAll(fd, buffer.constData(), n))
            return writeFailed(errno);
    }
    // A full disk may only show when the data reaches it.
    if (::fsync(fd) != 0)
        return writeFailed(errno);
    const int closing = ::close(fd);
    // The descriptor is given up even if close failed; -1 keeps writeFailed from closing it a
    // second time.
    fd = -1;
    if (closing != 0)
        return writeFailed(errno);
    return true;
}

} // namespace ZipExtract
