/*
 * Writes a list through LineFiles::writeLines in a background task, whose result, not the outcome
 * of run, decides what the caller is told.
 */
#include "LineFileSaving.h"
#include "BackgroundWork.h"
#include "DialogService.h"
#include "LineFiles.h"

#include <QFileInfo>

namespace LineFileSaving {

bool saveLines(QWidget *window, const QString &fileName, const CompactLines &lines)
{
    QString error;
    // Stopped until the task sets it, so a task that never wrote gives false without an error box.
    LineFiles::Write written = LineFiles::Write::Stopped;
    BackgroundWork::run(window, QStringLiteral("Gravando o arquivo %1...").arg(QFileInfo(fileName).fileName()),
                        [&](BackgroundWork::Control &control) {
                            written = LineFiles::writeLines(fileName, lines, &error, [&control](qint64 done, qint64 total) {
                                control.progress(done, total);
                                // False here makes writeLines drop its temporary file and return
                                // Stopped.
                                return !control.stopRequested();
                            });
                        });
    // A stop asked after the last piece finds the file already whole: it counts as saved.
    if (written == LineFiles::Write::Failed)
        Dialogs::errorBox(error);
    return written == LineFiles::Write::Done;
}

bool askAndSave(QWidget *window, const CompactLines &lines, const QString &filter, const QString &folder)
{
    const QString name = LineFiles::askSaveName(filter, folder);
    // An empty name ends it before any writing; false does not tell a cancel from a stop or a
    // failure.
    return !name.isEmpty() && saveLines(window, name, lines);
}

} // namespace LineFileSaving
