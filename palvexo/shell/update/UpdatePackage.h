#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The two files of a program update: the control file that describes the new
// program, and the package (one zlib stream) that carries it.
//
// Control file: Key=Value lines (keys without regard to letter case, the first line
// of a key counts), at least 5 lines: FileName, Version, Size, PkgSize, Datetime (a
// DOS date-time), Sha256 (of the program file) and PkgSha256 (of the package, as
// downloaded), both 64 hex digits; then a line "Informations:" followed by the text
// shown to the player.
//
// Package, once inflated (integers 32-bit little-endian): the number of files; per
// file the name length, the name (single-byte text, a plain file name), the size,
// the DOS date-time, the data, and one flag byte that is not used.
namespace UpdatePackage {

inline constexpr qint64 MaxControlFileBytes = 64 * 1024;
inline constexpr qint64 MaxPackageBytes = 256ll * 1024 * 1024;
inline constexpr qint64 MaxUnpackedBytes = 256ll * 1024 * 1024;
inline constexpr int MaxFiles = 1000;
inline constexpr int MaxNameLength = 255;

struct ControlFile {
    QString fileName;
    QString version;
    qint64 size = 0;
    qint64 pkgSize = 0;
    quint32 datetime = 0;
    QByteArray sha256;      // 32 bytes
    QByteArray pkgSha256;   // 32 bytes
    QString info;
};

enum class ControlError {
    None,
    Unreadable,   // a number key is missing or holds text
    Invalid,      // too few lines, a bad file name or hash, a size out of bounds
};

struct ParsedControl {
    ControlError error = ControlError::None;
    ControlFile file;
};

// Accepts CR LF, LF or CR line ends.
ParsedControl parseControlFile(const QByteArray &bytes);

// Compares dotted version texts number by number ("10.0" is newer than "9.0"); a
// part that is no number compares as text; missing parts count as 0.
// Negative, zero or positive like a comparison of a with b.
int compareVersions(const QString &a, const QString &b);

// DOS date-time (date in the high 16 bits, time in the low 16 bits), local time.
QDateTime fromDosDateTime(quint32 value);   // invalid for an impossible date
quint32 toDosDateTime(const QDateTime &dt); // 0 outside 1980..2107

// A name that stays inside the folder it is written to: not empty, no folder
// separators, no drive, no "..", no NUL.
bool isPlainFileName(const QString &name);

struct PackedFile {
    QString name;
    QByteArray data;
    quint32 dosTime = 0;
};

// Inflates and reads every record; false with the reason when the stream is damaged
// or truncated, a name is not a plain file name, or a bound is passed.
bool readPackage(const QByteArray &compressed, QList<PackedFile> *files, QString *why = nullptr);

// Writes the files into folder (each replacing one of the same name) and sets their
// modification times. written gets the paths written, also on failure.
bool writeFiles(const QList<PackedFile> &files, const QString &folder, QStringList *written, QString *why = nullptr);

} // namespace UpdatePackage
