#!/usr/bin/env bash
# Runs the checks that notice a change of the tz database (ctest's label
# "tzdb-check": a law that no rule code follows, a zone that no listed place
# holds) after the tests. A tzdata upgrade on a user's machine must not fail
# `make test`, so by default a failed check is reported and the command
# still succeeds; with ZONARO_TZDB_CHECK=strict (CI) it fails.
#   tools/tzdb-check.sh BUILD_DIR JOBS
set -euo pipefail
dir=$1
jobs=$2
database=${TZDIR:-/usr/share/zoneinfo}
status=0
output=$(cd "$dir" && ctest -L tzdb-check --output-on-failure --no-label-summary --timeout 300 -j "$jobs" 2>&1) ||
  status=$?
[[ $status -eq 0 ]] && exit 0
if [[ ${ZONARO_TZDB_CHECK:-} == strict ]]; then
  printf '%s\n' "$output" >&2
  echo "The tz database in $database has changed in a way the program does not follow yet (see above)." >&2
  exit 1
fi
failed=$(printf '%s\n' "$output" | sed -n 's/^\s*[0-9]* - \(.*\) (Failed)$/\1/p' | paste -sd, - | sed 's/,/, /g')
echo "Note: the tests passed, but the tz database in $database has a change that this version of Zonaro" \
  "does not follow yet: $failed. To see it: cd $dir && ctest -L tzdb-check --output-on-failure" >&2
