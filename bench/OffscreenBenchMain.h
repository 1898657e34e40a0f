// The main of the benchmarks that need a widget application: offscreen, the benchmarks run,
// then afterRun (when given) while the application still stands.
#pragma once
#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>

inline int runOffscreenBenchmarks(int argc, char **argv, const std::function<void()> &afterRun = {})
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (afterRun)
        afterRun();
    return 0;
}
