/*
 * Builds the check engine for a game code and finds the current one again through a global pointer
 * per game. The constructors here set their game's pointer and the destructors clear it, so
 * checkEngineOf depends on an engine having been constructed first.
 */
#include "CheckEngines.h"

TDM_Duplasena *DM_Duplasena = nullptr;

TDM_Duplasena::TDM_Duplasena(TDM_Rezezizovera *connection, QObject *parent)
    : GameCheckEngine(GameCode::DuplaSena, connection, parent)
{
    DM_Duplasena = this;
}

TDM_Duplasena::~TDM_Duplasena()
{
    // An engine constructed later may already hold the pointer; destroying the older one must not
    // clear it.
    if (DM_Duplasena == this)
        DM_Duplasena = nullptr;
}

TDM_Lotofacil *DM_Lotofacil = nullptr;

TDM_Lotofacil::TDM_Lotofacil(TDM_Rezezizovera *connection, QObject *parent)
    : GameCheckEngine(GameCode::Lotofacil, connection, parent)
{
    DM_Lotofacil = this;
}

TDM_Lotofacil::~TDM_Lotofacil()
{
    if (DM_Lotofacil == this)
        DM_Lotofacil = nullptr;
}

TDM_Megasena *DM_Megasena = nullptr;

TDM_Megasena::TDM_Megasena(TDM_Rezezizovera *connection, QObject *parent)
    : GameCheckEngine(GameCode::MegaSena, connection, parent)
{
    DM_Megasena = this;
}

TDM_Megasena::~TDM_Megasena()
{
    if (DM_Megasena == this)
        DM_Megasena = nullptr;
}

TDM_Quina *DM_Quina = nullptr;

TDM_Quina::TDM_Quina(TDM_Rezezizovera *connection, QObject *parent)
    : GameCheckEngine(GameCode::Quina, connection, parent)
{
    DM_Quina = this;
}

TDM_Quina::~TDM_Quina()
{
    if (DM_Quina == this)
        DM_Quina = nullptr;
}

// Calling this twice with code 2 makes two engines, and DM_Lotofacil then points to the second.
GameCheckEngine *newCheckEngine(int gameCode, TDM_Rezezizovera *connection, QObject *parent)
{
    switch (gameCode) {
    case 1:
        return new TDM_Duplasena(connection, parent);
    case 2:
        return new TDM_Lotofacil(connection, parent);
    case 3:
        return new TDM_Lotomania(connection, parent);
    case 4:
        return new TDM_Megasena(connection, parent);
    case 5:
        return new TDM_Quina(connection, parent);
    default:
        return nullptr;
    }
}

// Creates nothing: code 2 gives null until a TDM_Lotofacil exists, just as code 6 does.
GameCheckEngine *checkEngineOf(int gameCode)
{
    switch (gameCode) {
    case 1:
        return DM_Duplasena;
    case 2:
        return DM_Lotofacil;
    case 3:
        return DM_Lotomania;
    case 4:
        return DM_Megasena;
    case 5:
        return DM_Quina;
    default:
        return nullptr;
    }
}
