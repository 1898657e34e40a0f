# Unity batches for the programs' libraries. Each source of a library spends most of its compile time
# parsing the same Qt headers; compiling a few sources as one file parses them once per batch.
# A batch of a handful of files keeps an error's file and line plain and a one-file change cheap.
# File-local names must differ across a library's files: a library builds as one batch with
# -DPALVEXO_UNITY_BATCH_SIZE=1000, which shows any clash.
# The tests and the benchmarks are not batched (a test file is its own program).
option(PALVEXO_UNITY_BUILD "Compile the programs' libraries in unity batches" ON)
# Where the build runs few jobs at once (Precompiled.cmake's count of cores), batches need not be
# many to keep the cores busy: larger ones read the headers fewer times.
if(palvexo_build_cores AND palvexo_build_cores LESS_EQUAL 4)
  set(palvexo_unity_default 24)
else()
  set(palvexo_unity_default 8)
endif()
set(PALVEXO_UNITY_BATCH_SIZE ${palvexo_unity_default} CACHE STRING "Sources per unity batch of the programs' libraries")

# palvexo_unity_in_dir(<dir>): every library of <dir> and its subfolders. The generated sources (moc,
# rcc) stay out of the batches: CMake and Qt mark them so.
function(palvexo_unity_in_dir dir)
  if(NOT PALVEXO_UNITY_BUILD)
    return()
  endif()
  palvexo_targets_in_dir(${dir} targets TYPES STATIC_LIBRARY SHARED_LIBRARY)
  foreach(t ${targets})
    set_target_properties(${t} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${PALVEXO_UNITY_BATCH_SIZE})
  endforeach()
endfunction()
