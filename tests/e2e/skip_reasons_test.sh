#!/usr/bin/env bash
# The tests' summary says why each test that did not run was skipped: a
# small ctest project of the test's own, with a GoogleTest skip, a test that
# ends with its skip code, and a test that passes, run by tools/test.sh.
#   skip_reasons_test.sh SOURCE_DIR
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "skip reasons: $*" >&2; exit 1; }

cat >"$work/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(skips NONE)
enable_testing()
add_test(NAME Owner.KeepsTheUser COMMAND sh -c "echo '[ RUN      ] Owner.KeepsTheUser'; echo 'owner.cpp:12: Skipped'; echo 'only root can give the file to another user'; echo; echo '[  SKIPPED ] Owner.KeepsTheUser (0 ms)'")
set_tests_properties(Owner.KeepsTheUser PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
add_test(NAME tray_session COMMAND sh -c "echo 'no StatusNotifierWatcher on this bus'; exit 77")
set_tests_properties(tray_session PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME Passes.Quietly COMMAND sh -c "echo 'a passing line'")
CMAKE
cmake -S "$work" -B "$work/build" >/dev/null
"$src/tools/test.sh" "$work/build" 1 >"$work/out" 2>&1 || { cat "$work/out" >&2; fail "the run failed"; }
expected='Why the tests that did not run were skipped:
  Owner.KeepsTheUser: only root can give the file to another user
  tray_session: no StatusNotifierWatcher on this bus'
reasons=$(sed -n '/^Why the tests/,$p' "$work/out")
[[ $reasons == "$expected" ]] || fail "the summary ends with:$(printf '\n%s' "$reasons")"
echo "each skip has its reason"
