#pragma once
#include "Boundary.h"
#include <QApplication>

// The application object of both programs. Handlers catch their own failures at the
// edge with Qt (atBoundary, Boundary.h); an exception that still reaches the event loop is
// reported in the error box the same way, the operation is abandoned, and the program
// goes on.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
