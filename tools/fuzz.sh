#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build folder and runs
# each for a bounded time on its seed corpus.
#   tools/fuzz.sh [BUILD_DIR] [SECONDS] [JOBS]
# FUZZ_ONLY="settings records" runs only those targets.
# Inputs that add coverage are merged into tests/fuzz/corpus/<target>/ (commit
# them when they are worth keeping); a crash leaves its input in
# BUILD_DIR/artifacts/ and ends the script with an error.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-fuzz}
seconds=${2:-60}
jobs=${3:-$(nproc)}

clang=$(command -v clang++-14 || command -v clang++ || true)
[[ -n $clang ]] || { echo "fuzz: clang++ is missing (run tools/install-deps.sh)" >&2; exit 1; }
if [[ ! -f $build_dir/CMakeCache.txt ]]; then
  cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="$clang" \
    "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
    -DZONARO_FUZZ=ON -DZONARO_BUILD_TESTS=OFF -DZONARO_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build_dir" --target fuzz_targets -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
export QT_QPA_PLATFORM=offscreen
mkdir -p "$build_dir/artifacts"
status=0
for target in "$build_dir"/fuzz/fuzz_*; do
  name=$(basename "$target")
  [[ -z ${FUZZ_ONLY:-} || " $FUZZ_ONLY " == *" ${name#fuzz_} "* ]] || continue
  seeds=tests/fuzz/corpus/${name#fuzz_}
  work=$build_dir/corpus/${name#fuzz_}
  mkdir -p "$seeds" "$work"
  echo "fuzz: $name for ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$build_dir/artifacts/$name-" "$work" "$seeds" >"$build_dir/$name.log" 2>&1; then
    tail -n 60 "$build_dir/$name.log" >&2
    echo "fuzz: $name failed; the input is in $build_dir/artifacts/" >&2
    status=1
    continue
  fi
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$build_dir/$name.log" | tr '\n' ' '; echo
  "$target" -merge=1 "$seeds" "$work" >>"$build_dir/$name.log" 2>&1
done
exit $status
