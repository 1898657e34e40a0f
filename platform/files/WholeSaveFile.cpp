#include "WholeSaveFile.h"
#include <QFileInfo>
#include <cerrno>

bool WholeSaveFile::open(OpenMode mode)
{
    if (QSaveFile::open(mode))
        return true;
    // These two Qt tells in words of its own, not the system's.
    const QFileInfo target(fileName());
    if (target.isDir())
        m_reason = SystemReason::ofWrite(EISDIR);
    else if (target.exists() && !target.isWritable())
        m_reason = SystemReason::ofWrite(SystemReason::ReadOnlyFileError);
    keepReason();
    return false;
}

bool WholeSaveFile::commit()
{
    // A short write of the buffer's last bytes leaves no reason behind: the rest,
    // offered once more, meets the system's.
    if (isOpen() && !flush() && (SystemReason::errorOf(errorString()) != 0 || !flush())) {
        keepReason();
        cancelWriting();
    }
    if (QSaveFile::commit())
        return true;
    keepReason();
    return false;
}
