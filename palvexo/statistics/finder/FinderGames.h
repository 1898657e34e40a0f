#pragma once
#include "BetSender.h"
#include "Games.h"
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>

// What differs between the numbers-drawn-together finders (data only).
struct FinderGame {
    GameCode game = GameCode::Lotofacil;
    const char *className = "";
    QString caption;                 // header panel and window caption
    QSize client;
    int numbers = 25;                // N: the game's numbers 1..N
    int kMin = 2, kMax = 15;         // group sizes offered
    int kStartItem = 2;              // radio item ticked at start
    int radioColumns = 5;
    int checksPerRow = 5;
    QString listStatement;           // the range lists' statement
    QString rangeStatement;          // the draws of a range (:inicio, :fim)
    QString contestField;            // the first field of the list statement
    QStringList ballFields;
    QStringList letterFields;        // A, B, ...
    int lineSlots = 15;              // slots per list line
    bool pairsLeftover = false;      // leftover and index steps also for pairs
    QString panel, panelButton;      // side panel and this window's button
    // buttons
    QString gerarName = QStringLiteral("BtnGerar");
    QString gerarCaption, cancelCaption, simplificarCaption, sairCaption;
    bool escCancels = false;         // Esc presses the cancel button
    bool enterRuns = false;          // the run button is the default one
    bool emptiesTotalFirst = false;  // a run first empties lbltotal's caption
    // tools
    QList<QList<int>> quickSets;     // cbq1 .. cbq6
    bool cards = false;              // two cards with navigation, "Auto Relevo"
    bool apagar = true;              // edtQtdeFica and "apagar"
    bool helpIcons = false;          // "Ajuda" shows Image9 and Image2
    QString videoKey;                // conf.ini [ENDERECOS] key; empty: no button
    QString videoButton = QStringLiteral("spb_videos");
    SendMode sendMode = SendMode::LookFirst;
    // short-line passes: token width (0: none) and the minimum kept
    int tokenWidth = 0;
    int minAfterSimplify = 0;
    int minBeforeSend = 0;
    QList<QPair<QString, QString>> tips;   // control name -> hover tip while "Ajuda" is ticked
};

namespace FinderGames {
const FinderGame &lotofacil();
const FinderGame &quina();
const FinderGame &megaSena();
const FinderGame &duplaSena();
// C(n, k) as the gauge's maximum.
qint64 gaugeMaximum(const FinderGame &g, int k);
}
