#pragma once
#include "CombinerPad.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QPoint>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

class BetListModel;

// The bulk marking tools of the composite group combiners, without widgets: the tables a
// member marks from (card rows, quadras, magic regions, pad layouts) and the routines
// over its CombinerPad. A member without these tables has config.marking == nullptr.
namespace Groups {

struct MagicRegion {
    const char *button;          // "spb1"
    const char *caption;         // "Posição 1"
    const char *tip;
    std::vector<int> numbers;    // marked in this order; empty: the button does nothing
};

struct PadSpot {
    int number;
    int left, top;
};

struct LabelSpot {
    const char *name;            // "Label20"
    const char *caption;         // "Q1"
    int left, top;
};

enum class PadLayout { Opening, Rows, Quadras };

struct CompositeMarking {
    std::vector<std::vector<int>> rows;      // card rows, numbers in position order
    const char *rowDialog;                   // the row pick dialog's class
    std::vector<std::vector<int>> quadras;
    const char *quadraDialog;
    std::vector<MagicRegion> regions;
    int buttonWidth, buttonHeight;
    // Opening layout: number 5r + c + 1 at (openingLeft + step·c, openingTops[r]).
    int openingLeft;
    std::vector<int> openingTops;
    // By rows: (rowsLeft + step·c, rowsTop + rowStep·r).
    int rowsLeft, rowsTop, rowStep;
    int columnStep;
    std::vector<PadSpot> quadraSpots;
    std::vector<LabelSpot> quadraLabels;
};

const CompositeMarking &lotofacilMarking();

// Where a layout puts the pad button of n (inside the pad panel); nothing for a number
// the layout does not place.
std::optional<QPoint> PadButtonSpot(const CompositeMarking &marking, PadLayout layout, int n, int columns);

// Items of text: an item ends at the delimiter or at any blank or control character, runs
// of them count as one, and an item beginning with a double quote runs to the closing one.
QStringList SplitByDelimiter(QChar delimiter, QStringView text);

// "Acertar Números" on one line. tidy ("Acerta Números" ticked): the runs of digits, a
// single digit with a leading 0, one blank apart. Otherwise: the digits in pairs, each pair
// followed by a blank, an unpaired last digit dropped.
QByteArray NormalizeLineNumbers(QByteArrayView line, bool tidy);

// "Acertar Números" on a whole box: every line replaced in place by its normalised form
// (a sorted box is not re-sorted, marks stay, the count is unchanged).
void NormalizeBoxLines(BetListModel &box, bool tidy);

// k distinct members of the set, every choice equally likely (an urn over the positions);
// k is held to 0 … size, so no pick waits for a number the set lacks.
std::vector<int> PickDistinct(const std::vector<int> &set, int k);

// "Espelho": grids emptied and count text cleared first; free -> pool through
// SetNumberState, group and pool -> free directly, fixed kept (its cell emptied).
void MirrorToPool(CombinerPad &pad);

// "Espelho Par" / "Espelho Impar" over the even or odd numbers: free -> group (in no
// cell), group or pool -> free, fixed kept; written directly. Neither grids nor text.
enum class Parity { Even, Odd };
void MirrorParity(CombinerPad &pad, Parity parity);

// "Marcar Restantes": every number that is not fixed goes to the pool.
void MarkRemaining(CombinerPad &pad);

// The state of n written straight, with its caption colour (no grid, no count text).
void WriteState(CombinerPad &pad, int n, NumberState state);

} // namespace Groups
