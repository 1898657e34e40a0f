# Permissions do not bind root, and the tests often run as root (CI does): a test that skips
# or cuts short its refused read or write when the user is root never runs there, and what
# it checks can go wrong unseen. Such a test gives up root's override instead
# (WithoutRootOverride, tests/support) and skips only when that cannot be done. This check
# names each line of a tests/ source whose code asks whether the user is root; asking
# whether it is not (a test that needs root to act as another user) is left alone.
#
#   cmake -DSOURCE_DIR=<tree> -P scripts/check-root-skips.cmake
#   cmake -DSOURCE_DIR=<tree> -DPLANT=<empty work folder> -P scripts/check-root-skips.cmake
#
# With PLANT the check runs on a small tree written there with known faults and must name
# exactly those, so the check itself can fail.
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/SourceCheck.cmake)

set(owner "tests/support/WithoutRootOverride.h")
set(asks_root "(get|gete)uid *[(] *[)] *== *0|0 *== *(::)?(get|gete)uid *[(]|!(::)?(get|gete)uid *[(]")

function(asks_whether_root code result)
  set(${result} FALSE PARENT_SCOPE)
  if(code MATCHES "${asks_root}")
    set(${result} TRUE PARENT_SCOPE)
  endif()
endfunction()

function(root_skips root out)
  file(GLOB_RECURSE files RELATIVE ${root} ${root}/tests/*.cpp ${root}/tests/*.h)
  list(SORT files)
  code_lines_where(${root} "${files}" "${owner}" asks_whether_root found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

if(PLANT)
  file(REMOVE_RECURSE ${PLANT})
  file(WRITE ${PLANT}/${owner} "bool holds() const { return ::geteuid() == 0 ? m_dropped : true; }\n")
  file(WRITE ${PLANT}/tests/a/tst_a.cpp
       "void refused()\n{\n    if (::geteuid() == 0)\n        QSKIP(\"root reads every file\");\n}\n"
       "void asAnother()\n{\n    if (::geteuid() != 0)\n        QSKIP(\"acting as another user needs root\");\n}\n")
  file(WRITE ${PLANT}/tests/b/tst_b.cpp
       "    // if (geteuid() == 0) said in a comment only\n    if (!getuid())\n        return;\n"
       "    const bool root = 0 == geteuid();\n    WithoutRootOverride asUser;\n")
  root_skips(${PLANT} found)
  require_planted("${found}" "tests/a/tst_a.cpp:3;tests/b/tst_b.cpp:2;tests/b/tst_b.cpp:4")
  return()
endif()

root_skips(${SOURCE_DIR} found)
require_none("${found}" "A test that skips or stops short when run as root (give up root's override with WithoutRootOverride, tests/support, and skip only when that fails)")
