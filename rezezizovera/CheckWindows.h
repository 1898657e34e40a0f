#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class TFRezezizovera;

// The checking program's windows that open by name, each with the way the program
// opens it from its main window. A window class registers itself from its .cpp:
//
//     static const CheckWindows::Registrar registerMe("TFFiltroApostas",
//         [](TFRezezizovera *main) -> QWidget * { ...open it as the program does...; return w; });
//
// The look test walks every registered window.
namespace CheckWindows {

using Opener = std::function<QWidget *(TFRezezizovera *main)>;

void registerClass(const QString &className, Opener open);
QStringList registeredClasses();
// Opens the window as the program does; nullptr when the class is not registered.
QWidget *open(const QString &className, TFRezezizovera *main);

struct Registrar {
    Registrar(const char *className, Opener open) { registerClass(QLatin1String(className), std::move(open)); }
};

} // namespace CheckWindows
