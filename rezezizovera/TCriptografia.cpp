#include "TCriptografia.h"
#include "LineText.h"
#include <QFileInfo>
#include <array>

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

} // namespace

QString TCriptografia::EncodeLine(const QString &line)
{
    static const char digits[] = "0123456789ABCDEF";
    QString out;
    out.reserve(line.size() * 2);
    for (qsizetype i = 0; i < line.size(); ++i) {
        // Bet files are Latin-1: a character it cannot write is stored as '?', as the file writer would.
        const char16_t c = line.at(i).unicode() <= 0xFF ? line.at(i).unicode() : u'?';
        const int v = (c ^ Table[i % Table.size()]) & 0xFF;
        out += QLatin1Char(digits[v >> 4]);
        out += QLatin1Char(digits[v & 15]);
    }
    return out;
}

void TCriptografia::DecodeInto(QByteArrayView text, QByteArray &out)
{
    static const std::array<qint8, 256> digit = [] {
        std::array<qint8, 256> d{};
        d.fill(-1);
        for (int c = 0; c < 256; ++c)
            d[size_t(c)] = qint8(hexDigit(QChar(char16_t(c))));
        return d;
    }();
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

bool TCriptografia::IsScrambledFileName(const QString &fileName)
{
    return QFileInfo(fileName).suffix().compare(QLatin1String("dat"), Qt::CaseInsensitive) == 0;
}
