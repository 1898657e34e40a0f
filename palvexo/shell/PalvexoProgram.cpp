#include "PalvexoProgram.h"
#include "DialogService.h"
#include "GuardedApplication.h"
#include "TDM.h"
#include "TFrm_texto.h"
#include "TMainDataMod.h"

PalvexoProgram::PalvexoProgram() = default;

PalvexoProgram::~PalvexoProgram()
{
    // Reverse order of creation, as the application object frees what it owns.
    m_check.reset();
    m_main.reset();
    m_dm.reset();
}

bool PalvexoProgram::start()
{
    m_dm = std::make_unique<TDM>();
    m_dm->DataModuleCreate();

    m_main = std::make_unique<TFrm_texto>();
    try {
        m_main->FormCreate();
    } catch (...) {
        reportUncaught(std::current_exception());
    }

    m_check = std::make_unique<TMainDataMod>();
    return m_check->DataModuleCreate();
}
