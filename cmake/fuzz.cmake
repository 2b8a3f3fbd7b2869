# Fuzz targets with libFuzzer, for a build with clang:
#   cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCOMPATTATORE_FUZZ=ON
#   cmake --build build-fuzz -j2 --target fuzz_lettore_campi fuzz_compila fuzz_decompila fuzz_lsp
# The library is built with the same sanitizers, so that a fault anywhere in
# the reader, the completion, the stamp or the writers stops the run.
option(COMPATTATORE_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(COMPATTATORE_FUZZ)
  set(COMPATTATORE_FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined
      -fno-sanitize-recover=all -fno-omit-frame-pointer
      -fsanitize-coverage-ignorelist=${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz/senza_copertura.txt)
  target_compile_options(compattatore_lib PRIVATE ${COMPATTATORE_FUZZ_FLAGS})
  foreach(bersaglio lettore_campi compila decompila lsp)
    add_executable(fuzz_${bersaglio} EXCLUDE_FROM_ALL tests/fuzz/${bersaglio}_fuzz.cc)
    target_compile_options(fuzz_${bersaglio} PRIVATE ${COMPATTATORE_FUZZ_FLAGS})
    target_link_libraries(fuzz_${bersaglio} PRIVATE compattatore_lib)
    target_link_options(fuzz_${bersaglio} PRIVATE -fsanitize=fuzzer,address,undefined)
  endforeach()
endif()

# The normal suite replays the committed corpus through the same checks.
target_compile_definitions(compattatore_tests PRIVATE
  CARTELLA_FUZZ="${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz")
