# The browser build: the game, its data packages and the page around them, gathered in one folder
# (build/web/site) that the game's server, or any static server, can serve as it is. The large files
# are published under names that carry their content's hash, with compressed copies beside every
# file (PublishSite.py); `arrowfall` is the target that leaves the folder ready.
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

# Linked beside the packages, then published into the site under hashed names.
set(WEB_STAGING "${CMAKE_CURRENT_BINARY_DIR}/package")
add_executable(arrowfall_code ${WEB_HOST_SOURCES})
target_link_libraries(arrowfall_code PRIVATE web_host_rules host content)
set_target_properties(arrowfall_code PROPERTIES OUTPUT_NAME arrowfall RUNTIME_OUTPUT_DIRECTORY "${WEB_STAGING}")
target_link_options(arrowfall_code PRIVATE
  -sENVIRONMENT=web
  -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  # The data package is loaded beside the game (arrowfall-data.js), so the file system must be there
  # even though nothing is preloaded at link time.
  -sFORCE_FILESYSTEM=1)

# The data packages: every resource, mounted at the roots the host's FolderFiles reads (WebPlatform.h).
# The first holds what the title needs (fonts, art, tables and the title's own effects); music and
# the other clips follow in the late package once the title draws. Checked on every build, since the
# inputs are other targets' outputs; packed again only when one has changed.
set(PACKAGE_FOLDERS "${BUILT_RESOURCES}@/resources/built" "${TABLE_SOURCES}@/resources/source/table")
set(LATER_RESOURCES "^Sound/")
set(TITLE_SOUNDS "Sound/SE/addgem.ogg" "Sound/SE/kira.ogg")
add_custom_target(web_data ALL
  COMMAND ${CMAKE_COMMAND} "-DPACKAGER=${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py"
          "-DOUT_DIR=${WEB_STAGING}" "-DFOLDERS=${PACKAGE_FOLDERS}" "-DLATER=${LATER_RESOURCES}"
          "-DFIRST=${TITLE_SOUNDS}" -P "${CMAKE_CURRENT_SOURCE_DIR}/PackResources.cmake"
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

# The site as served: hashed names, files.json naming them for the page, compressed copies.
find_program(BROTLI brotli)
set(PUBLISH_BROTLI)
if(BROTLI)
  set(PUBLISH_BROTLI --brotli "${BROTLI}")
endif()
add_custom_target(arrowfall ALL
  COMMAND python3 "${CMAKE_CURRENT_SOURCE_DIR}/PublishSite.py" "${ARROWFALL_SITE_DIR}" ${PUBLISH_BROTLI}
          "code=${WEB_STAGING}/arrowfall.js" "wasm=${WEB_STAGING}/arrowfall.wasm"
          "data=${WEB_STAGING}/arrowfall.data" "dataLoader=${WEB_STAGING}/arrowfall-data.js"
          "late=${WEB_STAGING}/arrowfall-late.data" "lateLoader=${WEB_STAGING}/arrowfall-late.js"
  COMMENT "Publishing the browser build"
  VERBATIM)
add_dependencies(arrowfall arrowfall_code web_data web_icons)
