#pragma once
#include "Games.h"

#include <QString>
#include <QStringList>

#include <array>
#include <span>

// What the five contest-range analysis grids differ in. One row per game; the grid
// building (RangeAnalysis) and the window (RangeGridWindow) read everything
// game-specific from here and from the games table.
struct RangeGridGame {
    GameCode game;
    const char *windowClass;
    const char *formName;          // the window's objectName
    const char *caption;
    int high;                      // h: numbers up to h are low, above it high
    const char *contestCaption;    // columns 0 and 1
    const char *dateCaption;
    const char *sumCaption;        // "" where the column has no caption
    std::array<int, 7> countWidths;   // the widths of the columns M + 2 .. M + 8
    const char *queryName;         // the window's query
    bool sends;                    // "Simulação de Conferência de resultados anteriores"
    bool sendStartFirst;
    bool choosesDraw;              // Dupla Sena: "Primeiro Sorteio" / "Segundo Sorteio"
    const char *sideButton;        // the window's button on the game's side panel
    const char *sidePanel;
    const char *videoKey;          // outside address of the tutorial video

    const GameInfo &info() const { return gameInfo(game); }
    // M: the numbers 1..M have a column each (Lotomania's 00 is its 100).
    int numbers() const { return info().lastNumber; }
    int columnCount() const { return numbers() + 9; }

    // Statements on the game's draw table; the range comes as :pInicial and :pFinal.
    QString contestListStatement() const;
    QString rangeStatement(int draw = 1) const;
};

const RangeGridGame &rangeGridGame(GameCode game);
std::span<const RangeGridGame> rangeGridGames();
