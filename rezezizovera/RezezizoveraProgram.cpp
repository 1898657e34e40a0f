#include "RezezizoveraProgram.h"
#include "GuardedApplication.h"
#include "TDM_Rezezizovera.h"
#include "TFRezezizovera.h"
#include "TTraducao.h"

RezezizoveraProgram::RezezizoveraProgram() = default;

RezezizoveraProgram::~RezezizoveraProgram()
{
    // Windows first: they may still hold on to the modules.
    m_main.reset();
    m_dm.reset();
}

void RezezizoveraProgram::createGuarded(const std::function<void()> &create)
{
    try {
        create();
    } catch (...) {
        reportUncaught(std::current_exception());
    }
}

void RezezizoveraProgram::setListening(bool on, const QString &socketPath)
{
    m_listen = on;
    m_socketPath = socketPath;
}

bool RezezizoveraProgram::start()
{
    m_main = std::make_unique<TFRezezizovera>();
    // Bets that arrive now wait for the message loop, so the modules below exist first.
    if (m_listen && m_main->listenForBets(m_socketPath) == TFRezezizovera::Listening::AnotherInstanceLive) {
        m_main.reset();
        return false;
    }
    m_dm = std::make_unique<TDM_Rezezizovera>();
    createGuarded([this] { m_dm->DataModuleCreate(); });
    createGuarded([this] { createEngine(1); });
    createGuarded([this] { createEngine(3); });
    createGuarded([this] { createEngine(4); });
    createGuarded([this] { createEngine(5); });
    createGuarded([this] { createPointsFilter(); });
    createGuarded([this] { createEngine(2); });
    createGuarded([this] { createMarkedBetsWindow(); });
    createGuarded([] { TTraducao::ReplaceDialogTexts(); });
    return true;
}

void RezezizoveraProgram::createEngine(int)
{
}

void RezezizoveraProgram::createPointsFilter()
{
}

void RezezizoveraProgram::createMarkedBetsWindow()
{
}
