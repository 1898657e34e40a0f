/*
 * Sets up the application object, the formats and the look before the program is built, then
 * enters the event loop; a refused start returns 0, a missing main window 1.
 */
#include "DeliveredLook.h"
#include "Formats.h"
#include "GuardedApplication.h"
#include "Termination.h"
#include "PalvexoProgram.h"
#include "TFrm_texto.h"

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Palvexo"));
    Formats::install();
    Look::applyDeliveredLook();
    PalvexoProgram program;
    if (!program.start())
        return 0;
    if (!program.mainWindow())
        return 1;
    program.mainWindow()->show();
    Termination::installQuitOnSignal();
    return app.exec();
}
