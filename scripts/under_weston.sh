#!/usr/bin/env bash
# Runs one command in a Wayland desktop session of its own: Weston's headless
# backend drawing with pixman (so that its screenshots hold what a pupil would
# see), its desktop shell on a plain background with no panel, a private
# XDG_RUNTIME_DIR holding the compositor's socket, and a session D-Bus from
# dbus-run-session, on which the accessibility bus starts when first asked
# for. No X display is left in the environment, so a program that starts has
# found Wayland. All of it ends with the command, whose exit status this
# returns. The output holds every window of the suite at scale 2.
# Usage: scripts/under_weston.sh COMMAND [ARGS...]
set -euo pipefail

(($# > 0)) || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/under-weston.XXXXXX")
mkdir -m 700 "$work/runtime"
# The background's colour is one no window of the suite paints, so that a
# screenshot shows where the window is.
cat >"$work/weston.ini" <<'INI'
[core]
idle-time=0
require-input=false

[shell]
background-color=0xffff00ff
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
INI

socket=wayland-quiz
# --debug lets weston-screenshooter take the screen.
XDG_RUNTIME_DIR="$work/runtime" weston --backend=headless-backend.so --use-pixman \
  --width=1920 --height=1080 --socket="$socket" --config="$work/weston.ini" --idle-time=0 --debug \
  --log="$work/weston.log" </dev/null >/dev/null 2>&1 &
weston_pid=$!
# Weston may be gone already, as when a test ends it under a program.
end_session() {
  kill "$weston_pid" 2>/dev/null || true
  wait "$weston_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap end_session EXIT

for _ in $(seq 100); do
  [[ -S "$work/runtime/$socket" ]] && break
  kill -0 "$weston_pid" 2>/dev/null || { echo "weston exited: $(tail -n 5 "$work/weston.log")" >&2; exit 1; }
  sleep 0.1
done
[[ -S "$work/runtime/$socket" ]] || { echo "weston made no socket within 10 s" >&2; exit 1; }

# QUIZ_WESTON_PID lets a test end the compositor under a running program.
export WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$work/runtime" \
  QUIZ_WESTON_PID="$weston_pid" QUIZ_WESTON_LOG="$work/weston.log"
# Nothing of the session this runs from: its X display and its buses.
unset DISPLAY XAUTHORITY AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
dbus-run-session -- "$@"
