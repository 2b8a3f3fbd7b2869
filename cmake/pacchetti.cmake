# What a release installs, and the packages CPack makes of it:
#   Windows (cross build):  compattatore-VERSION-windows-x64.zip, the two
#                           executables and the README beside each other;
#   Linux:                  compattatore_VERSION_amd64.deb, the programs in
#                           /usr/bin with their manual pages, the authoring
#                           tool's bash completion and the documents.
#   cmake --build build --target package
# The version is the project's, as --version shows it.
# The README, and the documents of docs/ (the scripts' reference, once it is
# written there).
file(GLOB COMPATTATORE_DOCUMENTI CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/docs/*.md)
list(PREPEND COMPATTATORE_DOCUMENTI ${CMAKE_CURRENT_SOURCE_DIR}/README.md)

set(CPACK_PACKAGE_NAME compattatore)
set(CPACK_PACKAGE_VENDOR "compattatore")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "scenario compactor of a train-driving simulator, with its authoring tool")
set(CPACK_PACKAGE_CONTACT "compattatore maintainers <maintainers@users.noreply.c-seed-5cc888bd.example>")
# Without the debugging information of the build: a tenth of the size.
set(CPACK_STRIP_FILES TRUE)

if(WIN32)
  # Unpacked into a folder of the user's choice, the program writes its
  # files beside itself: the executables lie at the top of the zip.
  install(TARGETS compattatore compattatore-cli RUNTIME DESTINATION .)
  install(FILES ${COMPATTATORE_DOCUMENTI} DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-windows-x64)
else()
  include(GNUInstallDirs)
  install(TARGETS compattatore compattatore-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${COMPATTATORE_DOCUMENTI} CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES rilascio/compattatore-cli.bash
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions
          RENAME compattatore-cli)

  # A manual page for each program, made from its --help and --version with
  # the sections of rilascio/PROGRAM.h2m added.
  find_program(COMPATTATORE_HELP2MAN help2man)
  if(COMPATTATORE_HELP2MAN)
    foreach(programma compattatore compattatore-cli)
      set(pagina ${CMAKE_CURRENT_BINARY_DIR}/manuale/${programma}.1)
      set(aggiunte ${CMAKE_CURRENT_SOURCE_DIR}/rilascio/${programma}.h2m)
      add_custom_command(
        OUTPUT ${pagina}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/manuale
        COMMAND ${COMPATTATORE_HELP2MAN} --no-info --section=1 --include=${aggiunte}
                --output=${pagina} $<TARGET_FILE:${programma}>
        COMMAND gzip -9nf ${pagina}
        DEPENDS ${programma} ${aggiunte}
        COMMENT "Manual page of ${programma}")
      add_custom_target(manuale_${programma} ALL DEPENDS ${pagina}.gz)
      install(FILES ${pagina}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endforeach()
    set(CPACK_GENERATOR DEB)
  else()
    # A package without its manual pages is not made.
    message(STATUS "help2man not found: no manual pages and no Debian package "
                   "(bash .ci/prerequisiti pacchetti)")
    set(CPACK_GENERATOR "")
  endif()

  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION misc)
  set(CPACK_PACKAGE_DESCRIPTION
      "compattatore compacts its built-in scenario into the three binary data files
the simulator loads. compattatore-cli compiles, checks, draws and decodes
scenarios of your own.")
  # The libraries the binaries really link, as dpkg-shlibdeps finds them.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # The wait window draws its label in Liberation Sans, and any sans-serif
  # where it is missing.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation2)
endif()

include(CPack)
