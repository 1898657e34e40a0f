#pragma once
#include "Games.h"
#include "ViewerParts.h"
#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class RowSet;
class TDM;

// What differs between the five results and winners viewers. One row per game; the
// windows read everything game-specific from here.
namespace Viewers {

using DataSetMember = RowSet *TDM::*;

// The tabs of the viewers, in their order on the page control.
enum Tab { Completo, Pares, Impares, Ganhadores, Cartao };

// A card of the window: which tab holds it and how its cells are named.
struct Card {
    Tab tab;
    CardSpec spec;
};

// A check box that hides or shows cells of a card, by name (prefix + number).
struct CellBox {
    Tab tab;
    QString name;
    QString caption;
    QString prefix;
    QList<int> numbers;
    QString group = {};                // title of the frame around the tab's boxes
};

struct Tier {
    QString caption;
    QString winners;
    QString prize;
};

struct Caption {
    QString caption;
    QString field;
};

// The winners tab: the contest, its date and numbers, the tiers and the other values.
struct Winners {
    QString tiersHeading;     // over the tier names ("Ganhadores da:")
    QString prizeHeading;     // over the prizes ("Rateio ")
    QList<Tier> tiers;
    QList<Caption> others;
};

// What a command button of the card-tab layout does.
enum class Gerar { None, RangeList, GridOnly };
enum class PrintLayout { None, Quina, MegaSena, DuplaSenaSecondDraw };

struct CommandPage {
    Gerar gerar = Gerar::None;
    QString gerarStatement;
    int trailing = 0;                  // blanks after each line of its range list
    bool refresh = false;              // "Atualizar" rereads the table (page "primeira" boxes)
    PrintLayout print = PrintLayout::None;
    bool closes = false;               // "FECHAR" closes the window
};

struct ViewerGame {
    QString className;
    QString viewerName;                // the process-wide name the printouts look for
    QString caption;
    GameCode code;
    QString table;
    QString contestField;
    QString dateField;
    QString findKey;                   // the field the find locates on
    int first = 1;                     // numbers on the cards (Lotomania 0..99)
    int last = 25;
    int columns = 5;                   // cells per card row
    QStringList drawn;                 // drawn columns in order
    DataSetMember drawQuery = nullptr;
    QList<DataSetMember> reopened;     // closed and opened again when the window shows
    QStringList shownControls;         // main-window controls shown with the window
    QString panelButton;               // its side-panel button, hidden when it closes
    QColor odd, even;                  // colours of the draw painting
    QString videoKey;                  // outside address of its tutorial video

    // Range lists.
    QString fillStatement;             // the boxes at creation (page "primeira": with a blank)
    int trailingAll = 0;               // the full list at creation; 0: none built
    QString cardTabStatement;          // card tab rebuilds its list (Mega-Sena)
    int trailingCardTab = 0;
    bool reopensRangeQuery = false;    // showing also reopens its own range query
    QString refreshStatement;          // "Atualizar" of page "segunda"
    CommandPage primeira, segunda;
    bool cardTabShowsPrimeira = false;
    int videoPage = -1;                // command page with the video button; -1: none
    QString videoTip;                  // its tip, on from the start
    bool completoGrid = false;         // the range grid also on "Completo"
    QList<QPair<Tab, QString>> pictureTips;   // tips of the cards' pictures, by tab

    // Cards.
    QList<Card> cards;
    int selectedTag = 1;               // cards of the selected line
    int nextTag = 0;                   // cards of the next line; 0: none
    QList<CellBox> boxes;
    bool boxesCheckedShow = false;     // Lotomania: checked shows, and all start checked

    Winners winners;
    QString styleHex;                  // prize-edit styling; empty: none
    QStringList styledFields;
    bool styledHeaderKeepsSize = false; // contest and date keep their font size

    QList<int> numbers() const;
};

const ViewerGame &lotofacil();
const ViewerGame &quina();
const ViewerGame &megaSena();
const ViewerGame &lotomania();
const ViewerGame &duplaSena();

// Hover tips of the "Ajuda" boxes, by the role of the control.
enum class TipRole { First, Next, Prior, Last, Send, Find, Close, Gerar, Refresh, Initial, Final, Grid };
QString helpTip(TipRole role);

} // namespace Viewers
