#pragma once
#include "BetMasks.h"
#include "CompactLines.h"
#include "PlayerFile.h"
#include <functional>
#include <optional>
#include <QByteArray>
#include <QString>
#include <QStringList>

struct GameInfo;

// Bet lines received as one text (Latin-1, CR, LF or CR LF between lines), checked
// before a window takes any of them. Every line must be two-digit numbers of the game
// apart by blanks (a run of blanks between two numbers reads as one; blanks at the ends
// are allowed) and hold at least one number; lines of different sizes are bets of
// different sizes. The lines are kept as they came (such a run as one blank) in one
// compact list whose storage is the text's own buffer, and the same pass makes their
// masks.
struct BetBytesReading {
    CompactLines lines;
    BetMasks masks;      // of the lines
    int badLine = 0;
    QString message;
    bool ok() const { return badLine == 0; }
};
// AtFirstNul: the text ends before its first NUL, as a received text does.
enum class TextEnd { Whole, AtFirstNul };
BetBytesReading readBetBytes(QByteArray text, const GameInfo &game, TextEnd end = TextEnd::Whole);

// Bet lines read from a bet file, checked before the workbench takes any of them.
struct BetFileLines {
    CompactLines lines;  // one blank between numbers, blank lines dropped
    BetMasks masks;      // of the lines
    QString error;       // empty when every line is a bet of the game
    bool empty = false;  // no bet line at all (the error then says so)
    bool ok() const { return error.isEmpty(); }
};

// Reads a bet file's bytes (Latin-1; CR, LF or CR LF; a UTF-8 byte-order mark is
// dropped). A scrambled file is decoded first. Every non-blank line must be two-digit
// numbers of the game, without repeats; the first line that is not names itself in
// the error. A file without any bet line reads as "O arquivo está vazio". The bytes
// are taken so that they can go as soon as they are read.
BetFileLines readBetFileLines(QByteArray bytes, bool scrambled, const GameInfo &game);
// The same for a text file's whole bytes, read where they stand: the list keeps the
// text's own buffer.
BetFileLines readBetFileText(QByteArray text, const GameInfo &game);

// readBetFileLines fed slice by slice, as a file is read: every complete line goes
// straight into the list (the pieces of a large slice on threads of their own), so no
// step holds the file's text beside the list, and a scrambled file is decoded line by
// line. The outcome is byte for byte that of reading the whole file in one go,
// wherever the slices are cut.
class BetFileReader {
public:
    // expectedBytes: the file's size, if known, to reserve the list once.
    BetFileReader(bool scrambled, const GameInfo &game, qint64 expectedBytes = 0);
    ~BetFileReader();
    BetFileReader(const BetFileReader &) = delete;
    BetFileReader &operator=(const BetFileReader &) = delete;

    // The next bytes of the file. False once the outcome is known (a line that is no
    // bet, a pair that does not decode): the rest need not be given.
    bool take(QByteArrayView slice);
    // After the last slice.
    BetFileLines finish();

private:
    struct State;
    State *d;
};

struct BetFileRead {
    PlayerFile::Result file;   // not ok(): the reading below is empty
    BetFileLines reading;
};
// Reads the bet file through PlayerFile (up to betFileMaxBytes) into a BetFileReader;
// quiet: no progress of its own (the caller shows it).
// onSlice (optional) gets the bytes read so far of the file's size after each slice
// and returns false to stop the read (PlayerFile::Outcome::Stopped). A read error or
// a file too large is told over a bad line, as when the file is read whole first.
BetFileRead readBetFileFrom(const QString &fileName, const GameInfo &game,
                            const std::function<bool(qint64 done, qint64 total)> &onSlice = {}, bool quiet = false);

// The same for a file whose lines all take as many bytes as its first one, a bet as
// lists keep them (a list as it is saved, plain or scrambled): read on every core in one
// pass, each line checked (decoded) and masked where it was read, and put straight at
// its place in the list. nullopt, nothing kept, when the file is not such a file (a line
// of another size or form, a blank line, a byte-order mark, a last line without its
// break, a line that is no bet, a file too small for threads): readBetFileFrom then
// reads it the general way, which tells what it finds.
std::optional<BetFileRead> readEvenFile(const QString &fileName, const GameInfo &game,
                                        const std::function<bool(qint64 done, qint64 total)> &onSlice,
                                        const PlayerFile::Options &options);

// The size limit of a bet file: a scrambled file takes two characters for each of the
// text, so a list saved as .dat opens again wherever its .txt would.
qint64 betFileMaxBytes(const QString &fileName);
