#include "Formats.h"
#include "GuardedApplication.h"
#include "RezezizoveraProgram.h"
#include "TFRezezizovera.h"

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rezezizovera"));
    Formats::install();
    RezezizoveraProgram program;
    program.start();
    program.mainWindow()->show();
    return app.exec();
}
