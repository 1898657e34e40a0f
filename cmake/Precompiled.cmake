# Precompiled headers. Every source of the programs and tests reads the same large Qt headers; parsing
# them once per program (and once for all tests) instead of once per file is most of the build's time.
#
# A precompiled header can serve another target only when both compile with the same macros, so every
# library and test sees the compile definitions and include folders of all the Qt modules the project
# uses (palvexo_qt_flags), without linking them. The libraries of logic (Floors.cmake) take neither:
# they see only the headers of what they link, and parse the few Qt Core headers they read.
# Qt's test module defines two macros that hold each target's own folders (for a data-file lookup our tests
# do not use); they would make every test folder's macros differ, so the tests share no header.
get_target_property(test_defs Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
list(FILTER test_defs EXCLUDE REGEX "^QT_TESTCASE_(BUILDDIR|SOURCEDIR)=")
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${test_defs}")

set(PALVEXO_QT_MODULES Core Gui Widgets Sql PrintSupport Charts Network Test Multimedia)
add_library(palvexo_qt_flags INTERFACE)
foreach(m ${PALVEXO_QT_MODULES})
  target_include_directories(palvexo_qt_flags SYSTEM INTERFACE $<TARGET_PROPERTY:Qt6::${m},INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_definitions(palvexo_qt_flags INTERFACE $<TARGET_PROPERTY:Qt6::${m},INTERFACE_COMPILE_DEFINITIONS>)
endforeach()

# Measured here: with two compile jobs the shared headers cut a file's time by ~45 %; with eight at
# once, loading them costs more memory traffic than parsing saves (~20 % slower). So they are on by
# default where the build runs few jobs at once (the cores this process may use, as the set-up
# script's -j), and off on larger machines.
execute_process(COMMAND nproc OUTPUT_VARIABLE palvexo_build_cores OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(palvexo_build_cores AND palvexo_build_cores LESS_EQUAL 4)
  set(palvexo_pch_default ON)
else()
  set(palvexo_pch_default OFF)
endif()
option(PALVEXO_PRECOMPILED_HEADERS "Precompile the Qt headers once for all sources" ${palvexo_pch_default})

# The owners of the two headers: one for the programs' libraries, one for the tests.
add_library(palvexo_pch_program OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch_anchor.cpp)
target_link_libraries(palvexo_pch_program PRIVATE palvexo_qt_flags Qt6::Core)
add_library(palvexo_pch_test OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch_anchor.cpp)
target_link_libraries(palvexo_pch_test PRIVATE palvexo_qt_flags Qt6::Core)
set_target_properties(palvexo_pch_program palvexo_pch_test PROPERTIES AUTOMOC OFF)
# The tests' header is made with the test code's own options (a header made with others is refused).
target_compile_options(palvexo_pch_test PRIVATE ${PALVEXO_TEST_COMPILE_OPTIONS})
if(PALVEXO_PRECOMPILED_HEADERS)
  target_precompile_headers(palvexo_pch_program PRIVATE ${CMAKE_SOURCE_DIR}/cmake/ProgramPch.h)
  target_precompile_headers(palvexo_pch_test PRIVATE ${CMAKE_SOURCE_DIR}/cmake/TestPch.h)
endif()

# palvexo_use_pch(<target> PROGRAM|TEST)
function(palvexo_use_pch target kind)
  target_link_libraries(${target} PRIVATE palvexo_qt_flags)
  if(PALVEXO_PRECOMPILED_HEADERS)
    if(kind STREQUAL "TEST")
      target_precompile_headers(${target} REUSE_FROM palvexo_pch_test)
    else()
      target_precompile_headers(${target} REUSE_FROM palvexo_pch_program)
    endif()
  endif()
endfunction()

# Every library and program of the listed folders (recursively) gets its kind's header.
function(palvexo_use_pch_in_dir dir kind)
  palvexo_targets_in_dir(${dir} targets TYPES STATIC_LIBRARY EXECUTABLE OBJECT_LIBRARY SHARED_LIBRARY)
  foreach(t ${targets})
    # A library of logic keeps to the include folders of what it links (Floors.cmake).
    get_target_property(logic ${t} PALVEXO_LOGIC)
    # A helper tool that links nothing has no Qt: the header, made with Qt's flags (-fPIC) and
    # naming Qt's symbols, is not for it.
    get_target_property(links ${t} LINK_LIBRARIES)
    if(NOT logic AND links)
      palvexo_use_pch(${t} ${kind})
    endif()
  endforeach()
endfunction()
