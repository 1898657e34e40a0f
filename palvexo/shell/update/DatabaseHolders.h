#pragma once
#include <QList>
#include <QString>

// Who else has a database file open, as the database engine itself tells it: every
// attachment of another process, with the program name that process gave its
// connection (Db::connect). Process names are never looked at.
namespace DatabaseHolders {

struct Holder {
    qint64 process = 0;
    QString program;   // empty when the connection gave no name
    bool operator==(const Holder &) const = default;
};

// The other processes attached to the file, each once; this process's own
// connections are left out. Throws Db::Error when the engine cannot be asked.
QList<Holder> others(const QString &databaseFile);

// "Rezezizovera (processo 4242) e Palvexo (processo 4250)"
QString describe(const QList<Holder> &holders);

} // namespace DatabaseHolders
