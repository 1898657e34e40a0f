#pragma once
#include "BetSender.h"
#include "Games.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <vector>

// The five game completers are one window design; everything a member does differently
// is a row of this table.

// One group of a quadra mode: its numbers (two for a pair) and the spin that says how many
// of them a line may take.
struct QuadraGroup {
    const char *label;            // "Q1" ...
    std::vector<int> numbers;     // 100 is Lotomania's "00"
    QString spin;                 // speLFQ1, spLFQ1Impar, spLFQ1Par ...
};

// A box that adds one fixed number after the groups of its mode.
struct LoneBox {
    const char *name = nullptr;   // nullptr: the mode has none
    const char *caption = nullptr;
    int number = 0;
};

struct QuadraTable {
    std::vector<QuadraGroup> groups;
    LoneBox lone;
};

struct SizeBox {
    int size;
    QByteArray name;       // chk7 ... Chk18
    QByteArray caption;    // UTF-8, as written ("7 numeros", "8 números")
};

struct CompleterMember {
    GameCode game;
    const char *windowClass;   // Tfrm_combinacao_lotofacil ...
    const char *objectName;    // frm_combinacao_lotofacil ...
    const char *lotteryItem;   // RdgLoteria's one item
    std::vector<SizeBox> sizes;   // in increasing size
    int startSize;
    int highest;               // 25, 50, 60, 100 ("00"), 80
    int top;                   // highest number a fresh draw gives (Lotomania 99: 00 ... 99)
    bool optionRadio;          // Lotofácil's rdb_opcao "Escolher uma opção abaixo"
    const char *generateButton;
    SendMode sendMode;
    const char *removerButton;
    const char *removerCaption;
    const char *removerRadio;
    const char *sidePanel;
    const char *sidePanelButton;
    const char *exitButton;
    const char *exitCaption;
    bool keepIsRadio;          // Lotomania: "Não Limpar Jogos" / "Limpar" radios
    const char *openInternalButton;
    const char *sizeMessage;   // UTF-8
    bool refusalQuirkAtSix;    // Dupla Sena and Mega-Sena: " dezenas dezenas e ..." for N = 6
    bool cutKeepsOneLess;      // Lotofácil: a cut keeps N − 1 numbers
    const char *pageControl;
    QSize pageSize;            // empty: ours
    bool quadraTabInFront;     // Lotofácil
    // Captions of the all / odd / even quadra tabs; Lotofácil names them as its mode radios.
    const char *quadraTabs[3] = {"Quadras todas", "Q_Impares", "Q_Pares"};
    int padColumns;
    const char *padClear;      // "Limpar Todos" of the numbers tab
    const char *padMarkAll;    // "Marcar todos"
    std::vector<int> markAllSizeOrder;   // sizes ticked by "Marcar todos", in order
    const char *quadraClear[3];          // "Limpar Todos" of the all / odd / even tabs (nullptr: none)
    int rangeMin, rangeMax;              // spin bounds of "Entre Valores" (equal: none)
    QuadraTable all, odd, even;
    bool pickListShown;        // combina_peganumeros visible at creation
    int pickSize;              // the size a pick ticks
    bool pickNeedsSelection;   // Lotofácil: no line selected, nothing at all
    bool pickOnLineAdded;      // Dupla Sena: the pick runs for every line the list takes
    bool pickButton4;          // Lotofácil's "Button4"
    const char *mirrorFileButton;   // SpeedButton9 (LF), SpeedButton13 (LM), nullptr
    bool mirrorFileMissingTold;     // LF tells a missing mespelho.txt; LM says nothing
    bool megaSenaTools;
    bool focusEmptiesList;     // Lotofácil's focus rule
    const char *videoButton;
    const char *videoKey;
    const char *videoHint;
    QSize clientSize;          // empty: ours
    const char *header;
    const char *numbersNote;   // text on the numbers tab (LF)
    const char *oddTabNote;    // text on the odd-quadra tab (LF)
    const char *allBoxesHint;  // hint of the read-only boxes of "Quadras todas" (LM)

    bool hasNumber(int n) const { return n >= 1 && n <= highest; }
    int sizeBoxIndex(int size) const;
};

const CompleterMember &completerMember(GameCode game);
const std::vector<const CompleterMember *> &completerMembers();
// Two digits, 100 as "00".
QByteArray twoDigits(int n);
