#pragma once
#include "CompactLines.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// The files and texts the line tools share: the loading rule of the game completers, the
// number remover and the mirror tool, the count label of their lists, and mespelho.txt.
//
// Files are Latin-1 text; a line ends at CR LF, CR or LF; a final break makes no empty
// last line, empty lines inside are kept. Writers put CR LF after every line and replace
// the file atomically.
namespace LineFiles {

// Pieces of a line: runs of characters above the blank; blanks and control characters
// separate them.
QList<QByteArrayView> pieces(QByteArrayView line);
// f(piece) for each piece of the line, in order, with nothing allocated.
template <class F>
void forEachPiece(QByteArrayView line, F &&f)
{
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && uchar(line[i]) <= ' ')
            ++i;
        const qsizetype start = i;
        while (i < n && uchar(line[i]) > ' ')
            ++i;
        if (i > start)
            f(line.sliced(start, i - start));
    }
}
// Strict text order of two pieces (CompactLines::compare(a, b) < 0), two-digit numbers
// told apart at once.
bool pieceBefore(QByteArrayView a, QByteArrayView b);

// The loading rule: the pieces sorted as text (letters without regard to case), repeats
// dropped, a blank after each. "13 05 05 01" -> "01 05 13 "; an empty line stays empty.
QByteArray sortedLine(QByteArrayView line);
CompactLines sortedLines(CompactLines lines);

// "Nenhum jogo", "Um jogo com k números." or "n jogos com k números por jogo", with
// k = (length of the trimmed first line + 1) div 3.
QString gameCountText(qsizetype lineCount, QByteArrayView firstLine);
QString gameCountText(const CompactLines &lines);

// Reads a whole file of lines through the player-file routine (256 MB at most, read in
// slices with progress when large). On failure: false, lines untouched, and *error holds
// the message for the player ("Não foi possível ler o arquivo …").
// quiet: without the routine's own progress (a read off the user-interface thread).
bool readLines(const QString &fileName, CompactLines &lines, QString *error, bool quiet = false);
// Writes the lines (CR LF after each), replacing the file atomically. On failure: false
// and *error ("Não foi possível gravar o arquivo …").
bool writeLines(const QString &fileName, const CompactLines &lines, QString *error);
// The same, asking keepGoing(bytes written, whole size) between pieces: when it says
// false the write stops, the old file stays as it was and no error is set.
enum class Write { Done, Stopped, Failed };
Write writeLines(const QString &fileName, const CompactLines &lines, QString *error,
                 const std::function<bool(qint64 done, qint64 total)> &keepGoing);

// The line tools' open dialog: a cancelled dialog is shown once more when appending (a
// second cancel gives nothing). Empty when nothing was chosen. The file is then read with
// the loading rule by LineFileLoading::askSortedFile, the windows' way.
QString askOpenName(bool appending, const QString &filter = QString());

// The save dialog of the line tools: a name without extension gets ".txt". Empty when
// cancelled. (The windows write it with LineFileSaving.)
QString askSaveName(const QString &filter = QString(), const QString &folder = QString());

// mespelho.txt: the mirror lines handed between the mirror tool, the completers and the
// composite combiners. "mespelho.txt" in the program folder, no header; it outlives the
// program.
QString mirrorFilePath();
bool mirrorFileExists();
// The whole file first; the caller's list changes only on success.
bool readMirrorFile(CompactLines &lines, QString *error);
// Replaces the whole file at once (a reader never sees half a file); an empty list
// writes an empty file.
bool writeMirrorFile(const CompactLines &lines, QString *error);

} // namespace LineFiles
