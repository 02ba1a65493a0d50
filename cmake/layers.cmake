# The layers of the program as facts of the build. Each layer is a library with its own include root: a folder in
# the build tree holding links to the src/ folders of that layer only. A library sees its own root and the roots of
# the libraries it links, so an include of a layer above it (the engine naming a game header, the game naming a
# scene) fails to compile with "file not found". Paths stay as they are written: "engine/core/log.h".
#
#   engine       src/engine without its backends; engine/platform/platform.h is the seam they implement
#   backends     src/engine/platform/<backend>/ (headless, template, sdl), each over the engine
#   game         the subsystem folders of BRICKMERE_GAME_FOLDERS, over the engine
#   scenes       src/scenes, over the game
#   app          src/app: the programs' shared code over the scenes; the programs themselves add the backends
#
# Every folder of src/ must belong to one layer, so that a new one cannot slip past the roots unnoticed.

set(BRICKMERE_GAME_FOLDERS data board play play_ui ui share world progress locale audio ads settings net device)
set(BRICKMERE_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include)
# Made afresh on every configure: a folder that moved to another layer must not stay visible in its old root.
file(REMOVE_RECURSE ${BRICKMERE_INCLUDE_ROOTS})

# brickmere_include_root(<root> <path under src/>...): links the paths into the root; sets BRICKMERE_<ROOT>_ROOT.
function(brickmere_include_root root)
  set(dir ${BRICKMERE_INCLUDE_ROOTS}/${root})
  file(MAKE_DIRECTORY ${dir})
  foreach(path ${ARGN})
    get_filename_component(parent ${dir}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${path} ${dir}/${path} SYMBOLIC)
  endforeach()
  string(TOUPPER ${root} name)
  set(BRICKMERE_${name}_ROOT ${dir} PARENT_SCOPE)
endfunction()

# --- which layer each folder of src/ belongs to
file(GLOB src_entries LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src
  ${CMAKE_SOURCE_DIR}/src/*)
set(game_paths)
foreach(entry ${src_entries})
  if(entry IN_LIST BRICKMERE_GAME_FOLDERS)
    list(APPEND game_paths ${entry})
  elseif(NOT entry MATCHES "^(engine|scenes|app)$")
    message(FATAL_ERROR "src/${entry} belongs to no layer: add it to BRICKMERE_GAME_FOLDERS in cmake/layers.cmake "
      "or to one of the other layers there")
  endif()
endforeach()

# The engine: every entry of src/engine but the backends, whose folders sit under engine/platform/.
file(GLOB engine_entries LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src
  ${CMAKE_SOURCE_DIR}/src/engine/* ${CMAKE_SOURCE_DIR}/src/engine/platform/*)
set(engine_paths)
set(BRICKMERE_BACKENDS)
foreach(entry ${engine_entries})
  if(entry STREQUAL "engine/platform")
    continue()
  elseif(entry MATCHES "^engine/platform/([^/]+)$" AND IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${entry})
    list(APPEND BRICKMERE_BACKENDS ${CMAKE_MATCH_1})
  else()
    list(APPEND engine_paths ${entry})
  endif()
endforeach()

brickmere_include_root(engine ${engine_paths})
foreach(backend ${BRICKMERE_BACKENDS})
  brickmere_include_root(engine_${backend} engine/platform/${backend})
endforeach()
brickmere_include_root(game ${game_paths})
brickmere_include_root(scenes scenes)
brickmere_include_root(app app)

# The sources of the game layer.
set(BRICKMERE_GAME_SOURCE_GLOBS)
foreach(folder ${BRICKMERE_GAME_FOLDERS})
  list(APPEND BRICKMERE_GAME_SOURCE_GLOBS src/${folder}/*.cpp)
endforeach()

# --- no escapes past the roots: a relative include with "../" reaches any folder from anywhere
file(GLOB_RECURSE BRICKMERE_CHECKED_SOURCES CONFIGURE_DEPENDS
  src/*.h src/*.cpp tests/*.h tests/*.cpp bench/*.h bench/*.cpp fuzz/*.h fuzz/*.cpp tools/*.h tools/*.cpp)
list(FILTER BRICKMERE_CHECKED_SOURCES EXCLUDE REGEX "/tests/build/")  # the probes that must be refused
file(WRITE ${CMAKE_BINARY_DIR}/include_check_files.txt "${BRICKMERE_CHECKED_SOURCES}")
set(include_check_stamp ${CMAKE_BINARY_DIR}/include_check.stamp)
add_custom_command(OUTPUT ${include_check_stamp}
  COMMAND ${CMAKE_COMMAND} -DLIST=${CMAKE_BINARY_DIR}/include_check_files.txt
    -P ${CMAKE_SOURCE_DIR}/cmake/check_includes.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${include_check_stamp}
  DEPENDS ${BRICKMERE_CHECKED_SOURCES} ${CMAKE_SOURCE_DIR}/cmake/check_includes.cmake
  COMMENT "Checking that no include escapes its layer with ../"
  VERBATIM)
add_custom_target(brickmere_include_check DEPENDS ${include_check_stamp})
