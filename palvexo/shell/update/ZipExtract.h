#pragma once
#include <QString>

// Extraction of one file out of a zip archive on disk, streamed to a target file.
namespace ZipExtract {

// Writes the entry whose name equals name (letter case and surrounding blanks
// ignored, top level of the archive only) to target, replacing it, and flushes it to
// the disk. False with the reason in why when the archive cannot be read, the entry is
// missing, damaged, or bigger than maxSize, or the target cannot be written (then
// writeError holds the system's error, else 0); no target file is left behind then.
bool extractEntry(const QString &archive, const QString &name, const QString &target, qint64 maxSize,
                  QString *why = nullptr, int *writeError = nullptr);

} // namespace ZipExtract
