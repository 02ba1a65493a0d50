# The fonts of the languages, copied from the Debian font packages into the build's asset folder under the
# resource names the game asks for (Fonts/<name>.<real extension>; the built-in font is "Arial.ttf" at the top).
# A font collection (.ttc) holds several faces: Fonts/FontFaces.json maps such a resource to the face to open.
# Resources that share a file are one copy and links to it.
# Needs BRICKMERE_BUILD_ASSETS and the target brickmere_assets (cmake/assets.cmake).

set(BRICKMERE_FONT_ROOT /usr/share/fonts CACHE PATH "Where the Debian font packages install their fonts")

# Noto Sans CJK collections: face 0 Japanese, 1 Korean, 2 Simplified Chinese, 3 Traditional Chinese.
set(BRICKMERE_CJK_FACE_JP 0)
set(BRICKMERE_CJK_FACE_SC 2)

# resource | file in the package | folder under BRICKMERE_FONT_ROOT | package | face (collections only)
set(BRICKMERE_FONTS
  "Fonts/Roboto-Thin_0|Roboto-Thin.ttf|truetype/roboto/unhinted/RobotoTTF|fonts-roboto|"
  "Fonts/Roboto-Regular_0|Roboto-Regular.ttf|truetype/roboto/unhinted/RobotoTTF|fonts-roboto|"
  "Fonts/NotoSansJP-Bold|NotoSansCJK-Bold.ttc|opentype/noto|fonts-noto-cjk|${BRICKMERE_CJK_FACE_JP}"
  "Fonts/NotoSansSC-Regular|NotoSansCJK-Regular.ttc|opentype/noto|fonts-noto-cjk|${BRICKMERE_CJK_FACE_SC}"
  "Fonts/NotoSansSC-Bold|NotoSansCJK-Bold.ttc|opentype/noto|fonts-noto-cjk|${BRICKMERE_CJK_FACE_SC}"
  "Fonts/NanumSquareL|NanumSquareL.ttf|truetype/nanum|fonts-nanum-extra|"
  "Fonts/NanumSquareR|NanumSquareR.ttf|truetype/nanum|fonts-nanum|"
  "Fonts/NotoSansThai-Regular|NotoSansThai-Regular.ttf|truetype/noto|fonts-noto-core|"
  "Arial|LiberationSans-Regular.ttf|truetype/liberation2|fonts-liberation2|")

set(BRICKMERE_COPIED_FONTS)
set(BRICKMERE_FONT_FACES)
set(BRICKMERE_MISSING_FONTS)
set(BRICKMERE_MISSING_FONT_PACKAGES)
foreach(row ${BRICKMERE_FONTS})
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 resource)
  list(GET fields 1 file)
  list(GET fields 2 folder)
  list(GET fields 3 package)
  list(LENGTH fields field_count)
  set(face "")
  if(field_count GREATER 4)
    list(GET fields 4 face)
  endif()

  set(source ${BRICKMERE_FONT_ROOT}/${folder}/${file})
  if(NOT EXISTS ${source})
    list(APPEND BRICKMERE_MISSING_FONTS "  ${source} (Debian package ${package}) for ${resource}")
    list(APPEND BRICKMERE_MISSING_FONT_PACKAGES ${package})
    continue()
  endif()
  get_filename_component(extension ${file} LAST_EXT)
  set(target ${BRICKMERE_BUILD_ASSETS}/${resource}${extension})
  # A file that two resources share (one collection, two faces) is copied once; the second resource is a link
  # to the copy, so the build and the install hold it once (install(DIRECTORY) keeps links as links).
  string(MAKE_C_IDENTIFIER "${source}" source_key)
  if(DEFINED BRICKMERE_FONT_COPY_${source_key})
    set(first ${BRICKMERE_FONT_COPY_${source_key}})
    get_filename_component(target_dir ${target} DIRECTORY)
    file(RELATIVE_PATH first_name ${target_dir} ${first})
    add_custom_command(OUTPUT ${target} COMMAND ${CMAKE_COMMAND} -E rm -f ${target}
      COMMAND ${CMAKE_COMMAND} -E create_symlink ${first_name} ${target}
      DEPENDS ${first} COMMENT "Font ${resource}${extension} (link to ${first_name})")
  else()
    set(BRICKMERE_FONT_COPY_${source_key} ${target})
    add_custom_command(OUTPUT ${target} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${target}
      DEPENDS ${source} COMMENT "Font ${resource}${extension}")
  endif()
  list(APPEND BRICKMERE_COPIED_FONTS ${target})
  if(NOT face STREQUAL "")
    list(APPEND BRICKMERE_FONT_FACES "  \"${resource}\": ${face}")
  endif()
endforeach()

if(BRICKMERE_MISSING_FONTS)
  list(JOIN BRICKMERE_MISSING_FONTS "\n" missing)
  list(REMOVE_DUPLICATES BRICKMERE_MISSING_FONT_PACKAGES)
  list(JOIN BRICKMERE_MISSING_FONT_PACKAGES " " packages)
  message(FATAL_ERROR "Fonts missing:\n${missing}\n"
    "Install them with scripts/bootstrap or: sudo apt-get install ${packages}")
endif()

list(JOIN BRICKMERE_FONT_FACES ",\n" faces)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/fonts/FontFaces.json CONTENT "{\n${faces}\n}\n" @ONLY)
set(faces_target ${BRICKMERE_BUILD_ASSETS}/Fonts/FontFaces.json)
add_custom_command(OUTPUT ${faces_target}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_BINARY_DIR}/fonts/FontFaces.json ${faces_target}
  DEPENDS ${CMAKE_BINARY_DIR}/fonts/FontFaces.json)
list(APPEND BRICKMERE_COPIED_FONTS ${faces_target})

add_custom_target(brickmere_fonts ALL DEPENDS ${BRICKMERE_COPIED_FONTS})
add_dependencies(brickmere_assets brickmere_fonts)
