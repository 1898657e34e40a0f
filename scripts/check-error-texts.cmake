# A file's failure reaches the player in Portuguese: Qt's errorString() of a file is the C
# library's English text for most system errors (and, once a save file has closed, names
# no failed write at all). Save files tell it through WholeSaveFile::reason(), other files
# through SystemReason. This check names each call of errorString() in the programs'
# sources that neither does, with the line.
#
#   cmake -DSOURCE_DIR=<tree> -P scripts/check-error-texts.cmake
#   cmake -DSOURCE_DIR=<tree> -DPLANT=<empty work folder> -P scripts/check-error-texts.cmake
#
# With PLANT the check runs on a small tree written there with known faults and must name
# exactly those, so the check itself can fail.
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/SourceCheck.cmake)

# Where errorString() is read on purpose: the wrapper and the words themselves, and the
# hand-off server, whose own errorString() holds our texts and whose local socket's texts
# come translated with Qt's.
set(allowed "platform/files/WholeSaveFile.h" "platform/files/WholeSaveFile.cpp" "platform/files/SystemReason.cpp"
    "platform/handoff/HandoffServer.cpp" "rezezizovera/TFRezezizovera.cpp")

function(error_text_uses root out)
  code_lines_matching(${root} "${allowed}" "(\\.|->)errorString\\(\\)" "SystemReason::of(Write|Read)\\(" found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

if(PLANT)
  file(REMOVE_RECURSE ${PLANT})
  file(WRITE ${PLANT}/platform/files/WholeSaveFile.h "QString reason() const { return ofWrite(errorString()); }\n")
  file(WRITE ${PLANT}/shared/Good.cpp "// not file.errorString(): it is English\nerror = file.reason();\nwhy = SystemReason::ofRead(in.errorString());\n")
  file(WRITE ${PLANT}/palvexo/x/Bad.cpp "void save()\n{\n    const char *open = \"[\";\n    error = f.errorString();\n}\n")
  file(WRITE ${PLANT}/rezezizovera/Bad.h "inline QString why(QFile *f) { return f->errorString(); }\n")
  error_text_uses(${PLANT} found)
  require_planted("${found}" "palvexo/x/Bad.cpp:4;rezezizovera/Bad.h:1")
  return()
endif()

error_text_uses(${SOURCE_DIR} found)
require_none("${found}" "errorString() shown without the player's words (use WholeSaveFile::reason() or SystemReason)")
