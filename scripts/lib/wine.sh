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

# On a machine that runs no 32-bit x86 program (the kernel refuses them: "Exec format error") and
# has no emulator registered for them, no 32-bit Windows program runs under Wine: scripts/setup
# windows (or windows32) registers qemu-i386 there (scripts/lib/x86-32.sh).
# wine_refuses_32bit: true on such a machine. Any other failure of the 32-bit loader (not
# installed, say) is not this one; it is reported where the loader is used.
wine_refuses_32bit() {
  local out
  out=$("$wine32" --version 2>&1) && return 1
  [[ $out == *"Exec format error"* ]]
}

# wine_fail_32bit WHO: says that WHO cannot run on this machine, and what mends it; the caller
# then fails (a test that cannot run fails).
wine_fail_32bit() {
  echo "$1: this machine runs no 32-bit x86 program (the kernel refuses them: Exec format error)" \
       "and no emulator is registered for them, so no 32-bit Windows program runs under Wine here;" \
       "scripts/setup windows32 registers qemu-i386 with binfmt_misc" >&2
}

# pe_is_32bit FILE: FILE is a Windows program for 32-bit x86 (PE machine type 0x14c).
pe_is_32bit() {
  [ -f "$1" ] || return 1
  local header machine
  header=$(od -An -t u4 -j 60 -N 4 "$1" 2>/dev/null | tr -d ' ') && [ -n "$header" ] || return 1
  machine=$(od -An -t x2 -j $((header + 4)) -N 2 "$1" 2>/dev/null | tr -d ' ') || return 1
  [ "$machine" = 014c ]
}

# wine_kill_leftovers PREFIX: ends, by signal, every process still running in PREFIX (its
# environment names it) once its wineserver is gone. Under qemu-i386 a Wine process that hung
# can outlive the server's kill (-k).
wine_kill_leftovers() {
  local dir pid
  for dir in /proc/[0-9]*; do
    pid=${dir#/proc/}
    [ "$pid" != $$ ] || continue
    if tr '\0' '\n' 2>/dev/null <"$dir/environ" | grep -qxF "WINEPREFIX=$1"; then
      kill -KILL "$pid" 2>/dev/null || true
    fi
  done
}
