# Cross-build for Windows with MinGW-w64. CLARIVEX_TRIPLET selects the
# bitness (x86_64-w64-mingw32 or i686-w64-mingw32). The -posix compilers are
# required: GoogleTest does not build with the win32 thread model.
set(CMAKE_SYSTEM_NAME Windows)
if(NOT CLARIVEX_TRIPLET)
  set(CLARIVEX_TRIPLET x86_64-w64-mingw32)
endif()
set(CMAKE_C_COMPILER ${CLARIVEX_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CLARIVEX_TRIPLET}-g++-posix)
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
