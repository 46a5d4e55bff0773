#!/usr/bin/env bash
# Runs Setup dialog tests in a real X server with a window manager, for what
# only a manager does (such as giving the focus back to the dialog when one
# of its report boxes closes). The X server is the one tools/xvfb.sh started.
#   tools/xvfb.sh under_window_manager.sh TEST_BINARY GTEST_FILTER
# On a failure it prints the step reached and openbox's output (the test's
# own output comes first).
set -euo pipefail
binary=$1
filter=$2
[[ -n ${DISPLAY:-} ]] || { echo "no DISPLAY: run under tools/xvfb.sh" >&2; exit 1; }

work=$(mktemp -d)
wm_pid=
step="starting openbox"
cleanup() {
  local status=$?
  if [[ $status -ne 0 ]]; then
    echo "under window manager: failed (exit code $status) at step: $step" >&2
    echo "--- openbox output" >&2
    cat "$work/openbox.log" >&2 2>/dev/null || true
  fi
  if [[ -n $wm_pid ]]; then
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

HOME=$work openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
# The manager takes in new windows once it has published its window list.
# Its check window comes earlier, before it loads its theme's fonts (a font
# cache that is stale for this user makes that take a while), and a window
# mapped in between stays unmapped and never active. A busy machine may take
# a while; an ended manager ends the wait.
step="waiting for openbox to manage the screen"
managing() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '^_NET_CLIENT_LIST(WINDOW)'; }
for ((i = 0; i < 1200; i++)); do
  managing && break
  kill -0 "$wm_pid" 2>/dev/null || { echo "openbox ended before it managed the screen" >&2; exit 1; }
  sleep 0.05
done
managing || { echo "openbox did not manage the screen within 60 s" >&2; exit 1; }

# The X keyboard library copies names out of reply buffers with strndup,
# which strict string checks of a sanitizer build take for an overflow.
if [[ -n ${ASAN_OPTIONS:-} ]]; then
  export ASAN_OPTIONS=$ASAN_OPTIONS:strict_string_checks=0
fi
mkdir -m 700 "$work/runtime"
step="running $(basename "$binary") --gtest_filter=$filter"
XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb "$binary" --gtest_filter="$filter"
step="done"
