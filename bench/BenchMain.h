// The main of a benchmark program: the application object, beforeRun (when given) right after
// it is made, the benchmarks run, then afterRun (when given) while the application still
// stands. App is QCoreApplication, or QApplication for benchmarks that make widgets, shown
// offscreen, or on a real X display when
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
        if (beforeRun)
            beforeRun();   // once the application stands: a program's look (ProgramLook.h)
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        if (afterRun)
            afterRun();
    }
    return 0;
}
