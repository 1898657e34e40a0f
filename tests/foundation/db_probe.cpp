// A second process on the results database: db_probe <program folder> <statement>.
// Runs the statement in its own committed write unit and prints the first value of
// its first row (or "done"); exit 1 with the error on failure.
#include "Database.h"
#include "ProgramFolder.h"
#include <QCoreApplication>
#include <QSqlQuery>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    ProgramFolder::setOverride(QString::fromLocal8Bit(argv[1]));
    try {
        QSqlDatabase db = Db::connect(QStringLiteral("probe"), ProgramFolder::file(QStringLiteral("DB/LOTERIA.GDB")));
        QString out = QStringLiteral("done");
        {
            Db::WriteUnit unit(db);
            QSqlQuery q(db);
            q.setForwardOnly(true);
            if (!q.prepare(QString::fromLocal8Bit(argv[2])))
                throw Db::Error(QStringLiteral("prepare failed"));
            Db::exec(q);
            if (q.isSelect() && q.next())
                out = q.value(0).toString();
            q.finish();
            unit.commit();
        }
        std::printf("%s\n", qPrintable(out));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
