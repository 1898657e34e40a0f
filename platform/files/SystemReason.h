#pragma once
#include <QString>

// A failed save told in the player's words. Qt gives a system error as the C library's
// English text of errno (only a few of them come translated), and a save file forgets
// even that as it closes: the reason is kept here by its number.
namespace SystemReason {

// Not an errno: the file to be replaced is marked read-only.
inline constexpr int ReadOnlyFileError = -1;

// The errno whose text Qt gave (its qt_error_string), 0 when the text is none of them.
int errorOf(const QString &qtText);

// The words for a write the system refused with errno `systemError`.
QString ofWrite(int systemError);

// Qt's text of a failed write in the player's words; a text of Qt's own that is no
// system error (a folder named as the file) is kept as it is.
QString ofWrite(const QString &qtText);

// The same for a failed read.
QString ofRead(const QString &qtText);

} // namespace SystemReason
