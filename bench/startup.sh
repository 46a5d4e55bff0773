#!/usr/bin/env bash
# Start-up and footprint of Zonaro against other clocks, in one Xvfb session
# with a window manager and a D-Bus session: each clock is started several
# times in turn, and for each the script reports the median time from launch
# to its first visible window (an X window of the clock's class that is
# viewable), the median resident memory two seconds after launch, and the CPU
# time it uses while idling (all of them running side by side).
#
#   bench/startup.sh [--runs N] [--idle SECONDS] [--quick] [--build-dir DIR]
#
# --idle sets the idle measurement (default 60 s; the figure is always given
# per minute); --quick is --runs 3 --idle 10. BENCH_ONLY=zonaro measures only
# the clocks whose name starts so; BENCH_EXTRA adds a program (see below). Installs the clocks it compares
# with (x11-apps, gworldclock, gnome-clocks) when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=7
idle=60
build_dir=build
while [[ $# -gt 0 ]]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --idle) idle=$2; shift 2 ;;
    --quick) runs=3; idle=10; shift ;;
    --build-dir) build_dir=$2; shift 2 ;;
    --inside) inside=1; shift ;;
    *) echo "usage: $0 [--runs N] [--idle SECONDS] [--quick] [--build-dir DIR]" >&2; exit 2 ;;
  esac
done
zonaro=$PWD/$build_dir/zonaro

if [[ -z ${inside:-} ]]; then
  [[ -x $zonaro ]] || { echo "startup: $zonaro is not built (make build)" >&2; exit 1; }
  needed=(xvfb x11-utils x11-apps xdotool openbox dbus-daemon gworldclock gnome-clocks)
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
  cleanup() {
    if [[ -n $xvfb_pid ]]; then
      kill "$xvfb_pid" 2>/dev/null || true
      wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
  }
  trap cleanup EXIT
  source tools/xvfb.sh
  start_xvfb "$work" || exit 1
  export DISPLAY=$display
  export BENCH_WORK=$work HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  # Services the session starts write to its output; the table comes from
  # its own channel.
  dbus-run-session -- "$0" --inside --runs "$runs" --idle "$idle" --build-dir "$build_dir" \
    3>&1 >"$work/session.log" 2> >(grep -E "^startup" >&2) || { cat "$work/session.log" >&2; exit 1; }
  exit 0
fi

# Inside the D-Bus session.
work=$BENCH_WORK
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
for ((i = 0; i < 100; i++)); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.05; done
# A desktop session has its accessibility bus from the start; without this,
# the first clock that asks for it would start it while the others watch.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 || true

now_ns() { date +%s%N; }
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
median() { sort -n | awk '{a[NR] = $1} END {if (NR) print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2)}'; }
stop() {
  local i
  kill "$1" 2>/dev/null || true
  for ((i = 0; i < 100; i++)); do kill -0 "$1" 2>/dev/null || break; sleep 0.05; done
  kill -9 "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# measure NAME WINDOW_CLASS COMMAND...: one start; sets ms (or "fail") and
# kib, and leaves the process running in $pid.
measure() {
  local class=$2; shift 2
  local start shown=
  start=$(now_ns)
  "$@" >>"$work/programs.log" 2>&1 &
  pid=$!
  while [[ $(( $(now_ns) - start )) -lt 30000000000 ]]; do
    if xdotool search --onlyvisible --class "$class" >/dev/null 2>&1; then shown=$(now_ns); break; fi
    kill -0 "$pid" 2>/dev/null || break
  done
  [[ -n $shown ]] || { ms=fail; return; }
  local wait_ns=$(( start + 2000000000 - $(now_ns) ))
  (( wait_ns > 0 )) && sleep "$(awk -v n="$wait_ns" 'BEGIN {printf "%.3f", n / 1e9}')"
  ms=$(( (shown - start) / 1000000 ))
  kib=$(awk '/^VmRSS/ {print $2}' /proc/"$pid"/status)
}

declare -a names classes commands
add() { names+=("$1"); classes+=("$2"); commands+=("$3"); }
add zonaro '^zonaro$' "$zonaro"
add "xclock -digital" '^XClock$' "xclock -digital"
add gworldclock '^[Gg]worldclock$' "gworldclock"
add gnome-clocks '^org\.gnome\.clocks$' "gnome-clocks"
# BENCH_EXTRA="name|window class|command" adds a program of one's own (for
# example a bare Qt window, to see what Qt itself costs).
if [[ -n ${BENCH_EXTRA:-} ]]; then
  IFS='|' read -r extra_name extra_class extra_command <<<"$BENCH_EXTRA"
  add "$extra_name" "$extra_class" "$extra_command"
fi

exec 1>&3
# Rounds: in each, every clock starts once in turn, so that a change of load
# on the machine falls on all of them alike. Round 0 is not counted: it puts
# every clock's files in the page cache.
declare -A failed=()
for ((run = 0; run <= runs; run++)); do
  for i in "${!names[@]}"; do
    [[ -z ${BENCH_ONLY:-} || ${names[$i]} == "$BENCH_ONLY"* ]] || continue
    [[ -z ${failed[$i]:-} ]] || continue
    read -r -a command <<<"${commands[$i]}"
    measure "${names[$i]}" "${classes[$i]}" "${command[@]}"
    stop "$pid"
    if [[ $ms == fail ]]; then
      failed[$i]=1
      echo "startup: ${names[$i]} showed no window (see $work/programs.log)" >&2
      continue
    fi
    if (( run > 0 )); then
      echo "$ms" >>"$work/times.$i"
      echo "$kib" >>"$work/rss.$i"
    fi
  done
done

# Idling: one more start of each, all left running side by side.
declare -A idle_pid=()
for i in "${!names[@]}"; do
  [[ -z ${BENCH_ONLY:-} || ${names[$i]} == "$BENCH_ONLY"* ]] || continue
  [[ -z ${failed[$i]:-} ]] || continue
  read -r -a command <<<"${commands[$i]}"
  measure "${names[$i]}" "${classes[$i]}" "${command[@]}"
  [[ $ms == fail ]] && { stop "$pid"; failed[$i]=1; continue; }
  idle_pid[$i]=$pid
done
sleep 3  # the last start settles
declare -A cpu_before=() ticks_before=()
for i in "${!idle_pid[@]}"; do
  cpu_before[$i]=$(cpu_ns "${idle_pid[$i]}")
  ticks_before[$i]=$(tick_ns "${idle_pid[$i]}")
done
sleep "$idle"
declare -A cpu_per_minute=()
for i in "${!idle_pid[@]}"; do
  fine=$(( $(cpu_ns "${idle_pid[$i]}") - cpu_before[$i] ))
  coarse=$(( $(tick_ns "${idle_pid[$i]}") - ticks_before[$i] ))
  # A thread that ended takes its time out of the fine sum.
  (( coarse > fine )) && fine=$coarse
  cpu_per_minute[$i]=$(awk -v d="$fine" -v s="$idle" 'BEGIN {printf "%.1f", d / 1e6 * 60 / s}')
  stop "${idle_pid[$i]}"
done

printf '%-16s %22s %18s %26s\n' "clock" "first window (median)" "RSS after 2 s" "CPU per idle minute"
for i in "${!names[@]}"; do
  [[ -f $work/times.$i ]] || continue
  printf '%-16s %19s ms %14.1f MiB %23s ms\n' "${names[$i]}" "$(median <"$work/times.$i")" \
    "$(median <"$work/rss.$i" | awk '{print $1 / 1024}')" "${cpu_per_minute[$i]:-?}"
done
echo "($runs counted starts each, in rounds, after one warm-up round; CPU over ${idle} s of idling, given per minute)"
kill "$wm_pid" 2>/dev/null || true
