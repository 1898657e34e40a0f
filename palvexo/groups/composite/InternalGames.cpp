#include "InternalGames.h"
#include "DialogService.h"
#include "ProgramFolder.h"

namespace Groups {

std::optional<CompactLines> ReadInternalGames(bool raise)
{
    CompactLines read;
    try {
        read.loadFile(ProgramFolder::file(QStringLiteral("matrizlot.txt")));
    } catch (const LinesFileError &e) {
        if (raise)
            throw;
        Dialogs::errorBox(QString::fromUtf8(e.what()));
        return std::nullopt;
    }
    return read;
}

} // namespace Groups
