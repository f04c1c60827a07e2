#!/usr/bin/env bash
# Refreshes the 13 translation sources (translations/*.ts) from the program's
# sources with lupdate. Translated texts already present are kept.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
declare -A locale=(
    [Zh_SM]=zh_CN [Zh_TR]=zh_TW [English]=en [Japanese]=ja [Korean]=ko [Russian]=ru [Arabic]=ar
    [Spanish]=es [Portugal]=pt [German]=de [Italian]=it [Polish]=pl [French]=fr
)
dirs=()
for d in app core device model platform ui; do
    [ -d "$here/$d" ] && dirs+=("$here/$d")
done
for lang in "${!locale[@]}"; do
    lupdate -silent -no-obsolete -locations none -target-language "${locale[$lang]}" \
        "${dirs[@]}" -ts "$here/translations/$lang.ts"
done
