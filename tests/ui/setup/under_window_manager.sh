#!/usr/bin/env bash
# Runs Setup dialog tests in a real X server with a window manager, for what
# only a manager does (such as giving the focus back to the dialog when one
# of its report boxes closes).
#   under_window_manager.sh TEST_BINARY GTEST_FILTER
set -euo pipefail
binary=$1
filter=$2

work=$(mktemp -d)
xvfb_pid=
wm_pid=
cleanup() {
  local pid
  for pid in $wm_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/../../../tools/xvfb.sh"
start_xvfb "$work" || exit 1
export DISPLAY=$display

HOME=$work openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
# The manager has taken the screen once its check window is on the root.
for ((i = 0; i < 300; i++)); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
  { cat "$work/openbox.log" >&2; echo "openbox did not start" >&2; exit 1; }

# The X keyboard library copies names out of reply buffers with strndup,
# which strict string checks of a sanitizer build take for an overflow.
if [[ -n ${ASAN_OPTIONS:-} ]]; then
  export ASAN_OPTIONS=$ASAN_OPTIONS:strict_string_checks=0
fi
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb "$binary" --gtest_filter="$filter"
