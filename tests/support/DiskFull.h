#pragma once
#include <csignal>
#include <sys/resource.h>

// While it lives, no file of the process can grow past `bytes`: a write that would pass
// it fails, as on a full disk, after the part that still fits was taken (the system says
// the file is too large).
class DiskFullAt {
public:
    explicit DiskFullAt(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_old;
        lowered.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~DiskFullAt()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldSignal);
    }
    DiskFullAt(const DiskFullAt &) = delete;
    DiskFullAt &operator=(const DiskFullAt &) = delete;
    bool set() const { return m_set; }

private:
    rlimit m_old{};
    void (*m_oldSignal)(int) = nullptr;
    bool m_set = false;
};
