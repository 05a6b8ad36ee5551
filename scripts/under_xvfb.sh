#!/usr/bin/env bash
# Runs one command on a private Xvfb display of its own (the real xcb platform),
# then stops the server. The server picks a free display number itself, so
# parallel runs cannot collide.
# Usage: scripts/under_xvfb.sh [--screen WxHxD] COMMAND [ARGS...]
set -euo pipefail

screen=1920x1080x24
if [[ ${1-} == --screen ]]; then
  screen=$2
  shift 2
fi
(($# > 0)) || { echo "usage: $0 [--screen WxHxD] COMMAND [ARGS...]" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/under-xvfb.XXXXXX")
Xvfb -displayfd 3 -screen 0 "$screen" -dpi 96 -nolisten tcp -noreset \
  3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT

for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb exited: $(tail -n 5 "$work/xvfb.log")" >&2; exit 1; }
  sleep 0.1
done
[[ -s "$work/display" ]] || { echo "Xvfb reported no display within 10 s" >&2; exit 1; }

export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
"$@"
