# The library in WebAssembly, for a page in a browser, from the same sources
# as the native build:
#   emcmake cmake -S . -B build-wasm -DCMAKE_BUILD_TYPE=Release
#   cmake --build build-wasm -j2          (.ci/wasm builds and checks it)
# The page gives and takes bytes, so nothing of the file services, the
# platform layer or the windows comes in: of files/ only its pure units.
# The program, the authoring tool's commands and the tests stay native.

# The track plan's doubles must come out as the native build's do; the
# project's -ffp-contract=off is in force here too. The library throws
# (errore_lettura, errore_decodifica, ...) and catches its own exceptions,
# with WebAssembly's own exception handling: the other way, through
# JavaScript, makes every call that may throw a call out of the module and
# back, which was a third of the time of a long line's redraw. Browsers have
# it since 2022 (Chromium 95, Firefox 100, Safari 15.2), Node since 17.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

file(GLOB COMPATTATORE_MOTORE CONFIGURE_DEPENDS
  store/*.cc reader/*.cc compact/*.cc decompile/*.cc report/*.cc scripts/*.cc
  app/servizi/*.cc app/lsp/*.cc)
# The compaction's files on the disk and the editor server's disk and
# standard streams.
list(FILTER COMPATTATORE_MOTORE EXCLUDE REGEX
  "/(app/servizi/compattazione_cartella|app/lsp/server_locale)\\.cc$")
list(APPEND COMPATTATORE_MOTORE files/nomi_file.cc files/testo_utf8.cc files/motivo_lettura.cc)

add_library(compattatore_motore STATIC ${COMPATTATORE_MOTORE})
target_include_directories(compattatore_motore PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
set_property(SOURCE app/servizi/versione.cc APPEND PROPERTY COMPILE_DEFINITIONS
             COMPATTATORE_VERSIONE="${PROJECT_VERSION}")
# JSON is headers only: the build machine's, taken alone so that no other
# header of the build machine comes with them.
set(COMPATTATORE_SOLO_INTESTAZIONI ${CMAKE_BINARY_DIR}/solo_intestazioni)
file(MAKE_DIRECTORY ${COMPATTATORE_SOLO_INTESTAZIONI})
if(NOT EXISTS ${COMPATTATORE_SOLO_INTESTAZIONI}/nlohmann)
  file(CREATE_LINK /usr/include/nlohmann ${COMPATTATORE_SOLO_INTESTAZIONI}/nlohmann SYMBOLIC)
endif()
target_include_directories(compattatore_motore SYSTEM PUBLIC ${COMPATTATORE_SOLO_INTESTAZIONI})

# The module: compattatore_motore.js beside compattatore_motore.wasm, a
# factory the page (or Node) calls for an instance.
add_executable(compattatore_motore_web app/motore/motore.cc)
target_link_libraries(compattatore_motore_web PRIVATE compattatore_motore)
set_target_properties(compattatore_motore_web PROPERTIES OUTPUT_NAME compattatore_motore)
target_link_options(compattatore_motore_web PRIVATE
  -sMODULARIZE=1 -sEXPORT_NAME=crea_motore -sENVIRONMENT=web,worker,node
  -sALLOW_MEMORY_GROWTH=1 -sEXPORTED_FUNCTIONS=_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString)
