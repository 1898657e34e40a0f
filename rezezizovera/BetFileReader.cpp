#include "BetTextCheck.h"
#include "BetLineForms.h"
#include "ByteOrderMark.h"
#include "Games.h"
#include "ParallelRanges.h"
#include "PlayerFile.h"
#include "LargePages.h"
#include "LineBreaks.h"
#include "TCriptografia.h"
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <optional>
#include <algorithm>
#include <array>
#include <cstring>

using namespace BetLineForms;

// --- bet files, slice by slice -------------------------------------------------------

namespace {

// Complete lines of a slice are cut into pieces of at least this much for threads.
constexpr qsizetype MinPiece = qsizetype(256) << 10;
// A slice's complete lines are read in steps of about this much.
constexpr qsizetype StepBytes = qsizetype(32) << 20;

qsizetype firstBreak(QByteArrayView t)
{
    for (qsizetype i = 0; i < t.size(); ++i)
        if (t[i] == '\r' || t[i] == '\n')
            return i;
    return t.size();
}

qsizetype lastBreak(QByteArrayView t)
{
    for (qsizetype i = t.size() - 1; i >= 0; --i)
        if (t[i] == '\r' || t[i] == '\n')
            return i;
    return -1;
}

// Room for the longest kept line of any game, and its break.
constexpr qsizetype MostKept = 3 * 100;

// A scrambled line at from (text up to stop) that decodes into a line as lists keep it:
// decoded[0 .. kept.length) and its numbers in mask, and where the next line starts;
// nullptr when it is any other line (blank, not hex to its end, an odd digit, blanks,
// no break yet, or no bet as lists keep them).
const char *decodedKeptLine(const char *from, const char *stop, const std::array<quint64, 2> &validCodes, int words,
                            char (&decoded)[MostKept + 1], quint32 *mask, KeptLine &kept)
{
    const qsizetype n = TCriptografia::DecodePairs(from, stop, decoded, MostKept);
    const char *after = from + 2 * n;
    if (n == 0 || after == stop || (*after != '\r' && *after != '\n'))
        return nullptr;
    const char *next = after + 1;
    if (*after == '\r' && next < stop && *next == '\n')
        ++next;
    kept = keptDecoded(decoded, n, validCodes, mask, words);
    return kept.next == n ? next : nullptr;
}

} // namespace

struct BetFileReader::State {
    bool scrambled;
    const GameInfo &game;
    std::array<bool, 101> valid;
    std::array<quint64, 2> validCodes;   // the same as bits of the codes
    qint64 expected;

    // The piece of a slice one thread reads; kept from slice to slice.
    struct alignas(ParallelRanges::Apart) Piece {
        std::vector<quint32> lengths;   // of the lines written at out
        char *out = nullptr;            // where its lines go (nullptr: nowhere)
        char *outEnd = nullptr;         // the end of its room there
        qsizetype stride = 0;           // not 0: each line must take this many bytes of the text
        qsizetype length = 0;           // and this many in the list
        bool spoiled = false;           // a line that did not
        qsizetype outBytes = 0;
        qsizetype counted = 0;          // lines passed: every line, or the non-blank ones when scrambled
        qsizetype bad = -1;             // the first line (as counted) that is no bet
        QString why;
        qsizetype badPair = -1;         // scrambled: the first non-blank line that does not decode
        QString pairError;
        QByteArray decoded;
        std::vector<quint32> masks;     // of the lines written at out
        qsizetype listAt = 0;           // where its lines go in the list's new bytes
        qsizetype masksAt = 0;          // and its masks among the new ones
        int numbers = 0;
        bool ascending = true;
        quint32 any[4] = {0, 0, 0, 0};   // the numbers of all its lines, as bits
    };
    std::vector<Piece> pieces;

    CompactLines lines;
    BetMasks masks;           // of lines, made as they are read
    QByteArray written;       // where the pieces of a step write their lines
    QByteArray head;          // the first bytes, until they tell whether a byte-order mark is there
    bool headDone = false;
    QByteArray carry;         // the start of a line whose break has not come yet
    bool skipLF = false;      // the last slice ended in CR: an LF first is the same break
    qint64 consumed = 0;      // bytes of complete lines passed
    bool reserved = false;    // the line table reserved from the first lines' sizes
    qsizetype counted = 0;
    qsizetype badLine = -1;
    QString why;
    QString error;            // the outcome, once known
    bool decided = false;

    State(bool s, const GameInfo &g, qint64 e)
        : scrambled(s), game(g), valid(validNumbers(g)), validCodes(validBits(valid)), expected(e)
    {
        masks.words = BetMasks::wordsFor(highestCode(valid));
        if (expected > 0)
            lines.reserve(0, qsizetype(scrambled ? expected / 2 : expected));
    }

    // A line of a text file as it is kept (two digits, one blank between numbers, no
    // number twice), read straight up to its break and written at the piece's out: where
    // the next line starts, or pos when it is any other line (or the last one, without a
    // break), left to line().
    qsizetype quickLine(QByteArrayView t, qsizetype pos, Piece &piece)
    {
        quint32 mask[4] = {0, 0, 0, 0};
        const KeptLine k = keptLine(t.data(), pos, t.size(), valid, true, mask, masks.words);
        if (k.next == pos || !fits(piece, k.length, k.next - pos))
            return pos;
        keep(piece, t.data() + pos, k, mask);
        return k.next;
    }

    // Whether a line of `length` bytes in the list, taking `taken` of the text, goes where
    // the piece's lines were foretold to go.
    static bool fits(const Piece &piece, qsizetype length, qsizetype taken)
    {
        return piece.stride == 0 || (length == piece.length && taken == piece.stride);
    }

    // A kept line and its numbers into the piece. padded: 48 bytes at line are readable.
    void keep(Piece &piece, const char *line, const KeptLine &k, const quint32 *mask, bool padded = false)
    {
        char *to = piece.out + piece.outBytes;
        if (padded && k.length <= 48 && piece.outEnd - to >= 48)
            std::memcpy(to, line, 48);   // one fixed copy; the bytes past the line are written over next
        else
            std::memcpy(to, line, size_t(k.length));
        piece.outBytes += k.length;
        piece.lengths.push_back(quint32(k.length));
        for (int w = 0; w < masks.words; ++w)
            piece.masks.push_back(mask[w]);
        piece.numbers = std::max(piece.numbers, k.count);
        piece.ascending = piece.ascending && k.ascending;
        for (int w = 0; w < masks.words; ++w)
            piece.any[w] |= mask[w];
        ++piece.counted;
    }

    // A scrambled line that decodes, straight from its first pair to its break, into a
    // line as lists keep them: decoded and written at the piece's out in one go. Where
    // the next line starts, or pos when it is any other line, left to line().
    qsizetype quickScrambledLine(QByteArrayView t, qsizetype pos, Piece &piece)
    {
        char decoded[MostKept + 1];
        quint32 mask[4] = {0, 0, 0, 0};
        KeptLine k{0};
        const char *const from = t.data() + pos;
        const char *const next = decodedKeptLine(from, t.data() + t.size(), validCodes, masks.words, decoded, mask, k);
        if (!next || !fits(piece, k.length, next - from))
            return pos;
        keep(piece, decoded, k, mask, true);
        return next - t.data();
    }

    // The lines of t from `from` into the piece; false when one ended it.
    bool readLines(QByteArrayView t, qsizetype from, Piece &piece)
    {
        qsizetype pos = from;
        while (pos < t.size()) {
            if (piece.out && piece.bad < 0) {
                const qsizetype next = scrambled ? quickScrambledLine(t, pos, piece) : quickLine(t, pos, piece);
                if (next > pos) {
                    pos = next;
                    continue;
                }
                if (piece.stride > 0) {
                    piece.spoiled = true;
                    return false;
                }
            }
            const auto [end, after] = lineAt(t.data(), pos, t.size());
            if (!line(t.sliced(pos, end - pos), piece))
                return false;
            pos = after;
        }
        return true;
    }

    // One line into the piece; false ends the piece.
    bool line(QByteArrayView raw, Piece &piece)
    {
        QByteArrayView text = raw;
        if (scrambled) {
            qsizetype b = 0, e = raw.size();
            while (b < e && uchar(raw[b]) <= ' ')
                ++b;
            while (e > b && uchar(raw[e - 1]) <= ' ')
                --e;
            if (b == e)
                return true;
            try {
                TCriptografia::DecodeInto(raw.sliced(b, e - b), piece.decoded);
            } catch (const LineFormatError &err) {
                piece.badPair = piece.counted;
                piece.pairError = err.message();
                return false;
            }
            text = QByteArrayView(piece.decoded);
        }
        // A scrambled file is decoded whole before any bet counts: past a bad bet its
        // pairs are still checked.
        if (piece.out && piece.bad < 0) {
            qsizetype written = 0;
            const size_t maskAt = piece.masks.size();
            piece.masks.resize(maskAt + size_t(masks.words), 0);
            LineBits bits{piece.masks.data() + maskAt, masks.words};
            if (!normalizeLine(text, game, valid, piece.out + piece.outBytes, written, piece.why, bits)) {
                piece.masks.resize(maskAt);
                piece.bad = piece.counted;
                if (!scrambled)
                    return false;
            } else if (written > 0) {
                piece.lengths.push_back(quint32(written));
                piece.outBytes += written;
                piece.numbers = std::max(piece.numbers, bits.count);
                piece.ascending = piece.ascending && bits.ascending;
                for (int w = 0; w < masks.words; ++w)
                    piece.any[w] |= bits.mask[w];
            } else {
                piece.masks.resize(maskAt);   // a blank line: no bet
            }
        }
        ++piece.counted;
        return true;
    }

    // Text that ends at a line break (or at the end of the file), taken in steps of at
    // most StepBytes: the room the pieces write in is that of one step.
    void complete(QByteArrayView text)
    {
        while (!decided && text.size() > StepBytes) {
            const qsizetype cut = LineBreaks::nextLineStart(text.data(), StepBytes, text.size());
            completeStep(text.first(cut));
            text = text.sliced(cut);
        }
        completeStep(text);
    }

    void completeStep(QByteArrayView text)
    {
        if (decided || text.isEmpty())
            return;
        // Several pieces a processor, taken by the threads as they come free: one piece a
        // thread would make every thread wait for the one a busy core slowed.
        const int count = int(std::clamp<qsizetype>(text.size() / MinPiece, 1, 4 * qsizetype(ParallelRanges::processors())));
        const std::vector<long long> bounds = ParallelRanges::lineBounds(text.data(), text.size(), count);
        if (pieces.size() < size_t(count))
            pieces.resize(size_t(count));
        if (badLine < 0) {
            // A text whose lines all have the first one's form and length (a list as it is
            // saved) foretells where each piece's lines go in the list: written there at
            // once, no byte moves again. A piece that meets any other line stops, and the
            // step is read again the general way.
            const std::pair<qsizetype, qsizetype> first = firstLine(text);
            const qsizetype stride = first.first, length = first.second;
            bool foretold = length > 0;
            // A cut that is no whole count of lines from the start would spoil a piece before
            // it: told here at once.
            for (int p = 1; foretold && p < count; ++p)
                foretold = bounds[size_t(p)] % stride == 0;
            if (foretold) {
                const qsizetype places = (text.size() + stride - 1) / stride;
                char *room = lines.spareRoom(places * length);
                runPieces(text, count, bounds, [&](qsizetype at) { return room + (at + stride - 1) / stride * length; },
                          stride, length, true);
                bool spoiled = false;
                for (int p = 0; p < count; ++p)
                    spoiled = spoiled || pieces[size_t(p)].spoiled;
                if (!spoiled) {
                    gather(text, count, false);
                    return;
                }
            }
        }
        // Else each piece writes its lines where its bytes would fall (half of it when
        // scrambled), in a room of the step's size kept from step to step: never more than
        // the piece has, so the pieces cannot overlap. The lines then go into the list one
        // piece after another, each piece's on its own thread.
        char *room = nullptr;
        bool fresh = false;
        if (badLine < 0) {
            const qsizetype need = scrambled ? text.size() / 2 : text.size();
            if (written.size() < need) {
                written = QByteArray();
                LargePages::reserve(written, need);
                written.resize(need);
                fresh = true;
            }
            room = written.data();
        }
        runPieces(text, count, bounds, [&](qsizetype at) { return room ? room + (scrambled ? at / 2 : at) : nullptr; }, 0, 0,
                  fresh);
        gather(text, count, true);
    }

    // Where the text's first line starts the next and, when it is of the kept form's
    // shape (scrambled: an even count of bytes), its length as the list keeps it.
    std::pair<qsizetype, qsizetype> firstLine(QByteArrayView text) const
    {
        const QByteArrayView head = text.first(std::min<qsizetype>(text.size(), 4096));
        const auto [end, next] = lineAt(head.data(), 0, head.size());
        if (end == head.size() || end == 0 || (scrambled && end % 2 != 0))
            return {0, 0};
        return {next, scrambled ? end / 2 : end};
    }

    // Reads the pieces of the text on their threads, piece p's lines written from
    // outAt(bounds[p]) up to outAt(bounds[p + 1]); stride: each line must take that many
    // bytes of the text and `length` in the list (else the piece stops, spoiled).
    template <class OutAt>
    void runPieces(QByteArrayView text, int count, const std::vector<long long> &bounds, OutAt outAt, qsizetype stride,
                   qsizetype length, bool populate)
    {
        ParallelRanges::run(count, [&](int p) {
            Piece &piece = pieces[size_t(p)];
            piece.lengths.clear();
            piece.masks.clear();
            piece.out = outAt(bounds[size_t(p)]);
            piece.outEnd = outAt(bounds[size_t(p) + 1]);
            piece.stride = stride;
            piece.length = length;
            piece.spoiled = false;
            if (populate && piece.out)   // its pages taken at once, on its own thread
                LargePages::populate(piece.out, size_t(piece.outEnd - piece.out));
            piece.outBytes = 0;
            piece.counted = 0;
            piece.bad = piece.badPair = -1;
            std::fill(std::begin(piece.any), std::end(piece.any), 0);
            readLines(text.first(bounds[size_t(p) + 1]), bounds[size_t(p)], piece);
        });
    }

    // The pieces' outcome, in order: the first refusal, or their lines and masks into
    // the list (copied from where they were written when `copy`, else already there).
    void gather(QByteArrayView text, int count, bool copy)
    {
        int kept = 0;   // pieces whose lines go into the list
        qsizetype bytes = 0, words = 0;
        for (int p = 0; p < count; ++p) {
            Piece &piece = pieces[size_t(p)];
            if (piece.badPair >= 0) {
                error = QStringLiteral("O arquivo não é um arquivo criptografado de apostas: %1")
                            .arg(QStringLiteral("Arquivo criptografado inválido, linha %1: %2")
                                     .arg(counted + piece.badPair + 1)
                                     .arg(piece.pairError));
                decide();
                return;
            }
            if (badLine < 0 && piece.bad >= 0) {
                badLine = counted + piece.bad;
                why = piece.why;
                lines = CompactLines();   // refused: it goes at once
                masks.masks = {};
                written = QByteArray();
                if (!scrambled) {
                    decide();
                    return;
                }
            }
            if (badLine < 0) {
                piece.listAt = bytes;
                piece.masksAt = words;
                bytes += piece.outBytes;
                words += qsizetype(piece.masks.size());
                kept = p + 1;
                masks.numbers = std::max(masks.numbers, piece.numbers);
                masks.ascending = masks.ascending && piece.ascending;
                for (int c = 0; c < 100; ++c)
                    masks.used[size_t(c)] = masks.used[size_t(c)] || ((piece.any[c >> 5] >> (c & 31)) & 1);
            }
            counted += piece.counted;
        }
        if (badLine < 0 && kept > 0) {
            char *to = copy ? lines.spareRoom(bytes) : nullptr;
            quint32 *masksTo = words > 0 ? masks.masks.grow(size_t(words)) : nullptr;
            ParallelRanges::run(kept, [&](int p) {
                const Piece &piece = pieces[size_t(p)];
                if (copy) {
                    LargePages::populate(to + piece.listAt, size_t(piece.outBytes));
                    std::memcpy(to + piece.listAt, piece.out, size_t(piece.outBytes));
                }
                if (!piece.masks.empty()) {
                    LargePages::populate(masksTo + piece.masksAt, piece.masks.size() * sizeof(quint32));
                    std::memcpy(masksTo + piece.masksAt, piece.masks.data(), piece.masks.size() * sizeof(quint32));
                }
            });
            for (int p = 0; p < kept; ++p) {
                const Piece &piece = pieces[size_t(p)];
                lines.appendWritten(copy ? to + piece.listAt : piece.out, piece.lengths.data(),
                                    qsizetype(piece.lengths.size()));
            }
        }
        consumed += text.size();
        if (!reserved && badLine < 0 && expected > 0 && lines.count() > 0) {
            // The first lines tell about how many the file holds: the table grows once.
            reserved = true;
            const double perLine = double(consumed) / double(lines.count());
            const qsizetype more = qsizetype(double(expected - consumed) / perLine * 1.02) + 16;
            lines.reserve(more, 0);
            masks.masks.reserve(masks.masks.size() + size_t(more) * size_t(masks.words));
        }
    }

    void decide()
    {
        decided = true;
        if (error.isEmpty() && badLine >= 0)
            error = QStringLiteral("A linha %1 do arquivo não é uma aposta: %2").arg(badLine + 1).arg(why);
        lines = CompactLines();
        masks.masks = {};
        carry = QByteArray();
        written = QByteArray();
    }

    void text(QByteArrayView t)
    {
        if (skipLF && !t.isEmpty()) {
            skipLF = false;
            if (t[0] == '\n')
                t = t.sliced(1);
        }
        if (t.isEmpty() || decided)
            return;
        if (!carry.isEmpty()) {
            // The line begun in an earlier slice ends here (or goes on).
            const qsizetype b = firstBreak(t);
            if (b == t.size()) {
                carry.append(t.data(), t.size());
                return;
            }
            qsizetype e = b + 1;
            if (t[b] == '\r') {
                if (e < t.size() && t[e] == '\n')
                    ++e;
                else if (e == t.size())
                    skipLF = true;
            }
            carry.append(t.data(), e);
            complete(carry);
            carry.resize(0);
            t = t.sliced(e);
            if (t.isEmpty())
                return;
        }
        const qsizetype last = lastBreak(t);
        if (last < 0) {
            carry.append(t.data(), t.size());
            return;
        }
        if (t[last] == '\r' && last == t.size() - 1)
            skipLF = true;
        complete(t.first(last + 1));
        if (!decided)
            carry.append(t.data() + last + 1, t.size() - last - 1);
    }
};

BetFileReader::BetFileReader(bool scrambled, const GameInfo &game, qint64 expectedBytes)
    : d(new State(scrambled, game, expectedBytes))
{
}

BetFileReader::~BetFileReader()
{
    delete d;
}

bool BetFileReader::take(QByteArrayView slice)
{
    if (!d->headDone) {
        const qsizetype n = std::min<qsizetype>(slice.size(), ByteOrderMark.size() - d->head.size());
        d->head.append(slice.data(), n);
        slice = slice.sliced(n);
        if (d->head.size() < ByteOrderMark.size())
            return true;
        d->headDone = true;
        if (QByteArrayView(d->head) != ByteOrderMark)
            d->text(d->head);
    }
    d->text(slice);
    return !d->decided;
}

BetFileLines BetFileReader::finish()
{
    if (!d->headDone) {
        d->headDone = true;
        d->text(d->head);
    }
    if (!d->decided) {
        d->complete(d->carry);
        if (!d->decided && d->badLine >= 0)
            d->decide();
    }
    d->written = QByteArray();
    BetFileLines r;
    r.error = d->error;
    if (r.error.isEmpty()) {
        r.lines = std::move(d->lines);
        r.masks = std::move(d->masks);
        r.masks.lines = r.lines.count();
        if (r.lines.isEmpty()) {
            r.empty = true;
            r.error = QStringLiteral("O arquivo está vazio");
        }
    }
    d->lines = CompactLines();
    return r;
}

BetFileLines readBetFileLines(QByteArray bytes, bool scrambled, const GameInfo &game)
{
    BetFileReader reader(scrambled, game, bytes.size());
    reader.take(bytes);
    bytes = QByteArray();
    return reader.finish();
}

std::optional<BetFileRead> readEvenFile(const QString &fileName, const GameInfo &game,
                                        const std::function<bool(qint64, qint64)> &onSlice,
                                        const PlayerFile::Options &options)
{
    const bool scrambled = TCriptografia::IsScrambledFileName(fileName);
    // The first line tells every line's shape: its bytes in the file (stride, its break
    // included) and in the list (length).
    QByteArray head;
    qint64 size = 0;
    {
        QFile file;
        if (!PlayerFile::open(fileName, file, options).ok())
            return std::nullopt;   // the general reading tells why
        size = file.size();
        head = file.read(4096);
    }
    const std::array<bool, 101> valid = validNumbers(game);
    const std::array<quint64, 2> validCodes = validBits(valid);
    const int words = BetMasks::wordsFor(highestCode(valid));
    // Any first line that is no bet as lists keep them (a byte-order mark before it
    // included) fails in the first chunk.
    const auto [end, after] = lineAt(head.constData(), 0, head.size());
    if (end == 0 || end == head.size() || size > options.maxBytes || size % after != 0)
        return std::nullopt;
    const qsizetype stride = after, length = scrambled ? end / 2 : end, places = qsizetype(size / stride);
    BetFileRead r;
    BetMasks &masks = r.reading.masks;
    masks.words = words;
    // Address space only: each page is taken by the thread that writes it. A text is read
    // straight into the list, its lines where they stand in the file.
    QByteArray text;
    char *const room = scrambled ? r.reading.lines.appendUniform(places, length) : nullptr;
    if (!scrambled) {
        LargePages::reserve(text, qsizetype(size));
        text.resize(qsizetype(size));
    }
    quint32 *const masksRoom = masks.masks.grow(size_t(places) * size_t(words));
    std::atomic<bool> uneven{false}, ascending{true};
    std::atomic<int> most{0};
    std::array<std::atomic<quint32>, 4> any{};
    // Whole lines a chunk, about a mebibyte: read and checked in the same core's cache.
    const qint64 chunk = stride * std::max<qint64>(1, (qint64(1) << 20) / stride);
    // The size the read opened, told before any chunk is read: a file put in this one's
    // place since the look (or this one cut or grown) does not fit the room made for it.
    bool replaced = false;
    const auto told = [&](qint64 done, qint64 total) {
        if (total != size) {
            replaced = true;
            return false;
        }
        return !onSlice || onSlice(done, total);
    };
    const std::optional<PlayerFile::Result> file = PlayerFile::readChunks(
        fileName, chunk,
        [&](qint64 at, QByteArrayView bytes) {
            const qsizetype first = qsizetype(at / stride);
            char *to = scrambled ? room + first * length : nullptr;   // where decoded lines go
            quint32 *maskTo = masksRoom + first * words;
            const char *const begin = bytes.data();
            const char *const stop = begin + bytes.size();
            char decoded[MostKept + 1];
            quint32 seen[4] = {0, 0, 0, 0};
            int numbers = 0;
            bool inOrder = true;
            for (const char *from = begin; from < stop;) {
                quint32 mask[4] = {0, 0, 0, 0};
                KeptLine k{0};
                const char *next = nullptr;
                if (scrambled) {
                    next = decodedKeptLine(from, stop, validCodes, words, decoded, mask, k);
                } else {
                    k = keptLine(begin, from - begin, stop - begin, valid, true, mask, words);
                    next = begin + k.next;
                }
                // Taking its stride, a bet as lists keep it has the first line's length.
                if (!next || next - from != stride) {
                    uneven = true;
                    return false;
                }
                if (scrambled) {
                    std::memcpy(to, decoded, size_t(length));
                    to += length;
                }
                std::copy(mask, mask + words, maskTo);
                maskTo += words;
                for (int w = 0; w < words; ++w)
                    seen[w] |= mask[w];
                numbers = std::max(numbers, k.count);
                inOrder = inOrder && k.ascending;
                from = next;
            }
            for (int w = 0; w < words; ++w)
                any[size_t(w)].fetch_or(seen[w], std::memory_order_relaxed);
            for (int was = most.load(); numbers > was && !most.compare_exchange_weak(was, numbers);) {
            }
            if (!inOrder)
                ascending = false;
            return true;
        },
        told, options, scrambled ? nullptr : text.data());
    if (!file || uneven || replaced)
        return std::nullopt;   // read the general way, which tells what it finds
    r.file = *file;
    if (!r.file.ok()) {
        r.reading = BetFileLines();
        return r;
    }
    if (!scrambled)
        r.reading.lines = CompactLines::fromLinesApart(std::move(text), places, length, stride);
    masks.lines = places;
    masks.numbers = most;
    masks.ascending = ascending;
    for (int c = 0; c < 100; ++c)
        masks.used[size_t(c)] = (any[size_t(c >> 5)].load() >> (c & 31)) & 1;
    return r;
}

BetFileRead readBetFileFrom(const QString &fileName, const GameInfo &game,
                            const std::function<bool(qint64, qint64)> &onSlice, bool quiet)
{
    BetFileRead r;
    PlayerFile::Options options;
    options.quiet = quiet;
    options.maxBytes = betFileMaxBytes(fileName);
    // A list as it is saved is read in one pass.
    if (std::optional<BetFileRead> even = readEvenFile(fileName, game, onSlice, options))
        return std::move(*even);
    const bool scrambled = TCriptografia::IsScrambledFileName(fileName);
    if (!scrambled) {
        // Read whole into the buffer its lines then keep, and read there in one pass.
        QByteArray text;
        r.file = PlayerFile::readWhole(fileName, text, onSlice, options);
        if (r.file.ok())
            r.reading = readBetFileText(std::move(text), game);
        return r;
    }
    const QFileInfo info(fileName);
    const qint64 size = info.isFile() && info.size() <= options.maxBytes ? info.size() : 0;
    BetFileReader reader(scrambled, game, size);
    qint64 done = 0;
    // Read in large parts on several threads, each decoded into the list before the next
    // is read: never the whole scrambled text beside the list.
    r.file = PlayerFile::readParts(
        fileName,
        [&](QByteArrayView slice) {
            // Past a refused line the rest is still read: a read that fails is what is told.
            reader.take(slice);
            done += slice.size();
            return !onSlice || onSlice(done, std::max(size, done));
        },
        options);
    if (r.file.ok())
        r.reading = reader.finish();
    return r;
}

qint64 betFileMaxBytes(const QString &fileName)
{
    return TCriptografia::IsScrambledFileName(fileName) ? 2 * PlayerFile::MaxBytes : PlayerFile::MaxBytes;
}
