// Dialogs as the player meets them: no standard dialog of either program shows an English
// caption, button or label.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class ScriptedDialogs;

namespace LookCheck {

// The English standard text that a caption, button or label shows ("&Yes", "Confirm",
// "Cancel", "Look in:"), as the text reads without its shortcut mark and closing colon;
// empty when it shows none.
QString englishWord(const QString &text);

// Every English text an open dialog window shows: its title, the texts and tips of its
// buttons, its labels and group titles, the captions of its list headers. Each
// "dialog: control (class) 'text': English".
QStringList englishFaults(QWidget *dialog, const QString &dialogName);

// The same for the dialogs a scripted dialog service recorded (caption and buttons).
QStringList englishFaults(const ScriptedDialogs &recorded, const QString &windowName);

// The dialog open() shows modally, as the player meets it: its English texts, and with
// whole set its captions, list items and reach (faults()) too; it is closed once looked at
// (also when it is still up after five seconds). "no dialog showed" when none came up.
QStringList modalDialogFaults(const QString &name, const std::function<void()> &open, bool whole = true);

// The box a long run of window shows once it lasts, with label: its English texts, its
// captions and reach, and the label shown. "no box showed" when none came up.
QStringList workBoxFaults(QWidget *window, const QString &label);

// The box a large player's file shows while it is read, for a file of that name: its
// English texts, its captions and reach. "no box showed" when none came up.
QStringList readingBoxFaults(const QString &fileName);

// Opens every kind of message box and standard dialog through the dialog service, with
// the widgets the player sees (the service in place is set aside meanwhile), and returns
// what each shows in English. A kind that shows no dialog is a fault too.
QStringList standardDialogFaults();

} // namespace LookCheck
