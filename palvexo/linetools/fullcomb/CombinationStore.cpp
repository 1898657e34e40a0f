/*
 * Keeps generated bets as packed bytes and turns them into text, a table file or grid cells when
 * asked. One formatter for the two-digit text serves single rows, the text output and the table
 * file, so their widths agree. The table file is written front to back with a running CRC at its
 * end, and read back only after that CRC and each field have been checked against the same layout.
 * The writer, the reader and the size calculation describe one format and have to change together.
 * The Qt model at the end shows the store without copying it, so it has to be detached while rows
 * change.
 */
#include "CombinationStore.h"
#include "PlayerFile.h"
#include "WorkerGang.h"
#include <QFile>
#include "WholeSaveFile.h"
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <zlib.h>

namespace {

// Two-digit forms "00" … "99".
struct Digits {
    // Two characters per entry and no terminating zero, so an entry is copied character by
    // character and never handled as a C string.
    char text[100][2];
    Digits()
    {
        for (int i = 0; i < 100; ++i) {
            text[i][0] = char('0' + i / 10);
            text[i][1] = char('0' + i % 10);
        }
    }
};
// Filled once during static initialisation and only read afterwards, which lets the parallel parts
// of writeFile share it without a lock.
const Digits digits;

// Writes exactly 1 + 3 * k bytes and no terminator; the caller provides the room. Three numbers 1,
// 2, 3 give the ten bytes " 01 02 03 ".
void putSequence(char *out, const std::uint8_t *numbers, int k)
{
    *out++ = ' ';
    for (int j = 0; j < k; ++j) {
        // A byte reaches 255 but the table ends at 99, so the remainder keeps the index inside it.
        const int v = numbers[j] % 100;
        *out++ = digits.text[v][0];
        *out++ = digits.text[v][1];
        *out++ = ' ';
    }
}

// Fills exactly listLineLength(k, betLineForm) bytes: for k = 3 that is 8 in the bet-line form and
// 11 otherwise. A change of either form has to be made in both places.
void putListLine(char *out, const std::uint8_t *numbers, int k, bool betLineForm)
{
    if (!betLineForm) {
        putSequence(out, numbers, k);
        // The sequence took the bytes 0 to 3 * k, so this is the second closing blank: index 46 of
        // 47 bytes for fifteen numbers.
        out[1 + 3 * k] = ' ';
        return;
    }
    for (int j = 0; j < k; ++j) {
        const int v = numbers[j] % 100;
        // The blank goes before each number but the first, so the bet-line form neither starts nor
        // ends with one.
        if (j)
            *out++ = ' ';
        *out++ = digits.text[v][0];
        *out++ = digits.text[v][1];
    }
}

constexpr char Magic[8] = {'P', 'V', 'X', 'T', 'A', 'B', 'L', 'E'};
constexpr quint8 Int32Type = 3;
constexpr quint8 StringType = 10;
constexpr int SequenceSize = 200;

// Collects small writes into pieces of about 1 MB and keeps the CRC of what has gone out. A failed
// write only clears m_ok, so callers go on writing and learn of it from finish().
class FileWriter {
public:
    // The spare 1024 bytes let a small append run past Chunk before the flush without the buffer
    // growing.
    FileWriter(WholeSaveFile &file) : m_file(file) { m_buf.reserve(Chunk + 1024); }
    void bytes(const void *p, qsizetype n)
    {
        m_buf.append(static_cast<const char *>(p), n);
        if (m_buf.size() >= Chunk)
            flush();
    }
    template <typename T>
    void number(T v)
    {
        const T le = qToLittleEndian(v);
        bytes(&le, sizeof le);
    }
    // Bytes whose CRC was computed elsewhere (by the cores, a piece each).
    void precomputed(const char *p, qsizetype n, uLong crc)
    {
        // Buffered bytes belong before this piece both in the file and in the CRC, so they have to
        // leave first.
        flush();
        // Joins the two checksums as if the bytes had been summed in one run; this needs the
        // length of the second piece, not its bytes.
        m_crc = crc32_combine(m_crc, crc, z_off_t(n));
        if (m_file.write(p, n) != n)
            m_ok = false;
    }
    bool finish()
    {
        // The CRC is complete only once the buffer is empty. It is then written straight to the
        // file, so it does not count itself.
        flush();
        const quint32 le = qToLittleEndian(quint32(m_crc));
        return m_ok && m_file.write(reinterpret_cast<const char *>(&le), 4) == 4;
    }

private:
    static constexpr qsizetype Chunk = 1 << 20;
    void flush()
    {
        if (m_buf.isEmpty())
            return;
        m_crc = crc32(m_crc, reinterpret_cast<const Bytef *>(m_buf.constData()), uInt(m_buf.size()));
        if (m_file.write(m_buf) != m_buf.size())
            m_ok = false;
        m_buf.clear();
    }
    WholeSaveFile &m_file;
    QByteArray m_buf;
    uLong m_crc = crc32(0, nullptr, 0);
    bool m_ok = true;
};

// Reads forward through a block of memory it does not own. Every read goes through take(), which
// checks the bytes left before it moves, so a length taken from the file cannot lead past the end.
class Cursor {
public:
    Cursor(const uchar *p, qint64 n) : m_p(p), m_left(n) {}
    bool take(qint64 n, const uchar **out)
    {
        if (n > m_left)
            return false;
        *out = m_p;
        m_p += n;
        m_left -= n;
        return true;
    }
    template <typename T>
    bool number(T *v)
    {
        const uchar *p;
        if (!take(sizeof(T), &p))
            return false;
        T raw;
        // Fields follow each other without padding, so p may be unaligned for T; copying avoids
        // reading through a misaligned pointer.
        std::memcpy(&raw, p, sizeof raw);
        *v = qFromLittleEndian(raw);
        return true;
    }
    bool varint(quint32 *v)
    {
        *v = 0;
        // Seven bits per byte, lowest first, with the top bit meaning that more follow. The bytes
        // C8 01 give 72 + (1 << 7) = 200. Five bytes are the most a 32-bit value needs; a fifth
        // that still asks for more is refused.
        for (int shift = 0; shift < 35; shift += 7) {
            const uchar *p;
            if (!take(1, &p))
                return false;
            *v |= quint32(*p & 0x7F) << shift;
            if (!(*p & 0x80))
                return true;
        }
        return false;
    }
    qint64 left() const { return m_left; }

private:
    const uchar *m_p;
    qint64 m_left;
};

// Reads one field description in the order writeFile's field() writes it. The name may differ in
// letter case, while type and size have to match exactly.
bool readField(Cursor &c, quint8 type, quint32 size, const char *name)
{
    quint8 t;
    quint32 s;
    quint16 len;
    const uchar *p;
    if (!c.number(&t) || !c.number(&s) || !c.number(&len) || !c.take(len, &p))
        return false;
    return t == type && s == size
        && QString::fromUtf8(reinterpret_cast<const char *>(p), len).compare(QLatin1String(name), Qt::CaseInsensitive)
        == 0;
}

} // namespace

void CombinationStore::clear()
{
    m_k = 0;
    // Swapping with an empty temporary gives the memory back at once; a plain clear() would keep
    // the capacity.
    decltype(m_data)().swap(m_data);
}

void CombinationStore::reset(int k, qint64 expected)
{
    clear();
    m_k = k;
    if (expected > 0)
        m_data.reserve(size_t(expected) * size_t(k));
}

QByteArray CombinationStore::sequence(qint64 r) const
{
    QByteArray out(1 + 3 * m_k, Qt::Uninitialized);
    putSequence(out.data(), row(r), m_k);
    return out;
}

QByteArray CombinationStore::listLine(qint64 r, bool betLineForm) const
{
    QByteArray out(listLineLength(m_k, betLineForm), Qt::Uninitialized);
    putListLine(out.data(), row(r), m_k, betLineForm);
    return out;
}

// Compacts in place, in one pass. The flags must cover every row. With flags false, true, false,
// true, row 2 moves to place 1 and the store ends with two rows.
void CombinationStore::removeRows(const std::vector<bool> &remove)
{
    const qint64 rows = rowCount();
    qint64 to = 0;
    for (qint64 r = 0; r < rows; ++r) {
        if (remove[size_t(r)])
            continue;
        // The target never lies ahead of the source, so no row still to be read is overwritten;
        // rows before the first removed one stay where they are.
        if (to != r)
            std::memmove(m_data.data() + to * m_k, m_data.data() + r * m_k, size_t(m_k));
        ++to;
    }
    m_data.resize(size_t(to * m_k));
    m_data.shrink_to_fit();
}

bool CombinationStore::writeText(const std::function<bool(const QByteArray &)> &write, bool betLineForm) const
{
    const int len = listLineLength(m_k, betLineForm) + 2;
    const qint64 rows = rowCount();
    // Whole rows per piece, close to 1 MB: fifteen numbers outside the bet-line form take 47 + 2
    // bytes, so 21,399 rows. At least one row keeps the loop advancing.
    const qint64 perPiece = qMax<qint64>(1, (1 << 20) / len);
    QByteArray piece;
    for (qint64 r = 0; r < rows; r += perPiece) {
        const qint64 n = qMin(perPiece, rows - r);
        // The last piece may be shorter, so the size is set anew each time and the writer gets no
        // leftover bytes.
        piece.resize(n * len);
        char *out = piece.data();
        for (qint64 i = 0; i < n; ++i, out += len) {
            putListLine(out, row(r + i), m_k, betLineForm);
            out[len - 2] = '\r';
            out[len - 1] = '\n';
        }
        if (!write(piece))
            return false;
    }
    return true;
}

QByteArray CombinationStore::wholeText(bool betLineForm) const
{
    QByteArray out;
    out.reserve(rowCount() * (listLineLength(m_k, betLineForm) + 2));
    // This callback cannot fail, so the result of writeText needs no look.
    writeText([&out](const QByteArray &piece) {
        out.append(piece);
        return true;
    }, betLineForm);
    return out;
}

void CombinationStore::writeFile(const QString &path) const
{
    WholeSaveFile file(path);
    // The reason is read when the lambda runs, so it tells of the failure that has just happened.
    const auto fail = [&] {
        throw std::runtime_error(
            QStringLiteral("Não foi possível gravar o arquivo '%1': %2").arg(path, file.reason()).toStdString());
    };
    if (!file.open(QIODevice::WriteOnly))
        fail();
    FileWriter w(file);
    w.bytes(Magic, sizeof Magic);
    w.number<quint16>(1);
    w.number<quint16>(0);
    w.number<quint32>(2);
    // A field is its type, its size, the length of its name and the name without a terminator.
    const auto field = [&w](quint8 type, quint32 size, const char *name) {
        w.number<quint8>(type);
        w.number<quint32>(size);
        w.number<quint16>(quint16(std::strlen(name)));
        w.bytes(name, qsizetype(std::strlen(name)));
    };
    field(Int32Type, 0, "Combinacao");
    field(StringType, SequenceSize, "Sequencia");
    const qint64 rows = rowCount();
    w.number<quint64>(quint64(rows));
    // One bit per row, rounded up to whole bytes: nine rows take two. All bits are zero because no
    // Combinacao is null, and readFile refuses anything else.
    const QByteArray noNulls((rows + 7) / 8, '\0');
    w.bytes(noNulls.constData(), noNulls.size());
    for (qint64 r = 0; r < rows; ++r)
        w.number<qint32>(qint32(r + 1));
    // Each Sequencia as its length (one byte: the varint of a length below 128 is the
    // length itself) and its text; the cores format a block's rows and their CRC a part
    // each, the parts are written in order.
    const int len = 1 + 3 * m_k;
    // Lengths below 128 hold for up to 42 numbers (1 + 3 * 42 = 127). All rows then have the same
    // width with a one-byte prefix, so each part can work out its own size.
    if (len < 128) {
        constexpr qint64 Block = qint64(1) << 17;
        WorkerGang gang(rows >= Block ? -1 : 0);
        const int parts = gang.size();
        std::vector<std::vector<char>> text(static_cast<size_t>(parts));
        std::vector<uLong> crcs(static_cast<size_t>(parts));
        for (qint64 first = 0; first < rows; first += Block) {
            const qint64 n = std::min(Block, rows - first);
            gang.run(parts, [&](int part) {
                // Neighbouring parts share their bounds, so no row is lost or doubled: ten rows in
                // three parts give 0-3, 3-6 and 6-10.
                const qint64 from = first + n * part / parts, to = first + n * (part + 1) / parts;
                std::vector<char> &out = text[size_t(part)];
                out.resize(size_t((to - from) * (len + 1)));
                char *at = out.data();
                for (qint64 r = from; r < to; ++r, at += len + 1) {
                    at[0] = char(len);
                    putSequence(at + 1, row(r), m_k);
                }
                // Each part touches only its own buffer and its own CRC slot, which is why the
                // shared vectors need no lock.
                crcs[size_t(part)] = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef *>(out.data()),
                                           uInt(out.size()));
            });
            for (int part = 0; part < parts; ++part)
                w.precomputed(text[size_t(part)].data(), qsizetype(text[size_t(part)].size()), crcs[size_t(part)]);
        }
    } else {
        // Room for the text and a length prefix of up to two bytes, enough for lengths up to
        // 16,383.
        std::vector<char> line(size_t(len) + 2);
        for (qint64 r = 0; r < rows; ++r) {
            char *at = line.data();
            // The varint of the length.
            for (quint32 v = quint32(len);; v >>= 7) {
                *at++ = char((v & 0x7F) | (v >= 0x80 ? 0x80 : 0));
                if (v < 0x80)
                    break;
            }
            putSequence(at, row(r), m_k);
            w.bytes(line.data(), (at - line.data()) + len);
        }
    }
    // The order matters: the CRC goes out first, and commit() is not reached when a write failed.
    if (!w.finish() || !file.commit())
        fail();
}

// Adds up what writeFile writes. The header comes to 57 bytes, so one row of fifteen numbers gives
// 57 + 1 + (4 + 1 + 46) + 4 = 113.
qint64 CombinationStore::fileBytes(qint64 rows, int k)
{
    const qint64 len = 1 + 3 * qint64(k);
    const qint64 fields = 2 * (1 + 4 + 2) + qint64(std::strlen("Combinacao")) + qint64(std::strlen("Sequencia"));
    const qint64 header = qint64(sizeof Magic) + 2 + 2 + 4 + fields + 8;
    // Per row: its null bit, its Combinacao, its Sequencia's varint length and text; the CRC.
    return header + (rows + 7) / 8 + rows * (4 + (len < 128 ? 1 : 2) + len) + 4;
}

bool CombinationStore::readFile(const QString &path, qint64 maxBytes)
{
    // Read into memory, not mapped: a file another program cuts while it is read is
    // refused, where a mapped one would end the program at the first page it lost.
    QByteArray whole;
    PlayerFile::Options within;
    within.maxBytes = maxBytes;
    if (!PlayerFile::readWhole(path, whole, {}, within).ok() || whole.size() < qsizetype(sizeof Magic) + 4)
        return false;
    const uchar *base = reinterpret_cast<const uchar *>(whole.constData());
    const qint64 total = whole.size();
    // The last four bytes hold the CRC of everything before them. It is checked before any field
    // is read.
    if (crc32(crc32(0, nullptr, 0), base, uInt(total - 4)) != qFromLittleEndian<quint32>(base + total - 4))
        return false;
    Cursor c(base, total - 4);
    const uchar *p;
    quint16 version, flags;
    quint32 fields;
    quint64 rows;
    // The row count is compared unsigned with the bytes left before it becomes signed, so n can be
    // neither negative nor larger than the file; the reserve below depends on that.
    if (!c.take(sizeof Magic, &p) || std::memcmp(p, Magic, sizeof Magic) != 0 || !c.number(&version) || version != 1
        || !c.number(&flags) || flags != 0 || !c.number(&fields) || fields != 2
        || !readField(c, Int32Type, 0, "Combinacao") || !readField(c, StringType, SequenceSize, "Sequencia")
        || !c.number(&rows) || rows > quint64(c.left()))
        return false;
    const qint64 n = qint64(rows);
    if (!c.take((n + 7) / 8, &p))
        return false;
    for (qint64 i = 0; i < (n + 7) / 8; ++i)
        if (p[i])
            return false;   // a null Combinacao
    // The numbers have to run 1, 2, 3 … without a gap, because the store keeps no number of its
    // own and derives it from the row.
    for (qint64 r = 0; r < n; ++r) {
        qint32 v;
        if (!c.number(&v) || v != r + 1)
            return false;
    }
    // Rows are gathered in a separate store, so a refusal halfway leaves this one as it was.
    CombinationStore read;
    std::vector<std::uint8_t> numbers;
    for (qint64 r = 0; r < n; ++r) {
        quint32 len;
        if (!c.varint(&len) || !c.take(len, &p))
            return false;
        // " dd dd … dd ", every row the same size.
        if (len < 4 || (len - 1) % 3 != 0 || p[0] != ' ')
            return false;
        const int k = int(len - 1) / 3;
        // The first row settles the numbers per row and the rest must agree. A file without rows
        // never gets here and yields an empty store.
        if (r == 0)
            read.reset(k, n);
        else if (k != read.m_k)
            return false;
        numbers.resize(size_t(k));
        for (int j = 0; j < k; ++j) {
            const uchar *t = p + 1 + 3 * j;
            if (t[0] < '0' || t[0] > '9' || t[1] < '0' || t[1] > '9' || t[2] != ' ')
                return false;
            numbers[size_t(j)] = std::uint8_t((t[0] - '0') * 10 + (t[1] - '0'));
        }
        read.append(numbers.data());
    }
    // Bytes left between the last row and the CRC mean the layout is not the expected one.
    if (c.left() != 0)
        return false;
    *this = std::move(read);
    return true;
}

// ---------------------------------------------------------------------------- model

CombinationStoreModel::CombinationStoreModel(const CombinationStore *store, QObject *parent)
    : QAbstractTableModel(parent), m_store(store)
{
}

// Wrapped in a model reset, so views drop their indexes and ask for the row count again, even when
// the value stays the same.
void CombinationStoreModel::setAttached(bool attached)
{
    beginResetModel();
    m_attached = attached;
    endResetModel();
}

int CombinationStoreModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent has no children. Detached, it reports no rows whatever the
    // store holds.
    return parent.isValid() || !m_attached ? 0 : int(m_store->rowCount());
}

int CombinationStoreModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant CombinationStoreModel::data(const QModelIndex &index, int role) const
{
    // An index may be older than the last change of the store, so its row is checked before the
    // bytes are read.
    if (!index.isValid() || !m_attached || index.row() >= m_store->rowCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return index.column() == 0 ? QVariant(int(Qt::AlignCenter)) : QVariant(int(Qt::AlignLeft | Qt::AlignVCenter));
    if (role != Qt::DisplayRole)
        return {};
    if (index.column() == 0)
        return index.row() + 1;
    return QString::fromLatin1(m_store->sequence(index.row()));
}

QVariant CombinationStoreModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == 0 ? QStringLiteral("Combinação") : QStringLiteral("Sequência");
}
