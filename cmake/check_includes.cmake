# Refuses relative includes that climb out of their folder ("../"): they would reach a layer above past the
# include roots (cmake/layers.cmake). Run as: cmake -DLIST=<file with a ;-list of sources> -P check_includes.cmake,
# or with -DDIR=<folder> to check every source under it.
if(DEFINED LIST)
  file(READ ${LIST} files)
elseif(DEFINED DIR)
  file(GLOB_RECURSE files ${DIR}/*.h ${DIR}/*.cpp)
else()
  message(FATAL_ERROR "check_includes.cmake: give -DLIST=<file> or -DDIR=<folder>")
endif()

set(escapes)
foreach(file ${files})
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
  foreach(line ${lines})
    string(STRIP "${line}" line)
    list(APPEND escapes "  ${file}: ${line}")
  endforeach()
endforeach()

if(escapes)
  list(JOIN escapes "\n" shown)
  message(FATAL_ERROR "Includes that escape their folder with \"../\" (write the path from the layer's root, "
    "\"engine/core/log.h\"):\n${shown}")
endif()
