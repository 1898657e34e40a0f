# Floors stay floors: a lower floor never reaches into an upper one.
#
#   platform/             our layers for desktop services (lowest)
#   shared/               code both programs link
#   palvexo/bets/common/  the bet windows' shared widgets, below palvexo/shell/
#   palvexo/, rezezizovera/  the programs
#
# Forbidden: platform/ including or linking shared/ or a program; shared/ including or linking a
# program; palvexo/bets/common/ including or linking palvexo/shell/; palvexo/shell/ including or
# linking another folder of the programs (its windows open theirs through the tool-window
# registry, by class name). Includes are by bare file
# name through the targets' include folders, so an include is resolved as the compiler would:
# next to the including file first, else any file of that name in the tree; it is a fault only
# when every file it can reach lies on a forbidden floor. CMake files are checked too: a lower
# floor's target must not link an upper floor's library nor add an upper folder to its includes.
#
#   cmake -DSOURCE_DIR=<tree> -DPLANT=<empty work folder> -P scripts/check-floors.cmake
#
# Libraries of logic (marked palvexo_logic_library(<target>) in their CMake file) never reach a
# widget: none of their sources includes a header of Qt Widgets (or of a module built on it, found
# in the folders WIDGET_HEADERS names), directly or through the project's headers it includes, and
# nothing they link, however deep, is Qt6::Widgets, Qt6::PrintSupport, Qt6::Charts or
# Qt6::Multimedia.
#
#   cmake -DSOURCE_DIR=<tree> -DWIDGET_HEADERS=<folder|folder...> -P scripts/check-floors.cmake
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
  elseif(from EQUAL 3 AND to EQUAL 4)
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

# The files an include of file s can reach, as the compiler would find them: next to s first,
# else any file of that name in the tree (the named_<name> lists of the caller).
function(resolve_include root s inc out)
  get_filename_component(dir "${s}" DIRECTORY)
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
  set(${out} "${reached}" PARENT_SCOPE)
endfunction()

# Whether an angle include names a header of a widget module (one of the folders in WIDGET_DIRS,
# or the module's folder given in the include itself).
function(is_widget_header inc out)
  set(hit FALSE)
  foreach(d IN LISTS WIDGET_DIRS)
    get_filename_component(module "${d}" NAME)
    if(inc STREQUAL module OR inc MATCHES "^${module}/" OR EXISTS "${d}/${inc}")
      set(hit TRUE)
    endif()
  endforeach()
  set(${out} ${hit} PARENT_SCOPE)
endfunction()

# What one include line of file s reaches: the widget header (<X>) it names or reaches through
# the project's headers, else empty; inc is the include's name.
function(include_reach root s line inc_out out)
  string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"].*$" "\\1\\2" inc "${line}")
  string(SUBSTRING "${inc}" 0 1 kind)
  string(SUBSTRING "${inc}" 1 -1 inc)
  set(found "")
  if(kind STREQUAL "<")
    is_widget_header("${inc}" hit)
    if(hit)
      set(found "<${inc}>")
    endif()
  else()
    resolve_include("${root}" "${s}" "${inc}" reached)
    foreach(c IN LISTS reached)
      widget_reach("${root}" "${c}" r)
      if(r)
        set(found "${r}")
        break()
      endif()
    endforeach()
  endif()
  set(${inc_out} "${inc}" PARENT_SCOPE)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The first widget header a project file reaches through its includes, followed through the
# project's own headers; empty when none. Remembered per file (global properties).
function(widget_reach root s out)
  get_property(known GLOBAL PROPERTY "floors_reach_${s}" SET)
  if(known)
    get_property(r GLOBAL PROPERTY "floors_reach_${s}")
    set(${out} "${r}" PARENT_SCOPE)
    return()
  endif()
  set_property(GLOBAL PROPERTY "floors_reach_${s}" "")   # a cycle finds nothing more
  file(STRINGS "${root}/${s}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
  set(found "")
  foreach(l IN LISTS lines)
    include_reach("${root}" "${s}" "${l}" inc found)
    if(found)
      break()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY "floors_reach_${s}" "${found}")
  set(${out} "${found}" PARENT_SCOPE)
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
    if(from LESS 0 OR from GREATER 3)
      continue()
    endif()
    get_filename_component(dir "${s}" DIRECTORY)
    file(STRINGS "${root}/${s}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
    set(content "")
    foreach(l IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" inc "${l}")
      resolve_include("${root}" "${s}" "${inc}" reached)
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
    if(from LESS 0 OR from GREATER 3)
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

  # Libraries of logic: their sources reach no widget header and their links no widget module.
  set(widget_modules Qt6::Widgets Qt6::PrintSupport Qt6::Charts Qt6::Multimedia)
  set(logic "")
  foreach(c IN LISTS cmake_files)
    file(READ "${root}/${c}" text)
    get_filename_component(cdir "${c}" DIRECTORY)
    string(REGEX MATCHALL "palvexo_logic_library\\([ \t]*[A-Za-z0-9_.+-]+" marks "${text}")
    foreach(m IN LISTS marks)
      string(REGEX REPLACE "^palvexo_logic_library\\([ \t]*" "" lib "${m}")
      list(APPEND logic ${lib})
      set("logic_file_${lib}" "${c}")
    endforeach()
    string(REGEX MATCHALL "(add_library|target_sources)\\([^)]*\\)" calls "${text}")
    foreach(call IN LISTS calls)
      string(REGEX REPLACE "^[a-z_]+\\(|\\)$" "" body "${call}")
      string(REGEX REPLACE "[ \t\r\n]+" ";" tokens "${body}")
      list(POP_FRONT tokens lib)
      foreach(t IN LISTS tokens)
        if(t MATCHES "\\.(cpp|h|hpp)$")
          get_filename_component(abs "${root}/${cdir}/${t}" ABSOLUTE)
          file(RELATIVE_PATH rel "${root}" "${abs}")
          list(APPEND "sources_of_${lib}" "${rel}")
        endif()
      endforeach()
    endforeach()
    string(REGEX MATCHALL "target_link_libraries\\([^)]*\\)" calls "${text}")
    foreach(call IN LISTS calls)
      string(REGEX REPLACE "^target_link_libraries\\(" "" body "${call}")
      string(REGEX REPLACE "[^A-Za-z0-9_.+:-]+" ";" tokens "${body}")
      list(POP_FRONT tokens lib)
      list(APPEND "links_of_${lib}" ${tokens})
    endforeach()
  endforeach()
  foreach(lib IN LISTS logic)
    # What it links, however deep: the first widget module and the direct link it comes through.
    foreach(direct IN LISTS "links_of_${lib}")
      set(seen "")
      set(todo ${direct})
      set(hit "")
      while(todo AND NOT hit)
        list(POP_FRONT todo t)
        if(t IN_LIST seen)
          continue()
        endif()
        list(APPEND seen ${t})
        if(t IN_LIST widget_modules)
          set(hit ${t})
        else()
          list(APPEND todo ${links_of_${t}})
        endif()
      endwhile()
      if(hit STREQUAL direct)
        list(APPEND faults "${logic_file_${lib}}: ${lib}, a library of logic, links ${hit}")
      elseif(hit)
        list(APPEND faults "${logic_file_${lib}}: ${lib}, a library of logic, links ${hit} through ${direct}")
      endif()
    endforeach()
    foreach(src IN LISTS "sources_of_${lib}")
      if(NOT EXISTS "${root}/${src}")
        continue()
      endif()
      file(STRINGS "${root}/${src}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
      set(content "")
      foreach(l IN LISTS lines)
        include_reach("${root}" "${src}" "${l}" inc r)
        set(what "")
        if(r STREQUAL "<${inc}>")
          set(what "includes ${r}, a widget header")
        elseif(r)
          set(what "includes \"${inc}\", which reaches ${r}, a widget header")
        endif()
        if(what)
          if(content STREQUAL "")
            file(READ "${root}/${src}" content)
          endif()
          line_of("${content}" "${l}" n)
          list(APPEND faults "${src}:${n}: ${what}, in ${lib}, a library of logic")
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
  # The shell reaching a program folder above it, by include and by link.
  file(WRITE "${root}/palvexo/shell/Bars.cpp" "#include \"Main.h\"\n#include \"Results.h\"\n")
  file(APPEND "${root}/palvexo/shell/CMakeLists.txt" "target_link_libraries(shell_lib PRIVATE results_lib)\n")
  file(WRITE "${root}/palvexo/results/Results.h" "#pragma once\n")
  file(WRITE "${root}/palvexo/results/CMakeLists.txt" "add_library(results_lib STATIC Results.h)\ntarget_link_libraries(results_lib PUBLIC shell_lib)\n")
  # Libraries of logic: p_lib is clean (its includes run in a circle: Low.h, Shared.h, Workbench.h);
  # calc_lib includes a widget header itself and through a view header, and links one through view_lib.
  file(WRITE "${root}/qt/QtWidgets/QTableView" "")
  file(WRITE "${root}/platform/p/View.h" "#pragma once\n#include <vector>\n#include <QTableView>\n")
  file(APPEND "${root}/platform/p/CMakeLists.txt"
    "palvexo_logic_library(p_lib)\n"
    "add_library(view_lib STATIC View.h)\ntarget_link_libraries(view_lib PUBLIC Qt6::Core Qt6::Widgets)\n")
  file(WRITE "${root}/shared/s/Calc.cpp" "#include \"Lowest.h\"\n#include <QtWidgets/QTableView>\n#include \"View.h\"\n#include <QString>\n")
  file(APPEND "${root}/shared/s/CMakeLists.txt"
    "add_library(calc_lib STATIC Calc.cpp)\n"
    "target_link_libraries(calc_lib PUBLIC p_lib view_lib Qt6::Core)\n"
    "palvexo_logic_library(calc_lib)\n")
endfunction()

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<tree> [-DPLANT=<work folder>] -P check-floors.cmake")
endif()

if(PLANT)
  set(tree "${PLANT}/planted")
  write_planted_tree("${tree}")
  set(WIDGET_DIRS "${tree}/qt/QtWidgets")
  check_floors("${tree}" faults)
  set(expected
    "palvexo/bets/common/CMakeLists.txt: links shell_lib, a library of palvexo/shell/CMakeLists.txt"
    "palvexo/bets/common/Pad.cpp:2: includes \"../../shell/Main.h\", which is palvexo/shell/Main.h"
    "palvexo/shell/Bars.cpp:2: includes \"Results.h\", which is palvexo/results/Results.h"
    "palvexo/shell/CMakeLists.txt: links results_lib, a library of palvexo/results/CMakeLists.txt"
    "platform/p/CMakeLists.txt: adds the include folder shared/s"
    "platform/p/Low.h:5: includes \"Shared.h\", which is shared/s/Shared.h"
    "shared/s/CMakeLists.txt: calc_lib, a library of logic, links Qt6::Widgets through view_lib"
    "shared/s/CMakeLists.txt: links rez_core, a library of rezezizovera/CMakeLists.txt"
    "shared/s/Calc.cpp:2: includes <QtWidgets/QTableView>, a widget header, in calc_lib, a library of logic"
    "shared/s/Calc.cpp:3: includes \"View.h\", which reaches <QTableView>, a widget header, in calc_lib, a library of logic"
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
string(REPLACE "|" ";" WIDGET_DIRS "${WIDGET_HEADERS}")
if(NOT WIDGET_DIRS)
  message(FATAL_ERROR "WIDGET_HEADERS must name the include folders of the widget modules")
endif()
check_floors("${root}" faults)
if(faults)
  list(LENGTH faults n)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "${n} place(s) where a lower floor reaches an upper one:\n  ${text}")
endif()
message(STATUS "No lower floor includes or links an upper one.")
