#include "RezezizoveraProgram.h"
#include "TDM_Rezezizovera.h"
#include "TFRezezizovera.h"

RezezizoveraProgram::RezezizoveraProgram() = default;

RezezizoveraProgram::~RezezizoveraProgram()
{
    m_dm.reset();
    m_main.reset();
}

void RezezizoveraProgram::start()
{
    m_main = std::make_unique<TFRezezizovera>();
    m_dm = std::make_unique<TDM_Rezezizovera>();
    m_dm->DataModuleCreate();
}
