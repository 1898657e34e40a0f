#pragma once
#include "CompactLines.h"
#include "CompleterMembers.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <algorithm>
#include <optional>
#include <vector>

// The completion of the game completers, without the window: the plain completion under
// an even/odd rule, the pool modes (quadras, a range, chosen numbers), the cut of long
// lines and the routines they share. The member row gives the game's values; the caller
// reseeds the process-wide generator once per run.
class Completion {
public:
    enum class Parity { Even, Odd, Both };
    enum class Pool { None, QuadrasAll, Chosen, Between, QuadrasEven, QuadrasOdd };

    struct Settings {
        int size = 0;
        Parity parity = Parity::Both;
        Pool pool = Pool::None;
        std::vector<int> allSpins, oddSpins, evenSpins;   // one per group of the table
        bool allLone = false, oddLone = false, evenLone = false;
        int rangeFrom = 0, rangeTo = 0;
        std::vector<int> chosen;   // ascending, Lotomania's 100 last
    };

    explicit Completion(const CompleterMember &member) : m(member) {}

    // --- counting routines
    static int QuantosParesTem(int max, QByteArrayView linha);
    static int QuantosImparesTem(int max, QByteArrayView linha);
    static int QuantosParesPodeTer(int max) { return max / 2; }
    static int QuantosImparesPodeTer(int max) { return (max + 1) / 2; }
    // N minus (length of the line as it is + 1) div 3.
    static int QuantosNumerosFaltamCompletar(int n, QByteArrayView linha);
    // The parts of the text between delimiters (empty parts included).
    static QList<QByteArray> SplitByDelimiter(char delimiter, QByteArrayView text);

    // The line completed to n numbers under the parity rule, sorted as text, single
    // blanks, trimmed. A line that cannot gain more numbers stays as far as it got.
    QByteArray CompletarNumeros(int n, Parity parity, QByteArrayView linha) const;
    // Cuts every line of more than n numbers to n (Lotofácil n − 1) of its own numbers
    // drawn at random; the cut line begins with a blank. Stops at the distinct numbers.
    bool CutLinesToSize(CompactLines &lines, int n) const;
    bool CutLinesToSize(const CompactLines &lines, CompactLines &out, int n) const;
    // Adds up to count numbers of the pool that the presence does not hold, drawn without
    // replacement, while the line is short of n.
    void AddFromPool(int n, int count, const std::vector<int> &pool, const std::vector<bool> &presence,
                     QByteArray &line) const;
    void MarkPresentNumbers(QByteArrayView line, std::vector<bool> &presence) const;
    // Tokens sorted as text (repeats kept), each followed by one blank.
    static QByteArray SortBetLine(QByteArrayView line);

    // The message for the first token that is no whole number ("A linha n tem ..."), if any.
    static std::optional<QString> firstBadToken(const CompactLines &lines);
    // Count of numbers of the first line, as the size check reads it.
    static int firstLineCount(const CompactLines &lines);
    QString sizeQuestion(int n, int count) const;
    QString sizeRefusal(int n, int count) const;

    void completeAll(CompactLines &lines, int n, Parity parity) const;
    void completeFromPool(CompactLines &lines, const Settings &settings) const;
    // The same, the completed lines going to `out` and the lines read left as they are
    // (the list on screen stays whole until the run is over, and is not copied first).
    void completeAll(const CompactLines &source, CompactLines &out, int n, Parity parity) const;
    void completeFromPool(const CompactLines &source, CompactLines &out, const Settings &settings) const;
    // The pool of "Escolher entre": lower to higher value, held to 1 … highest.
    std::vector<int> rangePool(int a, int b) const;

    const CompleterMember &member() const { return m; }

private:
    void completeQuadras(const CompactLines &lines, CompactLines &out, int n, const QuadraTable &table,
                         const std::vector<int> &spins, bool lone) const;
    void completeWithPool(const CompactLines &lines, CompactLines &out, int n, const std::vector<int> &pool) const;
    int valueOf(QByteArrayView token) const;   // presence index of a token, or 0

    // CompletarNumeros into `out` (its room kept from line to line), in three steps: what
    // the draws need of the line (any thread), the draws (one line after another on one
    // thread: they take the random numbers in turn), the line written with what was drawn
    // (any thread).
    void completeLine(int n, Parity parity, QByteArrayView linha, QByteArray &out) const;
    struct LineFacts {
        qsizetype length = 0;   // of the trimmed line
        qsizetype joined = 0;   // of its tokens joined by single blanks
        int tokens = 0;
        int evenHave = 0, oddHave = 0;
        quint64 in[2] = {0, 0};   // the values 0 … top the line holds (top < 128)
        // A line of distinct two-digit numbers, one blank apart (a bet as saved): its
        // numbers are `in` plus those over top in `over`, and it is written from them.
        bool plain = false;
        quint64 over[2] = {0, 0};
    };
    LineFacts factsOf(QByteArrayView trimmed) const;
    // What the draws and the line's length need, kept for every line of a block between a
    // run's stages (one thread reads them all; the rest of a line's facts is read again
    // where its text is written).
    struct DrawFacts {
        quint64 in[2];
        qsizetype length, joined;
        int tokens, evenHave, oddHave;
    };
    static DrawFacts drawFactsOf(const LineFacts &f)
    {
        return {{f.in[0], f.in[1]}, f.length, f.joined, f.tokens, f.evenHave, f.oddHave};
    }
    // At most this many numbers are drawn for a line completed to n.
    int mostDrawn(int n) const { return std::clamp(n, 0, m.top + 1); }
    // Writes the numbers drawn for the line at `added` (room for mostDrawn(n)) and returns
    // their count, stepping `seed` as Random::below steps the program's one.
    int drawFor(int n, Parity parity, const DrawFacts &facts, quint8 *added, quint32 &seed) const;
    // Writes the line with the numbers added at `to` (room for the joined tokens and three
    // bytes a number); the bytes written.
    static qsizetype writeCompleted(QByteArrayView trimmed, const LineFacts &facts, const quint8 *added,
                                    qsizetype count, char *to);

    const CompleterMember &m;
};
