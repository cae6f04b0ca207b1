# cmake -P PackResources.cmake: packs the resource folders into two packages in OUT_DIR, each with its
# loader: arrowfall.data (arrowfall-data.js), what the title needs, downloaded before the game starts;
# and arrowfall-late.data (arrowfall-late.js), the resources whose paths match LATER but are not
# named in FIRST, downloaded once the title draws. The late package's paths are listed in the first
# one as /resources/arriving.txt, so the game waits for them instead of taking them for missing.
# Run on every build; the packages are made again only when a packed file has changed.
#   -DPACKAGER=file_packager.py -DOUT_DIR=... -DFOLDERS="folder@/mount;..." -DLATER=regex -DFIRST="path;..."
cmake_policy(SET CMP0057 NEW)
set(first)
set(late)
set(arriving "")
set(inventory "")
foreach(entry ${FOLDERS})
  string(REGEX REPLACE "@.*$" "" folder "${entry}")
  string(REGEX REPLACE "^.*@" "" mount "${entry}")
  file(GLOB_RECURSE inside RELATIVE "${folder}" "${folder}/*")
  list(SORT inside)
  foreach(path ${inside})
    # The built resources share their folder with CMake's own files for the assets directory.
    if(path MATCHES "(^|/)CMakeFiles/" OR path MATCHES "\\.cmake$")
      continue()
    endif()
    file(TIMESTAMP "${folder}/${path}" stamp "%s" UTC)
    file(SIZE "${folder}/${path}" size)
    if(path MATCHES "${LATER}" AND NOT path IN_LIST FIRST)
      set(part late)
      # The game names a resource by its path below the root it is mounted in (WebPlatform.h).
      string(REGEX REPLACE "^/resources/[^/]+/?" "" below_root "${mount}/${path}")
      string(APPEND arriving "${below_root}\n")
    else()
      set(part first)
    endif()
    list(APPEND ${part} "${folder}/${path}@${mount}/${path}")
    string(APPEND inventory "${part} ${mount}/${path} ${size} ${stamp}\n")
  endforeach()
endforeach()

file(MAKE_DIRECTORY "${OUT_DIR}")
set(inventory_file "${OUT_DIR}/packed-files.txt")
if(EXISTS "${inventory_file}" AND EXISTS "${OUT_DIR}/arrowfall-late.js")
  file(READ "${inventory_file}" packed)
  if(packed STREQUAL inventory)
    return()
  endif()
endif()

file(WRITE "${OUT_DIR}/arriving.txt" "${arriving}")
list(APPEND first "${OUT_DIR}/arriving.txt@/resources/arriving.txt")

# Packs `files` into `package` with its loader; run inside OUT_DIR, so that the loader names the
# package without the build's folders.
function(pack package loader files)
  if(NOT files)
    file(WRITE "${OUT_DIR}/${package}" "")
    file(WRITE "${OUT_DIR}/${loader}" "// Nothing to load.\n")
    return()
  endif()
  execute_process(COMMAND python3 "${PACKAGER}" "${package}" --preload ${files} --no-node "--js-output=${loader}"
                  WORKING_DIRECTORY "${OUT_DIR}"
                  RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(failed)
    message(FATAL_ERROR "packing the browser's resources into ${package} failed:\n${said}")
  endif()
endfunction()
pack(arrowfall.data arrowfall-data.js "${first}")
pack(arrowfall-late.data arrowfall-late.js "${late}")
file(WRITE "${inventory_file}" "${inventory}")
