// The table's own file format (little-endian):
//   "PVXTABLE"  u16 version  u16 flags (0)  u32 field count
//   per field:  u8 type  u32 size  u16 name length  name (UTF-8)
//   u64 row count
//   per field, one block with every row in placement order:
//     numbers:  null bitmap (one bit per row, set = null), then one value per row
//               (1, 2, 4 or 8 bytes as the type says)
//     strings:  per row the length in bytes as a varint (7 bits a byte, low first;
//               0 = null) and the UTF-8 bytes
//   u32 CRC-32 of everything before it
// A reader checks every count against the bytes that are left before it allocates,
// so a damaged file can neither crash the program nor load half a table.
#include "MemoryTableImpl.h"
#include "PlayerFile.h"
#include "SystemReason.h"
#include <QFile>
#include "WholeSaveFile.h"
#include <QStringDecoder>
#include <QtEndian>
#include <cstring>
#include <limits>
#include <zlib.h>

using namespace memtable_detail;

namespace {

// An array of eight characters with no closing NUL, so sizeof kMagic is exactly the 8 bytes that
// both write and read use.
constexpr char kMagic[8] = {'P', 'V', 'X', 'T', 'A', 'B', 'L', 'E'};
// write stamps this number and read accepts 1 up to it. A layout change needs a higher number, or
// a program that knows only the old layout would misread the new file instead of refusing it.
constexpr quint16 kVersion = 1;

// Bytes one value takes in the file. write, read and the row count check all depend on it, so
// changing a width changes the file format. String gives 0 because its length varies; both loops
// must handle strings before they switch on the width, where anything but 1, 2 or 4 is taken as 8
// bytes.
int valueWidth(FieldType t)
{
    switch (t) {
    case FieldType::Int8:
    case FieldType::Boolean: return 1;
    case FieldType::Int16: return 2;
    case FieldType::Int32:
    case FieldType::Date:
    case FieldType::Time: return 4;
    case FieldType::Int64:
    case FieldType::Float:
    case FieldType::DateTime: return 8;
    case FieldType::String: return 0;
    }
    return 0;
}

// Gathers small writes in a buffer of about 1 MiB and sums the bytes as each buffer goes out.
// finish must be called once, after the last value: until then the tail is still in memory and the
// file has no checksum.
class Writer {
public:
    Writer(WholeSaveFile &file, const QString &path) : m_file(file), m_path(path) { m_buf.reserve(kChunk); }

    // A block larger than the buffer is appended whole and flushed at once, so kChunk is the point
    // where a flush starts and not a ceiling on the buffer.
    void bytes(const void *p, std::size_t n)
    {
        m_buf.append(static_cast<const char *>(p), qsizetype(n));
        if (m_buf.size() >= kChunk)
            flush();
    }
    template <typename T>
    void number(T v)
    {
        const T le = qToLittleEndian(v);
        bytes(&le, sizeof le);
    }
    // Low seven bits go first, and the high bit of a byte says that more follow. For example 300
    // becomes AC 02: 0x2C with the high bit set, then 300 >> 7 = 2. A 32-bit value needs at most
    // five bytes, hence the array size.
    void varint(quint32 v)
    {
        quint8 b[5];
        int n = 0;
        while (v >= 0x80) {
            b[n++] = quint8(v | 0x80);
            v >>= 7;
        }
        b[n++] = quint8(v);
        bytes(b, std::size_t(n));
    }
    void finish()
    {
        flush();
        // The checksum goes straight to the file and not through bytes(), because it must not be
        // counted in itself. The flush above has to come first so that m_crc covers the tail.
        const quint32 le = qToLittleEndian(quint32(m_crc));
        if (m_file.write(reinterpret_cast<const char *>(&le), 4) != 4)
            fail();
    }

private:
    static constexpr qsizetype kChunk = 1 << 20;
    void flush()
    {
        if (m_buf.isEmpty())
            return;
        m_crc = crc32(m_crc, reinterpret_cast<const Bytef *>(m_buf.constData()), uInt(m_buf.size()));
        if (m_file.write(m_buf) != m_buf.size())
            fail();
        m_buf.clear();
    }
    [[noreturn]] void fail()
    {
        // The reason is fetched before cancelWriting, so the message describes the write that
        // failed and not the cancellation.
        const QString why = m_file.reason();
        m_file.cancelWriting();
        throw MemoryTableError(QStringLiteral("Não foi possível gravar o arquivo '%1': %2").arg(m_path, why));
    }

    WholeSaveFile &m_file;
    QString m_path;
    QByteArray m_buf;
    uLong m_crc = crc32(0, nullptr, 0);
};

// Hands out the file piece by piece from a buffer. m_left counts the bytes not yet handed out,
// while m_read counts those fetched from the file, which run ahead by whatever the buffer still
// holds.
class Reader {
public:
    Reader(QFile &file, const QString &path) : m_file(file), m_path(path), m_size(file.size()), m_left(m_size) {}

    [[noreturn]] void damaged(const QString &why) const
    {
        throw MemoryTableError(QStringLiteral("O arquivo '%1' está danificado (%2)").arg(m_path, why));
    }

    // Returns the next n bytes and moves past them. The pointer leads into m_buf and holds only
    // until the next take, varint or number call, since a refill shifts or reallocates the buffer.
    // Asking for more than is left throws before anything is allocated.
    const char *take(std::size_t n)
    {
        if (qint64(n) > m_left)
            damaged(QStringLiteral("termina antes do fim da tabela"));
        // Refill: drop the bytes already used, then read what is missing or 1 MiB, whichever is
        // more. The length is tested again afterwards because the read can return less than was
        // asked for.
        if (m_buf.size() - m_pos < qsizetype(n)) {
            m_buf.remove(0, m_pos);
            m_pos = 0;
            const qint64 want = std::max<qint64>(qint64(n) - m_buf.size(), kChunk);
            const QByteArray more = m_file.read(want);
            if (more.isEmpty() && m_file.error() != QFileDevice::NoError)
                throw MemoryTableError(QStringLiteral("Não foi possível ler o arquivo '%1': %2")
                                           .arg(m_path, SystemReason::ofRead(m_file.errorString())));
            // The checksum covers everything but the last four bytes, which hold it.
            const qint64 counted = std::min<qint64>(more.size(), std::max<qint64>(0, m_size - 4 - m_read));
            // With a file of 1 MiB + 2 bytes, the first read brings 1,048,576 bytes but only
            // 1,048,574 are summed, as the other two belong to the stored checksum. The second
            // read then sums none, which is why the remainder is clamped at 0.
            m_crc = crc32(m_crc, reinterpret_cast<const Bytef *>(more.constData()), uInt(counted));
            m_read += more.size();
            m_buf.append(more);
            if (m_buf.size() < qsizetype(n))
                damaged(QStringLiteral("termina antes do fim da tabela"));
        }
        const char *p = m_buf.constData() + m_pos;
        m_pos += qsizetype(n);
        m_left -= qint64(n);
        return p;
    }
    template <typename T>
    T number()
    {
        T v;
        // Copied out with memcpy because a value can start at any offset in the buffer, with no
        // alignment for T.
        std::memcpy(&v, take(sizeof v), sizeof v);
        return qFromLittleEndian(v);
    }
    quint32 varint()
    {
        quint32 v = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            // The fifth byte may add only the top four bits of a 32-bit value. Anything above 0x0F
            // would overflow or, with its high bit set, ask for a sixth byte, so both cases leave
            // the loop and are reported as damage.
            const auto b = quint8(*take(1));
            if (shift == 28 && b > 0x0F)
                break;
            v |= quint32(b & 0x7F) << shift;
            if (!(b & 0x80))
                return v;
        }
        damaged(QStringLiteral("comprimento de texto inválido"));
    }
    qint64 left() const { return m_left; }
    // Valid once every byte before the stored checksum has been read.
    quint32 crc() const { return quint32(m_crc); }

private:
    static constexpr qint64 kChunk = 1 << 20;
    QFile &m_file;
    QString m_path;
    QByteArray m_buf;
    qsizetype m_pos = 0;
    qint64 m_size;
    qint64 m_left;
    qint64 m_read = 0;
    uLong m_crc = crc32(0, nullptr, 0);
};

} // namespace

// Writes the header, then each column as one block, and only then commits. Every failure ends in a
// MemoryTableError with the path and the reason.
void MemoryTable::Impl::write(const Storage &s, const QString &path)
{
    WholeSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw MemoryTableError(
            QStringLiteral("Não foi possível gravar o arquivo '%1': %2").arg(path, file.reason()));
    Writer w(file, path);
    w.bytes(kMagic, sizeof kMagic);
    w.number<quint16>(kVersion);
    w.number<quint16>(0);
    w.number<quint32>(quint32(s.defs.size()));
    for (const FieldDef &def : s.defs) {
        const QByteArray name = def.name.toUtf8();
        w.number<quint8>(quint8(def.type));
        w.number<quint32>(quint32(def.size));
        w.number<quint16>(quint16(name.size()));
        w.bytes(name.constData(), std::size_t(name.size()));
    }
    // Rows are saved in placement order whatever index or filter is active. Gaps left by deleted
    // slots vanish, so the saved row number and the slot id can differ: the loops below use ids
    // for the columns and r for the bitmap.
    const SlotIds ids = s.ids();
    const std::size_t rows = ids.size();
    w.number<quint64>(rows);
    for (const Column &c : s.cols) {
        const FieldType t = c.def.type;
        if (t == FieldType::String) {
            QByteArray scratch;
            for (quint32 id : ids) {
                // The view may point into scratch, which the next row reuses, so its bytes must be
                // written before the loop goes on.
                const QByteArrayView utf8 = c.utf8At(id, scratch);
                w.varint(quint32(utf8.size()));
                w.bytes(utf8.data(), std::size_t(utf8.size()));
            }
            continue;
        }
        // Rounded up to whole bytes: 9 rows take 2 bytes. Row 10 is bit 2 of byte 1, as 10 / 8 = 1
        // and 10 % 8 = 2.
        std::vector<quint8> bitmap((rows + 7) / 8, 0);
        for (std::size_t r = 0; r < rows; ++r)
            if (c.isNull(ids[r]))
                bitmap[r / 8] |= quint8(1u << (r % 8));
        w.bytes(bitmap.data(), bitmap.size());
        // Null rows write a value too, which keeps the block at a fixed rows × width. The reader
        // relies on that and discards the value.
        for (quint32 id : ids) {
            switch (valueWidth(t)) {
            case 1: w.number<qint8>(qint8(c.intAt(id))); break;
            case 2: w.number<qint16>(qint16(c.intAt(id))); break;
            case 4: w.number<qint32>(qint32(c.intAt(id))); break;
            default:
                if (t == FieldType::Float) {
                    quint64 bits;
                    const double v = c.floatAt(id);
                    // The bit pattern is copied into an integer so that number() can put the bytes
                    // in order without any floating-point conversion.
                    std::memcpy(&bits, &v, 8);
                    w.number<quint64>(bits);
                } else {
                    w.number<qint64>(c.intAt(id));
                }
            }
        }
    }
    // Must precede commit, as the last buffer and the checksum are written only here.
    w.finish();
    if (!file.commit())
        throw MemoryTableError(
            QStringLiteral("Não foi possível gravar o arquivo '%1': %2").arg(path, file.reason()));
}

// Rebuilds a Storage in the order write laid it out, checking each part before relying on it. The
// result is returned only after the checksum matches; until then every failure throws and the
// partly filled Storage is dropped.
Storage MemoryTable::Impl::read(const QString &path)
{
    // The one open of a file a player can put in the way: a FIFO or a device is refused at once.
    QFile file;
    PlayerFile::Options any;
    // No size limit is set here; the counts are held against the file's real length instead.
    any.maxBytes = std::numeric_limits<qint64>::max();
    if (const PlayerFile::Result opened = PlayerFile::open(path, file, any); !opened.ok())
        throw MemoryTableError(QStringLiteral("Não foi possível abrir o arquivo '%1': %2")
                                   .arg(path, PlayerFile::reason(opened.systemError)));
    Reader r(file, path);
    // The length is tested first so that a file under 8 bytes is reported as not being a table,
    // where take would call it damaged.
    if (r.left() < qint64(sizeof kMagic) || std::memcmp(r.take(sizeof kMagic), kMagic, sizeof kMagic) != 0)
        throw MemoryTableError(QStringLiteral("O arquivo '%1' não é uma tabela gravada por este programa").arg(path));
    const quint16 version = r.number<quint16>();
    if (version == 0 || version > kVersion)
        throw MemoryTableError(
            QStringLiteral("O arquivo '%1' foi gravado em um formato desconhecido (versão %2)").arg(path).arg(version));
    if (r.number<quint16>() != 0)
        r.damaged(QStringLiteral("cabeçalho inválido"));

    // The 7 bytes are type 1, size 4 and name length 2. A count of 1,000,000 with 200 bytes left
    // is refused at once, and the product is taken in 64 bits so that a huge count cannot wrap.
    const quint32 fieldCount = r.number<quint32>();
    // Each field takes at least 7 bytes of header.
    if (fieldCount == 0 || qint64(fieldCount) * 7 > r.left())
        r.damaged(QStringLiteral("número de campos inválido"));
    QList<FieldDef> defs;
    for (quint32 f = 0; f < fieldCount; ++f) {
        FieldDef def;
        const quint8 type = r.number<quint8>();
        const quint32 size = r.number<quint32>();
        const quint16 nameLen = r.number<quint16>();
        if (!validFieldType(type))
            r.damaged(QStringLiteral("tipo de campo desconhecido"));
        def.type = FieldType(type);
        // A string field must state a size from 1 to kMaxStringSize; every other type must state
        // 0.
        if (def.type == FieldType::String ? (size < 1 || size > quint32(kMaxStringSize)) : size != 0)
            r.damaged(QStringLiteral("tamanho de campo inválido"));
        def.size = int(size);
        QStringDecoder utf8(QStringDecoder::Utf8);
        // The decoder does its work during this assignment to a QString, so hasError means
        // something only after it.
        def.name = utf8(QByteArrayView(r.take(nameLen), nameLen));
        if (utf8.hasError())
            r.damaged(QStringLiteral("nome de campo inválido"));
        defs.append(def);
    }
    Storage s;
    try {
        // define applies the table's own rules to the fields. What it refuses is reported as
        // damage to this file, with its message as the detail.
        s.define(defs);
    } catch (const MemoryTableError &e) {
        r.damaged(e.message());
    }

    const quint64 rows = r.number<quint64>();
    // The fewest bytes a row can take: one length byte per string plus the width of each number,
    // leaving out the bitmaps. An Int32 and a String give 5, so 1,000 rows need at least 5,000
    // bytes. The row limit is tested first, which makes the later casts to qint64 and quint32
    // lossless.
    qint64 perRow = 0;
    for (const FieldDef &def : defs)
        perRow += def.type == FieldType::String ? 1 : valueWidth(def.type);
    if (rows >= quint64(std::numeric_limits<int>::max() - 1) || qint64(rows) * perRow > r.left())
        r.damaged(QStringLiteral("número de registros inválido"));

    const auto n = quint32(rows);
    for (Column &c : s.cols)
        c.resize(n);
    // Row i goes into slot i. Generation 1 is odd, which marks the slot as alive, and base lists
    // the slots in file order.
    s.gen.assign(n, 1);
    s.base.resize(n);
    for (quint32 id = 0; id < n; ++id)
        s.base[id] = id;
    s.slotCount = n;
    s.capacity = n;

    for (std::size_t f = 0; f < s.cols.size(); ++f) {
        Column &c = s.cols[f];
        const FieldDef &def = c.def;
        if (def.type == FieldType::String) {
            for (quint32 id = 0; id < n; ++id) {
                const quint32 len = r.varint();
                if (len == 0)
                    continue; // a new slot is null already
                // The size counts UTF-16 units, and one unit needs at most 3 bytes of UTF-8; a
                // surrogate pair takes 4 bytes for two units. A field of size 10 therefore never
                // holds more than 30 bytes.
                if (len > quint32(def.size) * 3u)
                    r.damaged(QStringLiteral("texto maior que o campo '%1'").arg(def.name));
                const char *p = r.take(len);
                // Plain ASCII has one byte per character, so its length can be compared with the
                // field size directly and the text stored without decoding. A NUL byte clears the
                // flag, which sends the text to the slower path, where it is refused.
                bool ascii = true;
                for (quint32 k = 0; k < len; ++k)
                    ascii = ascii && quint8(p[k]) < 0x80 && p[k] != 0;
                if (ascii) {
                    if (len > quint32(def.size))
                        r.damaged(QStringLiteral("texto maior que o campo '%1'").arg(def.name));
                    c.putAscii(id, p, len);
                    continue;
                }
                QStringDecoder utf8(QStringDecoder::Utf8);
                Cell cell;
                cell.s = utf8(QByteArrayView(p, len));
                if (utf8.hasError() || cell.s.size() > def.size || cell.s.contains(QChar(0)))
                    r.damaged(QStringLiteral("texto inválido no campo '%1'").arg(def.name));
                cell.null = false;
                c.put(id, cell);
            }
            continue;
        }
        const std::size_t bitmapBytes = (std::size_t(n) + 7) / 8;
        const auto *bits = reinterpret_cast<const quint8 *>(r.take(bitmapBytes));
        // The bitmap is copied because the number() calls below can refill the reader's buffer and
        // leave bits pointing at moved data.
        const std::vector<quint8> bitmap(bits, bits + bitmapBytes);
        const int width = valueWidth(def.type);
        for (quint32 id = 0; id < n; ++id) {
            Cell cell;
            qint64 v = 0;
            double fv = 0;
            // The value is read before the null bit is looked at, since null rows occupy their
            // width too; skipping it would shift every value after it.
            switch (width) {
            case 1: v = r.number<qint8>(); break;
            case 2: v = r.number<qint16>(); break;
            case 4: v = r.number<qint32>(); break;
            default:
                if (def.type == FieldType::Float) {
                    const quint64 bits = r.number<quint64>();
                    std::memcpy(&fv, &bits, 8);
                } else {
                    v = r.number<qint64>();
                }
            }
            // Only values that are present are checked: 0 or 1 for a Boolean, 0 to 86,399,999
            // milliseconds for a Time. For a null row the cell keeps its defaults and the stored
            // value is ignored.
            if (!(bitmap[id / 8] & (1u << (id % 8)))) {
                if ((def.type == FieldType::Boolean && v != 0 && v != 1)
                    || (def.type == FieldType::Time && (v < 0 || v >= 86400000)))
                    r.damaged(QStringLiteral("valor inválido no campo '%1'").arg(def.name));
                cell.null = false;
                cell.i = v;
                cell.f = fv;
            }
            c.put(id, cell);
        }
    }
    // Exactly the checksum must remain, so extra bytes after the last column are refused just like
    // missing ones.
    if (r.left() != 4)
        r.damaged(QStringLiteral("tamanho não confere"));
    // With four bytes left, all the others have passed through take, so the running sum is
    // complete.
    const quint32 expected = r.crc();
    quint32 stored;
    std::memcpy(&stored, r.take(4), 4);
    if (qFromLittleEndian(stored) != expected)
        r.damaged(QStringLiteral("soma de verificação não confere"));
    return s;
}
