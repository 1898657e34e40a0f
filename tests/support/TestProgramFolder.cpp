/*
 * Builds a throwaway program folder for a test and points the program's code at it. The
 * constructor fills the folder as the option bits ask, adds it to a static list of standing
 * folders and sets the override; the destructor takes it off the list and hands the override to
 * the newest one left. Database access goes through connect(), which insertRows() uses for
 * seeding. A seeded database file can be put aside with keepSeeded() and copied back by
 * restoreSeeded() in a later fixture of the same process.
 */
#include "TestProgramFolder.h"
#include "Database.h"
#include "ProgramFolder.h"
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>

namespace {

QString seededCopy(const QString &name)
{
    // Static, so the kept databases outlive the fixture that seeded them and are deleted when the
    // process ends.
    static QTemporaryDir kept;
    if (!kept.isValid())
        qFatal("no folder for the seeded databases");
    return kept.filePath(name + QStringLiteral(".gdb"));
}

// The folders standing, the newest last: the program's folder is the newest one.
QStringList &liveFolders()
{
    static QStringList folders;
    return folders;
}

} // namespace

TestProgramFolder::TestProgramFolder(int options)
{
    m_dir.setAutoRemove(true);
    const QDir bin(QStringLiteral(PALVEXO_PROGRAM_DIR));
    QFile::link(bin.filePath(QStringLiteral("firebird")), file(QStringLiteral("firebird")));
    if (options & WithDatabase) {
        QDir(path()).mkpath(QStringLiteral("DB"));
        QFile::copy(QStringLiteral(PALVEXO_TEMPLATE_DB), databaseFile());
        // A copy takes over the source's permissions, so a read-only template would otherwise give
        // a database nobody can write to.
        QFile::setPermissions(databaseFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    if (options & WithConf)
        QFile::copy(QStringLiteral(PALVEXO_SOURCE_CONF), file(QStringLiteral("conf.ini")));
    if (options & WithAssets) {
        for (const QString &n : {QStringLiteral("default.skn"), QStringLiteral("default.jpg"),
                                 QStringLiteral("default1.jpg"), QStringLiteral("default2.jpg"),
                                 QStringLiteral("default3.jpg"), QStringLiteral("default4.jpg")})
            QFile::copy(bin.filePath(n), file(n));
    }
    QFile::setPermissions(file(QStringLiteral("conf.ini")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    liveFolders().append(path());
    ProgramFolder::setOverride(path());
}

TestProgramFolder::~TestProgramFolder()
{
    // A folder made inside another's lifetime (a test's own beside a shared one) gives
    // the program back to the one still standing.
    QStringList &live = liveFolders();
    // Removed by path, not taken from the end: with A and B standing, A may go first, and the
    // override then stays on B. This runs before m_dir deletes the directory.
    live.removeOne(path());
    ProgramFolder::setOverride(live.isEmpty() ? QString() : live.constLast());
}

void TestProgramFolder::writeFile(const QString &name, const QByteArray &bytes) const
{
    QFile f(file(name));
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(name));
    f.write(bytes);
}

QByteArray TestProgramFolder::readFile(const QString &name) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QSqlDatabase TestProgramFolder::connect(const QString &connectionName) const
{
    // The database password is read from conf.ini, so a folder made without WithConf gets a
    // minimal one first.
    if (!QFile::exists(file(QStringLiteral("conf.ini"))))
        const_cast<TestProgramFolder *>(this)->writeFile(QStringLiteral("conf.ini"), "[CONEXAO]\r\nPassword=plumbvane\r\n");
    return Db::connect(connectionName, databaseFile());
}

void TestProgramFolder::insertRows(const QString &table, const QList<QVariantMap> &rows) const
{
    const QString name = QStringLiteral("fixture-seed");
    {
        QSqlDatabase db = connect(name);
        Db::WriteUnit unit(db);
        for (const QVariantMap &row : rows) {
            // Column order follows the map's sorted keys for names and values alike: {B: 2, A: 1}
            // gives (A,B) VALUES (?,?) bound to 1, 2.
            const QStringList cols = row.keys();
            QStringList marks;
            for (int i = 0; i < cols.size(); ++i)
                marks << QStringLiteral("?");
            QSqlQuery q(db);
            q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
            for (const QString &c : cols)
                q.addBindValue(row.value(c));
            Db::exec(q);
        }
        unit.commit();
    }
    // The block above has ended the handle and its queries, which Qt wants gone before a
    // connection is removed.
    Db::disconnect(name);
}

void TestProgramFolder::keepSeeded(const QString &name) const
{
    const QString copy = seededCopy(name);
    // QFile::copy refuses to overwrite, so an earlier copy must go first.
    QFile::remove(copy);
    if (!QFile::copy(databaseFile(), copy))
        qFatal("the seeded database could not be kept");
}

bool TestProgramFolder::restoreSeeded(const QString &name) const
{
    const QString copy = seededCopy(name);
    if (!QFile::exists(copy))
        return false;
    if (!QFile::remove(databaseFile()) || !QFile::copy(copy, databaseFile()))
        qFatal("the seeded database could not be copied");
    QFile::setPermissions(databaseFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}
