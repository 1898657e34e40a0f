#pragma once
#include <QString>
#include <atomic>
#include <memory>

class QThread;

// Another connection, in a thread of its own, runs one write and keeps its transaction
// open, as a program that never ends it would; released (or after half a minute at the
// most) it rolls the write back.
class HeldWrite {
public:
    // Returns once the write ran (held()) or failed.
    HeldWrite(const QString &databaseFile, const QString &statement);
    ~HeldWrite();
    HeldWrite(const HeldWrite &) = delete;
    HeldWrite &operator=(const HeldWrite &) = delete;

    bool held() const { return m_held; }
    // Rolls the write back and waits for the thread.
    void release();

private:
    std::atomic<bool> m_held = false;
    std::atomic<bool> m_failed = false;
    std::atomic<bool> m_release = false;
    std::unique_ptr<QThread> m_thread;
};
