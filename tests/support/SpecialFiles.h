#pragma once
#include <QDir>
#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <ctime>
#include <thread>
#include <unistd.h>

// Names that are no regular files, for the tests of each way a window opens a file: a
// FIFO behind a symlink (opening it for reading waits for a writer) and a symlink to
// /dev/zero (it reads without end). try_() runs an open and tells how much processor
// time the process spent on it and whether it was caught waiting on the FIFO: such a
// reader is freed after a while, so the test fails instead of hanging. Processor time,
// not the clock: a read without end spends it, while a loaded machine only stretches
// the clock.
class SpecialFiles {
public:
    explicit SpecialFiles(const QString &folder)
        : m_fifo(QDir(folder).filePath(QStringLiteral("fila.txt")))
        , m_zero(QDir(folder).filePath(QStringLiteral("zero.txt")))
    {
        const QString target = QDir(folder).filePath(QStringLiteral(".fila"));
        m_target = QFile::encodeName(target);
        for (const QString &old : {target, m_fifo, m_zero})
            QFile::remove(old);
        if (::mkfifo(m_target.constData(), 0600) != 0 || !QFile::link(target, m_fifo)
            || !QFile::link(QStringLiteral("/dev/zero"), m_zero))
            qFatal("cannot make the special files");
    }

    QString fifo() const { return m_fifo; }
    QString zero() const { return m_zero; }

    struct Try {
        qint64 ms = 0;
        bool waited = false;   // a reader sat on the FIFO until it was freed
    };

    template <class Open>
    Try try_(Open &&open)
    {
        std::mutex m;
        std::condition_variable done;
        bool finished = false;
        std::atomic<bool> waited{false};
        std::thread freer([&] {
            std::unique_lock lock(m);
            auto wait = std::chrono::milliseconds(FreeAfterMs);
            while (!done.wait_for(lock, wait, [&] { return finished; })) {
                // Opening for writing succeeds only while somebody has it open for reading.
                const int fd = ::open(m_target.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    waited = true;
                    ::close(fd);
                }
                wait = std::chrono::milliseconds(100);
            }
        });
        const qint64 before = processorMs();
        open();
        Try t;
        t.ms = processorMs() - before;
        {
            std::lock_guard lock(m);
            finished = true;
        }
        done.notify_all();
        freer.join();
        t.waited = waited;
        return t;
    }

    // What "at once" means for an open that is refused.
    static constexpr qint64 AtOnceMs = 1000;
    static constexpr int FreeAfterMs = 2000;

    // The processor time this process has spent so far.
    static qint64 processorMs()
    {
        timespec ts{};
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
        return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
    }

private:

    QString m_fifo;
    QString m_zero;
    QByteArray m_target;
};
