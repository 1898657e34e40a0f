#pragma once

#include <QList>
#include <QString>
#include <functional>

class CompositeCombiner;
class NumberPad;
class QAction;
class QWidget;
class QLabel;
class QMenu;
class QTabWidget;

class QBoxLayout;
class QLayout;

namespace Groups {

// Parts that the members with their own tools beside the pad build alike.

// "Image3": the hidden help picture at the pad panel's corner; the window's filter shows
// its message once per entry.
QLabel *AddPadHelpPicture(CompositeCombiner &w);

// "PopupMenu1" on box 1 with its one item "Unir Jogos" named itemName; the item and the
// operation itemName + "Click" run join. *item receives the item.
QMenu *AddBoxOneJoinMenu(CompositeCombiner &w, const char *itemName, std::function<void()> join, QAction **item);

// What both members set alike on the generic window: the counts change by their arrows only,
// "Escolher dezenas para sorteio", "Limpar Tudo" resetting the pad, spb_videos without a
// click or tip of its own, and the help switch's hover text.
void SetUpMemberControls(CompositeCombiner &w);

// Column boxes over the pad's columns and row boxes left of its rows, inside the pad
// (which makes room for them above and left of its buttons), each centred on its column
// or row wherever the pad's layout puts the buttons.
void AddLineBoxesToPad(NumberPad *pad, const QList<QWidget *> &columnBoxes, const QList<QWidget *> &rowBoxes);

// The generic preset pages go: each member has its own.
void DropGenericPresetPages(CompositeCombiner &w);

// The box layout under root (searched through its inner layouts) that holds w directly,
// or nullptr: members place their extra controls beside a control of the shared window.
QBoxLayout *BoxLayoutHolding(QLayout *root, QWidget *w);

// An empty page named name at the end of tabs, its tab captioned caption (UTF-8).
QWidget *AddMemberPage(QTabWidget *tabs, const char *name, const char *caption);

} // namespace Groups
