#pragma once
#include "CompactLines.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The line tools' "abrir arquivos" as their windows run it (the number remover, the game
// completers, the mirror tool): the open dialog, then the file read and the loading rule
// applied (LineFiles::sortedLines) off the window's thread, the window painting meanwhile
// and a box with "Parar" when it lasts.
//  - appending: a cancelled dialog is shown once more (a second cancel gives nothing);
//  - a file that cannot be read is reported in the error box and gives nothing;
//  - "Parar" (or Esc, or closing the window) gives nothing.
// nullopt when nothing was read: the caller's list must stay as it was.
// prepare, when given, runs on the reading thread with the list read (what the window
// would otherwise make ready on its own thread for a list that big); it touches no widget.
namespace LineFileLoading {

std::optional<CompactLines> askSortedFile(QWidget *window, bool appending, const QString &filter = QString(),
                                          const std::function<void(const CompactLines &)> &prepare = {});

} // namespace LineFileLoading
