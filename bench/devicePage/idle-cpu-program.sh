#!/usr/bin/env bash
# CPU of the real program while nothing moves: one emulated KBD70 whose
# profile's key light is a static effect (no light synchronisation), the
# device page shown on a virtual X screen, then the window hidden to the
# tray. The whole process's share of one core and each thread's, as the
# median of RUNS runs of SECONDS (zelvik-threadcpu attached to the program),
# and each thread's wake-ups a second.
#
#   bench/devicePage/idle-cpu-program.sh [seconds=60] [runs=3] [effect=0]
#
# effect is the key light's effect number (0 Static; 2 Wave shows what an
# animated effect costs). The device page is opened by a click on the page
# button DEVICE (xdotool; DEVICE_X, DEVICE_Y move the click), which shows the
# keyboard's key-assignment tab; LIGHT_X, LIGHT_Y given, a second click there
# shows another tab (the light tab's button). SHOT=file.png saves the screen.
# Environment: BUILD_DIR (default build).
set -euo pipefail

name=idle-cpu-program
# shellcheck source=../common/program.sh
. "$(dirname "$0")/../common/program.sh"
seconds="${1:-60}"
runs="${2:-3}"
effect="${3:-0}"
program_need_files "$build/bin/zelvik-threadcpu"
program_need_tools xdotool
program_setup idlecpu

# 1. A first start makes the preferences and the keyboard's profile file.
program_first_start
# The first profile's key light: the effect asked for, not synchronised.
sed -i -E "0,/<light0 /s/(<light0 [^>]*)usingIndex=\"[0-9]+\"/\\1usingIndex=\"$effect\"/" "$profile"
sed -i -E '0,/<light0 /s/(<light0 [^>]*)SynchronizeStatus="[0-9]+"/\1SynchronizeStatus="0"/' "$profile"

# 2. A virtual screen with a tray; the program with its window shown.
program_start_x
"${run_env[@]}" QT_QPA_PLATFORM=xcb "$bin" >/dev/null 2>&1 &
program=$!
pids+=("$program")
program_wait_window 200 echo "$program"
sleep 2

# 3. The device page: a click on its page button.
xdotool mousemove --window "$window" "${DEVICE_X:-416}" "${DEVICE_Y:-22}" click 1
sleep 3
if [ -n "${LIGHT_X:-}" ]; then
    xdotool mousemove --window "$window" "$LIGHT_X" "$LIGHT_Y" click 1
    sleep 3
fi
[ -n "${SHOT:-}" ] && import -window root "$SHOT"

# Each thread's wake-ups (voluntary context switches) a second over 10 s.
wakeups() {
    local t tid n
    declare -A before
    for t in /proc/"$program"/task/*; do
        before[${t##*/}]=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$t/status" 2>/dev/null || echo 0)
    done
    sleep 10
    for t in /proc/"$program"/task/*; do
        tid=${t##*/}
        n=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$t/status" 2>/dev/null || echo 0)
        echo "$(( (n - ${before[$tid]:-0}) / 10 )) $(cat "$t/comm" 2>/dev/null) $tid"
    done | sort -n -r | awk '$1 > 0 {printf "    %4d wake-ups/s  %s (%s)\n", $1, $2, $3}'
}

echo "device page shown, key light effect $effect:"
"$build/bin/zelvik-threadcpu" -s "$seconds" -n "$runs" "$program"
wakeups

# 4. Hidden to the tray: the window's close button, with closing to the tray
# on (the first run's preference; CLOSE_X, CLOSE_Y move the click).
xdotool mousemove --window "$window" "${CLOSE_X:-1258}" "${CLOSE_Y:-22}" click 1
sleep 2
if xdotool search --onlyvisible --pid "$program" >/dev/null 2>&1; then
    echo "idle-cpu-program: the window did not go to the tray" >&2
    exit 1
fi
echo "window hidden:"
"$build/bin/zelvik-threadcpu" -s "$seconds" -n "$runs" "$program"
wakeups
