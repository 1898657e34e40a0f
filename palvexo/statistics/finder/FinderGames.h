#pragma once
#include "Games.h"
#include <QSize>
#include <QString>
#include <QStringList>

// What differs between the numbers-drawn-together finders (data only).
struct FinderGame {
    GameCode game;
    const char *className;
    QString caption;                 // header panel and window caption
    QSize client;
    int numbers;                     // N: the game's numbers 1..N
    int kMin, kMax;                  // group sizes offered
    int kStartItem;                  // radio item ticked at start
    int radioColumns;
    int checksPerRow;
    QString listStatement;           // the range lists' statement
    QString rangeStatement;          // the draws of a range (:inicio, :fim)
    QString contestField;            // the first field of the list statement
    QStringList ballFields;
    QStringList letterFields;        // A, B, ...
    int lineSlots;                   // slots per list line
    bool pairsLeftover;              // leftover and index steps also for pairs
    QString panel, panelButton;      // side panel and this window's button
};

namespace FinderGames {
const FinderGame &lotofacil();
// C(n, k) as the gauge's maximum.
qint64 gaugeMaximum(const FinderGame &g, int k);
}
