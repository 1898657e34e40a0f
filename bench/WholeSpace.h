#pragma once
// The whole Lotofácil space as benchmarks feed it, and the plain write they time files
// against.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <fcntl.h>
#include <unistd.h>

namespace WholeSpace {

inline constexpr int LotofacilBets = 3268760;

// Calls f(numbers) with the 15 numbers of every Lotofácil bet, in order.
template <class F>
void forEachLotofacilBet(F f)
{
    int c[15];
    for (int i = 0; i < 15; ++i)
        c[i] = i + 1;
    for (;;) {
        f(static_cast<const int *>(c));
        int i = 14;
        while (i >= 0 && c[i] == 25 - (14 - i))
            --i;
        if (i < 0)
            return;
        ++c[i];
        for (int j = i + 1; j < 15; ++j)
            c[j] = c[j - 1] + 1;
    }
}

// Every Lotofácil bet in order, "01 02 ... 15" with CR LF, as the full combination
// generator saves them.
inline QByteArray lotofacilText()
{
    QByteArray out;
    out.reserve(qsizetype(LotofacilBets) * 46);
    char line[46];
    forEachLotofacilBet([&](const int *c) {
        for (int i = 0; i < 15; ++i) {
            line[i * 3] = char('0' + c[i] / 10);
            line[i * 3 + 1] = char('0' + c[i] % 10);
            if (i < 14)
                line[i * 3 + 2] = ' ';
        }
        line[44] = '\r';
        line[45] = '\n';
        out.append(line, 46);
    });
    return out;
}

// bytes of data written to path with plain write calls, the file made anew.
inline void writePlain(const QString &path, const char *data, qint64 bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    qint64 done = 0;
    while (fd >= 0 && done < bytes) {
        const ssize_t w = ::write(fd, data + done, size_t(bytes - done));
        if (w <= 0)
            break;
        done += w;
    }
    if (fd >= 0)
        ::close(fd);
}

} // namespace WholeSpace
