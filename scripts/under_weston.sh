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
# shellcheck source=scripts/private_session.sh
source "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/private_session.sh"

(($# > 0)) || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }

session_begin under-weston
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
server_pid=$!
session_wait weston "$work/weston.log" "made no socket" test -S "$work/runtime/$socket"

# QUIZ_WESTON_PID lets a test end the compositor under a running program.
session_run WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$work/runtime" \
  QUIZ_WESTON_PID="$server_pid" QUIZ_WESTON_LOG="$work/weston.log" -- "$@"
