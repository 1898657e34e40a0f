#pragma once
#include <QString>
#include <vector>

class BetListModel;

// Matrix lines and the joining of game boxes of the composite combiners, without widgets.
namespace Groups {

// A "Trabalhar matrizes" button: copies its box into the matrices list and sets the
// hidden check boxes.
struct MatrixCopyButton {
    enum class Tick { Unchanged, On, Off };
    const char *button;
    const char *caption;
    int box;
    Tick checkBox2;      // "CheckBox2": MatrixPass builds into box 3
    Tick keepThird;      // box 3's keep box
    Tick matrixTarget;   // "cb_matriz2" afterwards: BuildGamesFromMatrix into box 3
    const char *emptyMessage;
};

// The numbers of a matrix line: items cut at blanks; an item that is no whole number or
// lies outside 1 … count is left out; on a pad of 100, 0 ("00") stands for 100.
std::vector<int> MatrixLineNumbers(const QString &line, int count);

// "Unir k" (boxes[0] is box 1, boxes[k - 1] box k): line i of box 1 gets " " + line j of
// boxes 2 … k, j running over box k's lines and starting again; boxes 2 … k emptied.
// Nothing happens when one of the boxes is empty. A middle box shorter than box k would be
// read past its end: refused with nothing changed. Returns the refusal text, if any.
enum class JoinResult { Joined, Empty, Refused };
JoinResult JoinBoxes(const std::vector<BetListModel *> &boxes, QString *refusal);
// "Jogar para a caixa 1": box 9's lines replace box 1's one by one, the rest appended.
// False (nothing done) when box 9 is empty.
bool CopyOverFirstBox(BetListModel &first, const BetListModel &ninth);

} // namespace Groups
