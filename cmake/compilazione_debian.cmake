# The programs built as Debian builds its packages: the flags dpkg-buildflags
# gives with every hardening feature on (stack protector, fortified functions,
# relro and immediate binding), position-independent executables, and no
# build type of CMake's own on top of them. The track plan keeps
# -ffp-contract=off, which the project adds to every compilation.
if(WIN32)
  message(FATAL_ERROR "COMPATTATORE_PACCHETTO_DEBIAN is for the Linux build")
endif()
find_program(COMPATTATORE_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

function(compattatore_flag_debian VARIABILE)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${COMPATTATORE_DPKG_BUILDFLAGS} --get ${VARIABILE}
    # Paths in the debugging information are told from the source folder.
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    OUTPUT_VARIABLE valore OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(COMPATTATORE_DEBIAN_${VARIABILE} "${valore}" PARENT_SCOPE)
endfunction()
foreach(variabile CPPFLAGS CXXFLAGS LDFLAGS)
  compattatore_flag_debian(${variabile})
endforeach()

set(CMAKE_CXX_FLAGS "${CMAKE_CXX_FLAGS} ${COMPATTATORE_DEBIAN_CPPFLAGS} ${COMPATTATORE_DEBIAN_CXXFLAGS}")
set(CMAKE_EXE_LINKER_FLAGS "${CMAKE_EXE_LINKER_FLAGS} ${COMPATTATORE_DEBIAN_LDFLAGS}")
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE None)
endif()

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
message(STATUS "Debian package build: ${CMAKE_CXX_FLAGS} / ${CMAKE_EXE_LINKER_FLAGS}")
