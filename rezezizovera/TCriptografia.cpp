#include "TCriptografia.h"
#include "LineText.h"
#include <QFileInfo>
#include <array>
#include <bit>
#include <cstring>

namespace {

// Files written with one table can only be read with the same table: never change it.
constexpr std::array<quint8, 8> Table{0x5A, 0xC3, 0x17, 0x8E, 0x21, 0xF4, 0x6B, 0x39};

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

// Each byte's hex value, -1 for any other byte.
const std::array<qint8, 256> HexValue = [] {
    std::array<qint8, 256> d{};
    d.fill(-1);
    for (int c = 0; c < 256; ++c)
        d[size_t(c)] = qint8(hexDigit(QChar(char16_t(c))));
    return d;
}();

// Each pair of bytes' value as two hex digits (read as a little-endian 16-bit word),
// -1 for any other pair: one look-up a byte of the text.
const std::array<qint16, 65536> PairValue = [] {
    std::array<qint16, 65536> d{};
    for (int w = 0; w < 65536; ++w) {
        const int hi = HexValue[size_t(w & 0xFF)];
        const int lo = HexValue[size_t(w >> 8)];
        d[size_t(w)] = qint16(hi < 0 || lo < 0 ? -1 : (hi << 4) | lo);
    }
    return d;
}();

// The table as one little-endian word, for eight bytes at a time.
const quint64 TableWord = [] {
    quint64 w = 0;
    for (size_t i = 0; i < Table.size(); ++i)
        w |= quint64(Table[i]) << (8 * i);
    return w;
}();

int pairAt(const uchar *p)
{
    return PairValue[size_t(p[0]) | (size_t(p[1]) << 8)];
}

} // namespace

QString TCriptografia::EncodeLine(const QString &line)
{
    // Bet files are Latin-1: a character it cannot write is stored as '?', as the file writer would.
    const QByteArray bytes = line.toLatin1();
    QByteArray out(bytes.size() * 2, Qt::Uninitialized);
    EncodeBytes(bytes, out.data());
    return QString::fromLatin1(out);
}

qsizetype TCriptografia::EncodeBytes(QByteArrayView line, char *out)
{
    static const char digits[] = "0123456789ABCDEF";
    for (qsizetype i = 0; i < line.size(); ++i) {
        const int v = (uchar(line[i]) ^ Table[size_t(i) % Table.size()]) & 0xFF;
        *out++ = digits[v >> 4];
        *out++ = digits[v & 15];
    }
    return line.size() * 2;
}

void TCriptografia::DecodeInto(QByteArrayView text, QByteArray &out)
{
    const auto &digit = HexValue;
    const qsizetype n = text.size() / 2;
    out.resize(n);
    const auto *in = reinterpret_cast<const uchar *>(text.data());
    char *o = out.data();
    for (qsizetype j = 0; j < n; ++j) {
        const int hi = digit[in[2 * j]];
        const int lo = digit[in[2 * j + 1]];
        if (hi < 0 || lo < 0)
            LineText::throwNotAnInteger(QLatin1Char('$') + QString::fromLatin1(text.sliced(2 * j, 2)));
        o[j] = char(((hi << 4) | lo) ^ Table[size_t(j) % Table.size()]);
    }
}

qsizetype TCriptografia::DecodePairs(const char *in, const char *stop, char *out, qsizetype most)
{
    static_assert(std::endian::native == std::endian::little);
    const auto *p = reinterpret_cast<const uchar *>(in);
    const auto *const end = reinterpret_cast<const uchar *>(stop);
    qsizetype j = 0;
    // Eight pairs at a time while they are all hex: one table's length, XORed at once.
    while (j + 8 <= most && end - p >= 16) {
        quint64 word = 0;
        bool hex = true;
        for (int k = 0; k < 8; ++k) {
            const int v = pairAt(p + 2 * k);
            hex = hex && v >= 0;
            word |= quint64(quint8(v)) << (8 * k);
        }
        if (!hex)
            break;
        word ^= TableWord;
        std::memcpy(out + j, &word, sizeof word);
        j += 8;
        p += 16;
    }
    for (; j < most && end - p >= 2; ++j, p += 2) {
        const int v = pairAt(p);
        if (v < 0)
            break;
        out[j] = char(v ^ Table[size_t(j) % Table.size()]);
    }
    return j;
}

bool TCriptografia::IsScrambledFileName(const QString &fileName)
{
    return QFileInfo(fileName).suffix().compare(QLatin1String("dat"), Qt::CaseInsensitive) == 0;
}
