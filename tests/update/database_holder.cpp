// Another program on the results database, for the refresh tests: it attaches to the
// program folder's database the way the programs do, under the program name it is
// given, prints "attached", and holds the connection until its input closes.
//
//   database_holder PROGRAM_FOLDER PROGRAM_NAME
#include "Database.h"
#include "ProgramFolder.h"
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    ProgramFolder::setOverride(QString::fromLocal8Bit(argv[1]));
    QCoreApplication::setApplicationName(QString::fromLocal8Bit(argv[2]));
    const QString name = QStringLiteral("holder");
    try {
        QSqlDatabase db = Db::connect(name, ProgramFolder::file(QStringLiteral("DB/LOTERIA.GDB")));
        std::fputs("attached\n", stdout);
        std::fflush(stdout);
        char buffer[256];
        while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    Db::disconnect(name);
    return 0;
}
