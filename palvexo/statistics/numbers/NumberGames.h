#pragma once
#include "Games.h"
#include "NumberCounts.h"
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class RowSet;
class TDM;

// What differs between the per-number statistics windows and their pairing windows of
// Lotofácil, Mega-Sena and Lotomania.

using DrawSet = RowSet *TDM::*;

struct ListColumnSpec {
    int width;
    Qt::Alignment alignment;
};

struct NumberGame {
    GameCode game{};
    DrawFields fields{};
    DrawSet statsSet{};                // the set the statistics read
    DrawSet navigatorSet{};            // the navigator's and cards' set; nullptr: none
    // window
    const char *className{};
    QString caption{};
    QSize client{};
    bool fixedBorder{};                // fixed dialog border, centred; else no border
    QString pairingClass{};
    QStringList shownControls{};       // shown at FormShow
    QString panelButton{};             // hidden at close
    QString videoKey{};
    QString videoHint{};
    // buttons: names and captions
    QString porPedra{}, exibir{};
    QString printName{}, printCaption{}; // empty name: no printout
    bool printHidden = false;          // a print button that exists hidden
    QString closeCaption{};            // "&Fechar" (Mega-Sena), empty: none
    QString rangeButton{};             // empty: no range
    QString contestCaption{};          // "Conc" / "Conc."
    QString nextHint{};
    QString busyText{};
    QString lastContestHolder{};       // "Panel5" or "Label4"
    QString label152{};                // empty: no such label
    QList<ListColumnSpec> columns{};
    bool banded = false;
    int chartBars = 6;
    QString chartCorner{};
    enum class Tips { Dicas, Fixed, None } tips = Tips::None;
    bool draggableCells = false;
    bool keepsWalkCursor = false;      // the statistics move the shared cursor as they read
    int cardColumns{};                 // "Geral" cells a row
    QString rowFormat00{};             // unused
};

struct PairingGame {
    GameCode game;
    DrawFields fields;
    DrawSet set;
    const char *className;
    QString caption;
    QSize client;
    bool scrollBox;
    bool range;
    bool print;
    bool banded;
    enum class Status { Reload, LastRow, LastRowNoMove } status;
    QString printTitle;                // "Estatísticas da Lotofácil para a pedra "
    QString layoutClass;
};

namespace NumberGames {
const NumberGame &lotofacil();
const NumberGame &megaSena();
const NumberGame &lotomania();
const PairingGame &lotofacilPairing();
const PairingGame &megaSenaPairing();
const PairingGame &lotomaniaPairing();
} // namespace NumberGames
