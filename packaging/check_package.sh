#!/usr/bin/env bash
# Checks the Debian package that make package built: its control data and
# contents, and, as root on a machine where Zonaro is not installed, that it
# installs with dpkg, starts from /usr/bin/zonaro and is purged again.
#   packaging/check_package.sh BUILD_DIR
set -euo pipefail
build_dir=${1:-build}
shopt -s nullglob
debs=("$build_dir"/package/zonaro_*_*.deb)
[[ ${#debs[@]} -eq 1 ]] || { echo "package: expected one zonaro .deb in $build_dir/package" >&2; exit 1; }
deb=${debs[0]}
fail() { echo "package: $*" >&2; exit 1; }

depends=$(dpkg-deb --field "$deb" Depends)
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  [[ $depends == *"$lib "* || $depends == *"$lib," || $depends == *"$lib" ]] || fail "Depends lacks $lib: $depends"
done
[[ $(dpkg-deb --field "$deb" Package) == zonaro ]] || fail "wrong package name"
[[ $(dpkg-deb --field "$deb" Recommends) == *qt6-wayland* ]] || fail "Recommends lacks qt6-wayland"
maintainer=$(dpkg-deb --field "$deb" Maintainer)
[[ $maintainer =~ \<[^@\ ]+@[^@\ ]+\.[a-z]+\>$ && $maintainer != *@localhost* ]] || fail "no usable Maintainer address: $maintainer"
contents=$(dpkg-deb --contents "$deb")
for f in ./usr/lib/zonaro/zonaro ./usr/lib/zonaro/USA.DAT ./usr/lib/zonaro/WORLD.DAT \
         ./usr/share/applications/org.zonaro.Zonaro.desktop ./usr/share/metainfo/org.zonaro.Zonaro.metainfo.xml \
         ./usr/share/icons/hicolor/48x48/apps/org.zonaro.Zonaro.png ./usr/share/doc/zonaro/copyright; do
  grep -q " $f\$" <<<"$contents" || fail "$f is not in the package"
done
grep -q ' ./usr/bin/zonaro -> ../lib/zonaro/zonaro$' <<<"$contents" || fail "no /usr/bin/zonaro link"
echo "package: $(basename "$deb"): contents and Depends ok"

if [[ $(id -u) -ne 0 ]] || dpkg-query -W zonaro >/dev/null 2>&1; then
  echo "package: install check skipped (needs root and no installed zonaro)"
  exit 0
fi
work=$(mktemp -d)
program_pid=
cleanup() {
  if [[ -n $program_pid ]]; then
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
  fi
  dpkg --purge zonaro >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg -i failed"; }
mkdir -p "$work/config" "$work/runtime" && chmod 700 "$work/runtime"
env -i PATH=/usr/bin:/bin HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
  QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 zonaro >"$work/program.log" 2>&1 &
program_pid=$!
for ((i = 0; i < 100; i++)); do
  grep -qs '^Loc6=' "$work/config/zonaro/ZONARO.INI" && break
  kill -0 "$program_pid" 2>/dev/null || { cat "$work/program.log" >&2; fail "the installed program ended at start-up"; }
  sleep 0.1
done
grep -qs '^Loc1=USA|IL|Park Ridge' "$work/config/zonaro/ZONARO.INI" || fail "the installed program wrote no settings"
echo "package: installs, starts from /usr/bin/zonaro, and is purged again"
