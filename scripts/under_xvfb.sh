#!/usr/bin/env bash
# Runs one command in a desktop session of its own: a private Xvfb display
# (the real xcb platform), a session D-Bus from dbus-run-session, on which
# the accessibility bus starts when first asked for, and a private
# XDG_RUNTIME_DIR. All of it ends with the command, whose exit status this
# returns. The server picks a free display number itself, so parallel runs
# cannot collide; its screen holds every window of the suite at scale 2.
# Usage: scripts/under_xvfb.sh COMMAND [ARGS...]
set -euo pipefail

(($# > 0)) || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/under-xvfb.XXXXXX")
Xvfb -displayfd 3 -screen 0 1920x1080x24 -dpi 96 -nolisten tcp -noreset \
  3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
# The server may be gone already, as when a test takes the display away.
end_session() {
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap end_session EXIT

for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb exited: $(tail -n 5 "$work/xvfb.log")" >&2; exit 1; }
  sleep 0.1
done
[[ -s "$work/display" ]] || { echo "Xvfb reported no display within 10 s" >&2; exit 1; }

mkdir -m 700 "$work/runtime"
# QUIZ_XVFB_PID lets a test take the display away under a running program.
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
  QUIZ_XVFB_PID="$xvfb_pid"
# Nothing of the session this runs from: its Wayland, X and accessibility buses.
unset WAYLAND_DISPLAY XAUTHORITY AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
dbus-run-session -- "$@"
