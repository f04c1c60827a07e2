#!/usr/bin/env bash
# Time from process start to the main window shown, and resident memory then.
# Usage: scripts/bench-startup.sh [runs] [extra environment, e.g. LD_PRELOAD=...]
# Runs headless (offscreen) on a private HOME; prints the median of the runs.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bin="${BUILD_DIR:-$here/build}/bin/zelvik"
runs="${1:-15}"
shift || true
home="$(mktemp -d)"; rt="$(mktemp -d)"; chmod 700 "$rt"
trap 'rm -rf "$home" "$rt"' EXIT
times=(); rss=()
# The first start writes the user's files; it is not counted.
env HOME="$home" XDG_RUNTIME_DIR="$rt" QT_QPA_PLATFORM=offscreen ZELVIK_EXIT_AFTER_SHOW=1 "$@" "$bin" >/dev/null 2>&1 || true
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    out=$(env HOME="$home" XDG_RUNTIME_DIR="$rt" QT_QPA_PLATFORM=offscreen ZELVIK_EXIT_AFTER_SHOW=1 "$@" "$bin" 2>&1 >/dev/null | grep 'startup VmRSS' || true)
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000000 )))
    rss+=($(echo "$out" | awk '{print $3}'))
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "start to window shown: median $(median "${times[@]}") ms over $runs runs (min $(printf '%s\n' "${times[@]}" | sort -n | head -1), max $(printf '%s\n' "${times[@]}" | sort -n | tail -1))"
echo "resident memory after start: median $(median "${rss[@]}") kB"
