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

private:
    QTemporaryDir m_dir;
};
