#!/usr/bin/env bash
# The catalogues hold every text of the program, each one translated:
# lupdate, run on a copy of the tree, finds no text that is new and none
# that is gone, and no entry is unfinished; and every text of the desktop
# entry and the AppStream file has its entry.
#   catalogues_complete_test.sh SOURCE_DIR BUILD_DIR DESKTOP_TEXTS_TOOL
set -euo pipefail
src=$1 build=$2 desktop_texts=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tar -C "$src" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$work" -xf -
"$src/tools/update-translations.sh" "$work"

# The source texts of the entries of a catalogue that carry the given mark.
sources_marked() {
  awk -v mark="$2" '
    /<message/ { source = ""; marked = 0 }
    /<source>/ { line = $0; sub(/.*<source>/, "", line); sub(/<\/source>.*/, "", line); source = line }
    $0 ~ mark { marked = 1 }
    /<\/message>/ { if (marked) print "    " source }' "$1"
}

status=0
for ts in "$src"/translations/zonaro_*.ts; do
  name=$(basename "$ts")
  language=${name#zonaro_}
  language=${language%.ts}
  updated=$work/translations/$name
  new=$(sources_marked "$updated" 'type="unfinished"')
  if [[ -n $new ]]; then
    echo "$language: texts of the program that the catalogue lacks (run tools/update-translations.sh and translate them):"
    echo "$new"
    status=1
  fi
  unfinished=$(sources_marked "$ts" 'type="(unfinished|vanished|obsolete)"')
  if [[ -n $unfinished ]]; then
    echo "$language: entries not translated, or no longer used:"
    echo "$unfinished"
    status=1
  fi
  if [[ -z $new ]] && ! cmp -s "$ts" "$updated"; then
    echo "$language: lupdate changes $name (texts gone from the program, or comments changed):"
    diff -u "$ts" "$updated" | grep -E '^[-+] ' | head -40 || true
    status=1
  fi
done
"$desktop_texts" check "$src/packaging/org.zonaro.Zonaro.desktop" \
  "$build/packaging/org.zonaro.Zonaro.metainfo.in.xml" || status=1
[[ $status -eq 0 ]] && echo "catalogues complete: $(ls "$src"/translations/zonaro_*.ts | wc -l) languages"
exit $status
