# Libraries of the authoring tool: JSON for `dump`.
find_package(nlohmann_json 3 REQUIRED)
target_link_libraries(compattatore_lib PUBLIC nlohmann_json::nlohmann_json)
