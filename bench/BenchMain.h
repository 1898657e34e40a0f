// The main of a benchmark program: the application object, the benchmarks run, then afterRun
// (when given) while the application still stands. App is QCoreApplication, or QApplication
// for benchmarks that make widgets, shown offscreen.
#pragma once
#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <functional>
#include <type_traits>

template <class App>
int runBenchmarks(int argc, char **argv, const std::function<void()> &afterRun = {})
{
    if constexpr (!std::is_same_v<App, QCoreApplication>)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (afterRun)
        afterRun();
    return 0;
}
