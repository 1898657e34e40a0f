#pragma once
#include <QObject>
#include <QSqlQuery>

namespace Palvexo {

// Palvexo's own Mega-Sena module (not the checking program's engine of the same
// name): it reads the latest Mega-Sena contest at start-up on TDM's connection.
class TDM_Megasena : public QObject {
    Q_OBJECT
public:
    explicit TDM_Megasena(QObject *parent = nullptr);
    ~TDM_Megasena() override;

    // A database error shows the error box; the latest contest stays 0.
    void DataModuleCreate();
    int latestContest() const { return m_latest; }

private:
    int m_latest = 0;
    QSqlQuery m_query;
};

} // namespace Palvexo
