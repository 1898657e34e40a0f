#include "InternalGames.h"
#include "BuildEngine.h"
#include "DialogService.h"
#include "ProgramFolder.h"

namespace Groups {

std::optional<CompactLines> ReadInternalGames(bool raise)
{
    // The list limit is checked while reading: a file past it is refused, nothing loaded.
    CompactLines read;
    const CompactLines::LinesReading r =
        read.readListFile(ProgramFolder::file(QStringLiteral("matrizlot.txt")), ListLimit::MaxLines, ListLimit::MaxBytes);
    if (r.ok())
        return read;
    const QString text = r.overLimit ? ListLimit::tooLargeText(r.lines) : r.file.message;
    if (raise)
        throw LinesFileError(text);
    if (r.overLimit)
        Dialogs::messageBox(text, AttentionCaption());
    else
        Dialogs::errorBox(text);
    return std::nullopt;
}

} // namespace Groups
