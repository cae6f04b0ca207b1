# Compiler choice and the flags every target shares.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(FATAL_ERROR
    "g++ ${CMAKE_CXX_COMPILER_VERSION} destroys aggregate temporaries inside co_await twice "
    "(a use after free in every routine that waits on an options struct). "
    "Configure with clang++-14: cmake --preset native")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Rewards and ratings depend on exact single-precision results: never fuse multiply-adds.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-unused-parameter)

if(EMSCRIPTEN)
  set(ARROWFALL_WEB ON)
  # libc++ 13 has coroutines only under std::experimental.
  add_compile_options(-Wno-deprecated-experimental-coroutine)
  # The callback guard needs exceptions: a dead handle ends one callback and the game goes on.
  # WebAssembly's own exceptions cost nothing until one is thrown; emulating them in JavaScript
  # sends every call that may throw through a JavaScript wrapper, which more than doubles the cost
  # of a guarded callback and makes the game a sixth larger. They need a browser of 2021 or later
  # (Chrome 95, Firefox 100, Safari 15.2).
  add_compile_options(-fwasm-exceptions)
  add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)
  # The header-only libraries reach the browser build through a folder of links, never /usr/include.
  set(ARROWFALL_SYSINC "${CMAKE_BINARY_DIR}/sysinc")
  file(MAKE_DIRECTORY "${ARROWFALL_SYSINC}")
  foreach(entry glm nlohmann fmt utf8.h utf8 stb CLI)
    if(EXISTS "/usr/include/${entry}" AND NOT EXISTS "${ARROWFALL_SYSINC}/${entry}")
      file(CREATE_LINK "/usr/include/${entry}" "${ARROWFALL_SYSINC}/${entry}" SYMBOLIC)
    endif()
  endforeach()
  include_directories(SYSTEM "${ARROWFALL_SYSINC}")
  # Running emitted JavaScript under Node: its fetch() breaks the loader.
  find_program(NODE_EXECUTABLE node REQUIRED)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${NODE_EXECUTABLE};--no-experimental-fetch")
else()
  set(ARROWFALL_WEB OFF)
endif()

add_compile_definitions(FMT_HEADER_ONLY GLM_FORCE_SILENT_WARNINGS)
