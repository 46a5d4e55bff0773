#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build folder and runs
# each for a bounded time on its seed corpus; or merges what runs found into
# the seed corpus.
#   tools/fuzz.sh run [BUILD_DIR] [SECONDS] [JOBS]
#   tools/fuzz.sh merge [BUILD_DIR]
# FUZZ_ONLY="settings records" runs or merges only those targets.
# A run reads the seeds in tests/fuzz/corpus/<target>/ and writes new inputs
# only into BUILD_DIR/corpus/<target>/, so the source tree stays clean; a
# crash leaves its input in BUILD_DIR/artifacts/ and ends the script with an
# error. A merge adds to the seeds the found inputs that add coverage
# (commit them when they are worth keeping).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-run}
build_dir=${2:-build-fuzz}
seconds=${3:-60}
jobs=${4:-$(nproc)}
[[ $mode == run || $mode == merge ]] || { echo "usage: $0 run|merge [BUILD_DIR] [SECONDS] [JOBS]" >&2; exit 2; }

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
  if [[ $mode == merge ]]; then
    before=$(find "$seeds" -type f | wc -l)
    "$target" -merge=1 "$seeds" "$work" >>"$build_dir/$name.log" 2>&1 ||
      { tail -n 20 "$build_dir/$name.log" >&2; echo "fuzz: merging $name failed" >&2; status=1; continue; }
    echo "fuzz: $name: $(( $(find "$seeds" -type f | wc -l) - before )) inputs added to $seeds"
    continue
  fi
  echo "fuzz: $name for ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$build_dir/artifacts/$name-" "$work" "$seeds" >"$build_dir/$name.log" 2>&1; then
    tail -n 60 "$build_dir/$name.log" >&2
    echo "fuzz: $name failed; the input is in $build_dir/artifacts/" >&2
    status=1
    continue
  fi
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$build_dir/$name.log" | tr '\n' ' '; echo
done
exit $status
