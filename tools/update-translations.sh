#!/usr/bin/env bash
# Brings the catalogues' sources (translations/zonaro_*.ts) up to date with
# the program's texts: a new text comes in unfinished (the program shows it
# in English until it is translated), a text no longer used goes.
#   tools/update-translations.sh [TREE]     (TREE: the source tree, default: this one)
set -euo pipefail
tree=${1:-$(cd "$(dirname "$0")/.." && pwd)}
lupdate=/usr/lib/qt6/bin/lupdate
[[ -x $lupdate ]] || { echo "update-translations: $lupdate is missing (apt-get install qt6-l10n-tools)" >&2; exit 1; }
cd "$tree"
# The rooms with windows and words, and the desktop texts; the rooms below
# them have no words of their own.
"$lupdate" -silent -no-obsolete -locations none -I . ui app packaging/desktop_texts.h -ts translations/zonaro_*.ts
