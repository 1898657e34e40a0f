# Qt's global thread pool is Qt's painting's: GuardedApplication keeps it at two threads, and a
# tall fill on the window's thread waits for it. A job of ours queued there (QtConcurrent or the
# global pool) would hold the paints behind it. This check names each source line of
# platform/, shared/, palvexo/ and rezezizovera/ that uses either, outside GuardedApplication.
#
#   cmake -DSOURCE_DIR=<tree> -P scripts/check-global-pool.cmake
#   cmake -DSOURCE_DIR=<tree> -DPLANT=<empty work folder> -P scripts/check-global-pool.cmake
#
# With PLANT the check runs on a small tree written there with known faults and must name
# exactly those, so the check itself can fail.
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/SourceCheck.cmake)

set(owner "platform/GuardedApplication.cpp")

function(global_pool_uses root out)
  code_lines_matching(${root} "${owner}" "QThreadPool::globalInstance|QtConcurrent" "" found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

if(PLANT)
  file(REMOVE_RECURSE ${PLANT})
  file(WRITE ${PLANT}/${owner} "QThreadPool *pool = QThreadPool::globalInstance();\n")
  file(WRITE ${PLANT}/shared/Good.cpp "// not QThreadPool::globalInstance(): a pool of its own\nQThreadPool own;\n")
  file(WRITE ${PLANT}/palvexo/x/Bad.cpp "#include <QtConcurrent>\nvoid f()\n{\n    QThreadPool::globalInstance()->start(job);\n}\n")
  file(WRITE ${PLANT}/rezezizovera/Bad.h "auto f = QtConcurrent::run(work);\n")
  global_pool_uses(${PLANT} found)
  require_planted("${found}" "palvexo/x/Bad.cpp:1;palvexo/x/Bad.cpp:4;rezezizovera/Bad.h:1")
  return()
endif()

global_pool_uses(${SOURCE_DIR} found)
require_none("${found}" "Qt's global pool or QtConcurrent used (use a pool of its own)")
