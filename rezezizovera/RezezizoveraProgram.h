#pragma once
#include <functional>
#include <QString>
#include <memory>

class TFRezezizovera;
class TDM_Rezezizovera;
class GameCheckEngine;
class TFFiltroApostas;
class TFMostrarMarcadas;

// The checking program's start-up, in the order the program has always used: main
// window, connection module, the engines of Dupla Sena, Lotomania, Mega-Sena and
// Quina, the points filter, the Lotofácil engine, the marked-bets window, then the
// Portuguese dialog texts. A module that fails shows the error box and start-up goes
// on with the next one.
class RezezizoveraProgram {
public:
    RezezizoveraProgram();
    ~RezezizoveraProgram();
    // Take bets from the main program on the hand-off socket (the program does; tests
    // that need it give a socket of their own). Set before start().
    void setListening(bool on, const QString &socketPath = QString());
    // False when another checking program of this user is running: nothing more was
    // created and the caller ends quietly.
    bool start();
    TFRezezizovera *mainWindow() const { return m_main.get(); }
    TDM_Rezezizovera *connection() const { return m_dm.get(); }
    // The check engine of a game code 1..5 (nullptr before start() or for another code).
    GameCheckEngine *engine(int gameCode) const;

private:
    static void createGuarded(const std::function<void()> &create);
    void createEngine(int gameCode);
    // The two windows the five workbenches share, hidden until asked for.
    void createPointsFilter();
    void createMarkedBetsWindow();

    std::unique_ptr<TFRezezizovera> m_main;
    std::unique_ptr<TDM_Rezezizovera> m_dm;
    std::unique_ptr<GameCheckEngine> m_engines[5];
    std::unique_ptr<TFFiltroApostas> m_pointsFilter;
    std::unique_ptr<TFMostrarMarcadas> m_markedBets;
    bool m_listen = false;
    QString m_socketPath;
};
