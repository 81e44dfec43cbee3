# shellcheck shell=bash
# Sourced helper: a private X server for tests of real windows.
#
#   source scripts/lib/xvfb.sh
#   xvfb_start            # exports DISPLAY; the server is stopped when the calling shell exits
#
# Xvfb picks a free display itself (-displayfd) and writes its number to fd 3. -noreset: without
# it the server resets whenever its last client leaves, and a client connecting in that moment is
# refused. The cleanup runs from an EXIT trap: a script that sets its own EXIT trap calls
# xvfb_stop from it instead.

xvfb_pid=
xvfb_dir=

xvfb_stop() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  fi
  if [ -n "$xvfb_dir" ]; then
    rm -rf "$xvfb_dir"
    xvfb_dir=
  fi
}

# xvfb_start [WIDTHxHEIGHTxDEPTH]   (default 1280x1024x24)
xvfb_start() {
  local screen=${1:-1280x1024x24}
  xvfb_dir=$(mktemp -d)
  trap xvfb_stop EXIT
  Xvfb -displayfd 3 -noreset -screen 0 "$screen" -nolisten tcp \
    3>"$xvfb_dir/display" 2>"$xvfb_dir/xvfb.log" &
  xvfb_pid=$!
  # Waited for as long as it runs, up to 2 minutes: on a busy machine it takes seconds.
  local _
  for _ in $(seq 1200); do
    [ -s "$xvfb_dir/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$xvfb_dir/display" ]; then
    echo "xvfb_start: Xvfb did not start: $(cat "$xvfb_dir/xvfb.log")" >&2
    xvfb_stop
    return 1
  fi
  DISPLAY=:$(head -n1 "$xvfb_dir/display")
  export DISPLAY
  unset WAYLAND_DISPLAY
}
