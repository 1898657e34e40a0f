#pragma once
// The offscreen platform's one screen at a size the test chooses. Its file is read as the
// application starts and goes with the process; one file per process, as tests run side
// by side.
#include <QDir>
#include <QFile>
#include <QString>
#include <unistd.h>

namespace TestScreen {

// Call before the application is made.
inline void use(int width, int height)
{
    struct File {
        QString path;
        ~File()
        {
            if (!path.isEmpty())
                QFile::remove(path);
        }
    };
    static File file;
    file.path = QDir::temp().filePath(QStringLiteral("palvexo-test-screen-%1.json").arg(getpid()));
    QFile f(file.path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(QStringLiteral("{ \"screens\": [ { \"name\": \"test\", \"x\": 0, \"y\": 0, \"width\": %1, "
                               "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }")
                    .arg(width).arg(height).toUtf8());
    f.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file.path).toLocal8Bit());
}

} // namespace TestScreen
