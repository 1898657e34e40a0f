// The fairest limits this machine offers for the work on a list of bets: the plainest
// fast way to do the same work, written here without any of the program's code and
// timed in the same run. Each returns the best of a few runs, in seconds.
//   - a received text: taken by move (no copy), its lines counted and then every line
//     parsed into a 32-bit mask of its numbers, on every core, into large pages;
//   - a bet file: the same after a read in pieces on every core into large pages;
//   - a check: 32-bit masks, one popcount instruction per bet, the hits and their
//     histogram, on every core.
#pragma once
#include "BenchPause.h"
#include "LargePages.h"
#include "ParallelRanges.h"
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <algorithm>
#include <array>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace FairLimits {

template <class F>
double bestSeconds(int runs, F f)
{
    double best = 1e9;
    for (int r = 0; r < runs; ++r) {
        BenchPause::pause();
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, t.nsecsElapsed() / 1e9);
    }
    return best;
}

// Fresh anonymous memory with large pages asked for, as a plain program would take it.
struct Pages {
    void *p = nullptr;
    size_t bytes = 0;
    explicit Pages(size_t n) : bytes(std::max<size_t>(n, 1))
    {
        p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            p = nullptr;
        else
            madvise(p, bytes, MADV_HUGEPAGE);
    }
    ~Pages()
    {
        if (p)
            munmap(p, bytes);
    }
    Pages(const Pages &) = delete;
    Pages &operator=(const Pages &) = delete;
    template <class T>
    T *as() const { return static_cast<T *>(p); }
};

// Lines counted per piece, then every line's two-digit numbers into its 32-bit mask at
// its place. The masks' count.
inline qsizetype masksOf(const char *text, qsizetype size, Pages &out)
{
    const int count = std::max(1, ParallelRanges::pieces(size, 1 << 20));
    const std::vector<long long> bounds = ParallelRanges::lineBounds(text, size, count);
    std::vector<qsizetype> lines(size_t(count) + 1, 0);
    ParallelRanges::run(count, [&](int p) {
        qsizetype n = 0;
        const char *at = text + bounds[size_t(p)];
        const char *end = text + bounds[size_t(p) + 1];
        while (const void *hit = std::memchr(at, '\n', size_t(end - at))) {
            ++n;
            at = static_cast<const char *>(hit) + 1;
        }
        lines[size_t(p) + 1] = n + (at < end ? 1 : 0);
    });
    for (int p = 0; p < count; ++p)
        lines[size_t(p) + 1] += lines[size_t(p)];
    quint32 *masks = out.as<quint32>();
    ParallelRanges::run(count, [&](int p) {
        quint32 *m = masks + lines[size_t(p)];
        quint32 mask = 0;
        const char *at = text + bounds[size_t(p)];
        const char *end = text + bounds[size_t(p) + 1];
        for (; at < end; ++at) {
            const unsigned d0 = unsigned(at[0] - '0');
            if (d0 <= 9) {
                mask |= quint32(1) << ((d0 * 10 + unsigned(at[1] - '0')) & 31);
                ++at;
            } else if (*at == '\n') {
                *m++ = mask;
                mask = 0;
            }
        }
        if (m < masks + lines[size_t(p) + 1])
            *m = mask;
    });
    return lines[size_t(count)];
}

// A received text: taken by move, its lines parsed into masks.
inline double receivedText(QByteArray &text)
{
    return bestSeconds(3, [&] {
        QByteArray taken = std::move(text);   // the move a receiver makes
        Pages masks(size_t(taken.size() / 3 + 1) * sizeof(quint32));
        volatile qsizetype sink = masksOf(taken.constData(), taken.size(), masks);
        (void)sink;
        text = std::move(taken);
    });
}

// A bet file: read in pieces on every core into large pages, its lines parsed into masks.
inline double betFile(const QString &path)
{
    return bestSeconds(3, [&] {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        if (fd < 0)
            return;
        const off_t size = ::lseek(fd, 0, SEEK_END);
        Pages bytes{size_t(size)};
        const int count = std::max(1, ParallelRanges::pieces(size, 4 << 20));
        ParallelRanges::run(count, [&](int p) {
            const off_t from = size * p / count, to = size * (p + 1) / count;
            for (off_t at = from; at < to;) {
                const ssize_t r = ::pread(fd, bytes.as<char>() + at, size_t(std::min<off_t>(to - at, 1 << 20)), at);
                if (r <= 0)
                    break;
                at += r;
            }
        });
        ::close(fd);
        Pages masks(size_t(size / 3 + 1) * sizeof(quint32));
        volatile qsizetype sink = masksOf(bytes.as<char>(), size, masks);
        (void)sink;
    });
}

// One bet's hits: the popcount instruction where the processor has it.
__attribute__((target("popcnt"))) inline void countWithInstruction(const quint32 *masks, qsizetype n, quint32 draw,
                                                                     quint8 *hits, int *histogram)
{
    for (qsizetype i = 0; i < n; ++i) {
        const int h = __builtin_popcount(masks[i] & draw);
        hits[i] = quint8(h);
        ++histogram[h];
    }
}

// A check: every bet's hits against one draw and the bets per hit count.
inline double check(const std::vector<quint32> &masks, quint32 draw)
{
    std::vector<quint8> hits(masks.size());
    return bestSeconds(5, [&] {
        const qsizetype n = qsizetype(masks.size());
        const int count = std::max(1, ParallelRanges::pieces(n, 1 << 16));
        std::vector<std::array<int, 33>> histograms;
        histograms.resize(size_t(count));
        ParallelRanges::run(count, [&](int p) {
            const qsizetype from = n * p / count, to = n * (p + 1) / count;
            std::array<int, 33> h{};
            countWithInstruction(masks.data() + from, to - from, draw, hits.data() + from, h.data());
            histograms[size_t(p)] = h;
        });
        volatile int sink = histograms[0][0];
        (void)sink;
    });
}

} // namespace FairLimits
