#!/usr/bin/env bash
# The floors under the program's animated figures, on this machine: a thread
# that only wakes on a 30 ms beat (under the hidden stream's writer) and a
# window that only repaints a keyboard-sized rectangle on it, on a virtual X
# screen (under the light tab's Wave), with the beat alone beside it. Medians
# of RUNS runs of SECONDS each.
#
#   bench/floor/floor-program.sh [seconds=20] [runs=3]
#
# Environment: BUILD_DIR (default build).
set -euo pipefail

name=floor-program
# shellcheck source=../common/program.sh
. "$(dirname "$0")/../common/program.sh"
seconds="${1:-20}"
runs="${2:-3}"
program_need_files "$build/bin/bench_wakeFloor" "$build/bin/bench_paintFloor"
program_need_tools
program_setup floor
program_start_x
quiet_env=(env HOME="$sandbox/home" XDG_RUNTIME_DIR="$sandbox/runtime")

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
measure() { # label, command...
    local label=$1 out all=""
    shift
    for _ in $(seq "$runs"); do
        out=$("$@" | grep -o '[0-9.]* % of one core' | cut -d' ' -f1)
        all="$all $out"
    done
    echo "$label: $(printf '%s\n' $all | median) % of one core (runs:$all; load $(cut -d' ' -f1 /proc/loadavg))"
}

measure "a thread waking 33 times a second" "$build/bin/bench_wakeFloor" "$seconds"
measure "a window's 33 Hz beat, nothing painted" "${quiet_env[@]}" BEAT_ONLY=1 "$build/bin/bench_paintFloor" "$seconds"
measure "a window repainting 650 x 220 px 33 times a second" "${quiet_env[@]}" "$build/bin/bench_paintFloor" "$seconds"
