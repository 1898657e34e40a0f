#pragma once
// The main of the benchmarks that drive combiner windows: offscreen, one fixture (database,
// dialogs, sender) for the whole run, reached by the benchmarks through `fixture`.
#include "GuardedApplication.h"
#include "ProgramLook.h"
#include "../../tests/groups/GroupsFixture.h"

#include <QApplication>
#include <benchmark/benchmark.h>

inline int runGroupsBenchmarks(int argc, char **argv, GroupsFixture *&fixture)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    GuardedApplication app(argc, argv);
    ProgramLook::put(ProgramLook::Program::Palvexo);
    benchmark::Initialize(&argc, argv);
    {
        GroupsFixture f;
        fixture = &f;
        benchmark::RunSpecifiedBenchmarks();
        fixture = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}

// The same for benchmarks that need the fixture to stand but never reach it.
inline int runGroupsBenchmarks(int argc, char **argv)
{
    GroupsFixture *unused = nullptr;
    return runGroupsBenchmarks(argc, argv, unused);
}
