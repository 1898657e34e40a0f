#pragma once
#include "Boundary.h"
#include <QApplication>

// The application object of both programs. Handlers catch their own failures at the
// edge with Qt (atBoundary, Boundary.h); an exception that still reaches the event loop is
// reported in the error box the same way, the operation is abandoned, and the program
// goes on. A window paints only once the layouts waiting to be redone are done, so its
// first frame is its final one.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int &argc, char **argv);
    // Names the system's time zone in TZ when nothing does (done as the application starts).
    static void readLocalZoneOnce();
    bool notify(QObject *receiver, QEvent *event) override;
    // Redoes every layout waiting to be redone, and those they ask for in turn, until none
    // is left.
    void settleLayouts();

private:
    quint64 m_layoutRequests = 0;
    bool m_settling = false;
};
