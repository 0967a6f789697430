# CMake toolchain of the Windows cross build: MinGW-w64 for x86_64 with POSIX threads, the
# static libraries that packaging/windows/build-deps installed into LYMN_MINGW_PREFIX first in
# every search (else FreeType and others find the build machine's zlib), programs from the
# build machine, and Wine to run the test programs.
#   cmake -DCMAKE_TOOLCHAIN_FILE=packaging/windows/mingw-w64.cmake -DLYMN_MINGW_PREFIX=<prefix>
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)
set(CMAKE_AR ${triplet}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${triplet}-gcc-ranlib-posix CACHE FILEPATH "")

# try_compile projects read this file again; they get the prefix from here.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LYMN_MINGW_PREFIX)
if(NOT LYMN_MINGW_PREFIX AND DEFINED ENV{LYMN_MINGW_PREFIX})
    set(LYMN_MINGW_PREFIX $ENV{LYMN_MINGW_PREFIX})
endif()
if(LYMN_MINGW_PREFIX)
    set(CMAKE_FIND_ROOT_PATH ${LYMN_MINGW_PREFIX} /usr/${triplet})
    set(CMAKE_PREFIX_PATH ${LYMN_MINGW_PREFIX})
    # pkg-config reads only the prefix's files, never the build machine's.
    set(ENV{PKG_CONFIG_LIBDIR} ${LYMN_MINGW_PREFIX}/lib/pkgconfig)
    set(ENV{PKG_CONFIG_PATH} "")
else()
    set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Static archives only: an import library next to one would make the program need a DLL.
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)

find_program(LYMN_WINE NAMES wine)
if(LYMN_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${LYMN_WINE})
endif()
