#pragma once
#include "GameCheckEngine.h"
#include "TDM_Lotomania.h"

// The checking program's per-game check engines: one design (GameCheckEngine), the
// game picked by the class. Each sets its process-wide reference while it lives.

class TDM_Duplasena : public GameCheckEngine {
    Q_OBJECT
public:
    explicit TDM_Duplasena(TDM_Rezezizovera *connection = nullptr, QObject *parent = nullptr);
    ~TDM_Duplasena() override;
};

class TDM_Lotofacil : public GameCheckEngine {
    Q_OBJECT
public:
    explicit TDM_Lotofacil(TDM_Rezezizovera *connection = nullptr, QObject *parent = nullptr);
    ~TDM_Lotofacil() override;
};

class TDM_Megasena : public GameCheckEngine {
    Q_OBJECT
public:
    explicit TDM_Megasena(TDM_Rezezizovera *connection = nullptr, QObject *parent = nullptr);
    ~TDM_Megasena() override;
};

class TDM_Quina : public GameCheckEngine {
    Q_OBJECT
public:
    explicit TDM_Quina(TDM_Rezezizovera *connection = nullptr, QObject *parent = nullptr);
    ~TDM_Quina() override;
};

extern TDM_Duplasena *DM_Duplasena;
extern TDM_Lotofacil *DM_Lotofacil;
extern TDM_Megasena *DM_Megasena;
extern TDM_Quina *DM_Quina;

// A new, not yet created engine of a game code 1..5 (nullptr for any other code).
GameCheckEngine *newCheckEngine(int gameCode, TDM_Rezezizovera *connection = nullptr, QObject *parent = nullptr);
// The live engine of a game code (nullptr when there is none).
GameCheckEngine *checkEngineOf(int gameCode);
