# Cross-build for Windows with MinGW-w64. CLARIVEX_TRIPLET selects the
# bitness (x86_64-w64-mingw32 or i686-w64-mingw32).
#
# The thread model differs by bitness. The x86_64 build carries the Wine
# tests, and GoogleTest does not build with the win32 thread model: it uses
# the -posix compilers. The i686 programs must load on Windows XP, and the
# posix model's threading library imports GetTickCount64 (Vista and later):
# they are built with the -win32 compilers, which need no such library (the
# programs create no threads of their own, so nothing is lost). The two
# models cannot be mixed in one link, so the i686 build has no tests.
set(CMAKE_SYSTEM_NAME Windows)
if(NOT CLARIVEX_TRIPLET)
  set(CLARIVEX_TRIPLET x86_64-w64-mingw32)
endif()
if(CLARIVEX_TRIPLET STREQUAL "i686-w64-mingw32")
  set(CLARIVEX_THREAD_MODEL win32)
else()
  set(CLARIVEX_THREAD_MODEL posix)
endif()
set(CMAKE_C_COMPILER ${CLARIVEX_TRIPLET}-gcc-${CLARIVEX_THREAD_MODEL})
set(CMAKE_CXX_COMPILER ${CLARIVEX_TRIPLET}-g++-${CLARIVEX_THREAD_MODEL})
set(CMAKE_RC_COMPILER ${CLARIVEX_TRIPLET}-windres)

if(DEFINED ENV{CLARIVEX_DEPS_DIR})
  set(CLARIVEX_DEPS_DIR $ENV{CLARIVEX_DEPS_DIR})
else()
  set(CLARIVEX_DEPS_DIR /var/cache/clarivex-deps)
endif()
set(CMAKE_FIND_ROOT_PATH /usr/${CLARIVEX_TRIPLET} ${CLARIVEX_DEPS_DIR}/${CLARIVEX_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Only the 64-bit build can run here; ctest runs its programs through Wine.
if(CLARIVEX_TRIPLET STREQUAL "x86_64-w64-mingw32")
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run)
endif()
