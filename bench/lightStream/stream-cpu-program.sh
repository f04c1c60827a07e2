#!/usr/bin/env bash
# CPU of the real program while it streams full-colour Wave at the top speed
# to one emulated KBD70 with synchronisation on, hidden to the tray: what a
# tray program costs for hours. Per thread and for the whole process, as the
# median of RUNS runs of SECONDS (zelvik-threadcpu attached to the program),
# with each thread's wake-ups a second (its voluntary context switches) and
# the emulated device's own decoding time (inside hid_write on the program's
# writer thread) read from the emulator before and after.
#
#   bench/lightStream/stream-cpu-program.sh [seconds=30] [runs=3]
#
# The program runs on a virtual X screen with a stand-in tray
# (zelvik-tray-stand-in), started as the session starts it ("AutoUp"), so it
# hides its window at once; a fresh HOME holds a profile whose key light is
# full-colour Wave at speed and brightness 4 with synchronisation on, so the
# device page streams as soon as it has loaded the keyboard.
# The emulated keyboard keeps a record of RECORD reports (default 1000, about
# three seconds of streaming) instead of its usual 20,000: a record that
# grows for the whole run allocates and touches new memory on every report,
# inside hid_write on the program's writer thread, which is the emulator's
# time and not the program's (RECORD=20000 measures it as before).
# Environment: BUILD_DIR (default build), RECORD.
set -euo pipefail

name=stream-cpu-program
# shellcheck source=../common/program.sh
. "$(dirname "$0")/../common/program.sh"
seconds="${1:-30}"
runs="${2:-3}"
program_need_files "$build/bin/zelvik-threadcpu" "$build/bin/zelvik-hidemu-ctl"
program_need_tools
program_setup streamcpu
ctl=(env HOME="$sandbox/home" XDG_RUNTIME_DIR="$sandbox/runtime" "$build/bin/zelvik-hidemu-ctl")

# 1. A first start makes the preferences and the keyboard's profile file.
program_first_start
# The first profile's key light: full-colour Wave, speed and brightness 4,
# synchronised.
sed -i -E '0,/<light0 /s/(<light0 [^>]*)SynchronizeStatus="[0-9]+"/\1SynchronizeStatus="1"/' "$profile"
sed -i -E '0,/ledKeyboardOrSide="0"/s/ledKeyboardOrSide="0" ledType="[0-9]+" ledBrightness="[0-9]+" ledSpeed="[0-9]+"/ledKeyboardOrSide="0" ledType="2" ledBrightness="4" ledSpeed="4"/' "$profile"
sed -i -E '0,/ledKeyboardOrSide="0"/s/(ledKeyboardOrSide="0"[^>]*)ledModeType="[0-9]+"/\1ledModeType="1"/' "$profile"

# 2. A virtual screen with a tray, and the program started with the session.
program_start_x
"${run_env[@]}" ZELVIK_HIDEMU_RECORD="${RECORD:-1000}" QT_QPA_PLATFORM=xcb "$bin" AutoUp >/dev/null 2>&1 &
program=$!
pids+=("$program")

# Wait for the stream, then let it settle.
frames() { { "${ctl[@]}" lights @1 2>/dev/null || true; } | sed -n 's/^frames: whole \([0-9]*\).*/\1/p'; }
for _ in $(seq 1 200); do
    n="$(frames)"
    [ -n "$n" ] && [ "$n" -gt 30 ] && break
    sleep 0.1
done
if [ -z "$(frames)" ] || [ "$(frames)" -le 30 ]; then
    echo "stream-cpu-program: no colour stream reached the emulated KBD70" >&2
    exit 1
fi
sleep 3
grep -h "window stays" "$sandbox"/home/.local/share/zelvik/LogCollect/*_Log.txt | tail -n 1 || true

# Each thread's voluntary context switches (the times it went to sleep and
# was woken again): tid, count, name.
switches() {
    local t
    for t in /proc/"$program"/task/*; do
        printf '%s %s %s\n' "${t##*/}" \
            "$(sed -n 's/^voluntary_ctxt_switches:[[:space:]]*//p' "$t/status" 2>/dev/null)" \
            "$(cat "$t/comm" 2>/dev/null)"
    done
}

decode_ms() { { "${ctl[@]}" lights @1 2>/dev/null || true; } | sed -n 's/^decoding: [0-9]* reports, \([0-9.]*\) ms.*/\1/p'; }
d0="$(decode_ms)"; f0="$(frames)"; t0="$(date +%s.%N)"; w0="$(switches)"
"$build/bin/zelvik-threadcpu" -s "$seconds" -n "$runs" "$program"
d1="$(decode_ms)"; f1="$(frames)"; t1="$(date +%s.%N)"; w1="$(switches)"
# Wake-ups a second of each thread that woke at all, over all the runs.
awk -v t0="$t0" -v t1="$t1" 'NR == FNR { before[$1] = $2; s = t1 - t0; next }
    ($1 in before) && $2 - before[$1] > 0 {
        printf "wake-ups: %6.1f a second  %s %s\n", ($2 - before[$1]) / s, $1, $3
    }' <(echo "$w0") <(echo "$w1") | sort -k2 -rn
awk -v d0="$d0" -v d1="$d1" -v f0="$f0" -v f1="$f1" -v t0="$t0" -v t1="$t1" 'BEGIN {
    s = t1 - t0
    printf "emulated device: %.3f %% of one core decoding (not the program'"'"'s); %.1f whole frames a second\n",
           100 * (d1 - d0) / 1000 / s, (f1 - f0) / s
}'
"${ctl[@]}" lights @1 2>/dev/null | grep -E "torn|while sync off"
