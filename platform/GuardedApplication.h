#pragma once
#include <QApplication>
#include <functional>

// The application object of both programs. An exception that escapes an event
// handler is reported in the error box, the operation is abandoned, and the
// program goes on.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// Reports an exception caught at an event boundary the same way.
void reportUncaught(const std::exception_ptr &e);

// Runs work; an exception that escapes it is reported the same way (a control's handler
// that is called directly rather than from an event).
void runGuarded(const std::function<void()> &work);
