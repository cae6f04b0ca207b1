# The browser build: the game, its data package and the page around them, gathered in one folder
# (build/web/site) that the game's server, or any static server, can serve as it is.
set(ARROWFALL_SITE_DIR "${CMAKE_BINARY_DIR}/site" CACHE INTERNAL "the browser build, ready to serve")
set(PAGE_SOURCES "${PROJECT_SOURCE_DIR}/assets/web")
# Built resources by resource path (fonts, sounds, images), as the asset pipelines leave them, and the
# one kind of source the game reads as it is: the tables.
set(BUILT_RESOURCES "${CMAKE_BINARY_DIR}/assets")
set(TABLE_SOURCES "${PROJECT_SOURCE_DIR}/assets/table")
file(MAKE_DIRECTORY "${ARROWFALL_SITE_DIR}" "${BUILT_RESOURCES}")

file(GLOB WEB_HOST_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
get_target_property(WEB_RULE_SOURCES web_host_rules SOURCES)
foreach(rule ${WEB_RULE_SOURCES})
  list(REMOVE_ITEM WEB_HOST_SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/${rule}")
endforeach()

add_executable(arrowfall ${WEB_HOST_SOURCES})
target_link_libraries(arrowfall PRIVATE web_host_rules host content)
set_target_properties(arrowfall PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${ARROWFALL_SITE_DIR}")
target_link_options(arrowfall PRIVATE
  -sENVIRONMENT=web
  -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  # The data package is loaded beside the game (arrowfall-data.js), so the file system must be there
  # even though nothing is preloaded at link time.
  -sFORCE_FILESYSTEM=1)

# The data package: every resource, mounted at the roots the host's FolderFiles reads (WebPlatform.h). Packed on every
# build, since its inputs are other targets' outputs; it takes a fraction of a second.
set(PACKAGE_FOLDERS "${BUILT_RESOURCES}@/resources/built" "${TABLE_SOURCES}@/resources/source/table")
add_custom_target(web_data ALL
  COMMAND ${CMAKE_COMMAND} "-DPACKAGER=${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py"
          "-DOUT_DIR=${CMAKE_CURRENT_BINARY_DIR}/package" "-DSITE_DIR=${ARROWFALL_SITE_DIR}"
          "-DFOLDERS=${PACKAGE_FOLDERS}" -P "${CMAKE_CURRENT_SOURCE_DIR}/PackResources.cmake"
  COMMENT "Packing the browser's resources"
  VERBATIM)
# The pipelines that fill the resources folder are declared after this file: wait for them.
function(arrowfall_pack_after_resources)
  foreach(producer assets fonts)
    if(TARGET ${producer})
      add_dependencies(web_data ${producer})
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL arrowfall_pack_after_resources)

# The page: copied as it is, and the icon rendered at the sizes phones ask for.
file(GLOB PAGE_FILES CONFIGURE_DEPENDS "${PAGE_SOURCES}/*")
foreach(page ${PAGE_FILES})
  get_filename_component(name "${page}" NAME)
  configure_file("${page}" "${ARROWFALL_SITE_DIR}/${name}" COPYONLY)
endforeach()
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(ICONS)
foreach(size 180 192 512)
  set(icon "${ARROWFALL_SITE_DIR}/icon-${size}.png")
  add_custom_command(OUTPUT "${icon}"
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} "${PAGE_SOURCES}/icon.svg" -o "${icon}"
    DEPENDS "${PAGE_SOURCES}/icon.svg"
    COMMENT "Rendering the ${size} px icon" VERBATIM)
  list(APPEND ICONS "${icon}")
endforeach()
add_custom_target(web_icons ALL DEPENDS ${ICONS})
add_dependencies(arrowfall web_data web_icons)
