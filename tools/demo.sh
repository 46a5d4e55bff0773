#!/usr/bin/env bash
# Starts the clock in a virtual display (Xvfb), saves a screenshot of the
# screen once the main window is up, and ends both again.
#   tools/demo.sh [BUILD_DIR]     (screenshot: BUILD_DIR/screenshots/main.png)
set -euo pipefail

build_dir=${1:-build}
program=$build_dir/zonaro
screenshot_dir=$build_dir/screenshots
screenshot=$screenshot_dir/main.png
wait_seconds=${DEMO_WAIT_SECONDS:-30}

if [[ ! -x $program ]]; then
  echo "demo: $program has not been built" >&2
  exit 1
fi
for tool in Xvfb xwininfo import; do
  command -v "$tool" >/dev/null || { echo "demo: $tool is missing (run tools/install-deps.sh)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
  local pid
  for pid in $program_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/xvfb.sh"
start_xvfb "$work" "$wait_seconds" || exit 1

# A fresh settings folder, so the demo shows a first start and leaves the
# user's own settings alone.
mkdir -p "$work/config"
DISPLAY=$display XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb \
  "$program" >"$work/program.log" 2>&1 &
program_pid=$!

# Any top-level window that is mapped and viewable.
window_shown() {
  local id
  for id in $(xwininfo -display "$display" -root -children 2>/dev/null | awk '$1 ~ /^0x/ {print $1}'); do
    xwininfo -display "$display" -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && return 0
  done
  return 1
}
shown=
for ((i = 0; i < wait_seconds * 10; i++)); do
  if ! kill -0 "$program_pid" 2>/dev/null; then
    wait "$program_pid" && status=0 || status=$?
    program_pid=
    cat "$work/program.log" >&2
    echo "demo: $program ended (exit code $status) before showing its window" >&2
    exit 1
  fi
  window_shown && { shown=1; break; }
  sleep 0.1
done
[[ -n $shown ]] || { cat "$work/program.log" >&2; echo "demo: no window after ${wait_seconds}s" >&2; exit 1; }

sleep 1  # let the first paint land
mkdir -p "$screenshot_dir"
import -display "$display" -window root "$screenshot"
echo "Screenshot saved to $screenshot"
