#pragma once
#include <QByteArray>
#include <QByteArrayList>
#include <QHash>
#include <QString>
#include <vector>

class CompactLines;

// The numbers a game box uses, the mirror of its lines against them, and the repeat
// remover of box 1. Lines are Latin-1 bytes as the boxes hold them.
namespace Groups {

// The distinct pieces of the box (lines joined by blanks, cut at single blanks), sorted as
// text without regard to case; a piece equal to one taken already (case ignored) is dropped.
QByteArrayList BoxNumberPool(const CompactLines &lines);
// "Todas as Pedras Usadas na Matriz Abaixo (n)"
QString PoolTitle(qsizetype entries);

// The numbers of the pool that the line does not hold, one blank apart. Pool and line are
// read as whitespace-separated tokens, so spacing and one-digit numbers do not mislead it.
class LineMirror {
public:
    explicit LineMirror(const QByteArrayList &pool);
    // The mirror of the line written into out (its bytes replaced).
    void mirror(QByteArrayView line, QByteArray &out);

private:
    int indexOf(QByteArrayView token) const;

    QByteArrayList m_pool;
    QHash<QByteArray, int> m_index;
    std::vector<int> m_small;   // tokens of up to three digits -> pool index (-1: none)
    std::vector<char> m_seen;
};
// Every line replaced by its mirror; with blankAfterEach every number of a mirror is
// followed by one blank (the mirror tool's lines), else they stand one blank apart.
CompactLines MirrorLines(const CompactLines &lines, const QByteArrayList &pool, bool blankAfterEach = false);

// The items of the line (cut at blanks and control characters, quoted items whole) with
// a repeated item kept once, one blank apart.
QByteArray WithoutRepeatedItems(QByteArrayView line);

// Items of a line: blanks and control characters separate them (runs count once, ends
// ignored); an item that begins with a double quote runs to its closing quote.
QByteArrayList SplitBoxItems(QByteArrayView line);

} // namespace Groups
