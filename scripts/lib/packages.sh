# shellcheck shell=bash
# Sourced helper: which of the named Debian packages are not installed.
#
#   source scripts/lib/packages.sh
#   missing_packages PACKAGE...   prints the missing ones, one a line
#
# A name without ":ARCH" is the native (or an architecture-independent) package; once i386 is
# added, dpkg-query also lists the i386 copy of a library that both need, which does not count.
# A package dpkg has never seen makes dpkg-query fail: it is missing, and the caller goes on.
# Override for the tests: KAZCALC_DPKG_QUERY (a program run instead of dpkg-query).

missing_packages() {
  local native pkg installed
  native=$(dpkg --print-architecture)
  for pkg in "$@"; do
    installed=$({ "${KAZCALC_DPKG_QUERY:-dpkg-query}" -W -f='${db:Status-Status} ${Architecture}\n' "$pkg" 2>/dev/null || true; } |
                awk -v qualified="${pkg//[^:]/}" -v native="$native" \
                  '$1 == "installed" && (qualified != "" || $2 == native || $2 == "all") { print "yes"; exit }')
    [ "$installed" = yes ] || echo "$pkg"
  done
}
