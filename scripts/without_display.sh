#!/usr/bin/env bash
# Starts a program as over ssh without X forwarding: no display in its
# environment. It must say, in Russian and English and in nothing more, that
# it needs a graphical desktop, and end by itself with status 1, not by Qt's
# abort (status 134, with a core dump).
# Usage: scripts/without_display.sh PROGRAM
set -euo pipefail

exe=$(realpath "${1:?usage: scripts/without_display.sh PROGRAM}")
name=$(basename "$exe")
work=$(mktemp -d "${TMPDIR:-/tmp}/without-display.XXXXXX")
trap 'rm -rf "$work"' EXIT

ulimit -c 0 # an abort shows in the status; its core would only fill the disk
status=0
(cd "$work" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
  "$exe" >"$work/stdout" 2>"$work/stderr") || status=$?
said=$(cat "$work/stderr")
fail() {
  printf 'without_display: FAIL: %s: %s; its stderr:\n%s\n' "$name" "$1" "$said" >&2
  exit 1
}
((status == 1)) || fail "ended with status $status, not 1"
[[ ! -s "$work/stdout" ]] || fail "wrote to stdout: $(cat "$work/stdout")"
mapfile -t lines <<<"$said"
((${#lines[@]} == 2)) || fail "said ${#lines[@]} lines, not 2 (Russian, English)"
[[ "${lines[0]}" == "$name: программе нужен графический рабочий стол, "* ]] || fail "no Russian line first"
[[ "${lines[1]}" == "$name: the program needs a graphical desktop, "* ]] || fail "no English line second"
echo "without_display: PASS: $name ended with status 1 and said:"
echo "$said"
