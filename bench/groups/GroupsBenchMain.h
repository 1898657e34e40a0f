#pragma once
// The main of the benchmarks that drive combiner windows (runBenchmarks: offscreen, or on X
// under BENCH_X=1): one fixture (database, dialogs, sender) for the whole run, reached by the
// benchmarks through `fixture`.
#include "BenchMain.h"
#include "GuardedApplication.h"
#include "ProgramLook.h"
#include "../../tests/groups/GroupsFixture.h"

#include <QApplication>
#include <benchmark/benchmark.h>

inline int runGroupsBenchmarks(int argc, char **argv, GroupsFixture *&fixture)
{
    static KeptForRun<GroupsFixture> kept;
    return runBenchmarks<GuardedApplication>(argc, argv, [&fixture] { fixture = nullptr; }, [&fixture] {
        ProgramLook::put(ProgramLook::Program::Palvexo);
        fixture = &kept.get();
    });
}

// The same for benchmarks that need the fixture to stand but never reach it.
inline int runGroupsBenchmarks(int argc, char **argv)
{
    GroupsFixture *unused = nullptr;
    return runGroupsBenchmarks(argc, argv, unused);
}
