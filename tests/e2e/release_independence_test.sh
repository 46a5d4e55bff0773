#!/usr/bin/env bash
# No test of the suite depends on the release of the tz database: the suite
# (all of it but the checks that exist to notice a change of the database,
# label tzdb-check, and this test) runs twice, with TZDIR at two databases
# that zic compiles from sources this test writes, which differ in law:
#   A  the source of the database under test (tzdata.zi in $TZDIR, else in
#      /usr/share/zoneinfo), as it is;
#   B  the same, with each zone that a test names taking the whole law of
#      another such zone, half the list away (Chicago's clocks run as
#      another place's do, its past included).
# A test that expects what one release says of a named zone fails in one of
# the two runs; one that works out what it expects from the zone files, or
# reads zones of its own, passes in both.
#   release_independence_test.sh SOURCE_DIR BUILD_DIR JOBS
set -euo pipefail
src=$1
build=$2
jobs=$3
# CI runs this test in its first pass; its later passes (another database,
# the sanitizer build) would only run the suite twice more each.
if [[ ${ZONARO_SKIP_RELEASE_TEST:-} == 1 ]]; then
  echo "skipped on request (ZONARO_SKIP_RELEASE_TEST=1): an earlier pass ran it"
  exit 77  # skipped
fi
database=${TZDIR:-/usr/share/zoneinfo}
source=$database/tzdata.zi
if [[ ! -r $source ]]; then
  echo "the tz database in $database has no source form (tzdata.zi) to compile"
  exit 77  # skipped
fi
work=$(mktemp -d "$build/release-independence.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "release independence: $*" >&2; exit 1; }

# The zones that tests name, where the source defines them as zones and
# their offsets this year are ones a record holds (whole tenths of an hour),
# so that the place files can be fitted to B as well: a law that no record
# can follow is for the checks of the shipped places to report.
/usr/sbin/zic -d "$work/a" "$source" 2>"$work/zic-a.log" || { cat "$work/zic-a.log" >&2; fail "zic refused $source"; }
year=$(date -u +%Y)
holdable() {
  local month offset
  for month in 01 07; do
    offset=$(TZ=$1 TZDIR=$work/a date -d "$year-$month-15 12:00 UTC" +%z)
    (( (10#${offset:1:2} * 60 + 10#${offset:3:2}) % 6 == 0 )) || return 1
  done
}
grep -rhoIE '"[A-Z][A-Za-z]+/[A-Z][A-Za-z_]+(/[A-Z][A-Za-z_]+)?"' "$src/tests" | tr -d '"' | sort -u |
  while read -r zone; do grep -q "^Z $zone " "$source" && holdable "$zone" && echo "$zone"; done >"$work/named" || true
named=$(wc -l <"$work/named")
[[ $named -ge 2 ]] || fail "found $named zones that the tests name in $source"

# B: each named zone's lines (its "Z" line and the lines that go on from
# it) replaced by those of its partner, under its own name.
awk -v list="$work/named" '
  BEGIN {
    while ((getline zone < list) > 0) names[n++] = zone
    for (i = 0; i < n; i++) { index_of[names[i]] = i }
  }
  FNR == NR {
    if ($1 == "Z") { current = ($2 in index_of) ? $2 : ""; if (current != "") { sub(/^Z [^ ]+ /, ""); body[current] = $0 } next }
    if ($1 == "R" || $1 == "L" || $1 ~ /^#/) { current = ""; next }
    if (current != "") body[current] = body[current] "\n" $0
    next
  }
  $1 == "Z" {
    skipping = ($2 in index_of)
    if (skipping) print "Z " $2 " " body[names[(index_of[$2] + int(n / 2)) % n]]
    else print
    next
  }
  $1 == "R" || $1 == "L" || $1 ~ /^#/ { skipping = 0; print; next }
  !skipping { print }
' "$source" "$source" >"$work/b.zi"
cmp -s "$source" "$work/b.zi" && fail "the two sources do not differ"

/usr/sbin/zic -d "$work/b" "$work/b.zi" 2>"$work/zic-b.log" || { cat "$work/zic-b.log" >&2; fail "zic refused B"; }
chicago_a=$(TZ=America/Chicago TZDIR=$work/a date -d @1750000000 '+%z %Z')
chicago_b=$(TZ=America/Chicago TZDIR=$work/b date -d @1750000000 '+%z %Z')
[[ $chicago_a != "$chicago_b" ]] || fail "Chicago keeps its law in B ($chicago_b)"
echo "$named named zones; America/Chicago on 2025-06-15: $chicago_a in A, $chicago_b in B"

# The suite from a folder of its own, so that its log does not take the
# place of the log of the run this test belongs to.
mkdir -p "$work/run"
echo "subdirs(\"$build\")" >"$work/run/CTestTestfile.cmake"
# Runs tests with one database: all of them, or those whose ctest numbers
# follow; writes "NUMBER NAME" of each that failed to failed-DB.
run_with() {
  local db=$1 selection=(-LE 'tzdb-check|tzdb-release')
  shift
  [[ $# -eq 0 ]] || selection=(-I "0,0,0,$(IFS=,; echo "$*")")
  (cd "$work/run" && TZDIR=$work/$db ctest -j "$jobs" --timeout 300 --no-label-summary --output-on-failure \
    "${selection[@]}") >"$work/run-$db.log" 2>&1 || true
  grep -E '^[0-9]+% tests passed' "$work/run-$db.log" || fail "the run with $db did not finish: $(tail -n 5 "$work/run-$db.log")"
  sed -n 's/^\s*\([0-9]*\) - \(.*\) (\(Failed\|Timeout\|Not Run\|SEGFAULT\|Subprocess aborted\|Exception\)).*$/\1 \2/p' \
    "$work/run-$db.log" | sort >"$work/failed-$db"
}
# The tests that failed with one database and not the other ("NUMBER NAME").
one_sided() { comm -3 "$work/failed-a" "$work/failed-b" | tr -d '\t'; }

for db in a b; do
  echo "--- the tests with TZDIR=$work/$db"
  run_with $db
  cp "$work/run-$db.log" "$work/first-$db.log"
done
# A test that fails with both fails in the suite's own run already.
both=$(comm -12 "$work/failed-a" "$work/failed-b" | cut -d' ' -f2-)
[[ -z $both ]] || echo "failing with both databases (not a matter of the release): $(paste -sd' ' <<<"$both")"
# One that failed with only one of them is run again with both: the release
# is at fault where it fails again with the same one and passes with the
# other; a test that comes out otherwise is unsteady, which its own run
# shows.
first_a=$(cat "$work/failed-a")
differing=$(one_sided)
[[ -n $differing ]] || exit 0
numbers=($(cut -d' ' -f1 <<<"$differing"))
echo "--- again, the tests that failed with one database only: $(cut -d' ' -f2- <<<"$differing" | paste -sd' ')"
run_with a "${numbers[@]}"
run_with b "${numbers[@]}"
confirmed="" unsteady=""
while read -r line; do
  side=b other=a
  grep -qxF "$line" <<<"$first_a" && side=a other=b
  if grep -qxF "$line" "$work/failed-$side" && ! grep -qxF "$line" "$work/failed-$other"; then
    confirmed+="${line#* } "
  else
    unsteady+="${line#* } "
  fi
done <<<"$differing"
[[ -z $unsteady ]] || echo "unsteady, not a matter of the release: $unsteady"
if [[ -n $confirmed ]]; then
  cat "$work/first-a.log" "$work/first-b.log" >&2
  fail "these tests depend on the tz database's release: $confirmed"
fi
