# Cross build for 64-bit Windows with Debian's mingw-w64 (posix threads):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
# Tests run through Wine when it is installed.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(COMPATTATORE_MINGW x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${COMPATTATORE_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${COMPATTATORE_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${COMPATTATORE_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${COMPATTATORE_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes and the threads library go into each executable.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

find_program(COMPATTATORE_WINE NAMES wine64 wine)
if(COMPATTATORE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${COMPATTATORE_WINE})
endif()
