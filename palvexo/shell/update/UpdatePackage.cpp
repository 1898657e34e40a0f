/*
 * Decodes the control file and the package of an update and writes the unpacked files to disk.
 * parseControlFile turns Latin-1 lines of key=value into sizes, hashes and texts; readPackage
 * inflates the package in memory and cuts it into files, which writeFiles then stores in a folder.
 * No state is kept between calls. The announced hashes are only decoded here, so the caller
 * compares them with the data before it goes on to unpack and write.
 */
#include "UpdatePackage.h"
#include "LineBreaks.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include "WholeSaveFile.h"
#include <QtEndian>
#include <zlib.h>

namespace UpdatePackage {

namespace {

QStringList splitLines(const QString &text)
{
    QStringList lines;
    LineBreaks::forEachLine(QStringView(text), [&](QStringView line) {
        lines << line.toString();
        return true;
    });
    return lines;
}

// The first line with the key wins, whatever its case and outer spaces. Only the first '='
// separates, so "Version = 1=2" yields "1=2". Without a match *out keeps its old value.
bool value(const QStringList &lines, const QString &key, QString *out)
{
    for (const QString &line : lines) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) {
            *out = line.mid(eq + 1).trimmed();
            return true;
        }
    }
    return false;
}

bool integer(const QStringList &lines, const QString &key, qint64 *out)
{
    QString text;
    if (!value(lines, key, &text))
        return false;
    bool ok = false;
    *out = text.toLongLong(&ok, 10);
    return ok;
}

// Takes exactly 64 hex digits in either case and stores them as 32 raw bytes, so the spelling in
// the file does not affect a later comparison.
bool hash(const QStringList &lines, const QString &key, QByteArray *out)
{
    QString text;
    if (!value(lines, key, &text))
        return false;
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    if (!hex.match(text).hasMatch())
        return false;
    *out = QByteArray::fromHex(text.toLatin1());
    return true;
}

// Always returns false, so a caller can report and leave in one statement; why may be null.
bool fail(QString *why, const QString &text)
{
    if (why)
        *why = text;
    return false;
}

// Inflates one zlib stream, refusing more than limit bytes.
bool inflateAll(const QByteArray &in, qint64 limit, QByteArray *out, QString *why)
{
    // Zeroed because inflateInit reads the allocator fields, where null selects zlib's own.
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return fail(why, QStringLiteral("zlib"));
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
    z.avail_in = uInt(in.size());
    QByteArray buffer(256 * 1024, Qt::Uninitialized);
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef *>(buffer.data());
        z.avail_out = uInt(buffer.size());
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END)
            break;
        const qint64 produced = buffer.size() - qint64(z.avail_out);
        // Tested before appending, so *out never grows past limit; at most one 256 KB buffer is
        // inflated in excess.
        if (out->size() + produced > limit) {
            inflateEnd(&z);
            return fail(why, QStringLiteral("o pacote é grande demais"));
        }
        out->append(buffer.constData(), produced);
        if (rc == Z_OK && produced == 0 && z.avail_in == 0)
            rc = Z_BUF_ERROR;   // the stream stops before its end
    }
    inflateEnd(&z);
    if (rc != Z_STREAM_END)
        return fail(why, QStringLiteral("o pacote está danificado"));
    return true;
}

// Walks forward through bytes it does not own; the array must outlive the reader. A read that does
// not fit fails without moving the position. The checks compare with what is left instead of
// adding to the position, so a huge length cannot overflow.
class Reader {
public:
    explicit Reader(const QByteArray &data) : m_data(data) {}
    bool u32(quint32 *v)
    {
        if (m_data.size() - m_pos < 4)
            return false;
        *v = qFromLittleEndian<quint32>(m_data.constData() + m_pos);
        m_pos += 4;
        return true;
    }
    bool bytes(qint64 n, QByteArray *out)
    {
        if (n < 0 || m_data.size() - m_pos < n)
            return false;
        *out = m_data.mid(m_pos, n);
        m_pos += n;
        return true;
    }
    bool skip(qint64 n)
    {
        if (m_data.size() - m_pos < n)
            return false;
        m_pos += n;
        return true;
    }

private:
    const QByteArray &m_data;
    qint64 m_pos = 0;
};

} // namespace

// Reports missing or malformed numbers as Unreadable and the other faults as Invalid. After an
// error the file part may be half filled.
ParsedControl parseControlFile(const QByteArray &bytes)
{
    ParsedControl r;
    const QString text = QString::fromLatin1(bytes);
    const QStringList lines = splitLines(text);
    if (lines.size() < 5) {
        r.error = ControlError::Invalid;
        return r;
    }
    ControlFile &c = r.file;
    qint64 datetime = 0;
    // Datetime is read as 64 bits and checked before narrowing; otherwise 4294967296 would
    // silently become 0.
    if (!integer(lines, QStringLiteral("Size"), &c.size) || !integer(lines, QStringLiteral("PkgSize"), &c.pkgSize)
        || !integer(lines, QStringLiteral("Datetime"), &datetime) || datetime < 0 || datetime > 0xFFFFFFFFll) {
        r.error = ControlError::Unreadable;
        return r;
    }
    c.datetime = quint32(datetime);
    // The result is ignored: a control file without a version is still accepted.
    value(lines, QStringLiteral("Version"), &c.version);
    if (!value(lines, QStringLiteral("FileName"), &c.fileName) || !isPlainFileName(c.fileName)
        || c.size < 0 || c.size > MaxUnpackedBytes || c.pkgSize < 0 || c.pkgSize > MaxPackageBytes
        || !hash(lines, QStringLiteral("Sha256"), &c.sha256) || !hash(lines, QStringLiteral("PkgSha256"), &c.pkgSha256)) {
        r.error = ControlError::Invalid;
        return r;
    }
    // The information runs from the line after "Informations:" to the end.
    const QString marker = QStringLiteral("Informations:");
    // Unlike the keys, the marker must match in case, and its first occurrence counts.
    const int at = text.indexOf(marker);
    if (at >= 0) {
        // Drops a single line break only: "Informations:\r\n\r\nABC" gives "\r\nABC".
        int start = at + marker.size();
        if (text.mid(start, 2) == QLatin1String("\r\n"))
            start += 2;
        else if (start < text.size() && (text.at(start) == QLatin1Char('\n') || text.at(start) == QLatin1Char('\r')))
            start += 1;
        c.info = text.mid(start);
    }
    return r;
}

// Compares part by part as numbers, so 1.10 is above 1.9, and missing or empty parts count as 0,
// so 2 equals 2.0.0. If either part is not a number, both are compared as text: 1.2 is below 1.2b.
int compareVersions(const QString &a, const QString &b)
{
    const QStringList pa = a.trimmed().split(QLatin1Char('.'));
    const QStringList pb = b.trimmed().split(QLatin1Char('.'));
    const int n = qMax(pa.size(), pb.size());
    for (int i = 0; i < n; ++i) {
        const QString x = i < pa.size() ? pa[i].trimmed() : QStringLiteral("0");
        const QString y = i < pb.size() ? pb[i].trimmed() : QStringLiteral("0");
        bool okx = false, oky = false;
        const qulonglong nx = (x.isEmpty() ? QStringLiteral("0") : x).toULongLong(&okx);
        const qulonglong ny = (y.isEmpty() ? QStringLiteral("0") : y).toULongLong(&oky);
        if (okx && oky) {
            if (nx != ny)
                return nx < ny ? -1 : 1;
            continue;
        }
        const int c = x.compare(y);
        if (c != 0)
            return c < 0 ? -1 : 1;
    }
    return 0;
}

// The upper half holds year since 1980, month and day, the lower half hour, minute and half
// seconds. 0x586F6DAF splits into 44, 3, 15 and 13, 45, 15: 15 March 2024, 13:45:30.
QDateTime fromDosDateTime(quint32 value)
{
    const quint32 d = value >> 16;
    const quint32 t = value & 0xFFFF;
    const QDate date(int(1980 + (d >> 9)), int((d >> 5) & 15), int(d & 31));
    const QTime time(int(t >> 11), int((t >> 5) & 63), int((t & 31) * 2));
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

// Returns 0 for what the format cannot hold, and fromDosDateTime reads 0 as invalid. Odd seconds
// round down: 31 is stored as 15 and comes back as 30.
quint32 toDosDateTime(const QDateTime &dt)
{
    if (!dt.isValid())
        return 0;
    const QDateTime local = dt.toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    if (d.year() < 1980 || d.year() > 2107)
        return 0;
    const quint32 date = quint32((d.year() - 1980) << 9 | d.month() << 5 | d.day());
    const quint32 time = quint32(t.hour() << 11 | t.minute() << 5 | t.second() / 2);
    return date << 16 | time;
}

// Keeps a name inside the target folder, because QDir::filePath returns an absolute path
// unchanged. Two dots in a row are refused anywhere, so "a..b" fails too.
bool isPlainFileName(const QString &name)
{
    if (name.isEmpty() || name.size() > MaxNameLength || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    return true;
}

// After a failure *files still holds the entries read before it, so the result counts only when
// true is returned.
bool readPackage(const QByteArray &compressed, QList<PackedFile> *files, QString *why)
{
    files->clear();
    QByteArray data;
    if (!inflateAll(compressed, MaxUnpackedBytes, &data, why))
        return false;
    Reader r(data);
    quint32 count = 0;
    if (!r.u32(&count))
        return fail(why, QStringLiteral("o pacote está incompleto"));
    if (count > quint32(MaxFiles))
        return fail(why, QStringLiteral("o pacote tem arquivos demais"));
    for (quint32 i = 0; i < count; ++i) {
        quint32 nameLength = 0, size = 0, dosTime = 0;
        QByteArray name;
        PackedFile f;
        if (!r.u32(&nameLength) || nameLength > quint32(MaxNameLength) || !r.bytes(nameLength, &name))
            return fail(why, QStringLiteral("o pacote está incompleto"));
        f.name = QString::fromLatin1(name);
        if (!isPlainFileName(f.name) || name.contains('\0'))
            return fail(why, QStringLiteral("o pacote traz um nome de arquivo inválido"));
        // The order is fixed: size, time, data, then one byte that is skipped. With an 8-letter
        // name and 100 bytes of data a record takes 4+8+4+4+100+1 = 121 bytes.
        if (!r.u32(&size) || !r.u32(&dosTime) || !r.bytes(size, &f.data) || !r.skip(1))
            return fail(why, QStringLiteral("o pacote está incompleto"));
        f.dosTime = dosTime;
        files->append(f);
    }
    return true;
}

// Stops at the first failure and leaves the earlier files in place; *written, which is added to
// and not cleared, tells the caller which they are.
bool writeFiles(const QList<PackedFile> &files, const QString &folder, QStringList *written, QString *why)
{
    const QDir dir(folder);
    for (const PackedFile &f : files) {
        const QString path = dir.filePath(f.name);
        WholeSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(f.data) != f.data.size() || !out.commit())
            return fail(why, QStringLiteral("não foi possível gravar %1").arg(path));
        // Two entries with the same name write the same path, which is listed once.
        if (!written->contains(path))
            written->append(path);
        const QDateTime when = fromDosDateTime(f.dosTime);
        if (when.isValid()) {
            QFile stamp(path);
            // ReadWrite keeps the content, whereas WriteOnly alone would truncate it. A time that
            // cannot be set does not fail the call.
            if (stamp.open(QIODevice::ReadWrite))
                stamp.setFileTime(when, QFileDevice::FileModificationTime);
        }
    }
    return true;
}

} // namespace UpdatePackage
