// Start-up slots of the modules shared with the checking program: the shared
// library knows nothing of Palvexo's start-up, so they register from here.
#include "CheckingProgramConnection.h"
#include "StartupRegistry.h"
#include "TDM_Lotomania.h"

namespace {

const Startup::Registrar registerTDM_Rezezizovera(Startup::TDM_Rezezizovera, "TDM_Rezezizovera", [] {
    auto *m = new TDM_Rezezizovera();
    m->DataModuleCreate();
    return m;
});

// On the connection module's connection; a failure shows the error box and start-up goes on.
const Startup::Registrar registerTDM_Lotomania(Startup::TDM_Lotomania, "TDM_Lotomania", [] {
    auto *m = new TDM_Lotomania(DM_Rezezizovera);
    m->DataModuleCreate();
    return m;
});

} // namespace
