/*
 * Keeps a map from window class names to the functions that open them; registrars fill it while
 * the program's static objects are built, and open() looks a name up later, giving nullptr when it
 * is not there.
 */
#include "CheckWindows.h"
#include "workbench/CheckWorkbench.h"
#include "TFRezezizovera.h"
#include <QMap>

namespace CheckWindows {

namespace {

QMap<QString, Opener> &classes()
{
    // A local static, made at the first call: a Registrar in another source file may run before
    // the statics of this one, and must still find the map built.
    static QMap<QString, Opener> c;
    return c;
}

QWidget *openGame(TFRezezizovera *main, void (TFRezezizovera::*opener)(), int gameCode)
{
    (main->*opener)();
    return workbenchOf(gameCode);
}

// The five workbenches open from the main window's game openers, maximised in its frame.
const Registrar registerDS("TFConfereDS", [](TFRezezizovera *m) { return openGame(m, &TFRezezizovera::btnDuplasenaClick, 1); });
const Registrar registerLF("TFConfereLF", [](TFRezezizovera *m) { return openGame(m, &TFRezezizovera::btnLotofacilClick, 2); });
const Registrar registerLM("TFConfereLM", [](TFRezezizovera *m) { return openGame(m, &TFRezezizovera::btnLotomaniaClick, 3); });
const Registrar registerMS("TFConfereMS", [](TFRezezizovera *m) { return openGame(m, &TFRezezizovera::btnMegasenaClick, 4); });
const Registrar registerQN("TFConfereQN", [](TFRezezizovera *m) { return openGame(m, &TFRezezizovera::btnQuinaClick, 5); });

} // namespace

void registerClass(const QString &className, Opener open)
{
    classes().insert(className, std::move(open));
}

QStringList registeredClasses()
{
    return classes().keys();
}

QWidget *open(const QString &className, TFRezezizovera *main)
{
    const Opener o = classes().value(className);
    return o ? o(main) : nullptr;
}

} // namespace CheckWindows
