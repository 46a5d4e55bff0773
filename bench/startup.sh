#!/usr/bin/env bash
# Start-up and footprint of Zonaro beside the toolkit's floor (a bare Qt
# window with one label) and xclock, in one Xvfb session with a window
# manager and a D-Bus session. Every program starts once per round, in an
# order that turns by one each round, so that a change of load on the shared
# machine falls on all of them alike; round 0 only warms the page cache.
#
# Per start, a small X client (bench/first_frame.py) forks the program and
# times from X events: the first window (MapNotify of a window of its class)
# and the first paint (the first damage after which the window is not one
# flat colour). Two seconds after the start it reads private dirty memory
# and RSS from /proc/PID/smaps_rollup. Then all programs idle side by side
# and their CPU time is read from schedstat, given in ms per minute.
#
#   bench/startup.sh [--runs N] [--idle SECONDS] [--quick] [--cpus LIST] [--build-dir DIR]
#
# The table gives medians with the quartiles in brackets, and the first
# paint of Zonaro minus that of the bare window in the same round (paired).
# --cpus pins every program to those CPUs (e.g. 2-4) against the noise of a
# busy machine; --quick is --runs 5 --idle 10. BENCH_ONLY=zonaro measures
# only the programs whose name starts so; BENCH_EXTRA adds one (see below).
# Installs what it needs (xclock comes with x11-apps) when it is missing; a
# manual benchmark, not part of make test.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=20
idle=60
cpus=
build_dir=build
usage="usage: $0 [--runs N] [--idle SECONDS] [--quick] [--cpus LIST] [--build-dir DIR]"
while [[ $# -gt 0 ]]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --idle) idle=$2; shift 2 ;;
    --quick) runs=5; idle=10; shift ;;
    --cpus) cpus=$2; shift 2 ;;
    --build-dir) build_dir=$2; shift 2 ;;
    --inside) inside=1; shift ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done
zonaro=$PWD/$build_dir/zonaro
floor=$PWD/$build_dir/bench/floor/bare_qt_window

if [[ -z ${inside:-} ]]; then
  for program in "$zonaro" "$floor"; do
    [[ -x $program ]] || { echo "startup: $program is not built (make build)" >&2; exit 1; }
  done
  needed=(xvfb x11-utils x11-apps openbox dbus-daemon python3-xlib)
  missing=()
  for p in "${needed[@]}"; do
    [[ $(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true) == "install ok installed" ]] || missing+=("$p")
  done
  if [[ ${#missing[@]} -gt 0 ]]; then
    echo "startup: installing ${missing[*]}"
    sudo=(); [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi

  work=$(mktemp -d)
  xvfb_pid=
  source tools/xvfb.sh
  trap 'stop_xvfb; rm -rf "$work"' EXIT
  start_xvfb "$work" || exit 1
  export DISPLAY=$display
  export BENCH_WORK=$work HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  # Services the session starts write to its output; the table comes from
  # its own channel.
  dbus-run-session -- "$0" --inside --runs "$runs" --idle "$idle" --build-dir "$build_dir" ${cpus:+--cpus "$cpus"} \
    3>&1 >"$work/session.log" 2> >(grep -E "^startup" >&2) || { cat "$work/session.log" >&2; exit 1; }
  exit 0
fi

# Inside the D-Bus session.
work=$BENCH_WORK
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
# Ready once it has published its window list: a window mapped before that
# (its check window comes earlier) is never managed.
for ((i = 0; i < 100; i++)); do xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '^_NET_CLIENT_LIST(WINDOW)' && break; sleep 0.05; done
# A desktop session has its accessibility bus from the start; without this,
# the first program that asks for it would start it while the others watch.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 || true

# Nanoseconds the process has run on a CPU, its live threads together (fine
# grained), and the same from the process's user and system time (in clock
# ticks, but with the threads that have ended).
cpu_ns() {
  local total=0 t
  for t in /proc/"$1"/task/*/schedstat; do
    read -r run _ <"$t" 2>/dev/null && total=$((total + run))
  done
  echo "$total"
}
tick_ns() {
  awk -v hz="$(getconf CLK_TCK)" '{sub(/.*\) /, ""); printf "%.0f", ($12 + $13) * 1e9 / hz}' /proc/"$1"/stat
}
# "median [first quartile–third quartile]" of the numbers on stdin.
spread() {
  sort -g | awk -v unit="${1:-}" -v digits="${2:-1}" '
    function q(p,   r, i) { r = 1 + (NR - 1) * p; i = int(r); return a[i] + (r - i) * (a[i + 1] - a[i]) }
    {a[NR] = $1}
    END {
      if (!NR) { print "-"; exit }
      a[NR + 1] = a[NR]
      f = "%." digits "f"
      printf(f unit " [" f "–" f "]\n", q(0.5), q(0.25), q(0.75))
    }'
}
stop() {
  local i
  kill "$1" 2>/dev/null || true
  for ((i = 0; i < 100; i++)); do kill -0 "$1" 2>/dev/null || break; sleep 0.05; done
  kill -9 "$1" 2>/dev/null || true
}
smaps_kib() { awk -v key="$2:" '$1 == key {print $2}' /proc/"$1"/smaps_rollup; }

# measure WINDOW_CLASS COMMAND...: one start; sets window_ms and paint_ms
# ("fail" when no window showed), dirty_kib and rss_kib, and leaves the
# program running in $pid.
measure() {
  local class=$1; shift
  local start_ns
  start_ns=$(date +%s%N)
  read -r window_ms paint_ms pid < <(/usr/bin/python3 bench/first_frame.py --class "$class" \
    --log "$work/programs.log" ${cpus:+--cpus "$cpus"} -- "$@")
  [[ $window_ms != fail ]] || return 0
  local wait_ns=$(( start_ns + 2000000000 - $(date +%s%N) ))
  (( wait_ns > 0 )) && sleep "$(awk -v n="$wait_ns" 'BEGIN {printf "%.3f", n / 1e9}')"
  dirty_kib=$(smaps_kib "$pid" Private_Dirty)
  rss_kib=$(smaps_kib "$pid" Rss)
}

declare -a names classes commands
add() { names+=("$1"); classes+=("$2"); commands+=("$3"); }
add zonaro '^zonaro$' "$zonaro"
add "bare Qt window" '^bare_qt_window$' "$floor"
add "xclock -digital" '^XClock$' "xclock -digital"
# BENCH_EXTRA="name|window class|command" adds a program of one's own (for
# example an older build of Zonaro, to compare two builds in one run);
# several are separated by ";".
if [[ -n ${BENCH_EXTRA:-} ]]; then
  IFS=';' read -r -a extras <<<"$BENCH_EXTRA"
  for extra in "${extras[@]}"; do
    IFS='|' read -r extra_name extra_class extra_command <<<"$extra"
    add "$extra_name" "$extra_class" "$extra_command"
  done
fi
selected=()
for i in "${!names[@]}"; do
  [[ -z ${BENCH_ONLY:-} || ${names[$i]} == "$BENCH_ONLY"* ]] || continue
  command -v "${commands[$i]%% *}" >/dev/null || continue
  selected+=("$i")
done

# A program file written moments ago (a fresh build) is still dirty in the
# page cache, and the one process that maps it counts those pages as its
# own private dirty memory: about 0.35 MiB too much for Zonaro. Written back
# first, the figure is the program's own.
sync
exec 1>&3
declare -A failed=()
for ((run = 0; run <= runs; run++)); do
  count=${#selected[@]}
  for ((k = 0; k < count; k++)); do
    i=${selected[$(( (k + run) % count ))]}
    [[ -z ${failed[$i]:-} ]] || continue
    read -r -a command <<<"${commands[$i]}"
    measure "${classes[$i]}" "${command[@]}"
    stop "$pid"
    if [[ $window_ms == fail || $paint_ms == fail ]]; then
      failed[$i]=1
      echo "startup: ${names[$i]} showed no painted window (see $work/programs.log)" >&2
      continue
    fi
    if (( run > 0 )); then
      echo "$run $window_ms" >>"$work/window.$i"
      echo "$run $paint_ms" >>"$work/paint.$i"
      echo "$dirty_kib" >>"$work/dirty.$i"
      echo "$rss_kib" >>"$work/rss.$i"
    fi
  done
done

# Idling: one more start of each, all left running side by side.
declare -A idle_pid=()
for i in "${selected[@]}"; do
  [[ -z ${failed[$i]:-} ]] || continue
  read -r -a command <<<"${commands[$i]}"
  measure "${classes[$i]}" "${command[@]}"
  [[ $window_ms == fail ]] && { stop "$pid"; continue; }
  idle_pid[$i]=$pid
done
sleep 3  # the last start settles
tasks() { ls /proc/"$1"/task | sort; }
declare -A cpu_before=() ticks_before=() tasks_before=()
for i in "${!idle_pid[@]}"; do
  cpu_before[$i]=$(cpu_ns "${idle_pid[$i]}")
  ticks_before[$i]=$(tick_ns "${idle_pid[$i]}")
  tasks_before[$i]=$(tasks "${idle_pid[$i]}")
done
sleep "$idle"
declare -A cpu_per_minute=()
for i in "${!idle_pid[@]}"; do
  fine=$(( $(cpu_ns "${idle_pid[$i]}") - cpu_before[$i] ))
  coarse=$(( $(tick_ns "${idle_pid[$i]}") - ticks_before[$i] ))
  # A thread that ended takes its time out of the fine sum; only then does
  # the coarse count (in whole clock ticks) stand in for it.
  if [[ -n $(comm -23 <(echo "${tasks_before[$i]}") <(tasks "${idle_pid[$i]}")) ]] && (( coarse > fine )); then
    fine=$coarse
  fi
  cpu_per_minute[$i]=$(awk -v d="$fine" -v s="$idle" 'BEGIN {printf "%.1f", d / 1e6 * 60 / s}')
  stop "${idle_pid[$i]}"
done

printf '| %s | %s | %s | %s | %s | %s |\n' program "first window" "first paint" "private dirty" RSS "idle CPU per minute"
printf '|---|---|---|---|---|---|\n'
for i in "${selected[@]}"; do
  [[ -f $work/paint.$i ]] || continue
  printf '| %s | %s | %s | %s | %s | %s |\n' "${names[$i]}" \
    "$(awk '{print $2}' "$work/window.$i" | spread " ms")" "$(awk '{print $2}' "$work/paint.$i" | spread " ms")" \
    "$(awk '{print $1 / 1024}' "$work/dirty.$i" | spread " MiB" 2)" "$(awk '{print $1 / 1024}' "$work/rss.$i" | spread " MiB")" \
    "${cpu_per_minute[$i]:-?} ms"
done
# Zonaro against each other program, start by start within the same round.
paired() { awk 'NR == FNR {a[$1] = $2; next} $1 in a {print a[$1] - $2}' "$1" "$2"; }
for i in "${selected[@]}"; do
  (( i != 0 )) && [[ -f $work/paint.0 && -f $work/paint.$i ]] || continue
  printf 'zonaro minus %s, paired by round: first window %s, first paint %s\n' "${names[$i]}" \
    "$(paired "$work/window.0" "$work/window.$i" | spread " ms")" \
    "$(paired "$work/paint.0" "$work/paint.$i" | spread " ms")"
done
echo "($runs counted rounds after one warm-up round; medians [quartiles]; memory 2 s after each start;" \
  "idle CPU over ${idle} s, given per minute${cpus:+; programs pinned to CPUs $cpus})"
kill "$wm_pid" 2>/dev/null || true
