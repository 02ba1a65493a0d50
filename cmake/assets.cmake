# The build's asset folder: the hand-authored assets of the repository, copied next to the programs.
set(BRICKMERE_BUILD_ASSETS ${CMAKE_BINARY_DIR}/assets)
file(GLOB_RECURSE BRICKMERE_SOURCE_ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set(BRICKMERE_COPIED_ASSETS)
foreach(source ${BRICKMERE_SOURCE_ASSET_FILES})
  file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/assets ${source})
  set(target ${BRICKMERE_BUILD_ASSETS}/${relative})
  add_custom_command(OUTPUT ${target} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${target} DEPENDS ${source})
  list(APPEND BRICKMERE_COPIED_ASSETS ${target})
endforeach()
# The settings of the build sit next to the programs too.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/config/settings.json
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/config/settings.json ${CMAKE_BINARY_DIR}/config/settings.json
  DEPENDS ${CMAKE_SOURCE_DIR}/config/settings.json)
list(APPEND BRICKMERE_COPIED_ASSETS ${CMAKE_BINARY_DIR}/config/settings.json)
add_custom_target(brickmere_assets ALL DEPENDS ${BRICKMERE_COPIED_ASSETS})
