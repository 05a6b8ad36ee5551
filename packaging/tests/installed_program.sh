#!/usr/bin/env bash
# Starts one installed program as a pupil would: from a folder that holds
# nothing of the project, in an environment that holds nothing of the build,
# on a private Xvfb display. Its window must appear, the program must stay up,
# draw its default font with Liberation Sans from the package the suite
# depends on, say nothing on stderr, and end with status 0 when its
# window is closed as a window manager closes it.
#
# Usage: installed_program.sh EXECUTABLE
set -euo pipefail

me=installed_program
fail() {
  echo "$me: FAIL: $*" >&2
  exit 1
}
exe=${1:?usage: installed_program.sh EXECUTABLE}
[[ -x "$exe" && -f "$exe" ]] || fail "not an executable: $exe"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
stay_up=2 timeout=10

work="" xvfb_pid="" app_pid=""
# kill -0 also succeeds on a child that has exited but is not yet reaped.
running() {
  [[ -r "/proc/$1/stat" ]] && ! [[ "$(cat "/proc/$1/stat" 2>/dev/null)" =~ ^[0-9]+\ \(.*\)\ [ZX] ]]
}
cleanup() {
  local pid
  for pid in "$app_pid" "$xvfb_pid"; do
    [[ -n "$pid" ]] || continue
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  [[ -z "$work" ]] || rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

wait_for() {
  local tries=$(($1 * 10))
  shift
  while ((tries-- > 0)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/installed-program.XXXXXX")
mkdir "$work/empty" "$work/home"
mkdir -m 700 "$work/runtime"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset \
  3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display_ready() {
  running "$xvfb_pid" || fail "Xvfb exited: $(tail -n 5 "$work/xvfb.log")"
  [[ "$(cat "$work/display" 2>/dev/null)" =~ ^[0-9]+$ ]]
}
wait_for "$timeout" display_ready || fail "Xvfb did not report a display"
export DISPLAY=":$(cat "$work/display")"

# Only what a desktop session gives every program, and the sanitizers'
# options when the build under test has them.
environment=(PATH=/usr/bin:/bin HOME="$work/home" LANG=C.UTF-8 DISPLAY="$DISPLAY"
  XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb)
for name in ASAN_OPTIONS UBSAN_OPTIONS; do
  [[ -z "${!name:-}" ]] || environment+=("$name=${!name}")
done
(cd "$work/empty" && exec env -i "${environment[@]}" "$exe" >"$work/stdout" 2>"$work/stderr" </dev/null) &
app_pid=$!

show_output() {
  local stream
  for stream in stdout stderr; do
    if [[ -s "$work/$stream" ]]; then
      echo "$me: the program's $stream:" >&2
      tail -n 20 "$work/$stream" >&2
    fi
  done
}
alive() {
  running "$app_pid" && return 0
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  show_output
  fail "$exe exited early with status $status"
}
has_window() {
  alive
  [[ -n "$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null)" ]]
}
wait_for "$timeout" has_window || fail "$exe showed no window within $timeout s"
sleep "$stay_up"
alive

# The font files the program has open: its default font, "MS Sans Serif",
# must have come out as Liberation Sans from the package the suite depends on.
# Qt may also open the desktop's default font while it builds a widget, before
# the widget gets its own; that one is listed, not judged.
mapfile -t fonts < <(grep -oE '/[^ ]+\.(ttf|otf|ttc|otc|pfb|pfa|t1)$' "/proc/$app_pid/maps" | sort -u)
liberation=false
for font in "${fonts[@]}"; do
  package=$(dpkg -S "$font" 2>/dev/null | cut -d: -f1) || fail "$font belongs to no package"
  [[ "$package" != fonts-liberation2 || "$font" != */LiberationSans-* ]] || liberation=true
done
$liberation || fail "$exe does not draw with Liberation Sans; its fonts: ${fonts[*]:-none}"

/usr/bin/python3 "$here/close_window.py" "$app_pid" || fail "$exe has no window to close"
ended() {
  ! running "$app_pid"
}
wait_for 5 ended || fail "$exe still runs 5 s after its window was closed"
status=0
wait "$app_pid" || status=$?
app_pid=""
((status == 0)) || {
  show_output
  fail "$exe ended with status $status after its window was closed"
}
if [[ -s "$work/stderr" ]]; then
  show_output
  fail "$exe wrote to stderr"
fi
echo "$me: $exe ran ${stay_up} s in a window with ${fonts[*]##*/} open, closed with status 0"
