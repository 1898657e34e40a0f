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

// Column boxes over the pad's columns and row boxes left of its rows, each in a cell as
// wide (or as high) as a pad button and spaced as the pad's buttons, so that every box
// lines up with its column or row. The pad moves into the returned frame (named
// frameName), which takes the pad's place in its panel.
QWidget *FramePadWithLineBoxes(NumberPad *pad, const QList<QWidget *> &columnBoxes, const QList<QWidget *> &rowBoxes,
                               const QString &frameName);

// The generic preset pages go: each member has its own.
void DropGenericPresetPages(CompositeCombiner &w);

} // namespace Groups
