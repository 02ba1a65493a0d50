# Shared by the build-time tools under tools/. Included, it sets what a tool needs when it is configured on
# its own (cmake -S tools/<tool>) rather than inside the game's build: the language level, a build type and
# the warnings of our code (the tool names its own project first, as CMake wants it in the top-level file).
if(CMAKE_SOURCE_DIR STREQUAL CMAKE_CURRENT_SOURCE_DIR)
  set(CMAKE_CXX_STANDARD 20)
  set(CMAKE_CXX_STANDARD_REQUIRED ON)
  set(CMAKE_CXX_EXTENSIONS OFF)
  if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE RelWithDebInfo)
  endif()
endif()
if(NOT DEFINED BRICKMERE_WARNINGS)
  set(BRICKMERE_WARNINGS -Wall -Wextra -Wpedantic)
endif()

# The target that runs a tool into the build's asset folder, again only when the tool itself has changed
# (a file-level dependency on its binary).
function(brickmere_generate_assets target tool comment)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${tool} ${CMAKE_BINARY_DIR}/assets
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${tool}
    COMMENT "${comment}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${stamp})
endfunction()
