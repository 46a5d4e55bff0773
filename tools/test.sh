#!/usr/bin/env bash
# Runs the tests of a configured build folder, says why each test that did
# not run was skipped (ctest only names them), then the checks that notice a
# change of the tz database (tools/tzdb-check.sh).
#   tools/test.sh BUILD_DIR JOBS [CTEST_ARG...]
set -uo pipefail
# The tests see the same screen and look on every computer: a desktop's own
# scaling, font resolution, theme and style (a laptop's QT_SCALE_FACTOR=1.25,
# a GNOME or KDE session) would change the pixels they compare. A test that
# needs one of these sets it itself.
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING \
  QT_SCALE_FACTOR_ROUNDING_POLICY QT_FONT_DPI QT_USE_PHYSICAL_DPI QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE \
  XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
dir=$1
jobs=$2
shift 2
status=0
summary=$(mktemp)
trap 'rm -f "$summary" "$summary.names"' EXIT
(cd "$dir" && ctest --output-on-failure --no-label-summary --timeout 300 -j "$jobs" -LE tzdb-check "$@") |
  tee "$summary" || status=$?
# ctest names the tests that did not run; the reason is in each one's output,
# which ctest keeps in its log: a GoogleTest skip writes it after its
# "Skipped" line, another test (a skip code) as its last line.
log=$dir/Testing/Temporary/LastTest.log
if grep -q '^The following tests did not run:' "$summary" && [[ -f $log ]]; then
  sed -n '/^The following tests did not run:/,/^[^[:space:]]/s/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' \
    "$summary" >"$summary.names"
  awk '
    FNR == NR { skipped[$0] = 1; next }
    /^[0-9]+\/[0-9]+ Test: / {
      name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name)
      output = 0; afterSkip = 0; reason = ""; last = ""; next
    }
    /^Output:$/ { output = 1; getline; next }
    output && /^<end of output>$/ {
      output = 0
      if (name in skipped) {
        if (!shown++) print "Why the tests that did not run were skipped:"
        print "  " name ": " (reason != "" ? reason : (last != "" ? last : "(no reason given)"))
      }
      next
    }
    output {
      if (afterSkip && reason == "" && $0 != "") reason = $0
      if ($0 ~ /: Skipped$/) afterSkip = 1
      if ($0 != "" && $0 !~ /^\[/) last = $0
    }
  ' "$summary.names" "$log"
fi
[[ $status -eq 0 ]] || exit $status
"$(dirname "$0")/tzdb-check.sh" "$dir" "$jobs"
