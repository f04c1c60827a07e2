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

here="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD_DIR:-$here/build}"
runs="${1:-3}"
bin="$build/bin/zelvik"
emu="$build/lib/libzelvik-hidemu.so"
for f in "$bin" "$emu" "$build/bin/zelvik-tray-stand-in"; do
    [ -e "$f" ] || { echo "memory-program: $f not found; build first" >&2; exit 1; }
done
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "memory-program: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

sandbox="$(mktemp -d "${TMPDIR:-/tmp}/zelvik-memory.XXXXXX")"
mkdir -p "$sandbox/home" "$sandbox/runtime"
chmod 700 "$sandbox" "$sandbox/runtime"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$sandbox"
}
trap cleanup EXIT

run_env=(env HOME="$sandbox/home" XDG_RUNTIME_DIR="$sandbox/runtime" LD_PRELOAD="$emu" ZELVIK_HIDEMU_PLUG=KBD70)
# A first start makes the preferences and the keyboard's profile file.
"${run_env[@]}" QT_QPA_PLATFORM=offscreen ZELVIK_EXIT_AFTER_DEVICES=1 "$bin" >/dev/null 2>&1 || true

Xvfb -displayfd 5 -screen 0 1400x900x24 -nolisten tcp 5>"$sandbox/display" 2>/dev/null &
pids+=("$!")
display=""
for _ in $(seq 1 100); do
    display="$(head -n 1 "$sandbox/display" 2>/dev/null || true)"
    [ -n "$display" ] && break
    sleep 0.1
done
[ -n "$display" ] || { echo "memory-program: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
"$build/bin/zelvik-tray-stand-in" >/dev/null &
pids+=("$!")
sleep 0.5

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
    program=""
    window=""
    for _ in $(seq 1 300); do
        program="$(pgrep -n -f "^$bin\$" || true)"
        [ -n "$program" ] && window="$(xdotool search --onlyvisible --pid "$program" 2>/dev/null | head -n 1 || true)"
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "memory-program: the program showed no window" >&2; exit 1; }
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
