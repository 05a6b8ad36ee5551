#!/usr/bin/env bash
# Runs one command in a desktop session of its own: a private Xvfb display
# (the real xcb platform), a session D-Bus from dbus-run-session, on which
# the accessibility bus starts when first asked for, and a private
# XDG_RUNTIME_DIR. All of it ends with the command, whose exit status this
# returns. The server picks a free display number itself, so parallel runs
# cannot collide; its screen holds every window of the suite at scale 2.
# Usage: scripts/under_xvfb.sh COMMAND [ARGS...]
set -euo pipefail
# shellcheck source=scripts/private_session.sh
source "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/private_session.sh"

(($# > 0)) || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }

session_begin under-xvfb
Xvfb -displayfd 3 -screen 0 1920x1080x24 -dpi 96 -nolisten tcp -noreset \
  3>"$work/display" >"$work/xvfb.log" 2>&1 &
server_pid=$!
session_wait Xvfb "$work/xvfb.log" "reported no display" test -s "$work/display"

mkdir -m 700 "$work/runtime"
# QUIZ_XVFB_PID lets a test take the display away under a running program.
session_run DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
  QUIZ_XVFB_PID="$server_pid" -- "$@"
