# Every benchmark program with widgets runs through runBenchmarks (bench/BenchMain.h), which
# alone makes the application, chooses the display (offscreen, or X under BENCH_X=1) and lets
# go what the run kept before the application goes. This check names each line of a bench/
# source that
#   - makes a widget application or chooses the display by hand: such a program fails where
#     no display is set, and ignores BENCH_X (a helper process's QCoreApplication is left);
#   - keeps an object in a function's static, other than a KeptForRun, a pointer, a constant
#     or a plain number, or owns one from namespace scope (a smart pointer or an optional):
#     it would go after the application, and a window, a connection or a registry its
#     destructor reaches with it (a crash at exit). A static member function is no object.
#
#   cmake -DSOURCE_DIR=<tree> -P scripts/check-bench-main.cmake
#   cmake -DSOURCE_DIR=<tree> -DPLANT=<empty work folder> -P scripts/check-bench-main.cmake
#
# With PLANT the check runs on a small tree written there with known faults and must name
# exactly those, so the check itself can fail.
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/SourceCheck.cmake)

set(owner "bench/BenchMain.h")
set(apps "(GuardedApplication|QApplication|QGuiApplication)")
set(by_hand "${apps} +[A-Za-z_]+ *[({]|(new +|make_unique<)${apps}|(qputenv|setenv|putenv)[(] *\"QT_QPA_PLATFORM")
set(kept_static "^[ \t]+static +[A-Za-z_]")
set(allowed_static
    "^[ \t]+static +(KeptForRun<|const |constexpr |inline |void |bool |char |short |int |long |unsigned |float |double |qreal |qsizetype |size_t |std::size_t |q?u?int[0-9]+ |(std::)?u?int[0-9]+_t )")
set(pointer_static "^[ \t]+static +[A-Za-z_:<>, ]+ *[*] *[A-Za-z_]+ *(=|,|$)")
# Several names, the first an object (static Setup s, *p).
set(object_first "^[ \t]+static +[A-Za-z_:]+(<[^>]*>)? +[A-Za-z_0-9]+ *,")
# A function: its brackets empty or naming a parameter's type (a letter before a blank, & or *).
set(function "^[^=(]+[(]( *|[^)]*[A-Za-z_>][ &*][^)]*)[)] *(const)? *(,|[{]|$)")
set(owner_at_namespace "^(static +)?(std::(unique_ptr|shared_ptr|optional)|QScopedPointer|QSharedPointer)<")

function(made_by_hand_or_kept_past_the_application code result)
  set(${result} FALSE PARENT_SCOPE)
  if(code MATCHES "${by_hand}" OR (code MATCHES "${owner_at_namespace}" AND NOT code MATCHES "${function}"))
    set(${result} TRUE PARENT_SCOPE)
  elseif(code MATCHES "${kept_static}" AND NOT code MATCHES "${allowed_static}" AND NOT code MATCHES "${function}"
         AND (NOT code MATCHES "${pointer_static}" OR code MATCHES "${object_first}"))
    set(${result} TRUE PARENT_SCOPE)
  endif()
endfunction()

function(bench_main_faults root out)
  bench_sources(${root} files)
  code_lines_where(${root} "${files}" "${owner}" made_by_hand_or_kept_past_the_application found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

if(PLANT)
  file(REMOVE_RECURSE ${PLANT})
  file(WRITE ${PLANT}/${owner}
       "inline auto &endings()\n{\n    static std::vector<std::function<void()>> e;\n    return e;\n}\n"
       "template <class App> int runBenchmarks(int argc, char **argv)\n{\n    qputenv(\"QT_QPA_PLATFORM\", \"offscreen\");\n"
       "    App app(argc, argv);\n}\n")
  file(WRITE ${PLANT}/bench/a/bench_a.cpp
       "int main(int argc, char **argv)\n{\n    GuardedApplication app(argc, argv);\n    return 0;\n}\n"
       "int runReceiver(int argc, char **argv)\n{\n    QCoreApplication app(argc, argv);\n}\n")
  file(WRITE ${PLANT}/bench/b/bench_b.cpp
       "int main(int argc, char **argv)\n{\n    qputenv(\"QT_QPA_PLATFORM\", \"offscreen\");\n"
       "    return runBenchmarks<QApplication>(argc, argv);\n}\n")
  file(WRITE ${PLANT}/bench/c/Shared.h
       "Setup &setup()\n{\n    static Setup s;\n    // static Setup said in a comment only\n"
       "    static KeptForRun<Setup> kept;\n    static const QStringList bets = lotofacilBets(15504);\n"
       "    static W *w = nullptr;\n    static bool filled = false;\n"
       "    static std::unique_ptr<MemoryTable> tables[2];\n    static MemoryDraws d(2700, 20, 0, 99);\n"
       "    return kept.get();\n}\n")
  file(WRITE ${PLANT}/bench/d/Fixture.h
       "std::unique_ptr<GroupsFixture> g_fixture;\nstd::map<int, double> g_oursMs;\nstruct Fixture {\n"
       "    static void settle();\n    static QString label(int n) const;\n    static std::uint64_t seed;\n"
       "    static Setup s, *p;\n};\nauto app = std::make_unique<QApplication>(argc, argv);\n"
       "const bool onX = qgetenv(\"QT_QPA_PLATFORM\") == \"xcb\";\nstd::unique_ptr<SuperConfere> loadedWindow()\n")
  bench_main_faults(${PLANT} found)
  require_planted("${found}" "bench/a/bench_a.cpp:3;bench/b/bench_b.cpp:3;bench/c/Shared.h:3;bench/c/Shared.h:9;bench/c/Shared.h:10;bench/d/Fixture.h:1;bench/d/Fixture.h:7;bench/d/Fixture.h:9")
  return()
endif()

bench_main_faults(${SOURCE_DIR} found)
require_none("${found}" "A benchmark that makes its application or display by hand, or keeps an object in a static past the application (use runBenchmarks and KeptForRun, bench/BenchMain.h)")
