// Puts a file from one folder into another once nothing runs it any more.
//
//     PalvexoMover <source folder> <target folder> <file name> [/W:seconds] [/R:tries] [/MOV]
//
// The program update starts it, without a shell, to put the new program file in place:
// while the target is in use it waits /W seconds (5 by default) and tries again, at
// most /R times. With /MOV the source file is removed once the target stands.
// Exit code 0 when the file was put in place, 1 on bad arguments, 2 when it gave up.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cstdio>

namespace {

bool plainName(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    return true;
}

// Whether a running process was started from this file (its executable). Where the
// system has no process folder, a failing replace says the same.
bool runningFrom(const QString &file)
{
    const QString wanted = QFileInfo(file).canonicalFilePath();
    if (wanted.isEmpty() || !QFileInfo::exists(QStringLiteral("/proc/self/exe")))
        return false;
    QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        bool number = false;
        it.fileName().toLongLong(&number);
        if (!number)
            continue;
        QString exe = QFile::symLinkTarget(it.filePath() + QStringLiteral("/exe"));
        exe.remove(QStringLiteral(" (deleted)"));
        if (exe == wanted)
            return true;
    }
    return false;
}

bool replace(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    if (QFileInfo::exists(to) && !QFile::remove(to))
        return false;
    return QFile::rename(from, to);
#else
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

// One try: a copy beside the target, given the target's permissions, then put in its place.
bool putInPlace(const QString &source, const QString &target, bool move)
{
    const QString staging = target + QStringLiteral(".moving");
    QFile::remove(staging);
    if (!QFile::copy(source, staging))
        return false;
    QFileDevice::Permissions perms = QFileInfo(source).permissions();
    if (QFileInfo::exists(target))
        perms = QFileInfo(target).permissions();
    QFile::setPermissions(staging, perms | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!replace(staging, target)) {
        QFile::remove(staging);
        return false;
    }
    if (move)
        QFile::remove(source);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList positional;
    int waitSeconds = 5;
    qint64 tries = 17280;   // a day at the default wait
    bool move = false;
    const QStringList args = app.arguments().mid(1);
    for (const QString &a : args) {
        if (a.startsWith(QLatin1String("/W:"), Qt::CaseInsensitive)) {
            bool ok = false;
            waitSeconds = a.mid(3).toInt(&ok);
            if (!ok || waitSeconds < 0)
                return 1;
        } else if (a.startsWith(QLatin1String("/R:"), Qt::CaseInsensitive)) {
            bool ok = false;
            tries = a.mid(3).toLongLong(&ok);
            if (!ok || tries < 0)
                return 1;
        } else if (a.compare(QLatin1String("/MOV"), Qt::CaseInsensitive) == 0) {
            move = true;
        } else {
            positional << a;
        }
    }
    if (positional.size() != 3 || !plainName(positional[2]) || !QFileInfo(positional[0]).isDir()
        || !QFileInfo(positional[1]).isDir()) {
        std::fprintf(stderr, "usage: PalvexoMover <source folder> <target folder> <file name> [/W:n] [/R:n] [/MOV]\n");
        return 1;
    }
    const QString source = QDir(positional[0]).filePath(positional[2]);
    const QString target = QDir(positional[1]).filePath(positional[2]);
    if (!QFileInfo(source).isFile())
        return 2;
    for (qint64 attempt = 0;; ++attempt) {
        if (!runningFrom(target) && putInPlace(source, target, move))
            return 0;
        if (attempt >= tries)
            return 2;
        QThread::sleep(static_cast<unsigned long>(waitSeconds));
    }
}
