# The two typefaces, found on the build machine and copied under ${CMAKE_BINARY_DIR}/assets/fonts/
# by their resource names. The browser build ships subsets instead: every character of the text
# tables and of the game's own sources, plus the ranges in FontSubsetKeep.txt, so that a phone
# downloads kilobytes, not megabytes.
# At run time the game reads them through the engine's FileSystem, never from a system folder.

set(ARROWFALL_FONT_DIR "${CMAKE_BINARY_DIR}/assets/fonts")

# arrowfall_find_font(VAR resource-name fc-pattern package): the font file of a Debian package.
function(arrowfall_find_font var fileName pattern package)
  find_program(FC_MATCH fc-match)
  set(found "")
  if(FC_MATCH)
    execute_process(COMMAND ${FC_MATCH} -f "%{file}" "${pattern}"
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    get_filename_component(foundName "${found}" NAME)
    if(NOT foundName STREQUAL fileName)
      set(found "")  # fc-match answers with its nearest font when ours is missing
    endif()
  endif()
  if(NOT found)
    execute_process(COMMAND dpkg -L ${package} OUTPUT_VARIABLE listing ERROR_QUIET)
    string(REGEX MATCH "[^\n]*/${fileName}" found "${listing}")
  endif()
  if(NOT found OR NOT EXISTS "${found}")
    message(FATAL_ERROR "${fileName} not found: install the Debian package ${package} (tools/setup/ensure-deps)")
  endif()
  set(${var} "${found}" PARENT_SCOPE)
endfunction()

arrowfall_find_font(FONT_MAIN Mplus2-ExtraBold.otf "M PLUS 2:extrabold" fonts-mplus)
arrowfall_find_font(FONT_FALLBACK MTLmr3m.ttf "MotoyaLMaru" fonts-motoya-l-maruberi)

set(fontOutputs "")
if(ARROWFALL_WEB)
  # fontTools imports only under Debian's own interpreter, whatever python3 comes first on PATH.
  set(DEBIAN_PYTHON /usr/bin/python3)
  execute_process(COMMAND ${DEBIAN_PYTHON} -c "import fontTools.subset" RESULT_VARIABLE noFontTools ERROR_QUIET)
  if(noFontTools)
    message(FATAL_ERROR "fontTools is missing from ${DEBIAN_PYTHON}: install the Debian package fonttools")
  endif()
  # Words written into screens and scenes count as text too: every character of their sources.
  file(GLOB textTables CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/table/*.csv")
  file(GLOB_RECURSE textSources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/content/*.cpp"
       "${PROJECT_SOURCE_DIR}/src/game/*.cpp" "${PROJECT_SOURCE_DIR}/src/game/*.h")
  list(APPEND textTables ${textSources})
  set(textArgs "")
  foreach(table ${textTables})
    list(APPEND textArgs "--text-file=${table}")
  endforeach()
  set(keepFile "${PROJECT_SOURCE_DIR}/cmake/FontSubsetKeep.txt")
  foreach(font FONT_MAIN FONT_FALLBACK)
    get_filename_component(name "${${font}}" NAME)
    set(out "${ARROWFALL_FONT_DIR}/${name}")
    add_custom_command(
      OUTPUT "${out}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${ARROWFALL_FONT_DIR}"
      COMMAND ${DEBIAN_PYTHON} -m fontTools.subset "${${font}}" ${textArgs} "--unicodes-file=${keepFile}"
              --layout-features=kern --no-hinting --notdef-outline --drop-tables+=mort "--output-file=${out}"
      DEPENDS "${${font}}" ${textTables} "${keepFile}"
      COMMENT "Subsetting ${name} for the browser"
      VERBATIM)
    list(APPEND fontOutputs "${out}")
  endforeach()
else()
  foreach(font FONT_MAIN FONT_FALLBACK)
    get_filename_component(name "${${font}}" NAME)
    set(out "${ARROWFALL_FONT_DIR}/${name}")
    add_custom_command(
      OUTPUT "${out}"
      COMMAND ${CMAKE_COMMAND} -E copy_if_different "${${font}}" "${out}"
      DEPENDS "${${font}}"
      COMMENT "Copying ${name}"
      VERBATIM)
    list(APPEND fontOutputs "${out}")
  endforeach()
endif()

add_custom_target(fonts ALL DEPENDS ${fontOutputs})
