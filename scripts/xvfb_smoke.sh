#!/usr/bin/env bash
# Starts one program on a private Xvfb display and proves, from outside, that
# it really runs: its window appears with the right title and client size,
# keys sent through the X server reach it and change what it draws, and the
# Qt platform plugin loaded without complaint. No window manager is needed:
# without one, a top-level window's X geometry is its client area.
#
# Usage:
#   xvfb_smoke.sh --exe PATH --title TITLE --size WxH
#                 [--type TEXT] [--keys "KEYSYM ..."] [--region WxH+X+Y]
#                 [--shots DIR] [--timeout SECONDS] [--a11y "ROLE|NAME[|STATES]"]...
#
#   --exe      the executable to start (no arguments are passed to it)
#   --title    the exact window title to wait for
#   --size     the expected client size in pixels, e.g. 524x303
#   --type     text sent with `xdotool type`, e.g. "ЦA"
#   --keys     keysyms sent with `xdotool key`, blank-separated, after --type,
#              e.g. "Cyrillic_TSE a shift+a Return"; the display has a us,ru
#              layout, so Cyrillic_TSE is Shift+W in the second group and
#              reaches the program as Ц
#   --region   the part of the window compared before and after the keys,
#              relative to the window's top-left corner; default: all of it
#   --shots    where the screenshots and the program's output are kept for a
#              person to look at; default: a temporary folder, removed
#   --timeout  seconds to wait for Xvfb and for the window; default 10
#   --a11y     a control a screen reader must find after the keys, read over
#              the AT-SPI bus: its role, name and some of its states, e.g.
#              "push button|Цитозин|focused"; may be given several times. The
#              script then runs on a private D-Bus session with its own
#              accessibility bus.
#
# With neither --type nor --keys nothing is typed and no comparison is made.
# Exit status: 0 when every check passed, 1 when a check failed, 2 on bad usage.
set -euo pipefail

# A screen reader's view needs a session bus of its own, not the caller's.
if [[ " $* " == *" --a11y "* && -z "${XVFB_SMOKE_PRIVATE_BUS:-}" ]]; then
  export XVFB_SMOKE_PRIVATE_BUS=1
  exec dbus-run-session -- "$0" "$@"
fi

me=xvfb_smoke
fail() {
  echo "$me: FAIL: $*" >&2
  exit 1
}
usage() {
  echo "$me: $*" >&2
  sed -n '8,11p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

exe="" title="" size="" type_text="" keys="" region="" shots="" timeout=10
a11y=()
while (($#)); do
  case "$1" in
    --exe | --title | --size | --type | --keys | --region | --shots | --timeout | --a11y)
      (($# >= 2)) || usage "$1 needs a value"
      case "$1" in
        --exe) exe="$2" ;;
        --title) title="$2" ;;
        --size) size="$2" ;;
        --type) type_text="$2" ;;
        --keys) keys="$2" ;;
        --region) region="$2" ;;
        --shots) shots="$2" ;;
        --timeout) timeout="$2" ;;
        --a11y) a11y+=("$2") ;;
      esac
      shift 2
      ;;
    -h | --help) usage "starts a program under Xvfb and checks its window" ;;
    *) usage "unknown argument: $1" ;;
  esac
done

[[ -n "$exe" && -n "$title" && -n "$size" ]] || usage "--exe, --title and --size are required"
[[ -x "$exe" && -f "$exe" ]] || usage "not an executable file: $exe"
[[ "$size" =~ ^([0-9]+)x([0-9]+)$ ]] || usage "--size must be WxH, got: $size"
want_w=${BASH_REMATCH[1]} want_h=${BASH_REMATCH[2]}
if ! [[ "$timeout" =~ ^[0-9]+$ ]] || ((timeout == 0)); then
  usage "--timeout must be a positive whole number"
fi
if [[ -z "$region" ]]; then
  region="${want_w}x${want_h}+0+0"
fi
[[ "$region" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || usage "--region must be WxH+X+Y, got: $region"
reg_w=${BASH_REMATCH[1]} reg_h=${BASH_REMATCH[2]} reg_x=${BASH_REMATCH[3]} reg_y=${BASH_REMATCH[4]}
((reg_w > 0 && reg_h > 0 && reg_x + reg_w <= want_w && reg_y + reg_h <= want_h)) ||
  usage "--region $region does not lie inside a ${size} window"

for tool in Xvfb setxkbmap xdotool import compare dbus-run-session; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (see packages.txt)"
done

work="" xvfb_pid="" app_pid="" bus_pid=""

# kill -0 also succeeds on a child that has exited but is not yet reaped.
running() {
  [[ -r "/proc/$1/stat" ]] && ! [[ "$(cat "/proc/$1/stat" 2>/dev/null)" =~ ^[0-9]+\ \(.*\)\ [ZX] ]]
}

cleanup() {
  local pid
  for pid in "$app_pid" "$bus_pid" "$xvfb_pid"; do
    [[ -n "$pid" ]] || continue
    kill -TERM "$pid" 2>/dev/null || continue
    for _ in $(seq 50); do
      running "$pid" || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  [[ -z "$work" ]] || rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

work=$(mktemp -d "${TMPDIR:-/tmp}/xvfb-smoke.XXXXXX")
kept="in $shots"
if [[ -z "$shots" ]]; then
  shots="$work/shots"
  kept="not kept (no --shots)"
fi
mkdir -p "$shots"

# Waits until CONDITION (a command) succeeds, checking every 0.1 s.
wait_for() {
  local seconds=$1
  shift
  local tries=$((seconds * 10))
  while ((tries-- > 0)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# --- a private X server -----------------------------------------------------
# -displayfd lets the server pick a free display number itself, so parallel
# runs cannot collide.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset \
  3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display_ready() {
  running "$xvfb_pid" || fail "Xvfb exited: $(tail -n 5 "$work/xvfb.log")"
  [[ -s "$work/display" ]] && [[ "$(cat "$work/display")" =~ ^[0-9]+$ ]]
}
wait_for "$timeout" display_ready || fail "Xvfb did not report a display within ${timeout} s"
DISPLAY=":$(cat "$work/display")"
export DISPLAY
echo "$me: Xvfb on $DISPLAY"
# Keysyms missing from the keymap would be bound by xdotool to a spare key with
# both levels alike, and an upper-case letter would arrive in lower case.
setxkbmap -layout us,ru || fail "setxkbmap could not load the us,ru layout"

# --- the program, in a clean environment for the Qt platform layer ----------
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI
if ((${#a11y[@]})); then
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
  bus_pid=$!
  # Qt otherwise waits for a screen reader to announce itself on the bus.
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
else
  unset DBUS_SESSION_BUS_ADDRESS
fi
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
if [[ -z "${LC_ALL:-}${LANG:-}" ]]; then
  export LANG=C.UTF-8
fi

"$exe" >"$shots/stdout.txt" 2>"$shots/stderr.txt" </dev/null &
app_pid=$!

show_stderr() {
  if [[ -s "$shots/stderr.txt" ]]; then
    echo "$me: the program's stderr:" >&2
    tail -n 20 "$shots/stderr.txt" >&2
  fi
}
app_alive() {
  running "$app_pid" && return 0
  local rc=0
  wait "$app_pid" || rc=$?
  app_pid=""
  show_stderr
  fail "$exe exited early with status $rc"
}

# xdotool matches --name as an extended regular expression; match the title exactly.
title_re="^$(printf '%s' "$title" | sed 's/[][\.*^$+?(){}|/]/\\&/g')\$"
find_window() {
  app_alive
  window=$(xdotool search --onlyvisible --name "$title_re" 2>/dev/null | head -n 1) && [[ -n "$window" ]]
}
window=""
wait_for "$timeout" find_window || {
  show_stderr
  fail "no visible window titled \"$title\" within ${timeout} s"
}
echo "$me: window $window titled \"$title\""

# --- geometry ---------------------------------------------------------------
read_geometry() {
  win_x="" win_y="" win_w="" win_h=""
  while IFS='=' read -r key value; do
    case "$key" in
      X) win_x=$value ;;
      Y) win_y=$value ;;
      WIDTH) win_w=$value ;;
      HEIGHT) win_h=$value ;;
    esac
  done < <(xdotool getwindowgeometry --shell "$window")
  [[ "$win_w" == "$want_w" && "$win_h" == "$want_h" ]]
}
# The first configure may still be in flight right after mapping.
wait_for 2 read_geometry ||
  fail "window is ${win_w}x${win_h}, expected ${want_w}x${want_h}"
echo "$me: window at +${win_x}+${win_y}, size ${win_w}x${win_h} as expected"
((win_x >= 0 && win_y >= 0 && win_x + win_w <= 1280 && win_y + win_h <= 1024)) ||
  fail "window at +${win_x}+${win_y} is not wholly on the 1280x1024 screen"

crop="${reg_w}x${reg_h}+$((win_x + reg_x))+$((win_y + reg_y))"
shot() { # NAME: the whole screen and the compared region
  import -window root "$shots/screen-$1.png"
  import -window root -crop "$crop" +repage "$shots/region-$1.png"
}
# Sets diff_count to how many pixels differ between two pictures.
count_differing_pixels() {
  diff_count=$(compare -metric AE "$1" "$2" null: 2>&1) || true
  [[ "$diff_count" =~ ^[0-9]+$ ]] || fail "compare could not read $1 and $2: $diff_count"
}
# Repaints are asynchronous: wait until two shots in a row agree.
settle() { # NAME
  shot "$1"
  local tries=20
  while ((tries-- > 0)); do
    sleep 0.2
    cp "$shots/region-$1.png" "$work/previous.png"
    shot "$1"
    count_differing_pixels "$work/previous.png" "$shots/region-$1.png"
    ((diff_count == 0)) && return 0
  done
  echo "$me: warning: the region kept changing; comparing the last shots" >&2
}

# --- keys -------------------------------------------------------------------
if [[ -n "$type_text" || -n "$keys" ]]; then
  # Focus first: the focus frame it draws must already be in the "before" shot.
  xdotool windowfocus --sync "$window" || fail "could not give the window the keyboard focus"
  settle before
  if [[ -n "$type_text" ]]; then
    xdotool type --delay 60 -- "$type_text" || fail "xdotool type failed"
  fi
  if [[ -n "$keys" ]]; then
    read -r -a keysyms <<<"$keys"
    xdotool key --delay 60 -- "${keysyms[@]}" || fail "xdotool key failed on: $keys"
  fi
  app_alive
  settle after
  count_differing_pixels "$shots/region-before.png" "$shots/region-after.png"
  ((diff_count > 0)) || fail "the keys changed nothing in region $region; screenshots $kept"
  echo "$me: the keys changed $diff_count pixels in region $region"
else
  xdotool windowfocus --sync "$window" || fail "could not give the window the keyboard focus"
  settle shown
fi
app_alive

# --- what a screen reader reads -----------------------------------------------
if ((${#a11y[@]})); then
  /usr/bin/python3 "$(dirname "$0")/a11y_check.py" "$(basename "$exe")" "${a11y[@]}" ||
    fail "a screen reader does not read the window as expected (above)"
fi

# --- close and read the program's complaints --------------------------------
kill -TERM "$app_pid"
app_gone() { ! running "$app_pid"; }
wait_for 5 app_gone || fail "$exe did not end on SIGTERM"
wait "$app_pid" 2>/dev/null || true
app_pid=""

if grep -nE 'Could not|qt\.qpa|This application failed to start|AddressSanitizer|runtime error' \
  "$shots/stderr.txt" >&2; then
  fail "the program reported platform or runtime errors (above)"
fi
echo "$me: PASS: $exe; screenshots $kept"
