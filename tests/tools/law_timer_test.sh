#!/usr/bin/env bash
# The package's helper arms the refit at the first moment a fit stops
# agreeing: a fit made by the real zonaro-dat before a change of law (zones
# compiled here with zic), and the moment the helper would arm from its
# record, to the minute; nothing once the moment has passed, and nothing for
# a record of an older fit.
#   law_timer_test.sh BUILD_DIR HELPER
set -euo pipefail
build_dir=$1
helper=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
expect() {  # NAME EXPECTED ACTUAL
  if [[ $2 != "$3" ]]; then
    echo "law_timer_test: $1: expected '$2', got '$3'" >&2
    failures=$((failures + 1))
  fi
}

cat >"$work/zones.txt" <<'ZONES'
Rule U 2007 max - Mar Sun>=8 2:00 1:00 D
Rule U 2007 max - Nov Sun>=1 2:00 0 S
Zone Fix/Central -6:00 U C%sT
Zone Fix/Havana -4:00 - -04 2028 Jan 16 1:30
                -5:00 U C%sT
ZONES
/usr/sbin/zic -d "$work/zoneinfo" "$work/zones.txt"
printf 'source,region,city,offset,rule,zone\nUSA,TX,Dallas,0,0,Fix/Central\nWORLD,Cuba,Holguín,0,0,Fix/Havana\n' \
  >"$work/places.csv"
mkdir "$work/out"
TZDIR=$work/zoneinfo "$build_dir/zonaro-dat" refresh --now=2027-06-01T12:00Z "$work/places.csv" "$work/out" >/dev/null

armed() { ZONARO_LAST_FIT=$1 ZONARO_NOW=$(date -u -d "$2" +%s) "$helper" --dry-run; }
expect "fitted in June 2027" "2028-01-16 05:30:00 UTC" "$(armed "$work/out/LASTFIT.TXT" '2027-06-01 12:00')"
expect "a minute before" "2028-01-16 05:30:00 UTC" "$(armed "$work/out/LASTFIT.TXT" '2028-01-16 05:29')"
expect "at the change" none "$(armed "$work/out/LASTFIT.TXT" '2028-01-16 05:30')"
grep -v '^law-change ' "$work/out/LASTFIT.TXT" >"$work/older.txt"
expect "an older record" none "$(armed "$work/older.txt" '2027-06-01 12:00')"
expect "no record" none "$(armed "$work/none.txt" '2027-06-01 12:00')"
exit $((failures > 0))
