#!/usr/bin/env bash
# Installs the Debian packages that the named needs call for, and only those
# that are missing. Quiet when nothing is missing.
#   tools/install-deps.sh NEED...      (NEED: build test demo bench sanitize fuzz package format)
# Each make command names what it needs; `make run` and `make build` need
# only "build".
set -euo pipefail

# One list per need. A package a need shares with "build" is not repeated.
need_build=(
  cmake make g++ pkg-config
  qt6-base-dev libgl-dev libfontconfig-dev
  libxkbcommon-dev  # Qt's CMake files look for it and report its absence at every configure
  libhowardhinnant-date-dev tzdata
  fonts-dejavu-core
)
need_test=(
  libgtest-dev libgmock-dev
  xvfb xauth x11-utils imagemagick
  libxcb1-dev  # the program-exit test talks to the X server itself
  at-spi2-core python3-pyatspi dbus-daemon openbox x11-apps xdotool
  xclip  # the desktop session reads the copied times back from the clipboard
  desktop-file-utils appstream  # the installed tree's desktop entry and AppStream data are validated
)
need_demo=(xvfb xauth x11-utils imagemagick)
need_bench=(libbenchmark-dev)
# GCC's sanitizer runtimes come with g++ and name functions and lines in
# their reports themselves (no llvm-symbolizer needed).
need_sanitize=()
need_fuzz=(
  clang-14 libclang-rt-14-dev
  llvm-14  # llvm-symbolizer: clang's fuzzer and sanitizer reports name functions and lines with it
)
need_format=(clang-format-14)
need_package=(
  dpkg-dev
  file  # CPack finds the program's library dependencies with it
)

[[ $# -gt 0 ]] || set -- build
packages=()
for need in "$@"; do
  list="need_${need}[@]"
  declare -p "need_$need" >/dev/null 2>&1 || { echo "install-deps: no such need: $need" >&2; exit 2; }
  packages+=("${!list}")
done

missing=()
for p in "${packages[@]}"; do
  [[ " ${missing[*]} " == *" $p "* ]] && continue
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  echo "Please install as root: apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
