#!/usr/bin/env bash
# Resident memory of the real program after start with one keyboard page
# open: one emulated KBD70, the program on a virtual X screen with a stand-in
# tray, the device page opened (a click on DEVICE, xdotool). Prints VmRSS and
# its anonymous and file parts, and the resident memory by mapping from
# /proc/<pid>/smaps, grouped: the heap and anonymous memory, Qt's libraries,
# other libraries, fonts, the program itself, the rest; the median of RUNS
# starts.
#
#   bench/devicePage/memory-program.sh [runs=3]
#
# TOP=n lists the n largest mappings of each start.
# HEAPTRACK=file runs the (last) start under heaptrack and writes its
# record to file.zst for heaptrack_print: what the heap holds and who
# allocated it. Environment: BUILD_DIR (default build).
set -euo pipefail

name=memory-program
# shellcheck source=../common/program.sh
. "$(dirname "$0")/../common/program.sh"
runs="${1:-3}"
program_need_files
program_need_tools xdotool
program_setup memory
program_first_start
program_start_x

# Resident kB by group of mappings, from smaps.
breakdown() {
    awk '
        /^[0-9a-f]+-[0-9a-f]+ / { name = (NF >= 6) ? $6 : "[anon]" }
        /^Rss:/ {
            g = "other"
            if (name == "[heap]" || name == "[anon]" || name ~ /^\[stack/) g = "heap and anonymous"
            else if (name ~ /libQt5/) g = "Qt libraries"
            else if (name ~ /\/bin\/zelvik$/) g = "the program"
            else if (name ~ /\.(ttf|otf|ttc|pcf|pfb)/ || name ~ /fonts/) g = "fonts"
            else if (name ~ /\.so/) g = "other libraries"
            else if (name ~ /^\/memfd|^\/dev\/shm|SYSV/) g = "shared memory"
            kb[g] += $2
        }
        END { for (g in kb) printf "%d %s\n", kb[g], g }' "/proc/$1/smaps"
}

declare -A total
rss=()
for run in $(seq "$runs"); do
    wrapper=()
    if [ -n "${HEAPTRACK:-}" ] && [ "$run" -eq "$runs" ]; then
        wrapper=(heaptrack -o "$HEAPTRACK")
    fi
    "${run_env[@]}" QT_QPA_PLATFORM=xcb ${EXTRA_ENV:-} "${wrapper[@]}" "$bin" >/dev/null 2>&1 &
    launched=$!
    pids+=("$launched")
    # The program's own pid: under heaptrack, $! is heaptrack's.
    program_wait_window 300 pgrep -n -f "^$bin\$"
    sleep 2
    xdotool mousemove --window "$window" "${DEVICE_X:-416}" "${DEVICE_Y:-22}" click 1
    sleep 4
    kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$program/status")
    rss+=("$kb")
    echo "run $run: VmRSS $kb kB ($(awk '/^RssAnon:|^RssFile:|^RssShmem:/ {printf "%s %s kB  ", $1, $2}' "/proc/$program/status"))"
    while read -r k group; do
        echo "    $k kB  $group"
        total["$group"]="${total["$group"]:-} $k"
    done < <(breakdown "$program" | sort -n -r)
    [ -n "${TOP:-}" ] && awk '/^[0-9a-f]+-[0-9a-f]+ / {name=(NF>=6)?$6:"[anon]"} /^Rss:/ {rss[name]+=$2} END {for (n in rss) print rss[n], n}' "/proc/$program/smaps" | sort -n -r | head -n "$TOP" | sed 's/^/        /'
    kill "$program" 2>/dev/null || true
    wait "$launched" 2>/dev/null || true
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "median of $runs runs: VmRSS $(median "${rss[@]}") kB"
for group in "${!total[@]}"; do
    # shellcheck disable=SC2086
    echo "    $(median ${total[$group]}) kB  $group"
done | sort -n -r
