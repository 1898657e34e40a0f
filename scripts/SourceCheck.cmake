# What the source checks (check-*.cmake) share: the programs' source files, their lines as
# written, and the report of a planted tree or of the real one.

# The source files of platform/, shared/, palvexo/ and rezezizovera/ under root, relative
# to it and sorted.
function(program_sources root out)
  file(GLOB_RECURSE sources RELATIVE ${root}
       ${root}/platform/*.cpp ${root}/platform/*.h ${root}/shared/*.cpp ${root}/shared/*.h
       ${root}/palvexo/*.cpp ${root}/palvexo/*.h ${root}/rezezizovera/*.cpp ${root}/rezezizovera/*.h)
  list(SORT sources)
  set(${out} "${sources}" PARENT_SCOPE)
endfunction()

# The benchmark sources under root (bench/), relative to it and sorted.
function(bench_sources root out)
  file(GLOB_RECURSE sources RELATIVE ${root} ${root}/bench/*.cpp ${root}/bench/*.h)
  list(SORT sources)
  set(${out} "${sources}" PARENT_SCOPE)
endfunction()

# One list element a line of the file, so that a line's number is its place in the list:
# semicolons and brackets would split or join the elements, and stand as , and ( ).
function(source_lines file out)
  file(READ ${file} text)
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# The "file:line" of each line of files (relative to root), outside the files in skip, whose
# code (the line without its comment) the function named predicate takes: it is called as
# predicate(code result) and sets result true or false in its caller's scope.
function(code_lines_where root files skip predicate out)
  set(found)
  foreach(rel ${files})
    if(rel IN_LIST skip)
      continue()
    endif()
    source_lines(${root}/${rel} lines)
    set(n 0)
    foreach(line IN LISTS lines)
      math(EXPR n "${n} + 1")
      string(REGEX REPLACE "//.*$" "" code "${line}")
      cmake_language(CALL ${predicate} "${code}" taken)
      if(taken)
        list(APPEND found "${rel}:${n}")
      endif()
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# For code_lines_matching: regex and except are its caller's.
function(matches_regex_not_except code result)
  set(${result} FALSE PARENT_SCOPE)
  if(code MATCHES "${regex}" AND (except STREQUAL "" OR NOT code MATCHES "${except}"))
    set(${result} TRUE PARENT_SCOPE)
  endif()
endfunction()

# The "file:line" of each program source line under root, outside the files in skip and
# outside comments, that matches regex and not except (an empty except excludes nothing).
function(code_lines_matching root skip regex except out)
  program_sources(${root} sources)
  code_lines_where(${root} "${sources}" "${skip}" matches_regex_not_except found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# A planted tree must give exactly the faults planted in it.
function(require_planted found expected)
  if(NOT found STREQUAL expected)
    message(FATAL_ERROR "The planted tree gave \"${found}\", expected \"${expected}\"")
  endif()
  message(STATUS "The planted faults were all named")
endfunction()

# The real tree must give none.
function(require_none found what)
  if(found)
    list(JOIN found "\n  " text)
    message(FATAL_ERROR "${what}:\n  ${text}")
  endif()
endfunction()
