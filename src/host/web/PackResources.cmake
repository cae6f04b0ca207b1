# cmake -P PackResources.cmake: packs the resource folders into OUT_DIR/arrowfall.data and its loader
# arrowfall-data.js, each folder mounted at the path given after its '@'. Run on every build; the
# site's copies change only when the package does.
#   -DPACKAGER=file_packager.py -DOUT_DIR=... -DSITE_DIR=... -DFOLDERS="folder@/mount;..."
set(preload)
foreach(entry ${FOLDERS})
  string(REGEX REPLACE "@.*$" "" folder "${entry}")
  file(GLOB_RECURSE inside "${folder}/*")
  if(inside)
    list(APPEND preload "${entry}")
  endif()
endforeach()

file(MAKE_DIRECTORY "${OUT_DIR}")
if(preload)
  # The built resources share their folder with CMake's own files for the assets directory.
  execute_process(COMMAND python3 "${PACKAGER}" "${OUT_DIR}/arrowfall.data" --preload ${preload}
                          --exclude "*/CMakeFiles" "*.cmake"
                          "--js-output=${OUT_DIR}/arrowfall-data.js"
                  RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(failed)
    message(FATAL_ERROR "packing the browser's resources failed:\n${said}")
  endif()
else()
  # Nothing built yet: an empty package keeps the page's loading the same.
  file(WRITE "${OUT_DIR}/arrowfall.data" "")
  file(WRITE "${OUT_DIR}/arrowfall-data.js" "// No resources were built.\n")
endif()
file(COPY_FILE "${OUT_DIR}/arrowfall.data" "${SITE_DIR}/arrowfall.data" ONLY_IF_DIFFERENT)
file(COPY_FILE "${OUT_DIR}/arrowfall-data.js" "${SITE_DIR}/arrowfall-data.js" ONLY_IF_DIFFERENT)
