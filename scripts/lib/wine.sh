# shellcheck shell=bash
# Sourced helper: Debian 12's Wine, for every script that runs Windows programs.
# The 64-bit loader is not on PATH; the server ends the prefix's programs (-k) and waits for
# them (-w).
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
