#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the demo need,
# and only those that are missing. Quiet when nothing is missing.
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libhowardhinnant-date-dev tzdata
  xvfb xauth x11-utils imagemagick
  libxcb1-dev  # the program-exit test talks to the X server itself
  fonts-dejavu-core
  at-spi2-core python3-pyatspi dbus-daemon openbox x11-apps xdotool
  desktop-file-utils appstream dpkg-dev
  file     # make package: CPack finds the program's library dependencies with it
  clang-14 libclang-rt-14-dev
  llvm-14  # llvm-symbolizer: fuzzer and sanitizer reports name functions and lines
)

missing=()
for p in "${packages[@]}"; do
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
