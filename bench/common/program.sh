# Start-up steps shared by the scripts that measure the real program
# (sourced, not run): a sandbox HOME, one emulated KBD70 preloaded, a first
# start that makes the profile file, a virtual X screen with a stand-in tray,
# and the wait for the program's window.
#
# The sourcing script sets `name` (the prefix of its messages) first. It gets
# here, build, bin and emu; program_setup gives it sandbox, pids (ended and
# the sandbox removed on exit) and run_env (the environment every start of
# the program runs in).

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${BUILD_DIR:-$here/build}"
bin="$build/bin/zelvik"
emu="$build/lib/libzelvik-hidemu.so"

program_fail() {
    echo "$name: $*" >&2
    exit 1
}

# The program, the emulator, the stand-in tray and the further built files
# given must be there.
program_need_files() {
    local f
    for f in "$bin" "$emu" "$build/bin/zelvik-tray-stand-in" "$@"; do
        if [ ! -x "$f" ] && [ ! -f "$f" ]; then
            program_fail "$f not found; build first"
        fi
    done
}

# Xvfb and the further tools given must be installed.
program_need_tools() {
    local tool
    for tool in Xvfb "$@"; do
        command -v "$tool" >/dev/null || program_fail "$tool is missing (scripts/install-deps.sh)"
    done
}

# sandbox, pids, run_env; tag names the sandbox folder.
program_setup() {
    sandbox="$(mktemp -d "${TMPDIR:-/tmp}/zelvik-$1.XXXXXX")"
    mkdir -p "$sandbox/home" "$sandbox/runtime"
    chmod 700 "$sandbox" "$sandbox/runtime"
    pids=()
    trap program_cleanup EXIT
    run_env=(env HOME="$sandbox/home" XDG_RUNTIME_DIR="$sandbox/runtime" LD_PRELOAD="$emu" ZELVIK_HIDEMU_PLUG=KBD70)
}

program_cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$sandbox"
}

# A first start makes the preferences and the keyboard's profile file; sets
# profile to that file.
program_first_start() {
    "${run_env[@]}" QT_QPA_PLATFORM=offscreen ZELVIK_EXIT_AFTER_DEVICES=1 "$bin" >/dev/null 2>&1 || true
    profile="$(find "$sandbox/home" -name zelvikProFile.xml -path '*KBD70*' 2>/dev/null | head -n 1)"
    if [ -z "$profile" ] || [ ! -s "$profile" ]; then
        program_fail "the program made no profile for the KBD70"
    fi
}

# A virtual screen (DISPLAY exported) with the stand-in tray.
program_start_x() {
    local display=""
    Xvfb -displayfd 5 -screen 0 1400x900x24 -nolisten tcp 5>"$sandbox/display" 2>/dev/null &
    pids+=("$!")
    for _ in $(seq 1 100); do
        display="$(head -n 1 "$sandbox/display" 2>/dev/null || true)"
        [ -n "$display" ] && break
        sleep 0.1
    done
    [ -n "$display" ] || program_fail "Xvfb did not start"
    export DISPLAY=":$display"
    "$build/bin/zelvik-tray-stand-in" >/dev/null &
    pids+=("$!")
    sleep 0.5
}

# Waits up to tries tenths of a second for a visible window of the program
# and sets window; program is the pid that the command given prints (run
# again on each try: a wrapper's child may come late).
program_wait_window() {
    local tries=$1
    shift
    window=""
    for _ in $(seq 1 "$tries"); do
        program="$("$@" || true)"
        [ -n "$program" ] && window="$(xdotool search --onlyvisible --pid "$program" 2>/dev/null | head -n 1 || true)"
        [ -n "$window" ] && return 0
        sleep 0.1
    done
    program_fail "the program showed no window"
}
