#pragma once
#include "BetSender.h"
#include "Games.h"
#include <QString>

// What differs between the four full combination generators (Lotomania has none).
struct FullCombMember {
    GameCode game;
    const char *className;      // "Tfrm_lotofacil"
    int highest;                // N: the game's highest number
    int drawn;                  // numbers drawn per contest: the size a price starts from
    int sizeMin, sizeMax;       // EditeP's range in the layout
    const char *sizeDefault;    // EditeP's text when shown
    const char *sendButton;     // SpeedButton27 / SpeedButton4
    SendMode sendMode;
    int tagA, tagB;             // mock card groups A / B
    bool betLineForm;           // list lines "01 02 03" (Lotofácil) or " 01 02 03  "
    bool expectedCount;         // LabelRes shows C(n, k) before the generation
    bool pairNavigation;        // Quina, Mega-Sena, Dupla Sena
    bool markAll;               // "Marcar Todos" / "Desmarcar Todos"
    bool autoRelief;            // "Auto Relevo"
    const char *videoKey;       // conf.ini [ENDERECOS]; nullptr: no video button
    const char *sidePanel;      // CoolBar4 …
    const char *sidePanelButton;// fsb_analise_simples …
    bool fixNullOnMove;         // Dupla Sena leaves Fixa null on a move (empty elsewhere)
    bool poolWithFixa;          // the pool rebuilt at close has Dezena and Fixa (not Quina)
    bool spacedLabels;          // Lotofácil: "Dezenas:  " / "Dezenas: " + count
    bool keepFieldEmptied;      // EditDeixa emptied at set-up (not Mega-Sena)
    const char *generateCaption;
    const char *keepCaption;
    const char *saveCaption;
    const char *countField;     // Edite51 / quant_apostas
    const char *listName;       // listapostas / listapostas2
    bool ampersandNavigation;   // "&Anterior", "&Próximo", "&Último"
    const char *sendCaption;
    bool sizeHint;              // EditeP has a hover text (Quina, Mega-Sena)
    bool overwriteWarning;      // Dupla Sena's longer overwrite question

    const GameInfo &info() const { return gameInfo(game); }
    // The price text of a bet of `size` numbers ("2,50" …), empty when the size has none.
    QString priceText(int size) const;
};

const FullCombMember &fullCombMember(GameCode game);
