#pragma once
#include "ByteOrderMark.h"
#include "LineBreaks.h"
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <span>

struct GameInfo;

// One bet as text: two-digit numbers with a leading zero, one blank between them
// ("01 05 13"); Lotomania's 100 is written "00".
//
// Windows write extra blanks (a blank after every number, or before every number on
// the number pads; some lists end in several blanks), so every reader trims the line
// before it counts or takes numbers by position. Trimming drops every character up to
// and including the blank (control characters too) at both ends.
namespace BetLine {

// "07", "42"; 100 and 0 (100 as the draw table keeps it) give "00".
// Throws std::out_of_range for anything outside 0..100: a bet number never is.
QString numberText(int n);
// The number a two-character text stands for: "01".."99", "00" = 100; nullopt otherwise.
std::optional<int> numberValue(QStringView text);

enum class Spacing {
    Joined,         // "01 05 13"  (the plain form)
    TrailingBlank,  // "01 05 13 " (a blank after every number: the bet card generators)
    LeadingBlank,   // " 01 05 13" (a blank before every number: the number pads)
};
QString format(std::span<const int> numbers, Spacing spacing = Spacing::Joined);
QString format(const QList<int> &numbers, Spacing spacing = Spacing::Joined);

QStringView trimmed(QStringView line);
QByteArrayView trimmed(QByteArrayView line);

// Count of numbers: (length of the trimmed line + 1) div 3. An empty line counts 0.
int count(QStringView line);
int count(QByteArrayView line);

// Strict reading of a whole line. The trimmed line must be two-digit numbers one
// blank apart; anything else is reported with the 0-based position (in the line as
// passed) of the first fault, and no numbers. With a game, the numbers must also lie
// in its range. An empty or all-blank line is a valid line of no numbers.
enum class LineFault {
    None,
    BadCharacter,   // a letter, sign, tab ... inside the line
    BadWidth,       // a number of one digit or of three or more ("5", "100")
    ExtraBlank,     // two or more blanks between numbers
    OutOfRange,     // a number the game does not have ("00" outside Lotomania, "61" in Mega-Sena)
};
struct ParsedLine {
    QList<int> numbers;             // in line order; "00" read as 100
    LineFault fault = LineFault::None;
    qsizetype position = -1;        // where the fault starts
    bool ok() const { return fault == LineFault::None; }
};
ParsedLine parse(QStringView line, const GameInfo *game = nullptr);

} // namespace BetLine

// An ordered list of BetLines, saved and sent as one text with CR LF after every line.
// Bet and hand-off files are single-byte Latin-1 text; readers accept CR LF, LF or a
// lone CR as the line end and skip a UTF-8 byte order mark (the rest of such a file is
// then read as UTF-8). A final line end does not make an empty last line; empty lines
// inside the list are kept.
namespace BetList {

QString toText(const QStringList &lines);                // every line + CR LF
QStringList fromText(QStringView text);                  // also drops a leading U+FEFF

// Latin-1 bytes of toText. Returns an empty array and sets *badLine (0-based) when a
// line holds a character that Latin-1 cannot write.
QByteArray encode(const QStringList &lines, qsizetype *badLine = nullptr);
QStringList decode(QByteArrayView bytes);

// Calls fn(QByteArrayView line) for every line of bytes, by the reading rules above
// (BOM skipped, line ends removed), for large lists that keep their lines as bytes.
// The lines are the file's own bytes: Latin-1, or UTF-8 after a BOM.
template <class Fn>
void forEachLine(QByteArrayView bytes, Fn &&fn)
{
    LineBreaks::forEachLine(withoutByteOrderMark(bytes), [&](QByteArrayView line) {
        fn(line);
        return true;
    });
}

// Files. save replaces the file atomically: a failed save leaves the old file whole.
// On failure both return false and set *error (when given) to a short description.
bool save(const QString &fileName, const QStringList &lines, QString *error = nullptr);
bool load(const QString &fileName, QStringList *lines, QString *error = nullptr);

} // namespace BetList
