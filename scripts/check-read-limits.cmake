# A file read whole is read within a limit of its own kind: a damaged file's size (a sparse
# file claiming gigabytes) must not take that memory, nor hold a window while it is read and
# handed on. PlayerFile's default limit is a list of bets' (256 MiB, and its text says so):
# a settings file, a skin or a table left to it was read and decoded whole at hundreds of
# megabytes, and a table read with no limit at all at any size. This check names, with the
# line:
#  - each whole read (PlayerFile::readAll, readWhole) that states no limit;
#  - each whole read given options whose maxBytes was set without limit a few lines before
#    (no limit is for PlayerFile::open, whose caller takes the file its own way, and for a
#    read that stops after its first slice).
#
#   cmake -DSOURCE_DIR=<tree> -P scripts/check-read-limits.cmake
#   cmake -DSOURCE_DIR=<tree> -DPLANT=<empty work folder> -P scripts/check-read-limits.cmake
#
# With PLANT the check runs on a small tree written there with known faults and must name
# exactly those, so the check itself can fail.
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/SourceCheck.cmake)

set(routine "platform/files/PlayerFile.h" "platform/files/PlayerFile.cpp")
# How far after the options are set their whole read is looked for.
set(reach 12)

function(unlimited_whole_reads root out)
  # Two arguments to readAll, three to readWhole: the default limit.
  code_lines_matching(${root} "${routine}"
                      "PlayerFile::readAll\\([^,]*,[^,]*\\)|PlayerFile::readWhole\\([^,]*,[^,]*,[^,]*\\)" "" found)
  program_sources(${root} sources)
  foreach(rel ${sources})
    if(rel IN_LIST routine)
      continue()
    endif()
    source_lines(${root}/${rel} lines)
    list(LENGTH lines count)
    set(n 0)
    foreach(line IN LISTS lines)
      math(EXPR n "${n} + 1")
      string(REGEX REPLACE "//.*$" "" code "${line}")
      if(NOT code MATCHES "([A-Za-z_][A-Za-z0-9_]*)\\.maxBytes *= *std::numeric_limits<qint64>::max\\(\\)")
        continue()
      endif()
      set(options ${CMAKE_MATCH_1})
      set(at ${n})
      foreach(step RANGE 1 ${reach})
        if(at GREATER_EQUAL count)
          break()
        endif()
        list(GET lines ${at} next)
        math(EXPR at "${at} + 1")
        string(REGEX REPLACE "//.*$" "" next "${next}")
        if(next MATCHES "PlayerFile::read(All|Whole)\\(.*[(, ]${options}\\)")
          list(APPEND found "${rel}:${at}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  list(SORT found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

if(PLANT)
  file(REMOVE_RECURSE ${PLANT})
  file(WRITE ${PLANT}/platform/files/PlayerFile.cpp "Result readAll(const QString &path, QByteArray &bytes)\n{\n    return readAllWith(path, bytes);\n}\n")
  file(WRITE ${PLANT}/shared/Good.cpp
       "// not PlayerFile::readAll(name, bytes): too large a limit\n"
       "PlayerFile::Options ini;\nini.maxBytes = IniFile::MaxBytes;\nPlayerFile::readAll(name, bytes, ini);\n"
       "PlayerFile::Options any;\nany.maxBytes = std::numeric_limits<qint64>::max();\nif (!PlayerFile::open(path, f, any).ok())\n"
       "    return;\nPlayerFile::readWhole(path, text, {}, options);\n")
  file(WRITE ${PLANT}/palvexo/x/Bad.cpp
       "void load()\n{\n    const char *open = \"[\";\n    if (!PlayerFile::readAll(file, sheet).ok())\n        return;\n"
       "    PlayerFile::Options any;\n    any.maxBytes = std::numeric_limits<qint64>::max();\n\n"
       "    if (!PlayerFile::readWhole(path, whole, {}, any).ok())\n        return;\n}\n")
  file(WRITE ${PLANT}/rezezizovera/Bad.h "inline bool read(const QString &p, QByteArray &b) { return PlayerFile::readWhole(p, b, {}).ok(); }\n")
  unlimited_whole_reads(${PLANT} found)
  require_planted("${found}" "palvexo/x/Bad.cpp:4;palvexo/x/Bad.cpp:9;rezezizovera/Bad.h:1")
  return()
endif()

unlimited_whole_reads(${SOURCE_DIR} found)
require_none("${found}" "A file read whole without a limit of its own (state PlayerFile::Options::maxBytes)")
