# Builds the parts of the program folder that are not compiled: the Firebird embedded root,
# the results database made from db/schema.sql, the delivered conf.ini and the appearance assets.

set(FIREBIRD_SYSTEM_DIR "" CACHE PATH "Folder of the system Firebird 3 files (plugins, intl, firebird.msg)")
if(NOT FIREBIRD_SYSTEM_DIR)
  foreach(candidate /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/firebird/3.0 /usr/lib/x86_64-linux-gnu/firebird/3.0 /usr/lib/firebird/3.0)
    if(EXISTS ${candidate}/plugins/libEngine12.so)
      set(FIREBIRD_SYSTEM_DIR ${candidate} CACHE PATH "" FORCE)
      break()
    endif()
  endforeach()
endif()
if(NOT EXISTS ${FIREBIRD_SYSTEM_DIR}/plugins/libEngine12.so)
  message(FATAL_ERROR "Firebird 3 embedded engine not found (package firebird3.0-server-core)")
endif()
find_program(ISQL_FB NAMES isql-fb REQUIRED)

set(FIREBIRD_ROOT ${PROGRAM_DIR}/firebird)
set(TEMPLATE_DB ${CMAKE_BINARY_DIR}/db/LOTERIA.GDB)

add_custom_command(
  OUTPUT ${FIREBIRD_ROOT}/firebird.conf
  COMMAND ${CMAKE_COMMAND} -DFIREBIRD_SYSTEM_DIR=${FIREBIRD_SYSTEM_DIR} -DFIREBIRD_ROOT=${FIREBIRD_ROOT}
          -P ${CMAKE_SOURCE_DIR}/cmake/MakeFirebirdRoot.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/cmake/MakeFirebirdRoot.cmake ${CMAKE_SOURCE_DIR}/db/firebird.conf
  COMMENT "Firebird embedded root")

add_custom_command(
  OUTPUT ${TEMPLATE_DB}
  COMMAND ${CMAKE_COMMAND} -DISQL=${ISQL_FB} -DFIREBIRD_ROOT=${FIREBIRD_ROOT}
          -DSCHEMA=${CMAKE_SOURCE_DIR}/db/schema.sql -DOUT=${TEMPLATE_DB}
          -P ${CMAKE_SOURCE_DIR}/cmake/MakeDatabase.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/db/schema.sql ${CMAKE_SOURCE_DIR}/cmake/MakeDatabase.cmake ${FIREBIRD_ROOT}/firebird.conf
  COMMENT "Results database from db/schema.sql")

# The delivered database is copied from the template whenever the schema changes or the file is missing.
add_custom_command(
  OUTPUT ${PROGRAM_DIR}/DB/LOTERIA.GDB
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROGRAM_DIR}/DB
  COMMAND ${CMAKE_COMMAND} -E copy ${TEMPLATE_DB} ${PROGRAM_DIR}/DB/LOTERIA.GDB
  DEPENDS ${TEMPLATE_DB})

# conf.ini is the player's file once it exists: copied only when missing.
add_custom_target(program_conf ALL
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/assets/conf.ini -DDST=${PROGRAM_DIR}/conf.ini
          -P ${CMAKE_SOURCE_DIR}/cmake/CopyIfMissing.cmake)

add_custom_target(program_database ALL DEPENDS ${PROGRAM_DIR}/DB/LOTERIA.GDB ${TEMPLATE_DB} ${FIREBIRD_ROOT}/firebird.conf)
