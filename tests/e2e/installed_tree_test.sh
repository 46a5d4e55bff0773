#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and checks what a desktop finds
# there: the program with its data files, the bin link, a valid desktop entry
# and AppStream file, the icon at every size; then starts the installed
# program through the link and waits until it has written its first settings.
#   installed_tree_test.sh BUILD_DIR
set -euo pipefail
build_dir=$1
prefix=/usr/local
app_id=org.zonaro.Zonaro

dest=$(mktemp -d)
program_pid=
cleanup() {
  if [[ -n $program_pid ]]; then
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
  fi
  rm -rf "$dest"
}
trap cleanup EXIT
fail() { echo "installed tree: $*" >&2; exit 1; }

DESTDIR=$dest cmake --install "$build_dir" --prefix "$prefix" >/dev/null
root=$dest$prefix

for f in lib/zonaro/zonaro lib/zonaro/USA.DAT lib/zonaro/WORLD.DAT lib/zonaro/NAMES.TXT lib/zonaro/zonaro-dat \
         share/zonaro/locations.csv \
         share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
         share/man/man1/zonaro.1 share/man/man1/zonaro-dat.1; do
  [[ -f $root/$f ]] || fail "$prefix/$f is missing"
done
[[ -x $root/lib/zonaro/zonaro ]] || fail "the program is not executable"
# The catalogues where the program looks for them (lib/zonaro/../../share),
# and the desktop texts in the same languages.
for language in de fr es pt_BR it nl pl ja zh_CN; do
  [[ -s $root/share/zonaro/translations/zonaro_$language.qm ]] || fail "no $language catalogue"
  grep -q "^Comment\[$language\]=" "$root/share/applications/$app_id.desktop" || fail "the desktop entry has no $language comment"
  grep -q "<summary xml:lang=\"$language\">" "$root/share/metainfo/$app_id.metainfo.xml" || fail "AppStream has no $language summary"
done
[[ -L $root/bin/zonaro && $(readlink "$root/bin/zonaro") == ../lib/zonaro/zonaro ]] ||
  fail "$prefix/bin/zonaro is not a relative link to ../lib/zonaro/zonaro"
cmp -s "$root/lib/zonaro/USA.DAT" "$build_dir/USA.DAT" || fail "USA.DAT differs from the built one"
cmp -s "$root/lib/zonaro/WORLD.DAT" "$build_dir/WORLD.DAT" || fail "WORLD.DAT differs from the built one"
cmp -s "$root/lib/zonaro/NAMES.TXT" "$build_dir/NAMES.TXT" || fail "NAMES.TXT differs from the built one"
# The files fitted again where they are installed, as the README says.
"$root/bin/zonaro-dat" refresh "$root/share/zonaro/locations.csv" "$root/lib/zonaro" >/dev/null ||
  fail "zonaro-dat refresh of the installed files failed"
"$root/bin/zonaro-dat" check "$root/lib/zonaro" >/dev/null || fail "the refreshed files fail zonaro-dat check"

for size in 16 22 24 32 48 64 128 256; do
  icon=$root/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [[ -f $icon ]] || fail "no ${size}-pixel icon"
  [[ $(identify -format '%wx%h' "$icon") == "${size}x${size}" ]] || fail "the ${size}-pixel icon has the wrong size"
done
unexpected=$(cd "$root" && find . -type f -o -type l | grep -vE '^\./(lib/zonaro/|bin/zonaro(-dat)?$|share/(applications|metainfo|icons/hicolor|zonaro)/|share/doc/zonaro/copyright$|share/man/man1/zonaro(-dat)?\.1$)' || true)
[[ -z $unexpected ]] || fail "unexpected files: $unexpected"

desktop-file-validate "$root/share/applications/$app_id.desktop" || fail "desktop entry does not validate"
appstreamcli validate --no-net --no-color "$root/share/metainfo/$app_id.metainfo.xml" >"$dest/appstream.log" 2>&1 ||
  { cat "$dest/appstream.log" >&2; fail "AppStream metadata does not validate"; }
grep -q "^Icon=$app_id$" "$root/share/applications/$app_id.desktop" || fail "the desktop entry names another icon"
grep -q '<project_license>MIT</project_license>' "$root/share/metainfo/$app_id.metainfo.xml" || fail "AppStream names another licence"

# The copyright file in Debian's machine-readable form: the program under
# MIT, the place data under CC BY 4.0 with its source named.
copyright=$root/share/doc/zonaro/copyright
[[ -f $copyright ]] || fail "$prefix/share/doc/zonaro/copyright is missing"
head -n 1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
  fail "the copyright file is not machine-readable"
grep -q '^License: MIT$' "$copyright" || fail "the copyright file lacks the MIT licence"
grep -q '^Files: usr/lib/zonaro/USA.DAT usr/lib/zonaro/WORLD.DAT$' "$copyright" &&
  grep -q '^License: CC-BY-4.0$' "$copyright" && grep -q 'GeoNames' "$copyright" ||
  fail "the copyright file does not credit GeoNames' CC BY 4.0 place data"

# Started through the link, the program finds its data files beside itself:
# a first start writes the default places once both files are open.
mkdir -p "$dest/config" "$dest/runtime"
chmod 700 "$dest/runtime"
env -i PATH=/usr/bin:/bin HOME="$dest" XDG_CONFIG_HOME="$dest/config" XDG_RUNTIME_DIR="$dest/runtime" \
  QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$root/bin/zonaro" >"$dest/program.log" 2>&1 &
program_pid=$!
ini=$dest/config/zonaro/ZONARO.INI
for ((i = 0; i < 100; i++)); do
  grep -qs '^Loc6=WORLD|United Kingdom|London' "$ini" && break
  kill -0 "$program_pid" 2>/dev/null || { cat "$dest/program.log" >&2; fail "the installed program ended at start-up"; }
  sleep 0.1
done
grep -qs '^Loc1=USA|IL|Park Ridge' "$ini" || { cat "$dest/program.log" >&2; fail "the installed program wrote no default places"; }
sleep 0.3
kill -0 "$program_pid" 2>/dev/null || { cat "$dest/program.log" >&2; fail "the installed program ended after start-up"; }
echo "installed tree: ok"
