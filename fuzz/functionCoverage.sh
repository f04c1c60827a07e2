#!/bin/bash
# Functions of the given source files that a fuzz target's corpus reaches:
#   fuzz/functionCoverage.sh TARGET "CORPUS..." SOURCE.cpp...
# runs each input of the corpora once (libFuzzer's -print_coverage=1) and
# prints, per source file, the functions hit / all its instrumented
# functions, then the functions not hit.
set -euo pipefail
if [ $# -lt 3 ]; then
    echo "usage: $0 TARGET \"CORPUS...\" SOURCE.cpp..." >&2
    exit 2
fi
target=$1
corpora=$2
shift 2
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# shellcheck disable=SC2086
"$target" -runs=0 -print_coverage=1 $corpora >"$out" 2>&1 || true
for source in "$@"; do
    name=$(basename "$source")
    hit=$(grep -c "^COVERED_FUNC:.*/$name:" "$out" || true)
    missed=$(grep -c "^UNCOVERED_FUNC:.*/$name:" "$out" || true)
    echo "$name: $hit / $((hit + missed)) functions"
    grep "^UNCOVERED_FUNC:.*/$name:" "$out" | sed -e 's/^UNCOVERED_FUNC: hits: 0 edges: [0-9]*\/[0-9]* /    not hit: /' -e 's/ [^ ]*:[0-9]*$//' || true
done
