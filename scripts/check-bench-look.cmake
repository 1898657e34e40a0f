# A window benchmark times what a player gets: every benchmark source under bench/ that makes a
# widget application (GuardedApplication or QApplication, by hand or through runBenchmarks)
# puts the program's look on it (ProgramLook::put). Without it the windows are built and
# painted in plain Fusion and the platform's font, cheaper than the programs' own.
#
#   cmake -DSOURCE_DIR=<tree> -P scripts/check-bench-look.cmake
#   cmake -DSOURCE_DIR=<tree> -DPLANT=<empty work folder> -P scripts/check-bench-look.cmake
#
# With PLANT the check runs on a small tree written there with known faults and must name
# exactly those, so the check itself can fail.
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/SourceCheck.cmake)

# The bench/ files under root that make a widget application and never put a look on it.
function(bench_files_without_look root out)
  bench_sources(${root} files)
  set(found)
  foreach(rel ${files})
    file(READ ${root}/${rel} text)
    string(REGEX REPLACE "//[^\n]*" "" code "${text}")
    if(code MATCHES "(GuardedApplication|QApplication) +app[({]|runBenchmarks<(GuardedApplication|QApplication)>"
       AND NOT code MATCHES "ProgramLook::put\\(")
      list(APPEND found "${rel}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

if(PLANT)
  file(REMOVE_RECURSE ${PLANT})
  file(WRITE ${PLANT}/bench/a/bench_a.cpp
       "int main(int argc, char **argv)\n{\n    GuardedApplication app(argc, argv);\n    return 0;\n}\n")
  file(WRITE ${PLANT}/bench/b/bench_b.cpp
       "// ProgramLook::put(ProgramLook::Program::Palvexo) said in a comment only\n"
       "int main(int argc, char **argv) { return runBenchmarks<GuardedApplication>(argc, argv); }\n")
  file(WRITE ${PLANT}/bench/c/bench_c.cpp
       "int main(int argc, char **argv)\n{\n    QApplication app(argc, argv);\n"
       "    ProgramLook::put(ProgramLook::Program::Rezezizovera);\n}\n")
  file(WRITE ${PLANT}/bench/d/bench_d.cpp "int main(int argc, char **argv) { return runBenchmarks<QCoreApplication>(argc, argv); }\n")
  bench_files_without_look(${PLANT} found)
  require_planted("${found}" "bench/a/bench_a.cpp;bench/b/bench_b.cpp")
  return()
endif()

bench_files_without_look(${SOURCE_DIR} found)
require_none("${found}" "A widget benchmark without the program's look (ProgramLook::put)")
