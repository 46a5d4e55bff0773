#!/usr/bin/env bash
# A build with nothing to do says nothing, also in a terminal, where make
# tells CMake so and CMake colours its progress lines: a small project of
# the test's own (one target that Qt's moc looks at, one that it does not),
# built once, then built again through tools/build.sh by a make that runs in
# a pseudo-terminal (script), as `make build` in a terminal does.
#   quiet_build_test.sh SOURCE_DIR
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "quiet build: $*" >&2; exit 1; }

mkdir -p "$work/project"
cat >"$work/project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(quiet CXX)
find_package(Qt6 REQUIRED COMPONENTS Core)
add_library(watched STATIC watched.cpp)
set_target_properties(watched PROPERTIES AUTOMOC ON)
target_link_libraries(watched PRIVATE Qt6::Core)
add_executable(plain plain.cpp)
CMAKE
echo 'int watched() { return 1; }' >"$work/project/watched.cpp"
echo 'int main() { return 0; }' >"$work/project/plain.cpp"
clean_env=(env -u MAKEFLAGS -u MAKELEVEL -u MFLAGS -u MAKE_TERMOUT -u MAKE_TERMERR)
"${clean_env[@]}" cmake -S "$work/project" -B "$work/build" >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log" >&2; fail "the project did not configure"; }
"${clean_env[@]}" cmake --build "$work/build" >"$work/first.log" 2>&1 ||
  { cat "$work/first.log" >&2; fail "the project did not build"; }

# In the terminal: the unfiltered build shows the coloured lines (else this
# test would prove nothing), the filtered one nothing at all.
printf 'unfiltered:\n\t@cmake --build %s\nfiltered:\n\t@%s/tools/build.sh %s 2\n' \
  "$work/build" "$src" "$work/build" >"$work/Makefile"
in_terminal() {
  "${clean_env[@]}" script -qec "make -s -C '$work' $1" /dev/null </dev/null >"$work/$1.out" 2>&1 ||
    { cat -v "$work/$1.out" >&2; fail "make $1 failed"; }
}
in_terminal unfiltered
grep -q $'\e\\[[0-9;]*mAutomatic MOC for target watched' "$work/unfiltered.out" ||
  fail "the terminal showed no coloured progress line: $(cat -v "$work/unfiltered.out")"
in_terminal filtered
[[ ! -s $work/filtered.out ]] || fail "a build with nothing to do printed: $(cat -v "$work/filtered.out")"
echo "quiet in a terminal"
