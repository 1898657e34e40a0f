#include "DeliveredLook.h"
#include "Formats.h"
#include "GuardedApplication.h"
#include "Termination.h"
#include "RezezizoveraProgram.h"
#include "TFRezezizovera.h"

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rezezizovera"));
    Formats::install();
    Look::applyDeliveredLook();
    RezezizoveraProgram program;
    program.setListening(true);
    // The main program starts the checker on every send in one of its modes: a second
    // one finding the first alive leaves at once, showing nothing.
    if (!program.start())
        return 0;
    program.mainWindow()->show();
    Termination::installQuitOnSignal();
    return app.exec();
}
