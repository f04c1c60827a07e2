#!/usr/bin/env bash
# Builds the tree with a sanitizer into a folder of its own and runs every test
# under it (headless), with the suppression files of the tree.
#
# The thread mode builds against Qt's base modules built with ThreadSanitizer
# (scripts/qt-tsan.sh: once, into a cache folder outside the tree; the first
# run takes an hour or more), so that Qt's own locks, atomics and event queues
# order what they hand from thread to thread, and no suppression needs to name
# Qt. Its planted races (tests/tsan) run first: the run fails unless the
# sanitizer reports each of them.
#
#   scripts/sanitize.sh address            # AddressSanitizer with leak checking
#   scripts/sanitize.sh undefined          # UndefinedBehaviorSanitizer
#   scripts/sanitize.sh address,undefined  # both in one build (what CI runs)
#   scripts/sanitize.sh thread             # ThreadSanitizer
#
# Extra arguments go to ctest (for example -R emu_tst). BUILD_DIR overrides the
# folder (default build-san-<mode>), JOBS the parallel build and test jobs,
# TEST_TIMEOUT the seconds a test may take (default 3600).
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
qt=()
if [ "$mode" = thread ]; then
    qt_prefix="$("$here/scripts/qt-tsan.sh")"
    qt_lib="$(find "$qt_prefix/lib" -maxdepth 2 -name 'libQt5Core.so.5' -printf '%h\n' | head -n1)"
    qt=(-DCMAKE_PREFIX_PATH="$qt_prefix" -DQt5_DIR="$qt_lib/cmake/Qt5")
    # A folder configured against another Qt starts afresh.
    if [ -f "$build/CMakeCache.txt" ] && ! grep -q "^Qt5_DIR:PATH=$qt_lib/cmake/Qt5\$" "$build/CMakeCache.txt"; then
        rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
    fi
fi
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVIK_SANITIZE="$mode" "${launcher[@]}" "${qt[@]}" >/dev/null
cmake --build "$build" -j"$jobs"
built=$(date +%s)

# Every report fails its test: ASan and UBSan stop at the first one, TSan ends
# the process with exit code 66 when it reported anything. A program a test
# starts may end without its exit code being looked at (killed with SIGKILL,
# a second copy that is expected to fail): every report also goes to a file
# of its own in $logs (log_path, one per process), and the run fails when any
# file there holds a report.
# fast_unwind_on_malloc=0: whole allocation stacks, so that the Qt suppression
# matches (Debian's Qt has no frame pointers); verify_asan_link_order=0: tests
# that preload the emulated devices into the program.
logs="$build/sanitizer-logs"
rm -rf "$logs"
mkdir -p "$logs"
export ASAN_OPTIONS="log_path=$logs/asan:detect_leaks=1:halt_on_error=1:fast_unwind_on_malloc=0:malloc_context_size=30:detect_stack_use_after_return=0:verify_asan_link_order=0"
export LSAN_OPTIONS="suppressions=$here/emu/lsan-qt.supp:print_suppressions=0"
export UBSAN_OPTIONS="log_path=$logs/ubsan:halt_on_error=1:print_stacktrace=1:suppressions=$here/emu/ubsan.supp"
export TSAN_OPTIONS="log_path=$logs/tsan:suppressions=$here/emu/tsan.supp:second_deadlock_stack=1:history_size=4"
export QT_QPA_PLATFORM=offscreen
# Qt Test ends a test function after 300 s; the text-fit walks take longer
# than that under a sanitizer.
export QTEST_FUNCTION_TIMEOUT="${QTEST_FUNCTION_TIMEOUT:-1500000}"

status=0
exclude=()
if [ "$mode" = thread ]; then
    # Every program the tests start finds the instrumented Qt (installed
    # copies have no build path to it). Qt's own event loop in place of GLib's,
    # which is not instrumented: its locks would be invisible.
    export LD_LIBRARY_PATH="$qt_lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
    export QT_NO_GLIB=1
    # The canaries' tests read the report from the output: theirs goes to
    # stderr. --no-tests=error: a run that finds no canary is no proof.
    if ! (cd "$build" && TSAN_OPTIONS="$TSAN_OPTIONS:log_path=stderr" \
        ctest --output-on-failure --no-tests=error -L tsan_canary --timeout 120); then
        echo "sanitize.sh thread: a planted race was not reported (see above): a suppression or the Qt build hides it" >&2
        status=1
    fi
    exclude=(-LE tsan_canary)
fi
# The text-fit walks (every page in every language and theme) take 12 to 37
# minutes each under a sanitizer when they share an 8-core machine with the
# other mode's run (4 jobs each); ctest's limit per test follows
# (TEST_TIMEOUT seconds).
(cd "$build" && ctest --output-on-failure -j"$jobs" --timeout "${TEST_TIMEOUT:-3600}" "${exclude[@]}" "$@") || status=$?
# Any report in any process, the ones whose exit code nobody read included.
reports=$(grep -l -E "ERROR: (AddressSanitizer|LeakSanitizer)|WARNING: ThreadSanitizer|runtime error:" "$logs"/* 2>/dev/null || true)
if [ -n "$reports" ]; then
    for f in $reports; do
        echo "---- $f" >&2
        cat "$f" >&2
    done
    echo "sanitize.sh $mode: $(echo "$reports" | wc -l) process(es) reported (logs in $logs)" >&2
    status=1
fi
end=$(date +%s)
echo "sanitize.sh $mode: build $((built - start)) s, tests $((end - built)) s"
exit $status
