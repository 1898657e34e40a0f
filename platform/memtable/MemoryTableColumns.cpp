// Column storage and field definitions (the conversions between field types are in MemoryTableConversions.cpp).
#include "MemoryTableImpl.h"
#include "ParallelRanges.h"
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <new>
#ifdef __linux__
#include <sys/mman.h>
#endif

namespace memtable_detail {

// Large blocks on Linux come straight from mmap, whose pages start as zeroes; smaller ones come
// from operator new with undefined contents.
void *cellblocks::allocate(std::size_t bytes)
{
#ifdef __linux__
    if (bytes >= Large) {
        const std::size_t huge = std::size_t(2) << 20;
        // Rounds up to a multiple of 2 MiB, the huge page size asked for: 3 MiB becomes 4 MiB.
        bytes = (bytes + huge - 1) & ~(huge - 1);
        void *p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
        madvise(p, bytes, MADV_HUGEPAGE);   // a hint only
#endif
        return p;
    }
#endif
    return ::operator new(bytes);
}

void cellblocks::deallocate(void *p, std::size_t bytes) noexcept
{
#ifdef __linux__
    // The caller must pass the byte count it gave to allocate. The same test picks the matching
    // way to free, and the same rounding gives the length that was mapped.
    if (bytes >= Large) {
        const std::size_t huge = std::size_t(2) << 20;
        munmap(p, (bytes + huge - 1) & ~(huge - 1));
        return;
    }
#endif
    ::operator delete(p);
}

namespace {

// Writes seven bits a byte, lowest first, with the top bit set while more follow. 300 becomes 0xAC
// 0x02; the largest quint32 takes five bytes.
void putVarint(std::vector<char> &out, quint32 v)
{
    while (v >= 0x80) {
        out.push_back(char(v | 0x80));
        v >>= 7;
    }
    out.push_back(char(v));
}

// Reads a length written by putVarint; `p` moves past it.
quint32 getVarint(const char *&p)
{
    quint32 v = 0;
    int shift = 0;
    for (;;) {
        const auto b = quint8(*p++);
        // For 0xAC 0x02 this adds 0x2C, which is 44, and then 2 << 7, which is 256, giving 300.
        // There is no end check, so p must stand at the start of an entry.
        v |= quint32(b & 0x7F) << shift;
        if (!(b & 0x80))
            return v;
        shift += 7;
    }
}

// Copies the bytes out instead of casting the pointer, so the address needs no alignment for T.
template <typename T>
T load(const quint8 *p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename T>
void store(quint8 *p, T v)
{
    std::memcpy(p, &v, sizeof v);
}

int sign(qint64 v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

bool isLatin1(const QString &s)
{
    for (QChar ch : s)
        if (ch.unicode() > 0xFF)
            return false;
    return true;
}

} // namespace

QString fieldTypeName(FieldType t)
{
    switch (t) {
    case FieldType::Int8: return QStringLiteral("inteiro de 8 bits");
    case FieldType::Int16: return QStringLiteral("inteiro de 16 bits");
    case FieldType::Int32: return QStringLiteral("inteiro");
    case FieldType::Int64: return QStringLiteral("inteiro de 64 bits");
    case FieldType::Float: return QStringLiteral("número real");
    case FieldType::Boolean: return QStringLiteral("lógico");
    case FieldType::Date: return QStringLiteral("data");
    case FieldType::Time: return QStringLiteral("hora");
    case FieldType::DateTime: return QStringLiteral("data e hora");
    case FieldType::String: return QStringLiteral("texto");
    }
    return QStringLiteral("?");
}

// Relies on Int8 being the first and String the last value of the enum, with no gaps between; a
// new type must go between them.
bool validFieldType(int t) { return t >= int(FieldType::Int8) && t <= int(FieldType::String); }

Kind kindOf(const FieldDef &def)
{
    switch (def.type) {
    case FieldType::Int8: return Kind::I8;
    case FieldType::Int16: return Kind::I16;
    case FieldType::Int32:
    case FieldType::Date:
    case FieldType::Time: return Kind::I32;
    case FieldType::Int64:
    case FieldType::DateTime: return Kind::I64;
    case FieldType::Float: return Kind::F64;
    case FieldType::Boolean: return Kind::Bool;
    case FieldType::String:
        // fewValues wins over the size, so even a long text field starts as one-byte codes. Only
        // when the codes run out does the size decide where the text goes.
        if (def.fewValues)
            return Kind::StrCoded;
        return def.size <= kInlineStringLimit ? Kind::StrInline : Kind::StrHeap;
    }
    return Kind::I32;
}

// ---------------------------------------------------------------------------------------
// Column

Column::Column(const FieldDef &d) : def(d), kind(kindOf(d))
{
    // width is the number of bytes each slot takes in cells. Inline text starts at one byte per
    // character, heap text keeps a 4-byte offset, and a coded text keeps an index into dict.
    switch (kind) {
    case Kind::I8:
    case Kind::Bool: width = 1; break;
    case Kind::I16: width = 2; break;
    case Kind::I32: width = 4; break;
    case Kind::I64:
    case Kind::F64: width = 8; break;
    case Kind::StrInline: width = d.size; break;
    case Kind::StrHeap: width = 4; break;
    case Kind::StrCoded: width = 1; break;
    }
    if (kind == Kind::StrCoded)
        dict.emplace_back();   // code 0: null
}

// Takes the column back to its declared form after widen or spill. The cells must be emptied
// first, because the width they were laid out with may change here.
void Column::resetKind()
{
    kind = kindOf(def);
    wide = false;
    width = kind == Kind::StrInline ? def.size : kind == Kind::StrHeap ? 4 : width;
    if (kind == Kind::StrCoded) {
        width = 1;
        dict.assign(1, QString());
        codeOf.clear();
        quick = {};
    }
}

Cell Column::sourced(quint32 id) const
{
    Cell c;
    // A slot the column has not been sized for reads as null, and the source is not asked about
    // it.
    if (id >= sourcedSlots)
        return c;
    SourcedValue v;
    (*source)(id, v);
    if (isText()) {
        // Empty text from a source is null, the same rule that stored text follows.
        if (v.text.isEmpty())
            return c;
        c.null = false;
        c.s = QString(v.text.first(std::min<qsizetype>(v.text.size(), def.size)));
        return c;
    }
    if (v.null)
        return c;
    return fromInteger(def, v.integer);
}

void Column::materialize()
{
    if (!source)
        return;
    // The source is detached before anything else: with it in place, resize would only note a
    // count, and put would call materialize again without end.
    const std::shared_ptr<const FieldSource> from = std::move(source);
    source.reset();
    const std::size_t n = sourcedSlots;
    sourcedSlots = 0;
    cells = {};
    nulls = {};
    resetKind();
    resize(n);
    // A temporary column that holds nothing but the source, so the values go through the same
    // cutting and conversion as before. Nulls are skipped below because resize has already left
    // the cells empty.
    Column reader(def);
    reader.source = from;
    reader.sourcedSlots = n;
    for (std::size_t id = 0; id < n; ++id) {
        const Cell c = reader.sourced(quint32(id));
        if (!c.null)
            put(quint32(id), c);
    }
}

void Column::resize(std::size_t count)
{
    if (source) {
        sourcedSlots = count;
        return;
    }
    // Exact sizes: the caller decides how much room to add.
    const std::size_t from = cells.size();
    const std::size_t to = count * std::size_t(width);
    // A first block of at least Large bytes is left as allocated, so its pages are not touched
    // just to write zeroes. Heap columns are excluded because their empty cell is not zero.
    const bool freshZeroes = cells.capacity() == 0 && to >= cellblocks::Large && kind != Kind::StrHeap;
    cells.reserve(to);
    cells.resize(to);
    if (to > from && !freshZeroes) {
        // Four bytes of 0xFF read as kNoOffset, the mark of a heap cell without text. For the
        // other kinds an empty cell is all zeroes.
        const quint8 empty = kind == Kind::StrHeap ? 0xFF : 0;
        quint8 *const p = cells.data() + from;
        const long long n = static_cast<long long>(to - from);
        ParallelRanges::forPieces(n, ParallelRanges::pieces(n, 1 << 20), 0, 1, [&](int, long long b, long long e) {
            std::memset(p + b, empty, std::size_t(e - b));
        });
    }
    if (!isText()) {
        // One bit per slot, rounded up to whole words: 100 slots need 2 words. New words have all
        // bits set, so new slots start as null.
        nulls.reserve((count + 63) / 64);
        nulls.resize((count + 63) / 64, ~quint64(0));
    }
}

bool Column::isNull(quint32 id) const
{
    if (source)
        return sourced(id).null;
    switch (kind) {
    case Kind::StrInline: {
        const quint8 *p = cells.data() + std::size_t(id) * std::size_t(width);
        // Inline text has no separate null mark, so empty and null are the same. Wide text needs
        // both bytes checked, as a character such as U+0100 has one zero byte.
        return wide ? (p[0] == 0 && p[1] == 0) : p[0] == 0;
    }
    case Kind::StrHeap: return load<quint32>(cells.data() + std::size_t(id) * 4) == kNoOffset;
    case Kind::StrCoded: return cells[id] == 0;
    // Slot 70 is bit 6 of word 1.
    default: return (nulls[id / 64] >> (id % 64)) & 1u;
    }
}

// Does not look at the null bit. Releasing a slot leaves its old number in the cell, so callers
// must ask isNull first, as get and compare do.
qint64 Column::intAt(quint32 id) const
{
    if (source)
        return sourced(id).i;
    const quint8 *p = cells.data() + std::size_t(id) * std::size_t(width);
    switch (kind) {
    case Kind::I8: return load<qint8>(p);
    case Kind::I16: return load<qint16>(p);
    case Kind::I32: return load<qint32>(p);
    case Kind::I64: return load<qint64>(p);
    case Kind::Bool: return *p ? 1 : 0;
    default: return 0;
    }
}

double Column::floatAt(quint32 id) const
{
    if (source)
        return sourced(id).f;
    return load<double>(cells.data() + std::size_t(id) * 8);
}

QString Column::stringAt(quint32 id) const
{
    if (source)
        return sourced(id).s;
    const quint8 *p = cells.data() + std::size_t(id) * std::size_t(width);
    if (kind == Kind::StrCoded)
        return dict[*p];
    if (kind == Kind::StrInline) {
        if (!wide) {
            // Text that fills the whole slot has no closing zero, so a search that finds none
            // means the length is the full width.
            const void *end = std::memchr(p, 0, std::size_t(width));
            const auto len = end ? static_cast<const quint8 *>(end) - p : width;
            return QString::fromLatin1(reinterpret_cast<const char *>(p), len);
        }
        const int units = width / 2;
        int len = 0;
        while (len < units && load<char16_t>(p + 2 * len) != 0)
            ++len;
        QString s(len, Qt::Uninitialized);
        std::memcpy(s.data(), p, std::size_t(len) * 2);
        return s;
    }
    if (kind == Kind::StrHeap) {
        const quint32 off = load<quint32>(p);
        if (off == kNoOffset)
            return QString();
        const char *h = heap.data() + off;
        const quint32 len = getVarint(h);
        return QString::fromUtf8(h, qsizetype(len));
    }
    return QString();
}

// The view may point into the heap, into the cell or into scratch. It holds only while the column
// is not written and scratch is not changed.
QByteArrayView Column::utf8At(quint32 id, QByteArray &scratch) const
{
    if (source) {
        scratch = sourced(id).s.toUtf8();
        return QByteArrayView(scratch);
    }
    const quint8 *p = cells.data() + std::size_t(id) * std::size_t(width);
    if (kind == Kind::StrHeap) {
        const quint32 off = load<quint32>(p);
        if (off == kNoOffset)
            return {};
        const char *h = heap.data() + off;
        const quint32 len = getVarint(h);
        return QByteArrayView(h, qsizetype(len));
    }
    if (kind == Kind::StrInline && !wide) {
        const void *end = std::memchr(p, 0, std::size_t(width));
        const auto len = end ? static_cast<const quint8 *>(end) - p : width;
        bool ascii = true;
        for (qsizetype k = 0; k < len; ++k)
            ascii = ascii && p[k] < 0x80;
        // Latin-1 bytes from 0x80 up take two bytes in UTF-8, so the cell can be handed out
        // directly only if it is pure ASCII.
        if (ascii)
            return QByteArrayView(reinterpret_cast<const char *>(p), len);
    }
    scratch = stringAt(id).toUtf8();
    return QByteArrayView(scratch);
}

void Column::putAscii(quint32 id, const char *p, std::size_t len)
{
    materialize();
    if (kind == Kind::StrCoded) {
        if (len == 0) {
            cells[id] = 0;
            return;
        }
        // Code 0 means the dictionary was full and the column has just become plain text. The
        // branches below then store the value under its new kind.
        if (const quint8 code = codeForLatin1(p, len)) {
            cells[id] = code;
            return;
        }
    }
    if (kind == Kind::StrInline && !wide && len <= std::size_t(width)) {
        quint8 *slot = cells.data() + std::size_t(id) * std::size_t(width);
        // The rest of the slot must be zero: it ends the text, and compare looks at the full
        // width, so leftovers of a longer text would count.
        std::memset(slot, 0, std::size_t(width));
        std::memcpy(slot, p, len);
        return;
    }
    if (kind == Kind::StrHeap && isPlainAscii(p, len)) {
        // ASCII is its own UTF-8: straight into the buffer, no string made on the way.
        release(id);
        // The old text was released first, so its bytes are counted as garbage and a compaction
        // inside heapAppend does not carry it along.
        store<quint32>(cells.data() + std::size_t(id) * 4, heapAppend(QByteArrayView(p, qsizetype(len))));
        // Compacts once more than 1 MiB is dead and that is over half the heap. With 3 MiB dead, a
        // heap of 5 MiB is compacted and one of 7 MiB is not.
        if (garbage > (std::size_t(1) << 20) && garbage * 2 > heap.size())
            compactHeap();
        return;
    }
    // Takes what the quick paths leave: wide columns, heap text with non-ASCII bytes and text
    // longer than its slot.
    Cell c;
    c.null = len == 0;
    c.s = QString::fromLatin1(p, qsizetype(len));
    put(id, c);
}

Cell Column::get(quint32 id) const
{
    if (source)
        return sourced(id);
    Cell c;
    if (isNull(id))
        return c;
    c.null = false;
    switch (kind) {
    case Kind::F64: c.f = floatAt(id); break;
    case Kind::StrInline:
    case Kind::StrHeap:
    case Kind::StrCoded: c.s = stringAt(id); break;
    default: c.i = intAt(id); break;
    }
    return c;
}

// Rewrites the whole column from one to two bytes per character, since a Latin-1 byte has the same
// number as its UTF-16 unit. A field of size 10 goes from 10 to 20 bytes a slot and stays wide
// until resetKind.
void Column::widen()
{
    const int units = def.size;
    const std::size_t count = cells.size() / std::size_t(width);
    CellBytes out(count * std::size_t(units) * 2, 0);
    for (std::size_t s = 0; s < count; ++s)
        for (int k = 0; k < units; ++k)
            store<char16_t>(out.data() + (s * units + k) * 2, char16_t(cells[s * units + k]));
    cells.swap(out);
    width = units * 2;
    wide = true;
}

quint32 Column::heapAppend(QByteArrayView utf8)
{
    // Five bytes is the longest length prefix a quint32 can need.
    const std::size_t need = std::size_t(utf8.size()) + 5;
    // Offsets must stay below kNoOffset, which marks null. Compaction is tried before giving up,
    // and it moves the heap, so utf8 must not point into it.
    if (heap.size() + need >= kNoOffset) {
        compactHeap();
        if (heap.size() + need >= kNoOffset)
            throw MemoryTableError(
                QStringLiteral("O campo '%1' passou do limite de texto da tabela").arg(def.name));
    }
    const auto off = quint32(heap.size());
    putVarint(heap, quint32(utf8.size()));
    heap.insert(heap.end(), utf8.constData(), utf8.constData() + utf8.size());
    return off;
}

void Column::compactHeap()
{
    std::vector<char> out;
    out.reserve(heap.size() - garbage);
    const std::size_t count = cells.size() / 4;
    for (std::size_t s = 0; s < count; ++s) {
        quint8 *p = cells.data() + s * 4;
        const quint32 off = load<quint32>(p);
        if (off == kNoOffset)
            continue;
        const char *h = heap.data() + off;
        const char *start = h;
        const quint32 len = getVarint(h);
        const std::size_t total = std::size_t(h - start) + len;
        // Each entry is copied whole with its length prefix, and the cell gets its new place.
        // Offsets and utf8At views taken before the compaction no longer hold.
        store<quint32>(p, quint32(out.size()));
        out.insert(out.end(), start, start + total);
    }
    heap.swap(out);
    garbage = 0;
}

void Column::release(quint32 id)
{
    materialize();
    quint8 *p = cells.data() + std::size_t(id) * std::size_t(width);
    switch (kind) {
    case Kind::StrInline: std::memset(p, 0, std::size_t(width)); break;
    case Kind::StrCoded: *p = 0; break;
    case Kind::StrHeap: {
        const quint32 off = load<quint32>(p);
        // Releasing an empty slot does nothing, so the same bytes are not added to garbage twice.
        if (off != kNoOffset) {
            const char *h = heap.data() + off;
            const char *start = h;
            const quint32 len = getVarint(h);
            garbage += std::size_t(h - start) + len;
            store<quint32>(p, kNoOffset);
        }
        break;
    }
    default: nulls[id / 64] |= quint64(1) << (id % 64); break;
    }
}

void Column::put(quint32 id, const Cell &c)
{
    materialize();
    if (kind == Kind::StrCoded) {
        if (c.null || c.s.isEmpty()) {
            cells[id] = 0;
            return;
        }
        // The text is cut before the lookup, so two long values that agree up to the declared size
        // share one code. A 0 means the column has spilled, and the switch below stores the value.
        if (const quint8 code = codeFor(QStringView(c.s).left(def.size))) {
            cells[id] = code;
            return;
        }
    }
    switch (kind) {
    case Kind::StrInline: {
        // widen replaces cells and changes width, so it must come before the slot's address is
        // worked out.
        if (!c.null && !wide && !isLatin1(c.s))
            widen();
        quint8 *p = cells.data() + std::size_t(id) * std::size_t(width);
        std::memset(p, 0, std::size_t(width));
        if (c.null)
            return;
        const int n = std::min<int>(int(c.s.size()), def.size);
        if (wide)
            std::memcpy(p, c.s.constData(), std::size_t(n) * 2);
        else
            for (int k = 0; k < n; ++k)
                p[k] = quint8(c.s.at(k).unicode());
        return;
    }
    case Kind::StrHeap: {
        release(id);
        if (!c.null)
            store<quint32>(cells.data() + std::size_t(id) * 4, heapAppend(c.s.toUtf8()));
        if (garbage > (std::size_t(1) << 20) && garbage * 2 > heap.size())
            compactHeap();
        return;
    }
    default: break;
    }
    quint64 &word = nulls[id / 64];
    const quint64 bit = quint64(1) << (id % 64);
    quint8 *p = cells.data() + std::size_t(id) * std::size_t(width);
    if (c.null) {
        word |= bit;
        std::memset(p, 0, std::size_t(width));
        return;
    }
    word &= ~bit;
    switch (kind) {
    // These casts keep only the low bits, so a value has to fit the field before it reaches this
    // point.
    case Kind::I8: store<qint8>(p, qint8(c.i)); break;
    case Kind::I16: store<qint16>(p, qint16(c.i)); break;
    case Kind::I32: store<qint32>(p, qint32(c.i)); break;
    case Kind::I64: store<qint64>(p, c.i); break;
    case Kind::Bool: *p = c.i ? 1 : 0; break;
    case Kind::F64: store<double>(p, c.f); break;
    default: break;
    }
}

int Column::compare(quint32 a, quint32 b, bool caseInsensitive) const
{
    if (source) {
        const Cell x = sourced(a), y = sourced(b);
        // Nulls sort before any value, and two nulls are equal.
        if (x.null || y.null)
            return x.null == y.null ? 0 : (x.null ? -1 : 1);
        if (isText())
            return sign(QString::compare(x.s, y.s, caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive));
        if (kind == Kind::F64)
            return x.f < y.f ? -1 : (y.f < x.f ? 1 : 0);
        return sign(x.i - y.i);
    }
    const bool na = isNull(a);
    const bool nb = isNull(b);
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    switch (kind) {
    case Kind::F64: {
        const double x = floatAt(a), y = floatAt(b);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    case Kind::StrCoded:
        // The texts are compared, not the codes, since codes are handed out in the order the texts
        // first appeared.
        return sign(QString::compare(dict[cells[a]], dict[cells[b]],
                                     caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive));
    case Kind::StrInline:
    case Kind::StrHeap: {
        if (caseInsensitive)
            return sign(QString::compare(stringAt(a), stringAt(b), Qt::CaseInsensitive));
        if (kind == Kind::StrInline) {
            const quint8 *pa = cells.data() + std::size_t(a) * std::size_t(width);
            const quint8 *pb = cells.data() + std::size_t(b) * std::size_t(width);
            // Slots are padded with zeroes, so comparing the full width also puts a shorter text
            // before a longer one that starts with it.
            if (!wide)
                return sign(std::memcmp(pa, pb, std::size_t(width)));
            // Goes unit by unit because the bytes of a char16_t are not in sorting order on a
            // little-endian machine: U+0100 is stored as 00 01 and would come before A, stored as
            // 41 00.
            for (int k = 0; k < width / 2; ++k) {
                const char16_t x = load<char16_t>(pa + 2 * k), y = load<char16_t>(pb + 2 * k);
                if (x != y)
                    return x < y ? -1 : 1;
            }
            return 0;
        }
        const char *ha = heap.data() + load<quint32>(cells.data() + std::size_t(a) * 4);
        const char *hb = heap.data() + load<quint32>(cells.data() + std::size_t(b) * 4);
        const quint32 la = getVarint(ha), lb = getVarint(hb);
        // Byte order in UTF-8 is the same as code point order, so no decoding is needed. On a
        // shared beginning the shorter text comes first.
        const int c = std::memcmp(ha, hb, std::min(la, lb));
        if (c != 0)
            return sign(c);
        return la < lb ? -1 : (lb < la ? 1 : 0);
    }
    default: {
        const qint64 x = intAt(a), y = intAt(b);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    }
}

std::size_t Column::bytes() const
{
    // Counts reserved room, not just what is in use. The dictionary and its hash are left out.
    return cells.capacity() + nulls.capacity() * sizeof(quint64) + heap.capacity() + quick.capacity();
}

quint8 Column::codeForLatin1(const char *p, std::size_t len)
{
    len = std::min(len, std::size_t(def.size));
    if (len <= 2) {
        if (quick.empty())
            quick.assign(257 + 65536, 0);
        const auto *u = reinterpret_cast<const quint8 *>(p);
        // One-character texts use places 1 to 256 and two-character texts start at 257: A is 66
        // and AB is 257 + 65 * 256 + 66 = 16963. The text must not be empty, as the bytes are read
        // without a check.
        const std::size_t key = len == 1 ? 1 + u[0] : 257 + std::size_t(u[0]) * 256 + u[1];
        if (quint8 code = quick[key])
            return code;
        const quint8 code = codeFor(QString::fromLatin1(p, qsizetype(len)));
        if (code && kind == Kind::StrCoded)
            quick[key] = code;
        return code;
    }
    return codeFor(QString::fromLatin1(p, qsizetype(len)));
}

// Changes nothing in the column, so threads may call it together as long as none adds a text. It
// returns 0 for a text without a code.
quint8 Column::knownCode(const char *p, std::size_t len) const
{
    if (kind != Kind::StrCoded)
        return 0;
    len = std::min(len, std::size_t(def.size));
    if (len <= 2 && !quick.empty()) {
        const auto *u = reinterpret_cast<const quint8 *>(p);
        const std::size_t key = len == 1 ? 1 + u[0] : 257 + std::size_t(u[0]) * 256 + u[1];
        if (const quint8 code = quick[key])
            return code;
    }
    const auto it = codeOf.constFind(QString::fromLatin1(p, qsizetype(len)));
    return it == codeOf.cend() ? 0 : it.value();
}

quint8 Column::codeFor(QStringView text)
{
    const QString key = text.toString();
    if (const auto it = codeOf.constFind(key); it != codeOf.cend())
        return it.value();
    // A code is one byte and 0 is null, so 255 texts fit. When they are used up, unused codes are
    // reclaimed first, and only if there are none does the column give up coding and return 0.
    if (dict.size() > 255 && !compactDict()) {
        spill();
        return 0;
    }
    const auto code = quint8(dict.size());
    dict.push_back(key);
    codeOf.insert(key, code);
    return code;
}

// Values that no row holds any more (old totals) give their codes back.
bool Column::compactDict()
{
    std::vector<bool> used(dict.size(), false);
    // A row about to be overwritten still holds its old code here, so that text counts as used.
    for (quint8 c : cells)
        used[c] = true;
    std::vector<quint8> remap(dict.size(), 0);
    std::vector<QString> kept(1);
    for (std::size_t c = 1; c < dict.size(); ++c)
        if (used[c]) {
            remap[c] = quint8(kept.size());
            kept.push_back(dict[c]);
        }
    // Nothing has been changed up to this point, so a full dictionary is left as it was. Success
    // means at least one code is free.
    if (kept.size() > 255)
        return false;
    // Codes close ranks: if 2 of the codes 1, 2 and 3 is unused, 3 becomes 2. The dictionary, the
    // hash and the quick table must follow, as they still hold the old numbers.
    for (quint8 &c : cells)
        c = remap[c];
    dict.swap(kept);
    codeOf.clear();
    for (std::size_t c = 1; c < dict.size(); ++c)
        codeOf.insert(dict[c], quint8(c));
    quick = {};
    return true;
}

void Column::spill()
{
    const CellBytes codes = std::move(cells);
    const std::vector<QString> texts = std::move(dict);
    const std::size_t count = codes.size();
    dict.clear();
    codeOf.clear();
    quick = {};
    // The kind must change before the put calls below, or they would look for codes again.
    kind = def.size <= kInlineStringLimit ? Kind::StrInline : Kind::StrHeap;
    width = kind == Kind::StrInline ? def.size : 4;
    // All cells start empty in the new layout, so only the slots that had a code need to be
    // written.
    cells.assign(count * std::size_t(width), kind == Kind::StrHeap ? 0xFF : 0);
    for (std::size_t id = 0; id < count; ++id)
        if (codes[id] != 0) {
            Cell c;
            c.null = false;
            c.s = texts[codes[id]];
            put(quint32(id), c);
        }
}

// ---------------------------------------------------------------------------------------
// Storage

void Storage::define(const QList<FieldDef> &fields)
{
    if (fields.isEmpty())
        throw MemoryTableError(QStringLiteral("A tabela precisa de pelo menos um campo"));
    QHash<QString, int> seen;
    QList<FieldDef> checked;
    for (int f = 0; f < fields.size(); ++f) {
        FieldDef def = fields[f];
        if (def.name.trimmed().isEmpty())
            throw MemoryTableError(QStringLiteral("Há um campo sem nome"));
        if (!validFieldType(int(def.type)))
            throw MemoryTableError(QStringLiteral("O campo '%1' tem um tipo desconhecido").arg(def.name));
        // Names are compared in lower case, so Total and TOTAL clash.
        const QString key = def.name.toLower();
        if (seen.contains(key))
            throw MemoryTableError(QStringLiteral("O campo '%1' foi definido duas vezes").arg(def.name));
        if (def.type == FieldType::String) {
            if (def.size < 1 || def.size > kMaxStringSize)
                throw MemoryTableError(QStringLiteral("Tamanho inválido (%1) para o campo texto '%2'")
                                           .arg(def.size)
                                           .arg(def.name));
        } else {
            def.size = 0;
        }
        seen.insert(key, f);
        checked.append(def);
    }
    // The members are replaced only after every field has passed, so a bad definition leaves the
    // present table untouched.
    defs = checked;
    names = seen;
    cols.clear();
    cols.reserve(std::size_t(defs.size()));
    for (const FieldDef &def : defs)
        cols.emplace_back(def);
    clearRows();
}

void Storage::clearRows()
{
    for (Column &c : cols) {
        c.source.reset();
        c.sourcedSlots = 0;
        c.cells = {};
        c.nulls = {};
        c.heap = {};
        c.garbage = 0;
        // Runs after the cells are emptied, so a column that was widened or spilled starts again
        // in its declared form.
        c.resetKind();
    }
    base = {};
    gen = {};
    freeSlots = {};
    slotCount = 0;
    capacity = 0;
    counted = false;
}

void Storage::writeOut()
{
    if (!counted)
        return;
    // Both lists are built aside and then swapped in, so if memory runs out the table is still a
    // valid count.
    std::vector<quint32> ids(slotCount);
    std::iota(ids.begin(), ids.end(), quint32(0));
    std::vector<quint8> gens(slotCount, 1);
    base.swap(ids);
    gen.swap(gens);
    counted = false;
}

quint32 Storage::allocSlot()
{
    writeOut();
    quint32 id;
    if (!freeSlots.empty()) {
        // The slot freed last is reused first. freeSlot emptied its cells, so it starts as null
        // like a new one.
        id = freeSlots.back();
        freeSlots.pop_back();
    } else {
        if (slotCount >= quint32(std::numeric_limits<int>::max() - 1))
            throw MemoryTableError(QStringLiteral("A tabela chegou ao limite de registros"));
        id = slotCount;
        if (slotCount >= capacity) {
            // Columns grow by half at a time, not one slot per row.
            const std::size_t grown = std::max<std::size_t>(64, capacity + capacity / 2);
            for (Column &c : cols)
                c.resize(grown);
            // Raised only after all columns have grown, so a failure midway does not promise room
            // that some column lacks. From empty, the capacity goes 64, 96, 144.
            capacity = grown;
        }
        gen.push_back(0);
        ++slotCount;
    }
    ++gen[id]; // odd: in use
    return id;
}

// Takes new slots only and does not grow the columns, so the caller must have made room first.
// Free slots stay free.
quint32 Storage::allocRun(std::size_t count)
{
    writeOut();
    const quint32 first = slotCount;
    gen.resize(gen.size() + count, 1);   // odd: in use
    slotCount += quint32(count);
    return first;
}

void Storage::freeSlot(quint32 id)
{
    writeOut();
    // Emptying the cells now means a reused slot shows nothing of the old row. On a sourced
    // column, release first copies the source's values into cells.
    for (Column &c : cols)
        c.release(id);
    ++gen[id]; // even: free
    // The id is not taken out of base here; the caller must do that, or the row list would still
    // name a slot that can be given to another row.
    freeSlots.push_back(id);
}

} // namespace memtable_detail
