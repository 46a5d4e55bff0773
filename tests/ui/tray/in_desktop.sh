#!/usr/bin/env bash
# Runs tray tests in a real X server (the one tools/xvfb.sh started) with a
# window manager (openbox) and a D-Bus session bus of their own, and what a
# desktop's panel would bring: a StatusNotifierWatcher on that bus
# (--watcher), or an XEmbed system tray (--trayer, Debian's trayer).
#   tools/xvfb.sh in_desktop.sh [--watcher] [--trayer] TEST_BINARY GTEST_FILTER
# On a failure it prints the step reached and the helpers' output.
set -euo pipefail
watcher=0
trayer=0
while [[ $# -gt 2 ]]; do
  case $1 in
    --watcher) watcher=1 ;;
    --trayer) trayer=1 ;;
    *) echo "in_desktop: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
binary=$1
filter=$2
here=$(cd "$(dirname "$0")" && pwd)
[[ -n ${DISPLAY:-} ]] || { echo "no DISPLAY: run under tools/xvfb.sh" >&2; exit 1; }

work=$(mktemp -d)
pids=()
step="starting the session bus"
cleanup() {
  local status=$? pid log
  if [[ $status -ne 0 ]]; then
    echo "in desktop: failed (exit code $status) at step: $step" >&2
    for log in "$work"/*.log; do
      [[ -s $log ]] || continue
      echo "--- $(basename "$log")" >&2
      cat "$log" >&2
    done
  fi
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# wait_for WHAT SECONDS PID COMMAND...: until COMMAND succeeds; an ended
# helper (PID) ends the wait.
wait_for() {
  local what=$1 seconds=$2 pid=$3 i
  shift 3
  for ((i = 0; i < seconds * 20; i++)); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || { echo "in desktop: ended before $what" >&2; return 1; }
    sleep 0.05
  done
  echo "in desktop: $what took more than $seconds s" >&2
  return 1
}

# A session bus with a configuration of its own: nothing is started on
# demand, so the tests see only the services started here.
cat >"$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile --print-address=3 \
  3>"$work/address" 2>"$work/dbus.log" &
pids+=($!)
wait_for "the session bus printed its address" 60 "${pids[-1]}" test -s "$work/address"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/address")
export DBUS_SESSION_BUS_ADDRESS

step="starting openbox"
HOME=$work openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
managing() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '^_NET_CLIENT_LIST(WINDOW)'; }
wait_for "openbox managed the screen" 60 "${pids[-1]}" managing

if [[ $watcher -eq 1 ]]; then
  step="starting the StatusNotifierWatcher"
  /usr/bin/python3 "$here/status_notifier_watcher.py" >"$work/watcher.out" 2>"$work/watcher.log" &
  pids+=($!)
  wait_for "the watcher owned its name" 60 "${pids[-1]}" grep -q '^ready$' "$work/watcher.out"
fi
if [[ $trayer -eq 1 ]]; then
  step="starting trayer"
  HOME=$work trayer --edge top --align right --widthtype request --height 32 --SetDockType true \
    >"$work/trayer.log" 2>&1 &
  pids+=($!)
  # The test waits for the tray's selection itself.
fi

if [[ -n ${ASAN_OPTIONS:-} ]]; then
  export ASAN_OPTIONS=$ASAN_OPTIONS:strict_string_checks=0
fi
mkdir -m 700 "$work/runtime"
step="running $(basename "$binary") --gtest_filter=$filter"
XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=1 "$binary" --gtest_filter="$filter"
step="done"
