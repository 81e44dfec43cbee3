# shellcheck shell=bash
# Sourced helper of the scripts that drive a program in a real X window (realwindow-check,
# valgrind-session): a private X server, a work folder and the program, all ended at exit;
# waiting for the program's other windows to show and to go.
#
#   fail_prefix="realwindow-check speedcalc"   # how failures name the script (lib/fail.sh)
#   source scripts/lib/session.sh
#   session_start                               # exports DISPLAY, makes $work
#   some_program & program_pid=$!               # killed at exit unless program_pid is emptied

# shellcheck source=fail.sh
source "$(dirname "${BASH_SOURCE[0]}")/fail.sh"
# shellcheck source=xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

work=
program_pid=

session_cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  xvfb_stop
  [ -z "$work" ] || rm -rf "$work"
}

session_start() {
  work=$(mktemp -d)
  xvfb_start || fail "no X display"
  trap session_cleanup EXIT
}

# new_window TENTHS CLASS [ID...]: waits up to TENTHS tenths of a second for a visible window
# of CLASS other than the IDs; prints its id.
new_window() {
  local tenths=$1 class=$2 id
  shift 2
  for _ in $(seq "$tenths"); do
    for id in $(xdotool search --onlyvisible --class "$class" 2>/dev/null); do
      case " $* " in *" $id "*) ;; *) echo "$id"; return 0 ;; esac
    done
    sleep 0.1
  done
  return 1
}

# window_gone TENTHS ID: waits up to TENTHS tenths of a second for the window to be unmapped.
window_gone() {
  for _ in $(seq "$1"); do
    xwininfo -id "$2" 2>/dev/null | grep -q IsViewable || return 0
    sleep 0.1
  done
  return 1
}
