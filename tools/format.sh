#!/usr/bin/env bash
# Lays out every C++ source of the project by .clang-format, in place.
#   tools/format.sh          reformat
#   tools/format.sh --check  list the files that differ and fail if any do
# The one place that names the clang-format version the style is written for.
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=clang-format-14
command -v "$clang_format" >/dev/null || { echo "format: $clang_format is missing (tools/install-deps.sh format)" >&2; exit 1; }
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [[ ${1:-} == --check ]]; then
  "$clang_format" --dry-run --Werror "${files[@]}"
else
  "$clang_format" -i "${files[@]}"
fi
