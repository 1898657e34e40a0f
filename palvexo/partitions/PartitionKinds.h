#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// The eight partition sizes of the Lotofácil numbers and everything their editors,
// statistics windows and counting differ by. One row per size; the windows are one
// design each, configured by the row.
namespace Partitions {

// How the statistics window answers its navigator.
enum class NavigatorMode { ColoursThenFocus, Colours, Counting };

struct Kind {
    int k;                        // numbers per full group
    const char *kind;             // the kind text TDM's partition operations take
    int fullGroups;               // G
    int remainder;                // numbers left over in group G + 1 (0: none)
    const char *rowLetter;        // list row captions: letter + group number

    // Editor
    const char *editorClass;
    const char *editorCaption;
    const char *padCaption;
    const char *groupBoxPrefix;   // group box g: prefix + " " + g
    const char *emptySlotMessage;
    int editorWidth, editorHeight;
    int padLeft;

    // Statistics window
    const char *windowClass;
    const char *caption;
    const char *crossButton;      // SpeedButton1
    const char *createButton;     // SpeedButton9
    const char *deleteButton;     // spb_excluir
    const char *firstColumn;
    const char *evenTab, *oddTab;
    const char *groupLabelPrefix; // labels on "Geral": prefix + group number
    const char *statusName;       // Label47 or Panel15
    const char *navigatorName;    // DBNavigator1 or DBNavigator2
    bool reopenOnShow;            // the draw query reopened when shown
    NavigatorMode navigatorMode;
    int crossRow;                 // the row SpeedButton1 selects (from 0)
    const char *sidePanelButton;  // fsb_estat<k>pedra
    const char *videoKey;         // conf.ini [ENDERECOS]
    const char *crossClass;       // the cross window of the size

    // Charts
    int mostBars, leastBars;
    const char *mostTitle, *leastTitle, *chartLabel;

    // Hover tips of the size; empty: no tip on that button.
    const char *crossTip, *createTip, *deleteTip;

    int groupCount() const { return fullGroups + (remainder > 0 ? 1 : 0); }
    // The slots (from 0) of group g (from 1); the remainder group holds what is left.
    QList<int> slotsOf(int g) const;
};

const QList<Kind> &kinds();
// The row of a kind text or a statistics window class; nullptr when none.
const Kind *byKind(const QString &kind);
const Kind *byWindowClass(const QString &className);

// The pad's numbers in the order its buttons are created: column by column.
std::array<int, 25> padCreationOrder();

} // namespace Partitions
