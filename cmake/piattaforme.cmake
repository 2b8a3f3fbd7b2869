# The platforms the program runs with: a Win32 window when built for Windows;
# elsewhere an X11 window, chosen at run time, when the X11 and Xft
# development files are there, and the terminal in any case. The choice and
# the X11 window live in a library of their own that only the program and its
# window checks link: the authoring tool carries no window system.

add_library(compattatore_finestre STATIC)
target_link_libraries(compattatore_finestre PUBLIC compattatore_lib)
target_link_libraries(compattatore PRIVATE compattatore_finestre)

target_sources(compattatore_finestre PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/files/piattaforma_predefinita_${COMPATTATORE_SISTEMA}.cc)

if(WIN32)
  target_sources(compattatore_finestre PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/files/piattaforma_win32.cc)
  target_link_libraries(compattatore_finestre PUBLIC user32 gdi32)
  # The program is a desktop program without a console; the authoring tool
  # stays a console program.
  set_target_properties(compattatore PROPERTIES WIN32_EXECUTABLE TRUE)
  # Each .exe runs on a bare Windows with nothing beside it.
  add_link_options(-static -static-libgcc -static-libstdc++)
  target_link_options(compattatore PRIVATE -static)
  target_link_options(compattatore-cli PRIVATE -static)
else()
  # The authoring tool links the system's libraries on Linux: the studio's
  # HTTP library comes only as a shared one (CMakeLists.txt).
  find_package(X11)
  if(X11_FOUND AND X11_Xft_FOUND)
    target_sources(compattatore_finestre PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/files/piattaforma_x11.cc)
    target_compile_definitions(compattatore_finestre PRIVATE COMPATTATORE_CON_X11)
    target_include_directories(compattatore_finestre PRIVATE ${X11_INCLUDE_DIR}
                               ${X11_Xft_INCLUDE_PATH} ${X11_Xrender_INCLUDE_PATH})
    find_package(Freetype)
    if(FREETYPE_FOUND)
      target_include_directories(compattatore_finestre PRIVATE ${FREETYPE_INCLUDE_DIRS})
    endif()
    target_link_libraries(compattatore_finestre PUBLIC ${X11_LIBRARIES} ${X11_Xft_LIB})
    message(STATUS "Platforms: X11 window, terminal")
  else()
    message(STATUS "Platforms: terminal only (install libx11-dev and libxft-dev for the X11 window)")
  endif()
endif()

# A small program that raises the fatal notice through the same platform
# layer as the program, for the screenshot checks: "attesa" shows the wait
# window for a while, "messaggio" the notice.
add_executable(prova_finestre tests/programmi/prova_finestre.cc)
target_link_libraries(prova_finestre PRIVATE compattatore_finestre)
if(WIN32)
  set_target_properties(prova_finestre PROPERTIES WIN32_EXECUTABLE TRUE)
  target_link_options(prova_finestre PRIVATE -static)
endif()

# GoogleTest for Windows is built here from the sources Debian ships, with
# the same cross compiler; on the build machine the installed one serves.
if(WIN32 AND CMAKE_CROSSCOMPILING AND NOT TARGET GTest::gtest)
  set(COMPATTATORE_GTEST_SORGENTI /usr/src/googletest CACHE PATH "GoogleTest sources")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${COMPATTATORE_GTEST_SORGENTI} googletest EXCLUDE_FROM_ALL)
endif()
