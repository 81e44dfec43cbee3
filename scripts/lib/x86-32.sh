# shellcheck shell=bash
# Sourced helper: 32-bit x86 programs (Wine's 32-bit loader, and with it every 32-bit Windows
# program and the installer) on a machine whose kernel refuses them ("Exec format error": a
# kernel without IA-32 emulation, or with it turned off). There they run under Debian's
# qemu-user-static, registered with the kernel's binfmt_misc for the i386 ELF header.
#
#   source scripts/lib/packages.sh; source scripts/lib/apt.sh; source scripts/lib/x86-32.sh
#   x86_32_runs DIR      true when a 32-bit x86 program runs here (a probe written into DIR)
#   x86_32_enable DIR    makes them run: nothing where they do; else installs qemu-user-static,
#                        mounts binfmt_misc, registers (or enables) the emulator, says what it
#                        did, and fails when they still do not run
#
# Registration needs root: run as root, else through sudo. Overrides for the tests:
# KAZCALC_X86_32_PROBE (a program run instead of the probe), KAZCALC_BINFMT_DIR (instead of
# /proc/sys/fs/binfmt_misc), KAZCALC_MOUNT (instead of mount), KAZCALC_AS_ROOT (a command prefix
# instead of sudo for a user other than root).

x86_32_binfmt_dir=${KAZCALC_BINFMT_DIR:-/proc/sys/fs/binfmt_misc}
x86_32_binfmt_name=qemu-i386
x86_32_emulator=/usr/bin/qemu-i386-static
# The i386 ELF header as qemu's own binfmt configuration matches it: 32-bit, little-endian,
# an executable or a shared object (the loader /lib/ld-linux.so.2 is one), machine 3. The flag F
# opens the emulator once, at registration, so that it runs for programs in any root or
# namespace (Wine's processes, a test's private mounts).
x86_32_magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
x86_32_mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
x86_32_flags=F
x86_32_registration=":$x86_32_binfmt_name:M::$x86_32_magic:$x86_32_mask:$x86_32_emulator:$x86_32_flags"

# x86_32_write_probe FILE: the smallest 32-bit x86 Linux program, which exits with status 42
# (exit through int 0x80): one ELF header, one loadable segment, 12 bytes of code. Written here
# rather than taken from the system, so that the answer does not depend on 32-bit libraries
# being installed.
x86_32_write_probe() {
  local header segment code
  header='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00'   # identification
  header+='\x02\x00\x03\x00\x01\x00\x00\x00'                        # executable, i386, version 1
  header+='\x54\x80\x04\x08\x34\x00\x00\x00\x00\x00\x00\x00'        # entry, program headers at 52
  header+='\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00\x00\x00\x00\x00\x00\x00' # one program header, no sections
  segment='\x01\x00\x00\x00\x00\x00\x00\x00\x00\x80\x04\x08\x00\x80\x04\x08' # the file at 0x08048000
  segment+='\x60\x00\x00\x00\x60\x00\x00\x00\x05\x00\x00\x00\x00\x10\x00\x00' # 96 bytes, read+execute
  code='\xbb\x2a\x00\x00\x00\xb8\x01\x00\x00\x00\xcd\x80'           # exit(42)
  printf "$header$segment$code" >"$1" && chmod +x "$1"
}

x86_32_runs() {
  local dir=$1 probe status=0
  if [ -n "${KAZCALC_X86_32_PROBE:-}" ]; then
    "$KAZCALC_X86_32_PROBE" >/dev/null 2>&1 || status=$?
  else
    mkdir -p "$dir"
    probe=$(mktemp "$dir/x86-32-probe.XXXXXX")
    x86_32_write_probe "$probe"
    "$probe" >/dev/null 2>&1 || status=$?
    rm -f "$probe"
  fi
  [ "$status" -eq 42 ]
}

# x86_32_as_root COMMAND...: as root, else through sudo.
x86_32_as_root() {
  if [ -n "${KAZCALC_AS_ROOT+set}" ]; then
    ${KAZCALC_AS_ROOT:+"$KAZCALC_AS_ROOT"} "$@"
  elif [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}

# x86_32_write FILE TEXT: TEXT into a binfmt_misc control file, as root.
x86_32_write() {
  x86_32_as_root sh -c 'printf "%s\n" "$2" >"$1"' _ "$1" "$2"
}

x86_32_enable() {
  local dir=$1 entry="$x86_32_binfmt_dir/$x86_32_binfmt_name"
  x86_32_runs "$dir" && return 0
  echo "setup: this kernel refuses 32-bit x86 programs; they are to run under qemu-i386 (binfmt_misc)"
  if [ -n "$(missing_packages qemu-user-static)" ]; then
    echo "setup: installing qemu-user-static"
    apt_install "scripts/setup" qemu-user-static
  fi
  if [ ! -e "$x86_32_binfmt_dir/register" ]; then
    echo "setup: mounting binfmt_misc at $x86_32_binfmt_dir"
    x86_32_as_root "${KAZCALC_MOUNT:-mount}" -t binfmt_misc binfmt_misc "$x86_32_binfmt_dir" ||
      { echo "setup: cannot mount binfmt_misc at $x86_32_binfmt_dir" >&2; return 1; }
  fi
  if [ "$(head -n 1 "$x86_32_binfmt_dir/status" 2>/dev/null)" = disabled ]; then
    echo "setup: turning binfmt_misc on"
    x86_32_write "$x86_32_binfmt_dir/status" 1
  fi
  if [ -e "$entry" ]; then
    # Ours, but turned off: turned on again. Another emulator, or ours without the fix-binary
    # flag: replaced.
    if grep -qx "interpreter $x86_32_emulator" "$entry" && grep -q "^flags: .*$x86_32_flags" "$entry"; then
      if [ "$(head -n 1 "$entry")" = disabled ]; then
        echo "setup: turning the $x86_32_binfmt_name handler of binfmt_misc on"
        x86_32_write "$entry" 1
      fi
    else
      echo "setup: replacing the $x86_32_binfmt_name handler of binfmt_misc" \
           "($(sed -n 's/^interpreter //p' "$entry"), flags: $(sed -n 's/^flags: //p' "$entry"))"
      x86_32_write "$entry" -1
    fi
  fi
  if [ ! -e "$entry" ]; then
    echo "setup: registering $x86_32_emulator with binfmt_misc for 32-bit x86 programs ($entry)"
    x86_32_write "$x86_32_binfmt_dir/register" "$x86_32_registration" ||
      { echo "setup: the kernel did not take the registration" >&2; return 1; }
  fi
  if ! x86_32_runs "$dir"; then
    echo "setup: 32-bit x86 programs still do not run, even under $x86_32_emulator ($entry)" >&2
    return 1
  fi
  echo "setup: 32-bit x86 programs now run under $x86_32_emulator"
}
