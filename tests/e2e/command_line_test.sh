#!/usr/bin/env bash
# What the two commands say to --help and --version (exit code 0, without a
# display), and that any other argument changes nothing: the program still
# goes for the window system.
#   command_line_test.sh BUILD_DIR VERSION
set -euo pipefail
build_dir=$1
version=$2
out=$(mktemp)
trap 'rm -f "$out"' EXIT
failures=0

# check COMMAND... -- EXPECTED_EXIT_CODE FIRST_LINE_PATTERN
check() {
  local args=() status=0
  while [[ $1 != -- ]]; do args+=("$1"); shift; done
  shift
  # In English unless the case names a language.
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE LC_ALL=C.UTF-8 "${args[@]}" >"$out" 2>&1 </dev/null ||
    status=$?
  if [[ $status -ne $1 ]] || ! head -n 1 "$out" | grep -q -E "$2"; then
    echo "command line: ${args[*]##*/}: exit code $status (expected $1), output:" >&2
    sed 's/^/  /' "$out" >&2
    failures=$((failures + 1))
  fi
}

check "$build_dir/zonaro" --help -- 0 '^Usage: zonaro \[--tray \| --help \| --version\]$'
check LANGUAGE=de "$build_dir/zonaro" --help -- 0 '^Aufruf: zonaro \[--tray \| --help \| --version\]$'
check "$build_dir/zonaro" --version -- 0 "^zonaro $version\$"
check "$build_dir/zonaro" %U --version -- 0 "^zonaro $version\$"
check "$build_dir/zonaro" --tray -- 1 '^zonaro: cannot (open (the|a) display|connect to the window system)'
check "$build_dir/zonaro" --no-such-option -- 1 '^zonaro: cannot (open (the|a) display|connect to the window system)'
check "$build_dir/zonaro-dat" --help -- 0 '^usage: zonaro-dat '
check "$build_dir/zonaro-dat" --version -- 0 "^zonaro-dat $version\$"
[[ $failures -eq 0 ]]
