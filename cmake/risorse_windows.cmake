# The Windows executables' resources: a version resource for each released
# program, from the project's version, and the program's icon for the
# executables that show the wait window.
if(NOT WIN32)
  return()
endif()
enable_language(RC)

function(compattatore_versione_risorsa COMPATTATORE_ESEGUIBILE COMPATTATORE_DESCRIZIONE)
  set(risorsa ${CMAKE_CURRENT_BINARY_DIR}/risorse/${COMPATTATORE_ESEGUIBILE}.rc)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/rilascio/versione.rc.in ${risorsa} @ONLY)
  target_sources(${COMPATTATORE_ESEGUIBILE} PRIVATE ${risorsa})
endfunction()
compattatore_versione_risorsa(compattatore "compattatore: the scenario compactor")
compattatore_versione_risorsa(compattatore-cli "compattatore-cli: the scenario authoring tool")

# The window checks show the wait window as the program does, icon included.
foreach(eseguibile compattatore prova_finestre)
  target_sources(${eseguibile} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/rilascio/icona.rc)
  target_include_directories(${eseguibile} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endforeach()
