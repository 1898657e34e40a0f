# A player's list may come from an editor that saves UTF-8 with a byte-order mark at its head,
# which is no part of the first line: the programs read lists through CompactLines::readListFile,
# which drops it. readFile and loadFile keep the bytes as they are, the mark included (a
# list read so showed the mark on its first line and lost that line's first number). This
# check names each program source line outside the readers' own files that calls either.
#
#   cmake -DSOURCE_DIR=<tree> -P scripts/check-list-reads.cmake
#   cmake -DSOURCE_DIR=<tree> -DPLANT=<empty work folder> -P scripts/check-list-reads.cmake
#
# With PLANT the check runs on a small tree written there with known faults and must name
# exactly those, so the check itself can fail.
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/SourceCheck.cmake)

# Where the readers live, and the full-combination table's own file (not a list of lines).
set(home "platform/compactlines/CompactLinesText.cpp;platform/compactlines/CompactLines.h")
set(except "TableComb[.]readFile")

function(verbatim_list_reads root out)
  code_lines_matching(${root} "${home}" "(\\.|->)(readFile|loadFile)\\(" "${except}" found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

if(PLANT)
  file(REMOVE_RECURSE ${PLANT})
  file(WRITE ${PLANT}/platform/compactlines/CompactLinesText.cpp
       "LinesReading CompactLines::readListFile(const QString &f)\n{\n    return readFile(f);\n}\n")
  file(WRITE ${PLANT}/palvexo/x/Good.cpp
       "void f(CompactLines &l)\n{\n    l.readListFile(name);\n    TableComb.readFile(combinaFile(), size);\n"
       "    // l.readFile(name) said in a comment only\n}\n")
  file(WRITE ${PLANT}/palvexo/x/Bad.cpp "void f(CompactLines &l, CompactLines *p)\n{\n    l.readFile(name, 0);\n    p->loadFile(name);\n}\n")
  file(WRITE ${PLANT}/shared/Bad.h "inline void g(CompactLines &l) { l.loadFile(QStringLiteral(\"x.txt\")); }\n")
  verbatim_list_reads(${PLANT} found)
  require_planted("${found}" "palvexo/x/Bad.cpp:3;palvexo/x/Bad.cpp:4;shared/Bad.h:1")
  return()
endif()

verbatim_list_reads(${SOURCE_DIR} found)
require_none("${found}" "A player's list read with readFile or loadFile, which keep a byte-order mark (use readListFile)")
