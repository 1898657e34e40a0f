#include "RezezizoveraProgram.h"
#include "CheckEngines.h"
#include "CheckingProgramConnection.h"
#include "Database.h"
#include "GuardedApplication.h"
#include "TFFiltroApostas.h"
#include "TFMostrarMarcadas.h"
#include "TFRezezizovera.h"
#include "TTraducao.h"

RezezizoveraProgram::RezezizoveraProgram() = default;

RezezizoveraProgram::~RezezizoveraProgram()
{
    // Windows first: they may still hold on to the modules; the engines' queries go
    // before their connection.
    m_markedBets.reset();
    m_pointsFilter.reset();
    m_main.reset();
    for (auto &e : m_engines)
        e.reset();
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
    // Bets that arrive from now on wait until the modules below exist, even when a box
    // shown meanwhile handles events.
    m_main->starting();
    if (m_listen && m_main->listenForBets(m_socketPath) == TFRezezizovera::Listening::AnotherInstanceLive) {
        m_main.reset();
        return false;
    }
    m_dm = std::make_unique<TDM_Rezezizovera>();
    Db::beginStartupReport();
    createGuarded([this] { m_dm->DataModuleCreate(); });
    createGuarded([this] { createEngine(1); });
    createGuarded([this] { createEngine(3); });
    createGuarded([this] { createEngine(4); });
    createGuarded([this] { createEngine(5); });
    createGuarded([this] { createPointsFilter(); });
    createGuarded([this] { createEngine(2); });
    createGuarded([this] { createMarkedBetsWindow(); });
    createGuarded([] { TTraducao::ReplaceDialogTexts(); });
    Db::endStartupReport();
    m_main->started();
    return true;
}

GameCheckEngine *RezezizoveraProgram::engine(int gameCode) const
{
    return gameCode >= 1 && gameCode <= 5 ? m_engines[gameCode - 1].get() : nullptr;
}

void RezezizoveraProgram::createEngine(int gameCode)
{
    // A failed creation has shown its error box; the engine stays, without tables.
    auto &slot = m_engines[gameCode - 1];
    slot.reset(newCheckEngine(gameCode, m_dm.get()));
    slot->DataModuleCreate();
}

void RezezizoveraProgram::createPointsFilter()
{
    m_pointsFilter = std::make_unique<TFFiltroApostas>();
}

void RezezizoveraProgram::createMarkedBetsWindow()
{
    m_markedBets = std::make_unique<TFMostrarMarcadas>();
}
