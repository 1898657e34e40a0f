#include "TCriptografia.h"
#include "HexPairs.h"
#include "LineText.h"
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

// Files written with one table can only be read with the same table: never change it.
constexpr std::array<quint8, 8> Table{0x5A, 0xC3, 0x17, 0x8E, 0x21, 0xF4, 0x6B, 0x39};

// The table as one little-endian word, for eight bytes at a time.
constexpr quint64 TableWord = [] {
    quint64 w = 0;
    for (size_t i = 0; i < Table.size(); ++i)
        w |= quint64(Table[i]) << (8 * i);
    return w;
}();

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
    const qsizetype n = text.size() / 2;
    out.resize(n);
    const qsizetype decoded = DecodePairs(text.data(), text.data() + 2 * n, out.data(), n);
    if (decoded < n)
        LineText::throwNotAnInteger(QLatin1Char('$') + QString::fromLatin1(text.sliced(2 * decoded, 2)));
}

qsizetype TCriptografia::DecodePairs(const char *in, const char *stop, char *out, qsizetype most)
{
    static_assert(std::endian::native == std::endian::little);
    const auto *p = reinterpret_cast<const uchar *>(in);
    const auto *const end = reinterpret_cast<const uchar *>(stop);
    qsizetype j = 0;
    // Eight pairs a step, one table's length, XORed at once; the step that meets a byte
    // that is no digit, or the room's end, is the last.
    while (j < most && end - p >= 2) {
        quint64 word = 0;
        int n = 0;
        if (end - p >= 16) {
            n = HexPairs::block(p, &word);
        } else {
            // The text's last bytes, followed by bytes that are no digit.
            uchar last[16] = {};
            std::memcpy(last, p, size_t(end - p));
            n = HexPairs::block(last, &word);
        }
        word ^= TableWord;
        if (most - j >= 8) {
            std::memcpy(out + j, &word, 8);   // past the pairs decoded, room the caller gave
        } else {
            n = int(std::min<qsizetype>(n, most - j));
            std::memcpy(out + j, &word, size_t(n));
        }
        j += n;
        p += 2 * n;
        if (n < 8)
            break;
    }
    return j;
}

bool TCriptografia::IsScrambledFileName(const QString &fileName)
{
    return QFileInfo(fileName).suffix().compare(QLatin1String("dat"), Qt::CaseInsensitive) == 0;
}
