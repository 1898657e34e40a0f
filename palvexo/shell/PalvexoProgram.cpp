#include "PalvexoProgram.h"
#include "DialogService.h"
#include "StartupRegistry.h"
#include "TDM.h"
#include "TFrm_texto.h"

PalvexoProgram::PalvexoProgram() = default;

PalvexoProgram::~PalvexoProgram()
{
    // Reverse order of creation, as the application object frees what it owns.
    for (int i = int(m_objects.size()) - 1; i >= 0; --i)
        delete m_objects[i].data();
}

bool PalvexoProgram::start()
{
    Startup::resetEndRequest();
    // The standard dialog texts in Portuguese, as the checking program shows them, from
    // the first box of the start-up on.
    Dialogs::useStandardTexts();
    Startup::createAll([this](const QString &, QObject *o) { m_objects << o; });
    return !Startup::endRequested();
}

TFrm_texto *PalvexoProgram::mainWindow() const
{
    return qobject_cast<TFrm_texto *>(Startup::object(QStringLiteral("TFrm_texto")));
}

TDM *PalvexoProgram::dataModule() const
{
    return qobject_cast<TDM *>(Startup::object(QStringLiteral("TDM")));
}

QList<QObject *> PalvexoProgram::objects() const
{
    QList<QObject *> out;
    for (const auto &p : m_objects)
        if (p)
            out << p.data();
    return out;
}
