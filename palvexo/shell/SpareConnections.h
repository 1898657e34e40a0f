#pragma once
#include <QObject>
#include <QString>

// A connection of its own to the results database that only the database refresh
// touches, to close it. conf.ini is completed on a first run when it is created and
// its first-run paths are rewritten whenever it is destroyed.
class SpareConnectionModule : public QObject {
    Q_OBJECT
public:
    explicit SpareConnectionModule(const QString &name, QObject *parent = nullptr);
    ~SpareConnectionModule() override;

    // A connection failure shows the error box; the module stays unconnected.
    void DataModuleCreate();
    bool connected() const;
    void closeConnection();
    QString connectionName() const { return objectName(); }
};

class TDM1 : public SpareConnectionModule {
    Q_OBJECT
public:
    explicit TDM1(QObject *parent = nullptr) : SpareConnectionModule(QStringLiteral("TDM1"), parent) {}
};

class TDM2 : public SpareConnectionModule {
    Q_OBJECT
public:
    explicit TDM2(QObject *parent = nullptr) : SpareConnectionModule(QStringLiteral("TDM2"), parent) {}
};

class TDM3 : public SpareConnectionModule {
    Q_OBJECT
public:
    explicit TDM3(QObject *parent = nullptr) : SpareConnectionModule(QStringLiteral("TDM3"), parent) {}
};

extern TDM1 *DM1;
extern TDM2 *DM2;
extern TDM3 *DM3;
