#!/usr/bin/env bash
# Installs the Debian packages that the named needs call for, and only those
# that are missing. Quiet when nothing is missing; otherwise one line per step
# (updating the package lists, installing N packages), with apt's and dpkg's
# own output in a log (ZONARO_INSTALL_LOG, else build/install.log), whose
# last lines it shows when a step fails.
#   tools/install-deps.sh NEED...      (NEED: build test demo bench sanitize fuzz package format places)
# Each make command names what it needs; `make run` and `make build` need
# only "build".
set -euo pipefail

# One list per need. A package a need shares with "build" is not repeated.
need_build=(
  cmake make g++ pkg-config
  qt6-base-dev libgl-dev libfontconfig-dev
  qt6-l10n-tools  # lrelease compiles the catalogues, lupdate brings their sources up to date
  libxkbcommon-dev  # Qt's CMake files look for it and report its absence at every configure
  libical-dev  # the meeting planner writes its invitations (calendar files) with libical
  tzdata  # zic (libc-bin) compiles the zones the tests write; the build fits the places to tzdata
  libxcb1-dev  # the window kept on top asks the X window manager itself
  fonts-dejavu-core
  fonts-liberation2  # Liberation Sans: the face the texts are fitted to (Helvetica's widths, as Arial's)
)
need_test=(
  libgtest-dev libgmock-dev
  xvfb xauth x11-utils imagemagick
  trayer python3-gi  # the tray tests: a real XEmbed tray, and a StatusNotifierWatcher on GLib's D-Bus bindings
  at-spi2-core python3-pyatspi dbus-daemon openbox x11-apps xdotool
  xclip  # the desktop session reads the copied times back from the clipboard
  python3-icalendar  # an independent reader of the invitations the planner writes
  desktop-file-utils appstream  # the installed tree's desktop entry and AppStream data are validated
  qt6-translations-l10n  # Qt's own catalogues, loaded beside the program's
  fonts-wqy-microhei  # the smallest face for Japanese and Chinese texts (the screenshots in both)
)
need_demo=(xvfb xauth x11-utils imagemagick fonts-wqy-microhei qt6-translations-l10n)  # LANGUAGE=ja make demo
need_bench=(libbenchmark-dev)
# GCC's sanitizer runtimes come with g++ and name functions and lines in
# their reports themselves (no llvm-symbolizer needed).
need_sanitize=()
need_fuzz=(
  clang-14 libclang-rt-14-dev
  llvm-14  # llvm-symbolizer: clang's fuzzer and sanitizer reports name functions and lines with it
)
need_format=(clang-format-14)
# Only for making data/locations.csv and data/place-names.txt again
# (tools/places/): the places' names in other languages are GeoNames' as
# Debian ships them. (npm: Debian's package "npm" where Node.js came without
# it; it conflicts with Node.js builds that bring their own.)
need_places=(nodejs libgeonames-common)
need_package=(
  dpkg-dev
  file  # CPack finds the program's library dependencies with it
)

[[ $# -gt 0 ]] || set -- build
# What each need is for, in the line that says what is installed.
declare -A purpose=([build]="building" [test]="the tests" [demo]="the demo" [bench]="the benchmarks"
  [sanitize]="the sanitizer build" [fuzz]="fuzzing" [package]="packaging" [format]="formatting" [places]="the place-list tools")

missing=()
for_needs=()
for need in "$@"; do
  declare -p "need_$need" >/dev/null 2>&1 || { echo "install-deps: no such need: $need" >&2; exit 2; }
  list="need_${need}[@]"
  adds=0
  for p in "${!list}"; do
    [[ " ${missing[*]} " == *" $p "* ]] && continue
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || { missing+=("$p"); adds=1; }
  done
  [[ $adds -eq 1 ]] && for_needs+=("${purpose[$need]}")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  echo "Please install as root: apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

root=$(cd "$(dirname "$0")/.." && pwd)
log=${ZONARO_INSTALL_LOG:-$root/build/install.log}
mkdir -p "$(dirname "$log")"
shown_log=${log#"$PWD"/}
{
  echo
  echo "=== $(date '+%F %T') install-deps $*: ${missing[*]}"
} >>"$log"

# Runs one step with its output in the log; on a failure shows the log's
# last lines and ends.
step() {
  local what=$1 status=0 start
  shift
  echo "$what (log: $shown_log)…"
  echo "--- $*" >>"$log"
  start=$(wc -l <"$log")
  "$@" >>"$log" 2>&1 </dev/null || status=$?
  if [[ $status -ne 0 ]]; then
    echo "install-deps: that failed (exit code $status); the last lines of $shown_log:" >&2
    tail -n +"$((start + 1))" "$log" | tail -n 15 | sed 's/^/  /' >&2
    exit $status
  fi
}

joined=${for_needs[0]}
for ((i = 1; i < ${#for_needs[@]}; i++)); do
  if ((i == ${#for_needs[@]} - 1)); then joined+=" and ${for_needs[i]}"; else joined+=", ${for_needs[i]}"; fi
done
# sudo starts its command with a clean environment: the front end for
# debconf goes on its command line.
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o Dpkg::Use-Pty=0)
step "Updating the list of Debian packages" "${apt[@]}" update
# What apt will install, dependencies included, as its dry run counts it:
# the packages new to the machine, and apart from them the installed ones
# that it upgrades on the way (a line "Inst NAME [OLD VERSION] (NEW ...)").
plan=$(apt-get -s install --no-install-recommends "${missing[@]}" 2>/dev/null || true)
new=$(grep -c '^Inst [^ ]* (' <<<"$plan" || true)
upgraded=$(grep -c '^Inst [^ ]* \[' <<<"$plan" || true)
[[ $new -gt 0 || $upgraded -gt 0 ]] || new=${#missing[@]}
packages="new Debian packages"
[[ $new -eq 1 ]] && packages="new Debian package"
what="Installing $new $packages"
if [[ $upgraded -eq 1 ]]; then
  what+=" (and upgrading 1 installed one)"
elif [[ $upgraded -gt 1 ]]; then
  what+=" (and upgrading $upgraded installed ones)"
fi
step "$what for $joined" \
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
