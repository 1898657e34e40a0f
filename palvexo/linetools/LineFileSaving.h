#pragma once
#include "CompactLines.h"

#include <QString>

class QWidget;

// The line tools' saves as their windows run them: the file written off the window's
// thread (a list may be the whole game), the window painting meanwhile and taking no
// input (the list stays as it is while it is written), with a box and "Parar" when it
// lasts. "Parar" (or Esc, or closing the window) and a failure leave the old file as it
// was; a failure is reported in the error box.
namespace LineFileSaving {

// True when the file was written whole.
bool saveLines(QWidget *window, const QString &fileName, const CompactLines &lines);

// The save dialog first (LineFiles::askSaveName); false when cancelled too.
bool askAndSave(QWidget *window, const CompactLines &lines, const QString &filter = QString(),
                const QString &folder = QString());

} // namespace LineFileSaving
