#include "GuardedApplication.h"
#include "FileReadProgress.h"

GuardedApplication::GuardedApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    FileReadProgress::install();
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    // The last line: a handler not wrapped at its boundary still does not end the program.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportUncaught(std::current_exception());
        return false;
    }
}
