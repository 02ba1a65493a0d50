# What a build-time tool under tools/ needs when it is configured on its own (cmake -S tools/<tool>) rather
# than inside the game's build: the language level, a build type and the warnings of our code. The tool
# names its own project first, as CMake wants it in the top-level file.
if(CMAKE_SOURCE_DIR STREQUAL CMAKE_CURRENT_SOURCE_DIR)
  set(CMAKE_CXX_STANDARD 20)
  set(CMAKE_CXX_STANDARD_REQUIRED ON)
  set(CMAKE_CXX_EXTENSIONS OFF)
  if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE RelWithDebInfo)
  endif()
endif()
if(NOT DEFINED BRICKMERE_WARNINGS)
  set(BRICKMERE_WARNINGS -Wall -Wextra -Wpedantic -Werror)
endif()
