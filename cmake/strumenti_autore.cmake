# The authoring tool's own units and libraries: the scenario page (report/),
# JSON for `dump`.
file(GLOB COMPATTATORE_RAPPORTO CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/report/*.cc)
target_sources(compattatore_lib PRIVATE ${COMPATTATORE_RAPPORTO})

# JSON and the command line of the authoring tool: both libraries are
# headers only.
if(CMAKE_CROSSCOMPILING)
  # The build machine's headers serve the cross build too, taken alone so
  # that no other header of the build machine comes with them.
  set(COMPATTATORE_SOLO_INTESTAZIONI ${CMAKE_BINARY_DIR}/solo_intestazioni)
  file(MAKE_DIRECTORY ${COMPATTATORE_SOLO_INTESTAZIONI})
  foreach(cartella nlohmann CLI)
    if(NOT EXISTS ${COMPATTATORE_SOLO_INTESTAZIONI}/${cartella})
      file(CREATE_LINK /usr/include/${cartella} ${COMPATTATORE_SOLO_INTESTAZIONI}/${cartella}
           SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(compattatore_lib SYSTEM PUBLIC ${COMPATTATORE_SOLO_INTESTAZIONI})
else()
  find_package(nlohmann_json 3 REQUIRED)
  target_link_libraries(compattatore_lib PUBLIC nlohmann_json::nlohmann_json)
  find_package(CLI11 REQUIRED)
  target_link_libraries(compattatore_lib PUBLIC CLI11::CLI11)
endif()
