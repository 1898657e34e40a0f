# Unity batches for the programs' libraries. Each source of a library spends most of its compile time
# parsing the same Qt headers; compiling a few sources as one file parses them once per batch.
# A batch of a handful of files keeps an error's file and line plain and a one-file change cheap.
# The tests and the benchmarks are not batched (a test file is its own program).
option(PALVEXO_UNITY_BUILD "Compile the programs' libraries in unity batches" ON)
set(PALVEXO_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per unity batch of the programs' libraries")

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
