# Floors stay floors: a lower floor never reaches into an upper one.
#
#   platform/             our layers for desktop services (lowest)
#   shared/               code both programs link
#   palvexo/bets/common/  the bet windows' shared widgets, below palvexo/shell/
#   palvexo/, rezezizovera/  the programs
#
# Forbidden: platform/ including or linking shared/ or a program; shared/ including or linking a
# program; palvexo/bets/common/ including or linking palvexo/shell/. Includes are by bare file
# name through the targets' include folders, so an include is resolved as the compiler would:
# next to the including file first, else any file of that name in the tree; it is a fault only
# when every file it can reach lies on a forbidden floor. CMake files are checked too: a lower
# floor's target must not link an upper floor's library nor add an upper folder to its includes.
#
#   cmake -DSOURCE_DIR=<tree> -P scripts/check-floors.cmake
#   cmake -DSOURCE_DIR=<tree> -DPLANT=<empty work folder> -P scripts/check-floors.cmake
#
# With PLANT the check runs on a small tree written there with known faults and must name
# exactly those, so the check itself can fail.
cmake_minimum_required(VERSION 3.20)

# 0 platform, 1 shared, 2 bets/common, 3 shell, 4 the rest of the programs, -1 outside.
function(floor_of rel out)
  if(rel MATCHES "^platform/")
    set(f 0)
  elseif(rel MATCHES "^shared/")
    set(f 1)
  elseif(rel MATCHES "^palvexo/bets/common/")
    set(f 2)
  elseif(rel MATCHES "^palvexo/shell/")
    set(f 3)
  elseif(rel MATCHES "^(palvexo|rezezizovera)/")
    set(f 4)
  else()
    set(f -1)
  endif()
  set(${out} ${f} PARENT_SCOPE)
endfunction()

function(is_upward from to out)
  set(up FALSE)
  if(from EQUAL 0 AND to GREATER_EQUAL 1)
    set(up TRUE)
  elseif(from EQUAL 1 AND to GREATER_EQUAL 2)
    set(up TRUE)
  elseif(from EQUAL 2 AND to EQUAL 3)
    set(up TRUE)
  endif()
  set(${out} ${up} PARENT_SCOPE)
endfunction()

# Line number of the first occurrence of text in a file's content.
function(line_of content text out)
  string(FIND "${content}" "${text}" pos)
  string(SUBSTRING "${content}" 0 ${pos} before)
  string(REGEX MATCHALL "\n" newlines "${before}")
  list(LENGTH newlines n)
  math(EXPR n "${n} + 1")
  set(${out} ${n} PARENT_SCOPE)
endfunction()

function(check_floors root out)
  set(faults "")
  file(GLOB_RECURSE sources RELATIVE "${root}"
    "${root}/platform/*.h" "${root}/platform/*.hpp" "${root}/platform/*.cpp"
    "${root}/shared/*.h" "${root}/shared/*.hpp" "${root}/shared/*.cpp"
    "${root}/palvexo/*.h" "${root}/palvexo/*.hpp" "${root}/palvexo/*.cpp"
    "${root}/rezezizovera/*.h" "${root}/rezezizovera/*.hpp" "${root}/rezezizovera/*.cpp")
  foreach(s IN LISTS sources)
    get_filename_component(name "${s}" NAME)
    list(APPEND "named_${name}" "${s}")
  endforeach()

  foreach(s IN LISTS sources)
    floor_of("${s}" from)
    if(from LESS 0 OR from GREATER 2)
      continue()
    endif()
    get_filename_component(dir "${s}" DIRECTORY)
    file(STRINGS "${root}/${s}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
    set(content "")
    foreach(l IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" inc "${l}")
      set(reached "")
      if(EXISTS "${root}/${dir}/${inc}" AND NOT IS_DIRECTORY "${root}/${dir}/${inc}")
        get_filename_component(abs "${root}/${dir}/${inc}" ABSOLUTE)
        file(RELATIVE_PATH rel "${root}" "${abs}")
        set(reached "${rel}")
      else()
        get_filename_component(name "${inc}" NAME)
        foreach(c IN LISTS "named_${name}")
          string(LENGTH "${c}" lc)
          string(LENGTH "/${inc}" li)
          if(c STREQUAL inc)
            list(APPEND reached "${c}")
          elseif(lc GREATER li)
            math(EXPR from_end "${lc} - ${li}")
            string(SUBSTRING "${c}" ${from_end} -1 tail)
            if(tail STREQUAL "/${inc}")
              list(APPEND reached "${c}")
            endif()
          endif()
        endforeach()
      endif()
      set(allowed FALSE)
      set(upper "")
      foreach(c IN LISTS reached)
        floor_of("${c}" to)
        is_upward(${from} ${to} up)
        if(up)
          list(APPEND upper "${c}")
        else()
          set(allowed TRUE)
        endif()
      endforeach()
      if(upper AND NOT allowed)
        if(content STREQUAL "")
          file(READ "${root}/${s}" content)
        endif()
        line_of("${content}" "${l}" n)
        list(JOIN upper ", " upper_text)
        list(APPEND faults "${s}:${n}: includes \"${inc}\", which is ${upper_text}")
      endif()
    endforeach()
  endforeach()

  # The libraries each floor defines, then what the lower floors link and add to their includes.
  file(GLOB_RECURSE cmake_files RELATIVE "${root}"
    "${root}/platform/CMakeLists.txt" "${root}/platform/*.cmake"
    "${root}/shared/CMakeLists.txt" "${root}/shared/*.cmake"
    "${root}/palvexo/CMakeLists.txt" "${root}/palvexo/*.cmake"
    "${root}/rezezizovera/CMakeLists.txt" "${root}/rezezizovera/*.cmake")
  foreach(c IN LISTS cmake_files)
    file(READ "${root}/${c}" text)
    string(REGEX MATCHALL "add_library\\([ \t\r\n]*[A-Za-z0-9_.+-]+" added "${text}")
    foreach(a IN LISTS added)
      string(REGEX REPLACE "^add_library\\([ \t\r\n]*" "" lib "${a}")
      set("library_${lib}" "${c}")
    endforeach()
  endforeach()
  foreach(c IN LISTS cmake_files)
    floor_of("${c}" from)
    if(from LESS 0 OR from GREATER 2)
      continue()
    endif()
    get_filename_component(dir "${root}/${c}" DIRECTORY)
    file(READ "${root}/${c}" text)
    string(REGEX MATCHALL "target_link_libraries\\([^)]*\\)" calls "${text}")
    foreach(call IN LISTS calls)
      string(REGEX REPLACE "^target_link_libraries\\(" "" body "${call}")
      string(REGEX REPLACE "[^A-Za-z0-9_.+-]+" ";" tokens "${body}")
      foreach(t IN LISTS tokens)
        if(DEFINED "library_${t}")
          floor_of("${library_${t}}" to)
          is_upward(${from} ${to} up)
          if(up)
            list(APPEND faults "${c}: links ${t}, a library of ${library_${t}}")
          endif()
        endif()
      endforeach()
    endforeach()
    string(REGEX MATCHALL "include_directories\\([^)]*\\)" calls "${text}")
    foreach(call IN LISTS calls)
      string(REGEX REPLACE "^[a-z_]*include_directories\\(|\\)$" "" body "${call}")
      string(REPLACE "\${CMAKE_CURRENT_SOURCE_DIR}" "${dir}" body "${body}")
      string(REPLACE "\${CMAKE_CURRENT_LIST_DIR}" "${dir}" body "${body}")
      string(REPLACE "\${CMAKE_SOURCE_DIR}" "${root}" body "${body}")
      string(REPLACE "\${PROJECT_SOURCE_DIR}" "${root}" body "${body}")
      string(REGEX REPLACE "[ \t\r\n\"]+" ";" tokens "${body}")
      foreach(t IN LISTS tokens)
        if(IS_ABSOLUTE "${t}")
          get_filename_component(abs "${t}" ABSOLUTE)
          file(RELATIVE_PATH rel "${root}" "${abs}")
          floor_of("${rel}/" to)
          is_upward(${from} ${to} up)
          if(up)
            list(APPEND faults "${c}: adds the include folder ${rel}")
          endif()
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${out} "${faults}" PARENT_SCOPE)
endfunction()

function(write_planted_tree root)
  file(REMOVE_RECURSE "${root}")
  file(WRITE "${root}/platform/p/Lowest.h" "#pragma once\n")
  file(WRITE "${root}/platform/p/Low.h" "#pragma once\n#include \"Lowest.h\"\n#include <vector>\n\n#include \"Shared.h\"\n")
  file(WRITE "${root}/platform/p/CMakeLists.txt"
    "add_library(p_lib STATIC Low.h)\n"
    "target_include_directories(p_lib PUBLIC \${CMAKE_CURRENT_SOURCE_DIR}\n  PRIVATE \${CMAKE_CURRENT_SOURCE_DIR}/../../shared/s)\n")
  file(WRITE "${root}/shared/s/Shared.h" "#pragma once\n#include \"Lowest.h\"\n#include \"Twin.h\"\n#  include \"Workbench.h\"\n")
  file(WRITE "${root}/shared/s/CMakeLists.txt"
    "add_library(s_lib STATIC Shared.h)\n"
    "target_link_libraries(s_lib PUBLIC p_lib\n  \"$<LINK_LIBRARY:WHOLE_ARCHIVE,rez_core>\")\n")
  # A name on both floors: the lower one is what the include folders reach.
  file(WRITE "${root}/shared/t/Twin.h" "#pragma once\n")
  file(WRITE "${root}/palvexo/x/Twin.h" "#pragma once\n")
  file(WRITE "${root}/palvexo/bets/common/Pad.cpp" "#include \"Shared.h\"\n#include \"../../shell/Main.h\"\n")
  file(WRITE "${root}/palvexo/bets/common/CMakeLists.txt"
    "add_library(bets_lib STATIC Pad.cpp)\ntarget_link_libraries(bets_lib PUBLIC s_lib shell_lib)\n")
  file(WRITE "${root}/palvexo/shell/Main.h" "#pragma once\n#include \"Low.h\"\n")
  file(WRITE "${root}/palvexo/shell/CMakeLists.txt" "add_library(shell_lib STATIC Main.h)\ntarget_link_libraries(shell_lib PUBLIC bets_lib)\n")
  file(WRITE "${root}/rezezizovera/Workbench.h" "#pragma once\n#include \"Shared.h\"\n")
  file(WRITE "${root}/rezezizovera/CMakeLists.txt" "add_library(rez_core STATIC Workbench.h)\ntarget_link_libraries(rez_core PUBLIC s_lib)\n")
endfunction()

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<tree> [-DPLANT=<work folder>] -P check-floors.cmake")
endif()

if(PLANT)
  set(tree "${PLANT}/planted")
  write_planted_tree("${tree}")
  check_floors("${tree}" faults)
  set(expected
    "palvexo/bets/common/CMakeLists.txt: links shell_lib, a library of palvexo/shell/CMakeLists.txt"
    "palvexo/bets/common/Pad.cpp:2: includes \"../../shell/Main.h\", which is palvexo/shell/Main.h"
    "platform/p/CMakeLists.txt: adds the include folder shared/s"
    "platform/p/Low.h:5: includes \"Shared.h\", which is shared/s/Shared.h"
    "shared/s/CMakeLists.txt: links rez_core, a library of rezezizovera/CMakeLists.txt"
    "shared/s/Shared.h:4: includes \"Workbench.h\", which is rezezizovera/Workbench.h")
  list(SORT faults)
  if(NOT faults STREQUAL expected)
    list(JOIN faults "\n  " found)
    list(JOIN expected "\n  " wanted)
    message(FATAL_ERROR "On the planted tree the check found:\n  ${found}\nIt should have found:\n  ${wanted}")
  endif()
  list(LENGTH faults n)
  message(STATUS "All ${n} planted faults named, nothing else.")
  return()
endif()

get_filename_component(root "${SOURCE_DIR}" ABSOLUTE)
check_floors("${root}" faults)
if(faults)
  list(LENGTH faults n)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "${n} place(s) where a lower floor reaches an upper one:\n  ${text}")
endif()
message(STATUS "No lower floor includes or links an upper one.")
