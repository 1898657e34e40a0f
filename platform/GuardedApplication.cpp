#include "GuardedApplication.h"
#include "DialogService.h"
#include "FileReadProgress.h"
#include <exception>
#include <stdexcept>

GuardedApplication::GuardedApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    FileReadProgress::install();
}

void reportUncaught(const std::exception_ptr &e)
{
    try {
        std::rethrow_exception(e);
    } catch (const std::exception &ex) {
        Dialogs::errorBox(QString::fromUtf8(ex.what()));
    } catch (...) {
        Dialogs::errorBox(QStringLiteral("Erro desconhecido"));
    }
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportUncaught(std::current_exception());
        return false;
    }
}

void runGuarded(const std::function<void()> &work)
{
    try {
        work();
    } catch (...) {
        reportUncaught(std::current_exception());
    }
}
