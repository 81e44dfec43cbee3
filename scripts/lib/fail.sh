# shellcheck shell=bash
# Sourced helper: how the project's scripts give up.
#
#   fail_prefix="realwindow-check speedcalc"   # optional; default "FAIL"
#   fail "what went wrong"                     # on standard error, then exit 1

fail() {
  echo "${fail_prefix:-FAIL}: $*" >&2
  exit 1
}
