#pragma once
#include "LayoutCoordinates.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

// One playslip window's calibration as data: the mock playslip, the position bars with
// the cells and marks each moves, the built-in geometry, the configure steps and the
// geometry file. The engine (PlayslipCalibration) runs every path through one placing
// step: the group's cells take the value, then each mark its own cell's position plus
// its offset.

enum class MarkLayout { Slip, A4, PreCut };
enum class Axis { Top, Left };

// A mark and where it is placed from: the current position of a mock cell or label plus
// an offset, or (absolute) the offset alone.
struct MarkPlacement {
    QString mark{};
    QString from{};    // a mock cell or label; empty with absolute
    int offset = 0;
    MarkLayout layout = MarkLayout::Slip;
    bool absolute = false;
    std::optional<Axis> axis{}; // when not the group's
};

struct PlaceGroup {
    Axis axis = Axis::Top;
    QStringList cells;           // mock cells or labels that take the value
    QList<MarkPlacement> marks;  // placed after the cells
};

struct MockCell {
    QString name;
    QRect rect;        // mock pixels
    QColor colour;
    QString hint;
    QString text;      // labels
    bool bold = false;
};

struct BarSpec {
    QString name;
    Qt::Orientation orientation = Qt::Vertical;
    int min = 0;
    int max = 0;
    int start = 0;
    QString echo;          // echo edit
    QString keyWritten;    // geometry file keys; empty for label bars
    QString keyRead;
    QString hint;
    bool gated = true;     // acts only while "Vou Configurar" is checked
    QString tab = QStringLiteral("TabSheet2");
    PlaceGroup group;
    // Set: a load places this group at the value as read (the bar itself is held to its
    // range); otherwise the bar's own group at the bar's position.
    std::optional<PlaceGroup> loadGroup;
};

// A margin spin edit that moves the playslip picture under the mock: the picture's Top
// or Left := the spin edit's value + delta.
struct PictureFollow {
    QString spin;
    Axis axis = Axis::Top;
    int delta = 0;
    bool onClick = false;   // on the player's click into the spin edit, not on every change
};

struct BuiltInStep {
    PlaceGroup group;
    int value = 0;
};

struct CalibrationSpec {
    QString className;     // the window
    QString fileName;      // in the program folder
    QString section;       // geometry keys
    QString preCutSection; // pre-cut margins
    QString preCutTop;     // spin edits
    QString preCutLeft;
    QList<MockCell> cells;
    QList<MockCell> labels;
    QList<BarSpec> bars;                 // in the order of the file's keys
    QList<BuiltInStep> builtIn;          // in the Part's order
    QList<QPair<QString, int>> builtInSpins;
    QList<QPair<QString, int>> builtInMinimums;   // spin edits' lowest values; their values stay
    // The picture of the playslip under the cells (mock pixels); no name: the whole mock.
    MockCell picture;
    QList<PictureFollow> pictureFollows;
    QStringList loadOrder;                         // bars in the order a load sets them; empty: the bars' order
    QString preCutFileName;                        // empty: the geometry file
    bool readsPreCut = true;                       // showing the pre-cut tab reads the margins back
    // Modes of a window that departs from the usual radios and buttons.
    bool ownButtons = false;                       // the three lists below instead of the usual buttons
    QList<QPair<QString, bool>> builtInButtons, configureButtons, savedButtons;
    QString savedRadio = QStringLiteral("rb_configsalva");
    QString loadButton;                            // set: the button loads, the radio only sets buttons
    QString builtInTab;                            // set: showing this tab applies the built-in
    QStringList hiddenControls;                    // controls of the window this calibration does not use
    struct Preset {
        QString button;
        QString caption;
        int top;
        int left;
    };
    QList<Preset> preCutPresets;
    // Configure mode: the first row from its bar (its echo edit written), the first column at a
    // value; no row bar: the mode moves nothing.
    QString configureRowBar;
    PlaceGroup configureRow;
    PlaceGroup configureColumn;
    int configureColumnValue = 0;
};

namespace CalibrationSpecs {
// The calibration of a window class; nullptr when it has none yet.
const CalibrationSpec *forWindow(const QString &className);
const CalibrationSpec &lotofacil();
const CalibrationSpec &quina();
const CalibrationSpec &saoJoao();
const CalibrationSpec &megaSena();
const CalibrationSpec &duplaSena();
const CalibrationSpec &lotomania();
const CalibrationSpec &independencia();
} // namespace CalibrationSpecs
