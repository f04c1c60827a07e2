#!/usr/bin/env bash
# Builds the tree with a sanitizer into a folder of its own and runs every test
# under it (headless), with the suppression files of the tree.
#
#   scripts/sanitize.sh address            # AddressSanitizer with leak checking
#   scripts/sanitize.sh undefined          # UndefinedBehaviorSanitizer
#   scripts/sanitize.sh address,undefined  # both in one build (what CI runs)
#   scripts/sanitize.sh thread             # ThreadSanitizer
#
# Extra arguments go to ctest (for example -R emu_tst). BUILD_DIR overrides the
# folder (default build-san-<mode>), JOBS the parallel build and test jobs.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:-}"
case "$mode" in
address | undefined | thread | address,undefined | undefined,address) ;;
*)
    echo "usage: $0 address|undefined|address,undefined|thread [ctest arguments]" >&2
    exit 2
    ;;
esac
shift
build="${BUILD_DIR:-$here/build-san-${mode//,/-}}"
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"

start=$(date +%s)
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVIK_SANITIZE="$mode" "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$jobs"
built=$(date +%s)

# Every report fails its test: ASan and UBSan stop at the first one, TSan ends
# the process with exit code 66 when it reported anything.
# fast_unwind_on_malloc=0: whole allocation stacks, so that the Qt suppression
# matches (Debian's Qt has no frame pointers); verify_asan_link_order=0: tests
# that preload the emulated devices into the program.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:fast_unwind_on_malloc=0:malloc_context_size=30:detect_stack_use_after_return=0:verify_asan_link_order=0"
export LSAN_OPTIONS="suppressions=$here/emu/lsan-qt.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$here/emu/ubsan.supp"
export TSAN_OPTIONS="suppressions=$here/emu/tsan-qt.supp:second_deadlock_stack=1:history_size=4"
export QT_QPA_PLATFORM=offscreen

status=0
(cd "$build" && ctest --output-on-failure -j"$jobs" --timeout 600 "$@") || status=$?
end=$(date +%s)
echo "sanitize.sh $mode: build $((built - start)) s, tests $((end - built)) s"
exit $status
