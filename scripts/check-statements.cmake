# Every database statement of the programs runs through Db::run or Db::exec (shared/Database.h):
# there a write that waits on rows another connection holds gives up after a limit, where a
# plain QSqlQuery::exec would wait, and freeze the window, until the other side ends. This check
# names each exec call on a QSqlQuery in platform/, shared/, palvexo/ and rezezizovera/ outside
# shared/Database.cpp, with the line. A file listed below runs only reads, which never wait.
#
#   cmake -DSOURCE_DIR=<tree> -P scripts/check-statements.cmake
#   cmake -DSOURCE_DIR=<tree> -DPLANT=<empty work folder> -P scripts/check-statements.cmake
#
# With PLANT the check runs on a small tree written there with known faults and must name
# exactly those, so the check itself can fail.
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/SourceCheck.cmake)

set(home "shared/Database.cpp")
# Below shared/ (it cannot reach Db); it re-runs a report's select to read it from the start.
set(reads_only "platform/reports/ReportData.cpp")

# The "file:line" of each exec call on a variable declared as a QSqlQuery in the same file.
function(plain_execs root out)
  program_sources(${root} sources)
  set(found)
  foreach(rel ${sources})
    if(rel STREQUAL home OR rel IN_LIST reads_only)
      continue()
    endif()
    source_lines(${root}/${rel} lines)
    set(names)
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "//.*$" "" code "${line}")
      string(REGEX MATCHALL "QSqlQuery[ \t]*>?[ \t]*[&*]?[ \t]*[A-Za-z_][A-Za-z0-9_]*" decls "${code}")
      foreach(d IN LISTS decls)
        string(REGEX REPLACE "^QSqlQuery[ \t]*>?[ \t]*[&*]?[ \t]*" "" name "${d}")
        list(APPEND names ${name})
      endforeach()
    endforeach()
    if(NOT names)
      continue()
    endif()
    list(REMOVE_DUPLICATES names)
    set(n 0)
    foreach(line IN LISTS lines)
      math(EXPR n "${n} + 1")
      string(REGEX REPLACE "//.*$" "" code "${line}")
      string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*[ \t]*(\\.|->)[ \t]*exec[ \t]*\\(" calls "${code}")
      foreach(c IN LISTS calls)
        string(REGEX REPLACE "[ \t]*(\\.|->).*$" "" receiver "${c}")
        if(receiver IN_LIST names)
          list(APPEND found "${rel}:${n}")
          break()
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

if(PLANT)
  file(REMOVE_RECURSE ${PLANT})
  file(WRITE ${PLANT}/${home} "bool run(QSqlQuery &q)\n{\n    return q.exec();\n}\n")
  file(WRITE ${PLANT}/shared/Good.cpp
       "void f(QSqlQuery &q, QDialog &d)\n{\n    Db::exec(q);\n    d.exec(); // q.exec() in a comment\n}\n")
  file(WRITE ${PLANT}/palvexo/x/Bad.cpp
       "void save()\n{\n\n    QSqlQuery insert(db);\n    insert.prepare(sql);\n    if (!insert.exec())\n        return;\n}\n")
  file(WRITE ${PLANT}/rezezizovera/Bad.cpp
       "std::unique_ptr<QSqlQuery> m_query;\nvoid g()\n{\n    m_query->exec(QStringLiteral(\"DELETE FROM T\"));\n}\n")
  plain_execs(${PLANT} found)
  require_planted("${found}" "palvexo/x/Bad.cpp:6;rezezizovera/Bad.cpp:4")
  return()
endif()

plain_execs(${SOURCE_DIR} found)
require_none("${found}" "QSqlQuery::exec called directly (use Db::run or Db::exec)")
