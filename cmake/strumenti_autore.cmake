# The authoring tool's own units and libraries: the scenario page (report/),
# JSON for `dump`.
file(GLOB COMPATTATORE_RAPPORTO CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/report/*.cc)
target_sources(compattatore_lib PRIVATE ${COMPATTATORE_RAPPORTO})

find_package(nlohmann_json 3 REQUIRED)
target_link_libraries(compattatore_lib PUBLIC nlohmann_json::nlohmann_json)

# The command line of the authoring tool.
find_package(CLI11 REQUIRED)
target_link_libraries(compattatore_lib PUBLIC CLI11::CLI11)
