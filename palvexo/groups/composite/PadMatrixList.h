#pragma once

#include <functional>

class BetListView;
class CompositeCombiner;
class QLabel;
class QWidget;

namespace Groups {

// The matrix list beside the pad of the members that keep it there: a box's lines, each
// picked line becoming the pad's pool.

// "Listbox_matrizes": one line picked at a time, banded rows, hidden until loaded.
BetListView *NewPadMatrixList(QWidget *parent, std::function<void()> onClick);

// "Configurações" shown; an empty box gives the message and leaves the list (false), else
// the pad is freed and the box's lines become the list, shown with its labels.
bool ShowPadMatrixList(CompositeCombiner &w, int box, BetListView *list, QLabel *selected);

// The picked line's numbers as the pool. The pad's entries 1 … freeLast are freed first.
void PickPadMatrixLine(CompositeCombiner &w, BetListView *list, QLabel *selected, int freeLast);

} // namespace Groups
