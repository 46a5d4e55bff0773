#!/usr/bin/env bash
# The one way this project starts a virtual X server (Xvfb).
#
# As a command: runs COMMAND with DISPLAY set to a fresh Xvfb, stops the
# server afterwards and ends with COMMAND's exit code.
#   tools/xvfb.sh COMMAND [ARG...]
#
# Sourced, by scripts that manage the server themselves:
#   start_xvfb WORK_DIR [SECONDS]
# starts Xvfb on a display it picks itself (it reports the number once it is
# ready) and waits for it, 60 s at most. Sets xvfb_pid and display (":N");
# the caller stops it with stop_xvfb. Fails with Xvfb's own log on stderr.
# -noreset: by default the server resets whenever its last client leaves,
# and a client that connects during a reset (a window manager just starting
# while a readiness probe disconnects) loses its connection.
start_xvfb() {
  local work=$1 seconds=${2:-60} i
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  # Xvfb writes the number once it accepts connections; until then only its
  # end can cut the wait short.
  for ((i = 0; i < seconds * 20; i++)); do
    [[ -s $work/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  if [[ ! -s $work/display ]]; then
    cat "$work/xvfb.log" >&2
    echo "Xvfb did not start" >&2
    return 1
  fi
  display=:$(tr -d '[:space:]' <"$work/display")
}

# Stops the server start_xvfb started, if any.
stop_xvfb() {
  if [[ -n ${xvfb_pid:-} ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  fi
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
  set -euo pipefail
  [[ $# -gt 0 ]] || { echo "usage: $0 COMMAND [ARG...]" >&2; exit 2; }
  xvfb_work=$(mktemp -d)
  xvfb_pid=
  trap 'stop_xvfb; rm -rf "$xvfb_work"' EXIT
  start_xvfb "$xvfb_work" || exit 1
  status=0
  DISPLAY=$display "$@" || status=$?
  exit $status
fi
