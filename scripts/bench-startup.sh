#!/usr/bin/env bash
# Time from process start to the main window's first frame painted (the
# program ends at the next turn of its event loop after that paint), and
# resident memory then.
# Usage: scripts/bench-startup.sh [runs] [extra environment, e.g. LD_PRELOAD=...]
# Runs on a virtual X screen of its own (Xvfb; without it, or with
# START_QPA=offscreen, headless) on a private HOME; prints the median of the
# runs and the platform it ran on.
# The start with devices up to their cards on the screen, against the start
# with none, is build/bin/bench_startCards.
# With devices plugged (emulated: LD_PRELOAD=build/lib/libzelvik-hidemu.so
# ZELVIK_HIDEMU_PLUG=KBD61,KBD70,MSE01) it also times the start up to the
# device page's first device list (every device opened, the shown one loaded)
# and prints the page's share of it: its construction plus that first list.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bin="${BUILD_DIR:-$here/build}/bin/zelvik"
runs="${1:-15}"
shift || true
home="$(mktemp -d)"; rt="$(mktemp -d)"; chmod 700 "$rt"
xpid=""
trap 'rm -rf "$home" "$rt"; [ -z "$xpid" ] || kill "$xpid" 2>/dev/null || true' EXIT
qpa=(QT_QPA_PLATFORM=offscreen)
if [ "${START_QPA:-xcb}" != offscreen ] && command -v Xvfb >/dev/null 2>&1; then
    Xvfb -displayfd 5 -screen 0 1400x900x24 -nolisten tcp 5>"$rt/display" 2>/dev/null &
    xpid=$!
    for _ in $(seq 1 100); do
        display="$(head -n 1 "$rt/display" 2>/dev/null || true)"
        [ -n "$display" ] && break
        sleep 0.1
    done
    [ -n "${display:-}" ] && qpa=(QT_QPA_PLATFORM=xcb DISPLAY=":$display")
fi
echo "platform: ${qpa[*]}"
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
times=(); rss=()
# The first start writes the user's files; it is not counted.
env HOME="$home" XDG_RUNTIME_DIR="$rt" "${qpa[@]}" ZELVIK_EXIT_AFTER_SHOW=1 "$@" "$bin" >/dev/null 2>&1 || true
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    out=$(env HOME="$home" XDG_RUNTIME_DIR="$rt" "${qpa[@]}" ZELVIK_EXIT_AFTER_SHOW=1 "$@" "$bin" 2>&1 >/dev/null | grep 'startup VmRSS' || true)
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000000 )))
    rss+=($(echo "$out" | awk '{print $3}'))
done
# Start to the device page's first device list, with the page's own figures.
dtimes=(); construct=(); firstlist=(); share=(); devices=0
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    out=$(env HOME="$home" XDG_RUNTIME_DIR="$rt" "${qpa[@]}" ZELVIK_EXIT_AFTER_DEVICES=1 "$@" "$bin" 2>&1 >/dev/null | grep 'startup devicePage' || true)
    end=$(date +%s%N)
    devices=$(echo "$out" | awk '{print $8}')
    [ -n "$devices" ] && [ "$devices" -gt 0 ] || break
    total=$(( (end - start) / 1000 ))
    c=$(echo "$out" | awk '{print $4}'); f=$(echo "$out" | awk '{print $6}')
    dtimes+=($(( total / 1000 ))); construct+=($(( c / 1000 ))); firstlist+=($(( f / 1000 )))
    share+=($(( (c + f) * 100 / total )))
done
echo "start to first frame painted: median $(median "${times[@]}") ms over $runs runs (min $(printf '%s\n' "${times[@]}" | sort -n | head -1), max $(printf '%s\n' "${times[@]}" | sort -n | tail -1))"
echo "resident memory after start: median $(median "${rss[@]}") kB"
if [ "${#dtimes[@]}" -gt 0 ]; then
    echo "start to the device page's first device list ($devices devices): median $(median "${dtimes[@]}") ms"
    echo "device page: construction median $(median "${construct[@]}") ms, first device list median $(median "${firstlist[@]}") ms, share of that start median $(median "${share[@]}") %"
fi
