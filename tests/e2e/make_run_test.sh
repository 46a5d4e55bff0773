#!/usr/bin/env bash
# `make run` as a person types it where there is no desktop session (a text
# console, ssh without X forwarding): one line that says so and names
# `make demo`, a non-zero exit code, and nothing installed or built.
#   make_run_test.sh SOURCE_DIR
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "make run: $*" >&2; exit 1; }

status=0
(cd "$src" && env -u DISPLAY -u WAYLAND_DISPLAY -u MAKEFLAGS -u MAKELEVEL make run BUILD_DIR="$work/build") \
  >"$work/out" 2>&1 || status=$?
[[ $status -ne 0 ]] || fail "ended with exit code 0"
lines=$(wc -l <"$work/out")
[[ $lines -eq 1 ]] || fail "printed $lines lines, not one:$(printf '\n'; cat "$work/out")"
grep -q "^Zonaro needs a desktop session.*'make demo'" "$work/out" || fail "printed: $(cat "$work/out")"
[[ ! -e $work/build ]] || fail "made $work/build"
echo "one line, exit code $status"
