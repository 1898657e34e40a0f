// The main of every benchmark program: the application object, the benchmark options read (a
// wrong one ends the program before anything is made), beforeRun (when given), the benchmarks
// run, then afterRun (when given), then what the run kept (KeptForRun) goes, while the
// application still stands. App is QCoreApplication, or
// QApplication for benchmarks that make widgets, shown offscreen, or on a real X display when
// BENCH_X=1: then the program starts its own Xvfb (a 1366x768 screen) unless DISPLAY
// names one already, so that a window-path benchmark's clock stops on the real paint.
#pragma once
#include "BenchPause.h"
#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

extern char **environ;

namespace BenchDisplay {

// Whether the widgets are shown on an X display (BENCH_X=1).
inline bool onX()
{
    const char *x = std::getenv("BENCH_X");
    return x && std::string(x) == "1";
}

// An Xvfb of its own for the run; stopped when the program ends.
class OwnXvfb {
public:
    OwnXvfb()
    {
        for (int n = 90; n < 140; ++n) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            struct stat st;
            if (stat(socket.c_str(), &st) == 0)
                continue;
            std::string display(1, ':');
            display += std::to_string(n);
            const char *argv[] = {"Xvfb", display.c_str(), "-screen", "0", "1366x768x24", "-nolisten", "tcp", nullptr};
            if (posix_spawnp(&m_pid, "Xvfb", nullptr, nullptr, const_cast<char **>(argv), environ) != 0) {
                std::fprintf(stderr, "BENCH_X=1: Xvfb could not be started (apt-get install xvfb)\n");
                return;
            }
            for (int i = 0; i < 100 && stat(socket.c_str(), &st) != 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            setenv("DISPLAY", display.c_str(), 1);
            return;
        }
    }
    ~OwnXvfb()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }

private:
    pid_t m_pid = -1;
};

} // namespace BenchDisplay


namespace BenchRun {

// What goes when the benchmarks are over, the last kept first.
inline std::vector<std::function<void()>> &endings()
{
    static std::vector<std::function<void()>> e;
    return e;
}

inline void end()
{
    std::vector<std::function<void()>> &e = endings();
    while (!e.empty()) {
        const std::function<void()> f = std::move(e.back());
        e.pop_back();
        f();
    }
}

} // namespace BenchRun

// What a benchmark program keeps for its whole run (a database, engines, windows): made on
// the first get(), let go when the benchmarks are over, the last made first. A function's
// static holding it outright would go after the application, and its widgets, connections
// and the registries their destructors reach would go wrong (a crash at exit). An object
// that uses another kept one gets that one before its own get().
template <class T>
class KeptForRun {
public:
    template <class... A>
    T &get(A &&...args)
    {
        if (!m_kept) {
            m_kept = std::make_unique<T>(std::forward<A>(args)...);
            BenchRun::endings().push_back([this] { m_kept.reset(); });
        }
        return *m_kept;
    }

private:
    std::unique_ptr<T> m_kept;
};

template <class App>
int runBenchmarks(int argc, char **argv, const std::function<void()> &afterRun = {},
                  const std::function<void()> &beforeRun = {})
{
    std::unique_ptr<BenchDisplay::OwnXvfb> xvfb;
    if constexpr (!std::is_same_v<App, QCoreApplication>) {
        if (BenchDisplay::onX()) {
            if (!std::getenv("DISPLAY"))
                xvfb = std::make_unique<BenchDisplay::OwnXvfb>();
            qputenv("QT_QPA_PLATFORM", "xcb");
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    {
        App app(argc, argv);
        // --help ends the program here, before a fixture's database is open.
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        if (beforeRun)
            beforeRun();   // once the application stands: a program's look (ProgramLook.h)
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        if (afterRun)
            afterRun();
        BenchRun::end();
    }
    return 0;
}
