#!/usr/bin/env bash
# Checks the Debian package that make package built: its control data and
# contents, and, as root on a machine where Zonaro is not installed, that it
# installs with dpkg, makes its data files in /var/lib/zonaro/, makes them
# again when the tz database changes (its trigger), starts from
# /usr/bin/zonaro and is purged again, data files included.
#   packaging/check_package.sh BUILD_DIR
set -euo pipefail
build_dir=${1:-build}
shopt -s nullglob
debs=("$build_dir"/package/zonaro_*_*.deb)
[[ ${#debs[@]} -eq 1 ]] || { echo "package: expected one zonaro .deb in $build_dir/package" >&2; exit 1; }
deb=${debs[0]}
fail() { echo "package: $*" >&2; exit 1; }

depends=$(dpkg-deb --field "$deb" Depends)
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libical3 tzdata fonts-liberation2; do
  [[ $depends == *"$lib "* || $depends == *"$lib,"* || $depends == *"$lib" ]] || fail "Depends lacks $lib: $depends"
done
[[ $(dpkg-deb --field "$deb" Package) == zonaro ]] || fail "wrong package name"
recommends=$(dpkg-deb --field "$deb" Recommends)
for package in qt6-wayland qt6-translations-l10n fonts-wqy-microhei; do
  [[ $recommends == *$package* ]] || fail "Recommends lacks $package: $recommends"
done
maintainer=$(dpkg-deb --field "$deb" Maintainer)
[[ $maintainer =~ \<[^@\ ]+@[^@\ ]+\.[a-z]+\>$ && $maintainer != *@localhost* ]] || fail "no usable Maintainer address: $maintainer"
contents=$(dpkg-deb --contents "$deb")
for f in ./usr/lib/zonaro/zonaro ./usr/lib/zonaro/zonaro-dat ./usr/lib/zonaro/zonaro-law-timer \
         ./usr/share/zonaro/locations.csv ./usr/lib/zonaro/NAMES.TXT \
         ./lib/systemd/system/zonaro-data.service ./lib/systemd/system/zonaro-data.timer \
         ./usr/share/applications/org.zonaro.Zonaro.desktop ./usr/share/metainfo/org.zonaro.Zonaro.metainfo.xml \
         ./usr/share/icons/hicolor/48x48/apps/org.zonaro.Zonaro.png ./usr/share/doc/zonaro/copyright \
         ./usr/share/zonaro/translations/zonaro_de.qm ./usr/share/zonaro/translations/zonaro_zh_CN.qm \
         ./usr/share/man/man1/zonaro.1.gz ./usr/share/man/man1/zonaro-dat.1.gz \
         ./usr/share/doc/zonaro/changelog.Debian.gz ./usr/share/doc/zonaro/README.Debian; do
  grep -q " $f\$" <<<"$contents" || fail "$f is not in the package"
done
grep -q ' ./usr/bin/zonaro -> ../lib/zonaro/zonaro$' <<<"$contents" || fail "no /usr/bin/zonaro link"
for name in USA.DAT WORLD.DAT LASTFIT.TXT; do
  grep -q " ./usr/lib/zonaro/$name -> /var/lib/zonaro/$name\$" <<<"$contents" ||
    fail "/usr/lib/zonaro/$name is not a link to /var/lib/zonaro/$name"
done
control=$(mktemp -d)
dpkg-deb --control "$deb" "$control"
grep -qx 'interest-noawait /usr/share/zoneinfo' "$control/triggers" || fail "no trigger on /usr/share/zoneinfo"
rm -rf "$control"
echo "package: $(basename "$deb"): contents and Depends ok"

# The refit service's sandbox, as systemd rates the unit the package ships
# (0 to 10; "OK" and better up to 2.0, which --threshold counts in tenths).
unpacked=$(mktemp -d)
dpkg-deb -x "$deb" "$unpacked"
unit=$unpacked/lib/systemd/system/zonaro-data.service
exposure=$(systemd-analyze security --offline=true "$unit" 2>&1 | sed -n 's/.*Overall exposure level for [^:]*: //p')
systemd-analyze security --offline=true --threshold=20 "$unit" >/dev/null 2>&1 ||
  { rm -rf "$unpacked"; fail "the refit service's exposure is $exposure, above 2.0"; }
# The changelog's latest entry is this package's version, by its maintainer.
zcat "$unpacked/usr/share/doc/zonaro/changelog.Debian.gz" >"$unpacked/changelog"
for field in Version Maintainer; do
  expected=$(dpkg-deb --field "$deb" $field)
  [[ $(dpkg-parsechangelog -l "$unpacked/changelog" -S $field) == "$expected" ]] ||
    { rm -rf "$unpacked"; fail "changelog.Debian's $field is not $expected"; }
done
rm -rf "$unpacked"
echo "package: the refit service's exposure: $exposure"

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
for name in USA.DAT WORLD.DAT; do
  [[ -f /var/lib/zonaro/$name && -s /var/lib/zonaro/$name ]] || fail "postinst made no /var/lib/zonaro/$name"
done
/usr/lib/zonaro/zonaro-dat check /usr/lib/zonaro >/dev/null || fail "the data files fail zonaro-dat check"
[[ -L /etc/systemd/system/timers.target.wants/zonaro-data.timer ]] || fail "the monthly timer is not enabled"
[[ -f /var/lib/zonaro/LASTFIT.TXT ]] || fail "postinst left no record of the fit in /var/lib/zonaro"
armed=$(/usr/lib/zonaro/zonaro-law-timer --dry-run) || fail "zonaro-law-timer --dry-run failed"
[[ $armed == none || $armed =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9]{2}:[0-9]{2}:00\ UTC$ ]] ||
  fail "zonaro-law-timer would arm '$armed'"
# The units as installed, with the program they start in place (the manual
# pages are checked above, so man need not be there).
verified=$(systemd-analyze verify --man=no /lib/systemd/system/zonaro-data.service \
  /lib/systemd/system/zonaro-data.timer 2>&1) && [[ -z $verified ]] || fail "systemd-analyze verify: $verified"
# Under a running systemd, the refit in its sandbox renews the files.
if [[ -d /run/systemd/system ]]; then
  inode=$(stat -c %i /var/lib/zonaro/USA.DAT)
  systemctl start zonaro-data.service || fail "zonaro-data.service failed: $(journalctl -u zonaro-data.service -n 20 --no-pager)"
  [[ $(stat -c %i /var/lib/zonaro/USA.DAT) != "$inode" ]] || fail "zonaro-data.service did not renew USA.DAT"
  /usr/lib/zonaro/zonaro-dat check /usr/lib/zonaro >/dev/null || fail "the service's files fail zonaro-dat check"
fi

# A changed tz database, without touching the system's: a copy in which
# Chicago keeps UTC-5 all year, read by the trigger's run through TZDIR.
park_ridge() { /usr/lib/zonaro/zonaro-dat lookup /usr/lib/zonaro 'USA|IL|Park Ridge'; }
before=$(park_ridge)
changed=$work/zoneinfo
cp -a /usr/share/zoneinfo/. "$changed"
printf 'Zone America/Chicago -5:00 - CST\n' >"$work/chicago.zone"
rm -f "$changed/America/Chicago"
/usr/sbin/zic -d "$changed" "$work/chicago.zone"
inode=$(stat -c %i /var/lib/zonaro/USA.DAT)
dpkg-trigger --no-await /usr/share/zoneinfo/tzdata.zi
TZDIR=$changed dpkg --triggers-only zonaro >"$work/trigger.log" 2>&1 || { cat "$work/trigger.log" >&2; fail "the trigger failed"; }
[[ $(stat -c %i /var/lib/zonaro/USA.DAT) != "$inode" ]] || fail "the trigger did not renew USA.DAT"
after=$(park_ridge)
[[ $after == *$'\t-50\t3'* ]] || fail "the renewed USA.DAT does not follow the changed tz database: $after"
dpkg-trigger --no-await /usr/share/zoneinfo/tzdata.zi
dpkg --triggers-only zonaro >"$work/trigger.log" 2>&1 || { cat "$work/trigger.log" >&2; fail "the trigger failed"; }
[[ $(park_ridge) == "$before" ]] || fail "the trigger did not follow the system's tz database again"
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
kill "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
program_pid=
dpkg --purge zonaro >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg --purge failed"; }
[[ ! -e /var/lib/zonaro ]] || fail "purge left /var/lib/zonaro: $(ls -A /var/lib/zonaro)"
[[ ! -e /etc/systemd/system/timers.target.wants/zonaro-data.timer ]] || fail "purge left the timer enabled"
echo "package: installs, makes its data files, renews them when the tz database changes, starts from /usr/bin/zonaro, and is purged with its data files"
