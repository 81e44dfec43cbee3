# What both Windows toolchains share (included by mingw-w64-x86_64.cmake and mingw-w64-i686.cmake,
# which set CMAKE_SYSTEM_PROCESSOR and KAZCALC_MINGW_PREFIX, and KAZCALC_WINEARCH for a 32-bit
# Wine prefix). Everything the programs need from the compiler (C and C++ runtime, libgcc,
# winpthread) is linked in statically, so an .exe imports only Windows' own DLLs.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${KAZCALC_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KAZCALC_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${KAZCALC_MINGW_PREFIX}-windres)

# Headers, libraries and packages come from the mingw sysroot only; programs (code generators,
# windres) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${KAZCALC_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The wide-character Win32 API throughout.
set(CMAKE_C_FLAGS_INIT "-DUNICODE -D_UNICODE")
set(CMAKE_CXX_FLAGS_INIT "-DUNICODE -D_UNICODE")

# -static also takes libwinpthread's archive instead of libwinpthread-1.dll. No link time in the
# PE header (ld writes one by default), so that two builds of the same sources give the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp")

# CTest (and gtest discovery, try_run) start the .exe files through Wine with the build's own
# prefix.
get_filename_component(_kazcalc_source_root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
if(KAZCALC_WINEARCH)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      "${_kazcalc_source_root}/scripts/wine-run;--arch;${KAZCALC_WINEARCH};--prefix;${CMAKE_BINARY_DIR}/wineprefix")
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR
      "${_kazcalc_source_root}/scripts/wine-run;--prefix;${CMAKE_BINARY_DIR}/wineprefix")
endif()
unset(_kazcalc_source_root)
