# Every file the programs save goes through WholeSaveFile (platform/files/WholeSaveFile.h): a
# plain QSaveFile commits a file cut short by a full disk as if it were whole when one large
# block was only partly written. This check names each source file of platform/, shared/,
# palvexo/ and rezezizovera/ that uses QSaveFile itself, with the line.
#
#   cmake -DSOURCE_DIR=<tree> -P scripts/check-save-files.cmake
#   cmake -DSOURCE_DIR=<tree> -DPLANT=<empty work folder> -P scripts/check-save-files.cmake
#
# With PLANT the check runs on a small tree written there with known faults and must name
# exactly those, so the check itself can fail.
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/SourceCheck.cmake)

set(wrapper "platform/files/WholeSaveFile.h")
set(wrappers "${wrapper}" "platform/files/WholeSaveFile.cpp")

# The "file:line" of each use of QSaveFile under root, outside the wrapper and comments.
function(save_file_uses root out)
  code_lines_matching(${root} "${wrappers}" "(^|[^A-Za-z0-9_])QSaveFile([^A-Za-z0-9_]|$)" "" found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

if(PLANT)
  file(REMOVE_RECURSE ${PLANT})
  file(WRITE ${PLANT}/${wrapper} "class WholeSaveFile : public QSaveFile {};\n")
  file(WRITE ${PLANT}/shared/Good.cpp "#include \"WholeSaveFile.h\"\n// not a QSaveFile: it checks every write\nWholeSaveFile f(name);\n")
  file(WRITE ${PLANT}/palvexo/x/Bad.cpp "#include <QSaveFile>\nvoid save()\n{\n    int a; const char *open = \"[\";\n    QSaveFile f(name);\n}\n")
  file(WRITE ${PLANT}/rezezizovera/Bad.h "struct W { QSaveFile &file; };\n")
  save_file_uses(${PLANT} found)
  require_planted("${found}" "palvexo/x/Bad.cpp:1;palvexo/x/Bad.cpp:5;rezezizovera/Bad.h:1")
  return()
endif()

save_file_uses(${SOURCE_DIR} found)
require_none("${found}" "QSaveFile used directly (use WholeSaveFile)")
