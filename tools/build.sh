#!/usr/bin/env bash
# Builds the given targets of a configured build folder (all of them when
# none is given) and shows what the build does: compiling, linking, the
# generated files. The lines for targets already up to date stay out, so an
# up-to-date tree prints nothing.
#   tools/build.sh BUILD_DIR JOBS [TARGET...]
set -euo pipefail
dir=$1
jobs=$2
shift 2
targets=()
for target in "$@"; do targets+=(--target "$target"); done
# In a terminal make tells CMake so (MAKE_TERMOUT), and CMake colours the
# words after the percentage: the filter lets colour codes stand anywhere
# before them.
colour=$'(\e\\[[0-9;]*m)*'
quiet="^$colour\\[ *[0-9]+%\\] $colour(Built target|Automatic (MOC|UIC|MOC and UIC) for target) "
quiet+="|^${colour}Consolidate compiler generated dependencies of target "
# pipefail: the build's own exit code, whatever the filter lets through.
cmake --build "$dir" -j "$jobs" "${targets[@]}" | { grep --line-buffered -v -E "$quiet" || true; }
