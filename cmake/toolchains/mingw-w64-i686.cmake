# 32-bit Windows programs (i686), cross-built with Debian's mingw-w64 (posix threads); they run
# on 32-bit Windows and, through WOW64, on 64-bit Windows. Tests run in a 32-bit Wine prefix.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(KAZCALC_MINGW_PREFIX i686-w64-mingw32)
set(KAZCALC_WINEARCH win32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
