// Start-up slots of the modules shared with the checking program: the shared
// library knows nothing of Palvexo's start-up, so they register from here.
#include "StartupRegistry.h"
#include "TDM_Rezezizovera.h"

namespace {

const Startup::Registrar registerTDM_Rezezizovera(Startup::TDM_Rezezizovera, "TDM_Rezezizovera", [] {
    auto *m = new TDM_Rezezizovera();
    m->DataModuleCreate();
    return m;
});

} // namespace
