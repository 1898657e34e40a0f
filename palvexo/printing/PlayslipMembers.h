#pragma once
#include "LayoutSpec.h"
#include "PrintSetupHost.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The seven print setup windows as data: what differs from member to member.

struct NamedCaption {
    const char *name;
    const char *caption;
};

struct SpinValue {
    const char *name;
    int value;
    int min;
    int max;
    bool setByShow = true;   // Independência's pre-cut margins are not set by the show step
};

struct EchoText {
    const char *name;
    const char *text;
};

struct Marker {
    const char *name;
    int top;
    int left = -1;           // -1: left where it stands
};

// How the numbers-per-bet radios enable the quota digits.
enum class QuotaRule { Lotofacil, Quina, SaoJoao, MegaSena, DuplaSena, None };
// The tip switches of the list tab.
enum class TipSwitches { Lotofacil, Quina, SaoJoao, SenaRadios, Lotomania, None };

struct HelpIcon {
    const char *name;
    QString tip;             // empty: shows but opens nothing
};

struct VideoLink {
    const char *button;
    const char *caption;
    const char *tab;         // the page that holds it
    const char *addressKey;  // conf.ini [ENDERECOS]
};

struct PlayslipMember {
    PlayslipWindowId id{};
    const char *className{};
    const char *caption{};
    int width{};
    int height{};
    LayoutId slip{};
    LayoutId a4{};
    std::optional<LayoutId> preCut{};
    const char *bar{};
    const char *button{};
    const char *pageControl{};          // PageControl1 (LM pagecontrol1)
    const char *preCutTab{};            // caption; nullptr: no pre-cut tab
    bool personaliseFirst = false;      // PageControl2 opens on "Personalizar"
    // numbers per bet
    const char *numbersCaption = nullptr;        // nullptr: no such group
    const char *numbersNone = nullptr;           // "rbnao"
    QList<NamedCaption> numbersRadios{};         // in order; the value is in the caption
    QList<int> numbersValues{};
    // teimosinha after "Não"
    QList<NamedCaption> teimosinha{};
    // quota
    const char *quotaGroup = nullptr;            // GroupBox3 / GroupBox6; nullptr: none
    int tens = 0;                                // CB1..CBn
    const char *tensNone = nullptr;
    const char *unitsNone = nullptr;
    const char *hundredNone = nullptr;           // MS: CB20 with its own none radio
    QuotaRule quotaRule = QuotaRule::None;
    bool mirror = false;
    // GroupBox5 and GroupBox11
    bool directPrint = false;
    const char *autorelevoIn = "GroupBox5";     // nullptr: none
    const char *groupBox11Caption = "Ímprimir Para Bolão Particular";
    // printer box
    bool onlyCurrentPrinter = false;
    bool checksMostrar = false;
    // show step
    bool builtInGeometry = true;
    const char *startTab = "TabSheet1";
    QList<SpinValue> spins{};                    // margins, in their groups
    const char *preCutTop = "SpinEdit8";
    const char *preCutLeft = "SpinEdit9";
    QList<EchoText> echoes{};
    QList<Marker> markers{};
    QStringList preCutEchoes{};                  // the pre-cut tab's echo edits (name, numbers)
    QStringList preCutMarkers{};                 // the pre-cut tab's marker labels
    QStringList slipMarkers{};                   // the playslip tab's marker labels
    QStringList nameMarkers{};                   // MS, DS: labels that copy Edit1
    // print buttons
    QList<NamedCaption> preCutButtons{};
    bool savedGeometryButton = true;             // SpeedButton8 on the playslip tab
    const char *marginsCaption = nullptr;        // the playslip margins in a group of this caption (QN, QSJ)
    // list tab
    bool normalises = false;
    bool concatenates = false;
    const char *filter = "txt|*.txt|apo|*.apo";
    bool multiSelect = false;
    int listWidth = 302;
    const char *sortNumbersButton = nullptr;
    const char *sortNumbersCaption = nullptr;
    const char *sortLinesCaption = nullptr;      // SpeedButton131
    bool searchAndDelete = false;                // MS Edit43, spbExcluiJogosMarcados
    const char *itemCaption = nullptr;           // itemselecionado
    TipSwitches tips = TipSwitches::None;
    QString printingTips{};                      // Memo1 text of QN, QSJ, MS, DS, LM
    QString quotaTips{};                         // bolão memo
    // help
    QList<HelpIcon> icons{};
    QList<VideoLink> videos{};
    bool pageControl2Message = false;            // LM
};

namespace PlayslipMembers {

const PlayslipMember &member(PlayslipWindowId id);
const QList<PlayslipWindowId> &all();
// The member of a window class, any letter case; nullptr when none.
const PlayslipMember *byClassName(const QString &className);

} // namespace PlayslipMembers
