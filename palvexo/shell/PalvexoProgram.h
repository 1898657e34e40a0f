#pragma once
#include <QList>
#include <QObject>
#include <QPointer>

class TDM;
class TFrm_texto;

// Palvexo's start-up: creates, in their order, every object registered with the
// start-up registry (StartupRegistry.h) and owns them until the program ends.
class PalvexoProgram {
public:
    PalvexoProgram();
    ~PalvexoProgram();

    // False when the program must end before it is used (the database check failed).
    bool start();
    TFrm_texto *mainWindow() const;
    TDM *dataModule() const;
    // The created objects, in creation order.
    QList<QObject *> objects() const;

private:
    QList<QPointer<QObject>> m_objects;
};
