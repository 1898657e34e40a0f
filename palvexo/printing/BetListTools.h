#pragma once
#include "CompactLines.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// What the print setup windows do with the lines of their bet list, without widgets.
namespace BetListTools {

// Splits text into items: an item ends at the delimiter or at any character up to
// code 32 (blank, tab, control characters); runs of them give no empty item; an item
// may be quoted with double quotes (removed; a doubled quote inside stands for one).
QStringList SplitByDelimiter(QChar delimiter, QStringView text);

// The items of the line in ascending text order (letters without regard to case),
// repeats dropped, each followed by one blank: "05 01 03 01" -> "01 03 05 ".
QString normalisedLine(QStringView line);

// "Ord.Dez": the numbers of the line ascending with "00" (Lotomania's 100) last,
// repeats dropped, single blanks, no blank at either end: "00 07 03 07" -> "03 07 00".
QString sortedNumbers(QStringView line);

// How a loader takes the lines of a bet file.
enum class LoadRule {
    Normalise,   // every line normalised; an empty line is kept as an empty entry
    Raw,         // every line as read plus one blank; lines blank after trimming are skipped
};

struct Loaded {
    CompactLines lines;
    QString error;   // "Não foi possível ler o arquivo <nome>: <motivo>"
    bool ok() const { return error.isEmpty(); }
};
// Reads a bet file (Latin-1, or UTF-8 after a byte-order mark; CR, LF or CR LF end a
// line). Files that cannot be read, binary files and files over 256 MB are refused.
Loaded load(const QString &fileName, LoadRule rule);
qint64 maxFileBytes();

// "Listapostas - Linha nº 3    (6 pedras)" CR "01 02 03 04 05 06": row counts from 0.
QString describeLine(int row, QStringView line);

} // namespace BetListTools
