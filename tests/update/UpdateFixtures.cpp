/*
 * Makes the byte arrays the update tests serve: zip archives, compressed packages, control files
 * and database files. Archives and databases are built as real files in a temporary directory,
 * closed, and then read back whole. Packages and control files are put together in memory, and the
 * hashes in a control file come from the same bytes the test serves. waitUntil() is separate from
 * these and turns an event loop until a condition holds or time runs out.
 */
#include "UpdateFixtures.h"
#include "Database.h"
#include <QCryptographicHash>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtEndian>
#include <zip.h>
#include <zlib.h>

namespace UpdateFixtures {

QByteArray zipArchive(const QList<QPair<QString, QByteArray>> &entries)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.zip"));
    int err = 0;
    zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    for (const auto &e : entries) {
        // The last argument 0 leaves the buffer with the caller. libzip reads it during zip_close,
        // so the entries must live until then.
        zip_source_t *src = zip_source_buffer(z, e.second.constData(), zip_uint64_t(e.second.size()), 0);
        zip_file_add(z, e.first.toUtf8().constData(), src, ZIP_FL_OVERWRITE);
    }
    zip_close(z);
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

static void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// Layout: file count, then for each file the name length, name, data length, time, data and a
// closing byte 1. Numbers are 32-bit little-endian. One file "a" holding "xy" takes 4 + 4 + 1 + 4
// + 4 + 2 + 1 = 20 bytes.
QByteArray packageRecords(const QList<UpdatePackage::PackedFile> &files)
{
    QByteArray raw;
    put32(raw, quint32(files.size()));
    for (const UpdatePackage::PackedFile &f : files) {
        const QByteArray name = f.name.toLatin1();
        put32(raw, quint32(name.size()));
        raw += name;
        put32(raw, quint32(f.data.size()));
        put32(raw, f.dosTime);
        raw += f.data;
        raw += char(1);
    }
    return raw;
}

QByteArray compress(const QByteArray &raw)
{
    // compressBound gives the worst case; compress2 then sets size to the bytes really used, and
    // the array is cut to that.
    uLongf size = compressBound(uLong(raw.size()));
    QByteArray out(int(size), Qt::Uninitialized);
    ::compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(raw.constData()),
                uLong(raw.size()), 9);
    out.resize(int(size));
    return out;
}

QString sha256Hex(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

Control Control::describing(const QByteArray &program, const QByteArray &pkg, quint32 datetime)
{
    Control c;
    c.size = QString::number(program.size());
    c.pkgSize = QString::number(pkg.size());
    c.datetime = QString::number(datetime);
    c.sha256 = sha256Hex(program);
    c.pkgSha256 = sha256Hex(pkg);
    return c;
}

// A null field leaves its line out, while an empty one writes the key with no value, so a test can
// tell a missing key from a blank one.
QByteArray Control::text() const
{
    QStringList lines;
    lines << QStringLiteral("[Palvexo]");
    if (!fileName.isNull())
        lines << QStringLiteral("FileName=") + fileName;
    if (!version.isNull())
        lines << QStringLiteral("Version=") + version;
    if (!size.isNull())
        lines << QStringLiteral("Size=") + size;
    if (!pkgSize.isNull())
        lines << QStringLiteral("PkgSize=") + pkgSize;
    if (!datetime.isNull())
        lines << QStringLiteral("Datetime=") + datetime;
    if (!sha256.isNull())
        lines << QStringLiteral("Sha256=") + sha256;
    if (!pkgSha256.isNull())
        lines << QStringLiteral("PkgSha256=") + pkgSha256;
    QString text = lines.join(lineEnd) + lineEnd;
    // The text's own line breaks are turned into lineEnd too, so the file has one kind throughout.
    // A copy is changed, as replace works in place.
    if (withInformations)
        text += QStringLiteral("Informations:") + lineEnd + QString(info).replace(QStringLiteral("\r\n"), lineEnd);
    return text.toLatin1();
}

QByteArray database(int version, int marker)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("LOTERIA.GDB"));
    QFile::copy(QStringLiteral(PALVEXO_TEMPLATE_DB), file);
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString name = QStringLiteral("fixture-database");
    {
        QSqlDatabase db = Db::connect(name, file);
        Db::WriteUnit unit(db);
        QSqlQuery q(db);
        q.prepare(QStringLiteral("UPDATE VERSAO SET NUMERODAVERSAO = ?"));
        q.addBindValue(version);
        Db::exec(q);
        QSqlQuery m(db);
        m.prepare(QStringLiteral("INSERT INTO MEGASENA (CONCURSO) VALUES (?)"));
        m.addBindValue(marker);
        Db::exec(m);
        unit.commit();
    }
    Db::disconnect(name);
    // Read after the disconnect, when this connection has no more to write to the file.
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

bool waitUntil(const std::function<bool()> &done, int ms)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    // With loop as its context, this timer is dropped if the wait ends early and loop is
    // destroyed.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    poll.start(5);
    if (!done())
        loop.exec();
    // Asked once more after the loop, so a condition met just at the deadline counts. done() may
    // therefore run again after it has held.
    return done();
}

} // namespace UpdateFixtures
