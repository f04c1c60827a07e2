#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one named (or all) for
# a time, niced, several jobs each, every input limited to 60 seconds; not part
# of the tests or of .ci/run. Fails when a job saved a finding (crash-*,
# leak-*, timeout-*, oom-*) or when a target had to be stopped from outside,
# two minutes after its time: a job that hangs where libFuzzer's own limit
# does not reach it.
#
#   scripts/fuzz.sh 600                      # every target, ten minutes each
#   scripts/fuzz.sh 600 fuzz_hidReports      # one target
#
# FUZZ_JOBS sets the jobs of each target (default 4), JOBS the build's
# parallel jobs (default: the number of cores), FUZZ_OUT the folder of each
# target's inputs found (<target>/corpus, kept from run to run) and of each
# run's logs (fuzz-N.log) and findings (<target>/run-<time>); default
# /tmp/zelvik-fuzz. The builds go to build-fuzz (the targets on
# their own sources) and build-fuzz-hid (those that link the program's
# libraries). Needs clang and its fuzzer library: see docs/developing.md,
# "Fuzzing".
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-600}"
shift || true
case "$seconds" in
'' | *[!0-9]*)
    echo "usage: $0 [seconds] [target ...]" >&2
    exit 2
    ;;
esac
fuzzJobs="${FUZZ_JOBS:-4}"
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
out="${FUZZ_OUT:-/tmp/zelvik-fuzz}"

# target: build folder, seed folders, its own options
declare -A folder seeds options
for t in fuzz_xmlInterface fuzz_layoutReader fuzz_intelHex fuzz_preferences fuzz_macroImport; do
    folder[$t]="$here/build-fuzz"
done
for t in fuzz_hidReports fuzz_profileImport; do
    folder[$t]="$here/build-fuzz-hid/bin"
done
seeds[fuzz_xmlInterface]="$here/fuzz/xml/corpus"
seeds[fuzz_layoutReader]="$here/resources/images/configDir"
seeds[fuzz_hidReports]="$here/fuzz/hid/corpus"
seeds[fuzz_intelHex]="$here/fuzz/hex/corpus"
seeds[fuzz_preferences]="$here/fuzz/prefs/corpus"
seeds[fuzz_macroImport]="$here/fuzz/macro/corpus"
seeds[fuzz_profileImport]="$here/fuzz/profile/corpus"
options[fuzz_xmlInterface]="-max_len=65536 -reload=30"
options[fuzz_intelHex]="-max_len=1100000"
options[fuzz_profileImport]="-max_len=16384"
all=(fuzz_xmlInterface fuzz_layoutReader fuzz_hidReports fuzz_intelHex fuzz_preferences fuzz_macroImport
     fuzz_profileImport)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")
for t in "${targets[@]}"; do
    if [ -z "${folder[$t]:-}" ]; then
        echo "unknown target $t; the targets: ${all[*]}" >&2
        exit 2
    fi
done

launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
own=() linked=()
for t in "${targets[@]}"; do
    if [ "${folder[$t]}" = "$here/build-fuzz" ]; then own+=("$t"); else linked+=("$t"); fi
done
if [ ${#own[@]} -gt 0 ]; then
    cmake -S "$here/fuzz" -B "$here/build-fuzz" -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
    cmake --build "$here/build-fuzz" -j"$jobs" --target "${own[@]}"
fi
if [ ${#linked[@]} -gt 0 ]; then
    cmake -S "$here" -B "$here/build-fuzz-hid" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DZELVIK_SANITIZE=fuzzer-no-link,address,undefined -DZELVIK_FUZZ=ON "${launcher[@]}" >/dev/null
    cmake --build "$here/build-fuzz-hid" -j"$jobs" --target "${linked[@]}"
fi

status=0
for t in "${targets[@]}"; do
    corpus="$out/$t/corpus"
    run="$out/$t/run-$(date +%Y%m%d-%H%M%S)"
    mkdir -p "$corpus" "$run"
    echo "== $t: $seconds s, $fuzzJobs jobs, in $run (load:$(uptime | sed 's/.*load average://'))"
    read -r -a extra <<<"${options[$t]:-}"
    rc=0
    # A job's log and findings go to the current folder.
    (cd "$run" && exec timeout -k 30 $((seconds + 120)) nice -n 10 "${folder[$t]}/$t" \
        -jobs="$fuzzJobs" -workers="$fuzzJobs" -max_total_time="$seconds" -timeout=60 "${extra[@]}" \
        -print_final_stats=1 -artifact_prefix="$run/" "$corpus" "${seeds[$t]}") || rc=$?
    runs=0
    for log in "$run"/fuzz-*.log; do
        [ -e "$log" ] || continue
        n="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
        runs=$((runs + ${n:-0}))
    done
    findings="$(find "$run" -maxdepth 1 \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | sort)"
    echo "== $t: $runs runs (load:$(uptime | sed 's/.*load average://'))"
    if [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
        echo "== $t: stopped after $((seconds + 120)) s: a job hung" >&2
        status=1
    fi
    if [ -n "$findings" ]; then
        echo "== $t: findings:" >&2
        printf '  %s\n' $findings >&2
        status=1
    elif [ "$rc" -ne 0 ] && [ "$rc" -ne 124 ] && [ "$rc" -ne 137 ]; then
        echo "== $t: ended with $rc" >&2
        status=1
    fi
done
exit "$status"
