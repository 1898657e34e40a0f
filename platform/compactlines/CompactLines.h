#pragma once
#include "PlayerFile.h"
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

class QIODevice;

// Blocks of 4 MiB and more come straight from the system, marked for 2 MiB pages:
// a scan or a sort over a list of 150 MB then walks a few hundred pages instead of
// tens of thousands. Smaller blocks come from the ordinary heap.
namespace LargeBlocks {
#ifdef __linux__
inline constexpr size_t Threshold = size_t(4) << 20;
#else
inline constexpr size_t Threshold = ~size_t(0);   // every block from the heap
#endif
void *allocate(size_t bytes);
void deallocate(void *p, size_t bytes) noexcept;

template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U> &) noexcept {}
    T *allocate(size_t n) { return static_cast<T *>(LargeBlocks::allocate(n * sizeof(T))); }
    void deallocate(T *p, size_t n) noexcept { LargeBlocks::deallocate(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U> &) const noexcept { return true; }
};

// The same, elements of a plain type left as they come (n of them are not zeroed first):
// for buffers written whole at once, whose pages are then first touched by the threads
// that write them rather than by one thread zeroing them all.
template <class T>
struct Unzeroed : Allocator<T> {
    using value_type = T;
    Unzeroed() = default;
    template <class U>
    Unzeroed(const Unzeroed<U> &) noexcept {}
    template <class U>
    void construct(U *p) noexcept
    {
        ::new (static_cast<void *>(p)) U;
    }
    template <class U, class... A>
    void construct(U *p, A &&...a)
    {
        ::new (static_cast<void *>(p)) U(std::forward<A>(a)...);
    }
};
} // namespace LargeBlocks

// A file of lines could not be read or written. The text ("Não foi possível ler o
// arquivo ...") is meant for the error box, like every uncaught file failure.
class LinesFileError : public std::runtime_error {
public:
    explicit LinesFileError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// A list of single-byte (Latin-1) text lines, kept byte for byte in one buffer.
// While every line has one length and they sit one after another (a received list,
// a generated one), line i is at i * length (or a fixed step apart, in a text taken
// over with its breaks) and a line costs only its bytes (and a bit once a line is
// marked). The first change that needs more (a line of another
// length or in the middle, a sort that moves lines) gives every line a word: offset,
// length and a mark bit; no per-line allocation either way. Reading never makes the words, so several
// threads may read at once. Lines never hold CR or LF when they come from a text;
// a line added by code is kept exactly as given.
//
// Text order is the order of a sorted list box: byte by byte with Latin-1 letters
// compared without regard to case; a shorter line that is a prefix comes first.
class CompactLines {
public:
    CompactLines() = default;
    CompactLines(const CompactLines &) = default;
    CompactLines &operator=(const CompactLines &) = default;
    CompactLines(CompactLines &&other) noexcept;   // leaves other empty
    CompactLines &operator=(CompactLines &&other) noexcept;

    qsizetype count() const { return m_words ? qsizetype(m_entries.size()) : m_count; }
    bool isEmpty() const { return count() == 0; }

    // The bytes of line i; valid until the next change of the list.
    QByteArrayView line(qsizetype i) const
    {
        if (!m_words)
            return QByteArrayView(m_arena.constData() + i * stride(), m_length);
        return view(m_entries[size_t(i)]);
    }
    QString text(qsizetype i) const { return QString::fromLatin1(line(i)); }
    // The first of the longest lines (-1 when empty); at once while every line has one length.
    qsizetype longestLine() const;

    void append(QByteArrayView bytes);
    void append(QStringView text) { append(QByteArrayView(text.toLatin1())); }
    void insert(qsizetype i, QByteArrayView bytes);
    void replace(qsizetype i, QByteArrayView bytes);   // keeps the line's mark
    void remove(qsizetype i, qsizetype n = 1);
    void clear();
    void reserve(qsizetype lines, qsizetype bytes);
    // Adds n lines of `length` bytes each and hands back where their bytes go (line i
    // at i * length), for the caller to write before the list is read or changed again.
    char *appendUniform(qsizetype n, qsizetype length);
    // Drops the lines from `from` to the end.
    void truncate(qsizetype from);
    void appendLines(const CompactLines &other);       // marks are not copied

    // For readers that write lines in place, on several threads at once: room for
    // `bytes` more bytes after the text (uninitialised), valid until the list changes.
    char *spareRoom(qsizetype bytes);
    // Takes as lines the n lines written one after another at `from`, inside the spare
    // room (their bytes move down to the end of the text when written further on).
    void appendWritten(const char *from, const quint32 *lengths, qsizetype n);
    // Gives the room past the text back (a list whose pieces were written apart in a
    // larger room keeps only its bytes).
    void squeeze();
    // Rewrites every line inside the buffer it already lies in, on several threads:
    // rewrite(line, out) writes the line's new bytes at out (room for line.size() + grow
    // bytes, apart from the list) and gives their count. The lines go in their order,
    // closed up, and lose their marks. A text read with its breaks has room for a line
    // that grows by one byte, so no second copy of the list is made. False, the list as
    // it was, when the lines do not lie in buffer order with room enough for that
    // growth (lines moved by a sort, or closed up): the caller then writes a new list.
    bool rewriteInPlace(qsizetype grow, const std::function<qsizetype(QByteArrayView line, char *out)> &rewrite);
    // Lines of one length read with their breaks in place: each line takes the byte c
    // after it, from the room of its break (the lines stay where they lie, with their
    // marks). False, the list as it was, for lines with no such room.
    bool growIntoBreaks(char c);

    // Splits a text at CR, LF or CR LF; a break at the very end adds no empty line.
    void appendText(QByteArrayView text);
    // The same, taking the text's buffer as storage (no copy of the bytes).
    static CompactLines fromText(QByteArray text);
    // The same, its lines left between their breaks (split on several threads when big):
    // each line has the room of its break to grow into (rewriteInPlace).
    static CompactLines fromTextBetweenBreaks(QByteArray text);
    // Takes as storage a text whose first `bytes` bytes a reader has already made the
    // lines, one after another without breaks (the rest of it goes): `count` lines of
    // `length` bytes each, or, when lengths is not empty, a line of each length given.
    static CompactLines fromJoinedLines(QByteArray text, qsizetype bytes, qsizetype count, qsizetype length,
                                        const std::vector<quint32> &lengths = {});
    // Takes as storage a text that already holds `count` lines of `length` bytes, line i
    // at i * stride (what stands between them, such as their breaks, is no part of any
    // line): a received text whose lines are kept as they came is not moved at all.
    static CompactLines fromLinesApart(QByteArray text, qsizetype count, qsizetype length, qsizetype stride);
    // Every line followed by CR LF.
    QByteArray wholeText() const;
    qsizetype wholeTextSize() const;
    // Writes the whole text; false when the device refused a write.
    bool writeTo(QIODevice &device) const;
    // The same, asking keepGoing(bytes written, whole size) before each piece: false
    // stops the write there (Stopped).
    enum class Writing { Done, Stopped, Refused };
    Writing writeTo(QIODevice &device, const std::function<bool(qint64 done, qint64 total)> &keepGoing) const;
    // The whole text in pieces of about a mebibyte, in order; stops (false) when put does.
    bool writePieces(const std::function<bool(QByteArrayView piece)> &put) const;

    // Replaces the lines with those of the file (read through PlayerFile, up to its
    // size limit). Throws LinesFileError; the list stays as it was then.
    void loadFile(const QString &fileName);

    struct LinesReading {
        PlayerFile::Result file;
        qint64 lines = 0;          // lines of the file; an estimate when over the limit
        bool overLimit = false;    // more than maxLines lines, or (with a line limit) maxBytes bytes
        bool ok() const { return file.ok() && !overLimit; }
    };
    // Replaces the lines with those of the file only when the whole file was read within
    // the limits; otherwise the list stays as it was. With a line limit (maxLines > 0),
    // the read stops as soon as the file passes it, and a file past maxBytes is
    // reported as over the limit too, not as a file too large.
    // quiet: no progress of the player-file routine (a read off the user-interface thread,
    // whose caller shows its own).
    LinesReading readFile(const QString &fileName, qint64 maxLines = 0, qint64 maxBytes = PlayerFile::MaxBytes,
                          bool quiet = false);
    // A player's list, which an editor may have saved with a byte-order mark at its head:
    // as readFile, the mark no part of the first line.
    LinesReading readListFile(const QString &fileName, qint64 maxLines = 0, qint64 maxBytes = PlayerFile::MaxBytes,
                              bool quiet = false);
    // Writes the whole text to the file, replacing it atomically. Throws LinesFileError.
    // keepGoing, when given, is asked between pieces with the bytes written so far and the
    // whole size: false stops the save, the old file stays as it was, and saveFile says false.
    bool saveFile(const QString &fileName, const std::function<bool(qint64 done, qint64 total)> &keepGoing = {}) const;

    // One mark per line, moved with the line by every change and by sorting.
    bool isMarked(qsizetype i) const
    {
        if (m_words)
            return m_entries[size_t(i)] & MarkBit;
        const size_t w = size_t(i) >> 6;
        return w < m_marks.size() && ((m_marks[w] >> (i & 63)) & 1);
    }
    void setMarked(qsizetype i, bool on);
    void clearMarks();
    qsizetype markedCount() const;

    // Sorts in text order; equal lines keep their order. False when already in order.
    // stop, when given, is asked now and then, from any thread: true ends the sort early
    // (false), the lines then all there in an order of their own.
    bool sort(const std::function<bool()> &stop = {});
    // Sorts the lines from `from` on and merges them into the sorted lines before
    // them, each after its equals (as if added one by one to a sorted list).
    void mergeTail(qsizetype from);
    // Drops every marked line in one pass.
    void removeMarked();
    bool isSortedByText() const;
    // The place a new line takes in a list in text order: after its equals.
    qsizetype sortedPosition(QByteArrayView bytes) const;
    // First line equal to bytes, letters compared without regard to case; -1 when none.
    qsizetype indexOf(QByteArrayView bytes, qsizetype from = 0) const;
    static int compare(QByteArrayView a, QByteArrayView b);

    // Bytes the list takes: its text (dropped lines included until the buffer is
    // compacted) and the words, when the lines have them. Spare capacity is left
    // out: it is address space the system hands out only when written.
    qsizetype memoryBytes() const;

    // Used by the model to follow one line through a sort.
    void setTag(qsizetype i);
    qsizetype takeTag();

private:
    // Entry layout: bits 0-39 offset, 40-61 length, 62 scratch tag, 63 mark.
    static constexpr quint64 OffsetMask = (quint64(1) << 40) - 1;
    static constexpr int LengthShift = 40;
    static constexpr quint64 LongLength = (quint64(1) << 22) - 1;   // real length kept aside
    static constexpr quint64 TagBit = quint64(1) << 62;
    static constexpr quint64 MarkBit = quint64(1) << 63;

    static quint64 offsetOf(quint64 e) { return e & OffsetMask; }
    qsizetype lengthOf(quint64 e) const;
    QByteArrayView view(quint64 e) const
    {
        return QByteArrayView(m_arena.constData() + offsetOf(e), lengthOf(e));
    }
    // Gives every line its word (with its mark); the list then keeps them until it is cleared.
    void makeWords();
    // Without words: the marks of the lines from `from` on go (those lines were dropped).
    void dropMarksFrom(qsizetype from);
    // Without words: where line i + 1 starts after line i.
    qsizetype stride() const { return m_length + m_gap; }
    // Without words: closes the lines up over the bytes between them (m_gap becomes 0).
    void closeUpGaps();
    // Without words, whether `lines` more lines of `length` bytes keep the list so.
    bool staysUniform(qsizetype lines, qsizetype length) const
    {
        return !m_words && (lines == 0 || m_count == 0 || length == m_length);
    }
    // Adds the lines (bytes: nullptr leaves them to the caller) where staysUniform holds.
    char *appendUniformBytes(const char *bytes, qsizetype lines, qsizetype length);
    // With words: the bytes written again in the lines' order into a buffer of their own,
    // on every core (a sorted list is then read straight through); lines of one length
    // lose their words.
    void layOutInOrder();
    // Without words, lines of two-digit numbers one blank apart ("01 02 ... 15"): sorted
    // on a key per line made of its numbers and its place, no line read while sorting.
    enum class NumbersSort { NotSo, Sorted, Stopped };
    NumbersSort sortByNumbers(const std::function<bool()> &stop);
    // Whether the lines from `from` on are in order and after those before them.
    bool tailInOrder(qsizetype from, bool folded) const;
    // Whether bytes lie inside buffer (a line of the list added to it again).
    static bool pointsInto(QByteArrayView bytes, QByteArrayView buffer);
    quint64 store(QByteArrayView bytes);   // appends the bytes, returns the entry
    quint64 makeEntry(qsizetype offset, qsizetype length);
    void release(quint64 e);               // the bytes of a dropped line
    void compactIfWasteful();
    void compact();
    void splitInto(qsizetype from, qsizetype to);   // parses m_arena[from, to)
    qsizetype splitLines(qsizetype from, qsizetype to, bool atEnd);
    bool splitClosingUp();   // the whole text on several threads; false: not done
    bool splitWhereTheyLie();   // the same, the lines left between their breaks

    // The bytes of every line. A big buffer grows by remapping its pages, so growing
    // a list of 150 MB never holds two copies of it. A copy of a big buffer shares its
    // bytes with the original until either is written to (a list handed to another
    // window is not doubled while both only read it).
    class Buffer {
    public:
        Buffer() = default;
        Buffer(const Buffer &other);
        Buffer(Buffer &&other) noexcept;
        Buffer &operator=(Buffer other) noexcept;
        ~Buffer();
        const char *constData() const { return m_data; }
        char *data()   // writing into bytes that others share copies them first
        {
            if (!m_adopted.isNull())
                m_data = m_adopted.data();
            else if (sharedWithOthers())
                reallocate(m_capacity);
            return m_data;
        }
        qsizetype size() const { return m_size; }
        qsizetype capacity() const { return m_capacity; }
        void append(const char *bytes, qsizetype n);
        char *grow(qsizetype n);             // n more bytes, uninitialised
        void reserve(qsizetype capacity);
        void truncate(qsizetype size) { m_size = size; }
        void squeeze();
        void shrinkTo(qsizetype size);   // drops the bytes past size and their room
        void release();
        // Takes the bytes over without a copy, shared with any other holder until written to;
        // the first growth moves them to storage of our own.
        void adopt(QByteArray &&bytes);
        operator QByteArrayView() const { return QByteArrayView(m_data, m_size); }

    private:
        void reallocate(qsizetype capacity);
        // The block, given first to an owner shared with copies (the bytes stay where they are).
        std::shared_ptr<char> sharedBlock() const;
        bool sharedWithOthers() const
        {
            return (m_shared && m_shared.use_count() > 1) || (!m_adopted.isNull() && !m_adopted.isDetached());
        }
        char *m_data = nullptr;
        qsizetype m_size = 0;
        // Mutable, as m_mapped and m_shared: a copy hands the original's block to an owner
        // both share; what the original holds and where its bytes lie stay the same.
        mutable qsizetype m_capacity = 0;
        mutable bool m_mapped = false;   // system pages rather than heap, owned alone
        QByteArray m_adopted;    // owner of m_data while the bytes are a taken-over array
        // Owner of m_data while the bytes are a big block shared among copies: read-only
        // while another holds it.
        mutable std::shared_ptr<char> m_shared;
    };

    Buffer m_arena;
    // Without words: m_count lines of m_length bytes, the buffer holding exactly them,
    // a mark bit per line in m_marks (empty until a line is marked; a line past its end
    // is unmarked) and at most one tag (m_tag).
    bool m_words = false;
    qsizetype m_count = 0;
    qsizetype m_length = 0;
    // Without words: bytes between one line and the next (0 but for a text taken over
    // with its breaks in place); a change that adds lines closes them up first.
    qsizetype m_gap = 0;
    qsizetype m_tag = -1;
    qsizetype m_wordsWanted = 0;   // lines a reserve asked room for, for when words come
    std::vector<quint64> m_marks;
    std::vector<quint64, LargeBlocks::Allocator<quint64>> m_entries;
    std::unordered_map<quint64, qsizetype> m_longLengths;   // offset -> length
    qsizetype m_garbage = 0;
};
