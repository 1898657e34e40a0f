/*
 * Asks for a file name, then reads and sorts the file in a background task that hands its results
 * back through locals captured by reference, so they are looked at only after run returns.
 */
#include "LineFileLoading.h"
#include "BackgroundWork.h"
#include "DialogService.h"
#include "LineFiles.h"

#include <QFileInfo>

namespace LineFileLoading {

std::optional<CompactLines> askSortedFile(QWidget *window, bool appending, const QString &filter,
                                          const std::function<void(const CompactLines &)> &prepare)
{
    const QString name = LineFiles::askOpenName(appending, filter);
    if (name.isEmpty())
        return std::nullopt;
    CompactLines sorted;
    QString error;
    bool read = false;
    const BackgroundWork::Outcome outcome = BackgroundWork::run(
        window, QStringLiteral("Lendo o arquivo %1...").arg(QFileInfo(name).fileName()),
        [&](BackgroundWork::Control &control) {
            CompactLines lines;
            read = LineFiles::readLines(name, lines, &error, true);
            if (!read || control.stopRequested())
                return;
            // Moved in, so that a large list is not copied just to be sorted.
            sorted = LineFiles::sortedLines(std::move(lines));
            if (prepare && !control.stopRequested())
                prepare(sorted);
        });
    // Tested before read: a stop after the reading leaves read true but sorted empty, and that
    // must not replace the caller's list.
    if (outcome == BackgroundWork::Outcome::Stopped)
        return std::nullopt;
    if (!read) {
        Dialogs::errorBox(error);
        return std::nullopt;
    }
    return sorted;
}

} // namespace LineFileLoading
