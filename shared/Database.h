#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <stdexcept>

// The one way to the results database: Firebird embedded through Qt's QIBASE driver,
// dialect 3, user SYSDBA, the password from conf.ini. Every outside value is bound.
namespace Db {

class Error : public std::runtime_error {
public:
    explicit Error(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// The database could not be reached: its file did not open, or a module found its
// connection closed. The message opens with a plain line; the engine's text follows.
class ConnectionError : public Error {
public:
    using Error::Error;
};

// Shows a failure in the error box. Every module of a start-up fails alike on one
// database that cannot be opened: between beginStartupReport() and endStartupReport()
// a connection failure is shown once, the first time.
void reportError(const std::exception &e);
void beginStartupReport();
void endStartupReport();

// Points the embedded engine at the program folder's Firebird root and has it read file
// names as UTF-8, as we write them, whatever the locale. Runs once,
// before the first connection of the process.
void prepareEmbeddedEngine();

// Opens a new named connection to the database file. Throws ConnectionError, the
// database's own message after a plain first line, when the file cannot be opened.
// The connection tells the engine which program it belongs to (the application name,
// in the session variable below), so that a database refresh can name who holds the file.
QSqlDatabase connect(const QString &connectionName, const QString &databaseFile);
inline constexpr const char *ProgramSessionVariable = "PROGRAMA";
// Closes and removes a connection made by connect().
void disconnect(const QString &connectionName);
// Opens again a connection made by connect() and closed since; false when it does not open.
bool reopen(QSqlDatabase &db);
// Which opening of its connection this is: it changes each time the connection is opened
// again, and a statement prepared under an earlier opening no longer runs.
quint64 opening(const QSqlDatabase &db);

// Why the engine could not write the database file (a full disk, the file at its size
// limit, a read-only disk) in the player's words, from the engine's text of a failure;
// empty for any other failure.
QString writeFailureReason(const QString &engineText);

// Why the engine could not read the database file (the file cut short, a disk or pendrive
// gone) in the player's words, from the engine's text of a failure; empty for any other.
QString readFailureReason(const QString &engineText);

// The schema version these programs read and write (NUMERODAVERSAO of the table VERSAO).
constexpr int CurrentSchemaVersion = 3;
// The database's schema version: -1 when the table VERSAO is missing or holds no number.
// Throws Db::Error when the database cannot be asked.
int schemaVersion(const QSqlDatabase &db);

// A statement that waited longer than lockWaitLimit() on rows another connection holds
// (another program, or another Palvexo, writing the same rows and not ending): the
// statement was cancelled, and the write unit it ran in rolls back whole.
class LockWaitError : public Error {
public:
    using Error::Error;
};
// How long a write statement may run before it is cancelled as held by another connection,
// in milliseconds. The engine itself would wait on such rows until the other side ends.
int lockWaitLimit();
void setLockWaitLimit(int milliseconds);

// Runs a prepared statement, a write under the wait limit: the result of exec(), the failure in
// q.lastError(); throws LockWaitError when the limit cancelled it.
bool run(QSqlQuery &q);
// Runs a prepared statement (a write under the wait limit); throws Db::Error on failure.
void exec(QSqlQuery &q);
QSqlQuery exec(const QSqlDatabase &db, const QString &sql);
// Steps to the next row of a statement run: false after the last row. The engine reads
// most rows only as they are fetched, so a file that cannot be read fails here; that
// throws Db::Error instead of passing for the end of the rows.
bool next(QSqlQuery &q);

// A write unit: begun on construction, committed by commit(); when it goes out of
// scope without commit (a failure or an exception), everything it wrote is rolled back.
// It is refused (ConnectionError) when the database file at the connection's name is no
// longer the one the connection opened: replaced or deleted meanwhile, the writes would
// go to the old file and be lost.
// A unit that failed because the engine could not write the file (a full disk) closes its
// connection and opens it again: the engine keeps the pages it could not write, and the
// next commit on that opening would never end once the disk has room again.
class WriteUnit {
public:
    explicit WriteUnit(QSqlDatabase db);
    ~WriteUnit();
    WriteUnit(const WriteUnit &) = delete;
    WriteUnit &operator=(const WriteUnit &) = delete;
    void commit();

private:
    void renewAfterWriteFailure();

    QSqlDatabase m_db;
    quint64 m_writeFailuresBefore = 0;
    bool m_done = false;
};

} // namespace Db
