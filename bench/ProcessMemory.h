// Memory figures of this process for the benchmark counters, from /proc/self.
#pragma once
#include <QByteArray>
#include <QFile>
#include <cstring>
#include <sys/resource.h>

namespace ProcessMemory {

// A kB figure of /proc/self/status: "VmRSS:" now, "VmHWM:" the peak so far; 0 when unread.
inline double statusKb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(std::strlen(key))).trimmed().split(' ').first().toDouble();
    return 0;
}

inline double statusMiB(const char *key)
{
    return statusKb(key) / 1024.0;
}

// The largest resident size of the run so far, in MiB, as the kernel keeps it.
inline double maxRssMiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

// Starts the peak ("VmHWM:") again from the memory in use now.
inline void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

} // namespace ProcessMemory
