# shellcheck shell=bash
# Sourced by scripts/under_xvfb.sh and scripts/under_weston.sh: what a desktop
# session of its own takes alike, whichever display server it has. The server
# runs from a private work folder, both go when the script exits, and the
# command runs on a session D-Bus of its own, with nothing of the session the
# script was started from.

# session_begin NAME: the work folder, $work, under-NAME.XXXXXX in TMPDIR.
session_begin() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
  trap session_end EXIT
}

# The server may be gone already, as when a test ends it under a program.
session_end() {
  if [[ -n ${server_pid:-} ]]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}

# session_wait SERVER LOG FAILURE TEST...: waits up to 10 s for TEST to pass
# while the server started last in the background, $server_pid, runs; exits 1
# with the end of its LOG when it ends first, with "SERVER FAILURE within 10 s"
# when it runs on without.
session_wait() {
  local server=$1 log=$2 failure=$3
  shift 3
  for _ in $(seq 100); do
    "$@" && return
    kill -0 "$server_pid" 2>/dev/null || { echo "$server exited: $(tail -n 5 "$log")" >&2; exit 1; }
    sleep 0.1
  done
  "$@" || { echo "$server $failure within 10 s" >&2; exit 1; }
}

# session_run NAME=VALUE... -- COMMAND [ARGS...]: runs the command with the
# session's own variables on a session bus of its own, none of the calling
# session's displays (X or Wayland) and buses left, and returns its status.
session_run() {
  unset DISPLAY WAYLAND_DISPLAY XAUTHORITY AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
  while [[ $1 != -- ]]; do
    export "${1?}"
    shift
  done
  shift
  dbus-run-session -- "$@"
}
