#!/usr/bin/env bash
# Refreshes the 13 translation sources (translations/*.ts) from the program's
# sources with lupdate. Translated texts already present are kept; a message
# whose text no source holds any more is dropped.
#
#   tools/update-translations.sh [folder]   (default: translations/ of the tree)
#
# The sources are every .cpp, .h and .ui file under the program's folders,
# found anew at each run (a new file or folder needs no change here), and
# lupdate reads the includes from the source root, as the compiler does, so
# that it knows each class a function belongs to.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$here/translations}"
declare -A locale=(
    [Zh_SM]=zh_CN [Zh_TR]=zh_TW [English]=en [Japanese]=ja [Korean]=ko [Russian]=ru [Arabic]=ar
    [Spanish]=es [Portugal]=pt [German]=de [Italian]=it [Polish]=pl [French]=fr
)
list="$(mktemp)"
trap 'rm -f "$list"' EXIT
(cd "$here" && find app core device lighting model platform ui -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.ui' \) \
    | LC_ALL=C sort | sed "s|^|$here/|") >"$list"
for lang in "${!locale[@]}"; do
    lupdate -silent -no-obsolete -locations none -I "$here" -target-language "${locale[$lang]}" \
        "@$list" -ts "$out/$lang.ts"
done
