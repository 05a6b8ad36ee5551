#!/usr/bin/env bash
# Runs one command with the real Orca listening, as a blind pupil's desktop
# has it: inside the X display and session bus of scripts/under_xvfb.sh, with
# a home, configuration and data folders of its own (Orca's preferences start
# from its defaults), speech-dispatcher on a private socket with its silent
# dummy module, and Orca itself, in the C.UTF-8 locale (its role words in
# English). Orca writes what it speaks to its debug log as "SPEECH OUTPUT:"
# lines; the command reads them from the file named by QUIZ_ORCA_LOG. Orca
# opens that log line-buffered (scripts/orca_log/sitecustomize.py), so that
# every line arrives as it is written: by default Python would hold the last
# lines back until its buffer fills. No terminal is needed, so this runs
# where no pseudo-terminals are mounted too. The command starts once Orca has said
# it is on and listens to the accessibility bus; Orca and speech-dispatcher
# end with it, and this returns the command's exit status.
# Only one Orca may run per user: a second one refuses to start, so callers
# never run two at once (ctest: RESOURCE_LOCK orca); QUIZ_ORCA_LOCK=FILE makes
# this wait for a lock on FILE, shared with other runs on the machine.
# Usage: scripts/under_xvfb.sh scripts/under_orca.sh COMMAND [ARGS...]
#   e.g. scripts/under_xvfb.sh scripts/under_orca.sh scripts/orca_path.py \
#          --exe build/bin/basecount --path basecount/tests/heard_by_orca.path
# QUIZ_ORCA_KEEP=DIR keeps the logs (Orca's debug log, speech-dispatcher's) in DIR.
set -euo pipefail

(($# > 0)) || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }
[[ -n "${DISPLAY:-}" && -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]] ||
  { echo "$0: no X display or session bus: run it under scripts/under_xvfb.sh" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/under-orca.XXXXXX")
mkdir -p "$work"/{home,config/speech-dispatcher,data,cache,prefs,speech}
# The dummy module says nothing but still opens a sound device: libao's null
# driver is one that every machine has.
cat >"$work/config/speech-dispatcher/speechd.conf" <<EOF
LogLevel 3
LogDir "$work/speech"
AudioOutputMethod "libao"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
EOF
echo "default_driver=null" >"$work/home/.libao"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export LANG=C.UTF-8 LANGUAGE= LC_ALL=
export SPEECHD_ADDRESS="unix_socket:$work/speech/speechd.sock"
export QUIZ_ORCA_LOG="$work/orca.log"

speechd_pid= orca_pid=
end_session() {
  local status=$?
  if [[ -n "$orca_pid" ]]; then
    kill -TERM "$orca_pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$orca_pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$orca_pid" 2>/dev/null || true
    wait "$orca_pid" 2>/dev/null || true
  fi
  if [[ -n "$speechd_pid" ]]; then
    kill "$speechd_pid" 2>/dev/null || true
    wait "$speechd_pid" 2>/dev/null || true
  fi
  if [[ -n "${QUIZ_ORCA_KEEP:-}" ]]; then
    mkdir -p "$QUIZ_ORCA_KEEP"
    cp -r "$work/orca.log" "$work/speech" "$QUIZ_ORCA_KEEP/" 2>/dev/null || true
  fi
  rm -rf "$work"
  exit "$status"
}
trap end_session EXIT
trap 'exit 143' TERM INT

# Where others start Orca on the same machine too, they share a lock file.
if [[ -n "${QUIZ_ORCA_LOCK:-}" ]]; then
  exec {lock}>>"$QUIZ_ORCA_LOCK"
  flock -w 150 "$lock" || { echo "$0: $QUIZ_ORCA_LOCK stayed locked for 150 s" >&2; exit 1; }
fi

speech-dispatcher --run-single --timeout 0 --config-dir "$work/config/speech-dispatcher" \
  --communication-method unix_socket --socket-path "$work/speech/speechd.sock" \
  --log-dir "$work/speech" >"$work/speech/stdout.txt" 2>&1 &
speechd_pid=$!
for _ in $(seq 100); do
  [[ -S "$work/speech/speechd.sock" ]] && break
  kill -0 "$speechd_pid" 2>/dev/null ||
    { echo "$0: speech-dispatcher ended: $(tail -n 5 "$work/speech/speech-dispatcher.log")" >&2; exit 1; }
  sleep 0.1
done
[[ -S "$work/speech/speechd.sock" ]] || { echo "$0: speech-dispatcher gave no socket within 10 s" >&2; exit 1; }

# Only one Orca runs per user: another one, ending or another session's own
# (a second test run on the machine), makes Orca refuse to start. So wait for
# it to end, and where two runs saw none and started at once, the one refused
# waits and starts again; for three minutes in all.
orca_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/orca_log"
start_orca() {
  local _
  for _ in $(seq 1800); do
    pgrep -u "$(id -u)" -x orca >/dev/null || return 0
    sleep 0.1
  done
}
ready=
for _ in $(seq 5); do
  start_orca
  rm -f "$QUIZ_ORCA_LOG"
  # PYTHONDONTWRITEBYTECODE: nothing of this run is left in the source tree.
  PYTHONPATH="$orca_dir${PYTHONPATH:+:$PYTHONPATH}" PYTHONDONTWRITEBYTECODE=1 \
    orca --user-prefs "$work/prefs" --debug-file "$QUIZ_ORCA_LOG" </dev/null >"$work/orca.out" 2>&1 &
  orca_pid=$!
  # Ready: the first words spoken ("Screen reader on.") come once Orca has
  # registered its listeners; its event loop starts right after them.
  for _ in $(seq 300); do
    if grep -q "SPEECH OUTPUT: " "$QUIZ_ORCA_LOG" 2>/dev/null; then ready=1; break; fi
    kill -0 "$orca_pid" 2>/dev/null || break
    sleep 0.1
  done
  [[ -n "$ready" ]] && break
  wait "$orca_pid" 2>/dev/null || true
  orca_pid=
  grep -q "already running" "$work/orca.out" 2>/dev/null || break
done
if [[ -z "$ready" ]]; then
  echo "$0: Orca ended or did not speak within 30 s; the end of its log:" >&2
  tail -n 20 "$QUIZ_ORCA_LOG" "$work/orca.out" >&2 || true
  exit 1
fi

status=0
"$@" || status=$?
exit "$status"
