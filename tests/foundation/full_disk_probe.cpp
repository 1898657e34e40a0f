// A disk that really fills under the database: full_disk_probe <program folder>.
// In a mount namespace of its own, the program folder's database goes onto a 4 MB
// memory disk; contests are written until the disk is full, the disk is then given room
// and one contest more is written. Prints what each step was told; exit 77 when no
// memory disk can be made here.
#include "Database.h"
#include "ProgramFolder.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <cstdio>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

bool writeText(const char *file, const QByteArray &text)
{
    const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
    const bool ok = fd >= 0 && ::write(fd, text.constData(), size_t(text.size())) == text.size();
    if (fd >= 0)
        ::close(fd);
    return ok;
}

// A mount namespace of our own: as root directly, otherwise inside a user namespace.
bool ownMounts()
{
    if (::unshare(CLONE_NEWNS) != 0) {
        const QByteArray uid = QByteArray::number(::getuid()), gid = QByteArray::number(::getgid());
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !writeText("/proc/self/setgroups", "deny")
            || !writeText("/proc/self/uid_map", uid + ' ' + uid + " 1") || !writeText("/proc/self/gid_map", gid + ' ' + gid + " 1"))
            return false;
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

QString firstLine(const std::exception &e)
{
    return QString::fromUtf8(e.what()).section(QStringLiteral("\r\n"), 0, 0);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const QByteArray folder = argv[1];
    const QByteArray disk = folder + "/disco";
    if (!QDir().mkpath(QString::fromLocal8Bit(disk)) || !ownMounts()
        || ::mount("tmpfs", disk.constData(), "tmpfs", 0, "size=4m") != 0)
        return 77;
    QCoreApplication app(argc, argv);
    const QString from = QString::fromLocal8Bit(folder), to = QString::fromLocal8Bit(disk);
    if (!QDir(to).mkpath(QStringLiteral("DB")) || !QFile::copy(from + "/DB/LOTERIA.GDB", to + "/DB/LOTERIA.GDB")
        || !QFile::copy(from + "/conf.ini", to + "/conf.ini") || !QFile::link(from + "/firebird", to + "/firebird"))
        return 3;
    ProgramFolder::setOverride(to);
    {
        QSqlDatabase db = Db::connect(QStringLiteral("probe"), ProgramFolder::file(QStringLiteral("DB/LOTERIA.GDB")));
        const auto write = [&db](int from, int to) {
            Db::WriteUnit unit(db);
            QSqlQuery q(db);
            q.prepare(QStringLiteral("INSERT INTO MEGASENA (CONCURSO, BOLA1) VALUES (?, 7)"));
            for (int contest = from; contest <= to; ++contest) {
                q.addBindValue(contest);
                Db::exec(q);
            }
            unit.commit();
        };
        QString told = QStringLiteral("full: nothing");
        try {
            write(1, 60000);
        } catch (const std::exception &e) {
            told = QStringLiteral("full: ") + firstLine(e);
        }
        // What the player opens meanwhile reads the database while the disk is still full.
        try {
            QSqlQuery q = Db::exec(db, QStringLiteral("SELECT COUNT(*) FROM MEGASENA"));
            told += QStringLiteral("; read: %1").arg(Db::next(q) ? q.value(0).toInt() : -1);
        } catch (const std::exception &e) {
            told += QStringLiteral("; read: ") + firstLine(e);
        }
        std::printf("%s\n", qPrintable(told));
        std::fflush(stdout);
        if (::mount(nullptr, disk.constData(), nullptr, MS_REMOUNT, "size=16m") != 0)
            return 4;
        try {
            write(1, 1);
            QSqlQuery q = Db::exec(db, QStringLiteral("SELECT COUNT(*) FROM MEGASENA"));
            std::printf("room: %d\n", Db::next(q) ? q.value(0).toInt() : -1);
        } catch (const std::exception &e) {
            std::printf("room: %s\n", qPrintable(firstLine(e)));
        }
    }
    Db::disconnect(QStringLiteral("probe"));
    return 0;
}
