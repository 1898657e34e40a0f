#pragma once
#include <QObject>
#include <QSqlDatabase>

// The main data module: the connection every window of Palvexo reads draws through
// and the only one it writes with, plus the conf.ini texts the windows use.
class TDM : public QObject {
    Q_OBJECT
public:
    static constexpr const char *ConnectionName = "TDM";

    explicit TDM(QObject *parent = nullptr);
    ~TDM() override;

    // conf.ini read (first run completed), connection opened; a failure shows the
    // error box and leaves the texts empty.
    void DataModuleCreate();

    QSqlDatabase ADOConnection1() const;
    bool connected() const;

    QString skins, images, Database, initialskin, initialimage;
};

extern TDM *DM;
