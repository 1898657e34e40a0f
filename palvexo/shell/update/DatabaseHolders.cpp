/*
 * Asks the database engine's monitoring tables, over a short-lived named connection, which other
 * processes are attached to a file, and words the answer for a message to the player.
 */
#include "DatabaseHolders.h"
#include "Database.h"
#include <QCoreApplication>
#include <QSqlQuery>
#include <QStringList>

namespace DatabaseHolders {

QList<Holder> others(const QString &databaseFile)
{
    const QString name = QStringLiteral("DatabaseHolders");
    QList<Holder> found;
    try {
        QSqlDatabase db = Db::connect(name, databaseFile);
        // The monitoring tables gather the attachments of every process when they are
        // first read in a transaction: a new connection's query sees them as they are now.
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // The left join keeps attachments that never set the program-name variable; an inner join
        // would drop them and the file would look free.
        q.prepare(QStringLiteral("SELECT a.MON$SERVER_PID, v.MON$VARIABLE_VALUE FROM MON$ATTACHMENTS a "
                                 "LEFT JOIN MON$CONTEXT_VARIABLES v ON v.MON$ATTACHMENT_ID = a.MON$ATTACHMENT_ID "
                                 "AND v.MON$VARIABLE_NAME = ? "
                                 "WHERE a.MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND a.MON$SYSTEM_FLAG = 0 "
                                 "AND a.MON$SERVER_PID <> ?"));
        q.addBindValue(QLatin1String(Db::ProgramSessionVariable));
        q.addBindValue(QCoreApplication::applicationPid());
        Db::exec(q);
        while (Db::next(q)) {
            const Holder h{q.value(0).toLongLong(), q.value(1).toString().trimmed()};
            // A process with several connections under one name is listed once; under two names it
            // gives two entries.
            if (!found.contains(h))
                found << h;
        }
    } catch (...) {
        // Unwinding has already destroyed the query and database objects, so nothing here still
        // uses the connection.
        Db::disconnect(name);
        throw;
    }
    Db::disconnect(name);
    return found;
}

QString describe(const QList<Holder> &holders)
{
    QStringList parts;
    for (const Holder &h : holders)
        parts << (h.program.isEmpty() ? QStringLiteral("um programa sem nome (processo %1)").arg(h.process)
                                      : QStringLiteral("%1 (processo %2)").arg(h.program).arg(h.process));
    // No holders give an empty string and one gives its own text; three read "A, B e C".
    if (parts.size() < 2)
        return parts.join(QString());
    const QString last = parts.takeLast();
    return parts.join(QStringLiteral(", ")) + QStringLiteral(" e ") + last;
}

} // namespace DatabaseHolders
