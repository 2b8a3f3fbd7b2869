# Speed of the compile against the floor of writing its own output, and of
# the drawing of the longest line, with
# Google Benchmark: built on request, never part of the test run.
#   cmake --build build --target compattatore_bench && build/compattatore_bench
find_package(benchmark QUIET)
if(benchmark_FOUND)
  add_library(compattatore_banco STATIC EXCLUDE_FROM_ALL tests/banco/scenario_ripetuto.cc
                                                     tests/cartella_lavoro_${COMPATTATORE_SISTEMA}.cc)
  target_link_libraries(compattatore_banco PUBLIC compattatore_lib)

  add_executable(compattatore_bench EXCLUDE_FROM_ALL tests/banco/banco.cc tests/banco/banco_lsp.cc
                                    tests/banco/banco_disegno.cc)
  target_link_libraries(compattatore_bench PRIVATE compattatore_banco benchmark::benchmark)

  add_executable(scrivi_scenario_massimo EXCLUDE_FROM_ALL tests/banco/scrivi_scenario_massimo.cc)
  target_link_libraries(scrivi_scenario_massimo PRIVATE compattatore_banco)
else()
  message(STATUS "Google Benchmark not found (libbenchmark-dev): no benchmark target")
endif()
