#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>

// A program folder in a temporary directory: the Firebird root, a fresh schema
// database in DB/LOTERIA.GDB, a conf.ini as delivered and the default assets.
// While it lives, the programs' code resolves the program folder to it.
class TestProgramFolder {
public:
    enum Option { WithDatabase = 1, WithConf = 2, WithAssets = 4, Default = 7 };
    explicit TestProgramFolder(int options = Default);
    ~TestProgramFolder();

    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    QString databaseFile() const { return file(QStringLiteral("DB/LOTERIA.GDB")); }

    void writeFile(const QString &name, const QByteArray &bytes) const;
    QByteArray readFile(const QString &name) const;

    // A connection of the test's own (committed writes only).
    QSqlDatabase connect(const QString &connectionName) const;
    // Seed rows, committed: each map is column -> value.
    void insertRows(const QString &table, const QList<QVariantMap> &rows) const;

    // Seeding takes a connection per table. A fixture seeds once per test program and
    // keeps the database under a name (no connection may be open on it); every later
    // fixture restores a fresh copy instead (false when none is kept yet).
    void keepSeeded(const QString &name) const;
    bool restoreSeeded(const QString &name) const;

private:
    QTemporaryDir m_dir;
};
