# What a release installs, and the packages CPack makes of it:
#   Windows (cross build):  compattatore-VERSION-windows-x64.zip, one folder
#                           of that name with the two executables, the
#                           README with its docs/, the changelog, the licence
#                           with the notices of what is linked in, and the
#                           PowerShell completion, and the studio's page in
#                           studio/;
#   Linux:                  compattatore_VERSION-1_amd64.deb, the programs in
#                           /usr/bin with their manual pages, the authoring
#                           tool's completion for bash, zsh and fish, and the
#                           documents, the changelogs and the copyright in
#                           /usr/share/doc/compattatore, the studio's page in
#                           /usr/share/compattatore/studio.
#   cmake -S . -B build-deb -DCOMPATTATORE_TESTS=OFF -DCOMPATTATORE_PACCHETTO_DEBIAN=ON
#   cmake --build build-deb -j2 --target package
# Beside the package, SHA256SUMS lists its checksum. The version is the
# project's, as --version shows it.

# The README travels with docs/, so that each of its relative links (the
# pictures, the reference) finds its file where the README is installed.
file(GLOB COMPATTATORE_DOCUMENTI CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/docs/*)
set(COMPATTATORE_README ${CMAKE_CURRENT_SOURCE_DIR}/README.md)

# The studio's page is built apart, from the library in WebAssembly and the
# page's JavaScript (.ci/pagina_studio writes it to build-wasm/studio); a
# package carries it when it is given here.
set(COMPATTATORE_PAGINA_STUDIO "" CACHE PATH "the studio's built page, shipped when given")
if(COMPATTATORE_PAGINA_STUDIO AND NOT EXISTS ${COMPATTATORE_PAGINA_STUDIO}/index.html)
  message(FATAL_ERROR "${COMPATTATORE_PAGINA_STUDIO} holds no index.html: build the page with .ci/pagina_studio")
endif()

set(CPACK_PACKAGE_NAME compattatore)
set(CPACK_PACKAGE_VENDOR "compattatore")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "scenario compactor of a train-driving simulator, with its authoring tool")
set(CPACK_PACKAGE_CONTACT "compattatore maintainers <maintainers@users.noreply.c-seed-5cc888bd.example>")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/somme_sha256.cmake)

if(WIN32)
  # Unpacked anywhere, the zip gives one folder: the program there writes its
  # files beside itself.
  install(TARGETS compattatore compattatore-cli RUNTIME DESTINATION .)
  install(FILES ${COMPATTATORE_README} CHANGELOG.md DESTINATION .)
  install(FILES ${COMPATTATORE_DOCUMENTI} DESTINATION docs)
  install(FILES rilascio/compattatore-cli.ps1 DESTINATION .)
  if(COMPATTATORE_PAGINA_STUDIO)
    install(DIRECTORY ${COMPATTATORE_PAGINA_STUDIO}/ DESTINATION studio)
  endif()
  # The project's licence, then the licences of what each .exe carries.
  set(COMPATTATORE_LICENZA_ZIP ${CMAKE_CURRENT_BINARY_DIR}/rilascio/LICENSE.txt)
  file(READ ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE COMPATTATORE_LICENZA)
  file(READ ${CMAKE_CURRENT_SOURCE_DIR}/rilascio/terze_parti.txt COMPATTATORE_TERZE_PARTI)
  file(WRITE ${COMPATTATORE_LICENZA_ZIP} "${COMPATTATORE_LICENZA}\n${COMPATTATORE_TERZE_PARTI}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/rilascio/terze_parti.txt)
  install(FILES ${COMPATTATORE_LICENZA_ZIP} DESTINATION .)
  set(CPACK_STRIP_FILES TRUE)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-windows-x64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  include(CPack)
  return()
endif()

include(GNUInstallDirs)
set(COMPATTATORE_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${PROJECT_NAME})
install(TARGETS compattatore compattatore-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${COMPATTATORE_README} rilascio/copyright DESTINATION ${COMPATTATORE_DOCDIR})
install(FILES ${COMPATTATORE_DOCUMENTI} DESTINATION ${COMPATTATORE_DOCDIR}/docs)
if(COMPATTATORE_PAGINA_STUDIO)
  install(DIRECTORY ${COMPATTATORE_PAGINA_STUDIO}/
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/${PROJECT_NAME}/studio)
endif()
# What lintian reports of the package and is so by intent, each with its reason.
install(FILES rilascio/compattatore.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME compattatore)
# Completion where each shell looks for it.
install(FILES rilascio/compattatore-cli.bash
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions
        RENAME compattatore-cli)
install(FILES rilascio/compattatore-cli.zsh
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/zsh/vendor-completions
        RENAME _compattatore-cli)
install(FILES rilascio/compattatore-cli.fish
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/fish/vendor_completions.d)

# The changelogs as Debian's helpers leave them: the project's as
# changelog.gz, the package's own as changelog.Debian.gz, both compressed
# without a time stamp. The package's entry carries the date of the release
# in CHANGELOG.md.
set(COMPATTATORE_RILASCIO ${CMAKE_CURRENT_BINARY_DIR}/rilascio)
file(STRINGS CHANGELOG.md COMPATTATORE_RIGA_RILASCIO
     REGEX "^## \\[${PROJECT_VERSION}\\] - [0-9-]+$")
string(REGEX MATCH "[0-9]+-[0-9]+-[0-9]+$" COMPATTATORE_GIORNO_RILASCIO "${COMPATTATORE_RIGA_RILASCIO}")
if(NOT COMPATTATORE_GIORNO_RILASCIO)
  message(FATAL_ERROR "CHANGELOG.md has no section \"## [${PROJECT_VERSION}] - DATE\"")
endif()
execute_process(COMMAND date -u -R -d "${COMPATTATORE_GIORNO_RILASCIO} 12:00"
                OUTPUT_VARIABLE COMPATTATORE_DATA_RILASCIO OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md)
set(COMPATTATORE_REVISIONE_DEBIAN 1)
configure_file(rilascio/changelog.Debian.in ${COMPATTATORE_RILASCIO}/changelog.Debian @ONLY)
add_custom_command(
  OUTPUT ${COMPATTATORE_RILASCIO}/changelog.gz ${COMPATTATORE_RILASCIO}/changelog.Debian.gz
  COMMAND gzip -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md > ${COMPATTATORE_RILASCIO}/changelog.gz
  COMMAND gzip -9n -c ${COMPATTATORE_RILASCIO}/changelog.Debian > ${COMPATTATORE_RILASCIO}/changelog.Debian.gz
  DEPENDS CHANGELOG.md ${COMPATTATORE_RILASCIO}/changelog.Debian
  COMMENT "Changelogs of the package")
add_custom_target(changelog_pacchetto ALL
                  DEPENDS ${COMPATTATORE_RILASCIO}/changelog.gz ${COMPATTATORE_RILASCIO}/changelog.Debian.gz)
install(FILES ${COMPATTATORE_RILASCIO}/changelog.gz ${COMPATTATORE_RILASCIO}/changelog.Debian.gz
        DESTINATION ${COMPATTATORE_DOCDIR})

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
    # The page as man shows it: groff finds nothing to warn of, and the exit
    # statuses have a section of their own.
    find_program(COMPATTATORE_GROFF groff)
    if(COMPATTATORE_TESTS AND COMPATTATORE_GROFF)
      add_test(NAME Manuale.${programma}.RendersWithoutAWarning
               COMMAND bash -c "set -o pipefail; zcat '${pagina}.gz' | ${COMPATTATORE_GROFF} -man -ww -z 2>&1 | { ! grep .; } && zcat '${pagina}.gz' | grep -x '.SH \"EXIT STATUS\"' >/dev/null")
    endif()
  endforeach()
endif()

if(COMPATTATORE_PACCHETTO_DEBIAN AND COMPATTATORE_HELP2MAN)
  set(CPACK_GENERATOR DEB)
elseif(COMPATTATORE_PACCHETTO_DEBIAN)
  # A package without its manual pages is not made.
  message(FATAL_ERROR "help2man not found: no manual pages, no Debian package "
                      "(bash .ci/prerequisiti pacchetti)")
else()
  # Only the programs built for it go into a package (COMPATTATORE_PACCHETTO_DEBIAN).
  set(CPACK_GENERATOR "")
endif()

if(COMPATTATORE_PACCHETTO_DEBIAN)
  # The authoring tool links the system's C and C++ libraries like any
  # program of the distribution, so that their security updates reach it;
  # only the Windows zip keeps it whole (cmake/piattaforme.cmake).
  set_property(TARGET compattatore-cli PROPERTY LINK_OPTIONS "")
endif()

# Stripped as Debian strips executables: no debugging information, and
# neither the compiler's .comment nor the .note section.
install(CODE "
  foreach(programma compattatore compattatore-cli)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${programma}\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${COMPATTATORE_REVISIONE_DEBIAN})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_PACKAGE_DESCRIPTION
    "compattatore compacts its built-in scenario into the three binary data files
the simulator loads. compattatore-cli compiles, checks, draws and decodes
scenarios of your own.")
# The libraries the binaries really link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The wait window draws its label in Liberation Sans, and any sans-serif
# where it is missing.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation2)

include(CPack)
