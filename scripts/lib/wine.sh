# shellcheck shell=bash
# Sourced helper: Debian 12's Wine, for every script that runs Windows programs.
# The loaders are not on PATH: wine64 makes and runs 64-bit prefixes (and hands a 32-bit program to
# the 32-bit loader by itself), wine (from wine32:i386) makes and runs 32-bit prefixes
# (WINEARCH=win32, like a 32-bit Windows). The server ends the prefix's programs (-k) and waits
# for them (-w).
wine=/usr/lib/wine/wine64
wine32=/usr/lib/wine/wine
wineserver=/usr/lib/wine/wineserver

# wine_use_arch win64|win32: the loader and WINEARCH for a prefix of that kind.
wine_use_arch() {
  case $1 in
    win64) ;;
    win32) wine=$wine32; export WINEARCH=win32 ;;
    *) echo "unknown Wine architecture '$1' (win64 or win32)" >&2; return 64 ;;
  esac
}
