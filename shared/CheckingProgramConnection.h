#pragma once
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>

// The checking program's connection module, built into both programs: holds its own
// read-only connection to the results database and the conf.ini paths read at start-up.
// It only reads: select() refuses any statement that is not a query.
class TDM_Rezezizovera : public QObject {
    Q_OBJECT
public:
    static constexpr const char *ConnectionName = "TDM_Rezezizovera";

    explicit TDM_Rezezizovera(QObject *parent = nullptr);
    ~TDM_Rezezizovera() override;

    // Reads conf.ini, completes it on a first run, connects. A failure is shown in
    // the error box and leaves the module unconnected.
    void DataModuleCreate();

    bool connected() const;
    QSqlDatabase database() const;
    // Runs a read-only statement with bound values; throws Db::Error on failure or
    // when the statement would write.
    QSqlQuery select(const QString &sql, const QVariantList &values = {}) const;
    // Statements run so far: each is a round to the shared database.
    quint64 statementsRun() const { return m_statementsRun; }

    QString skins, images, Database, initialskin, initialimage;

private:
    mutable quint64 m_statementsRun = 0;
};

extern TDM_Rezezizovera *DM_Rezezizovera;
