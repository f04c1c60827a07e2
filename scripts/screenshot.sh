#!/usr/bin/env bash
# Starts the program on a virtual X screen, waits for its window, saves a PNG
# of the whole screen and stops the program again.
#
#   scripts/screenshot.sh [output.png] [program arguments...]
#
# The program runs with a fresh, empty HOME, XDG_RUNTIME_DIR and TMPDIR, so it
# neither reads nor changes your own preferences and does not meet a copy of
# the program you may have running. Environment:
#   ZELVIK_BIN        program to start (default: $BUILD_DIR/bin/zelvik, BUILD_DIR=build)
#   SCREEN_SIZE       virtual screen, WIDTHxHEIGHT (default 1400x900)
#   WAIT_SECONDS      how long to wait for the window (default 30)
#   SETTLE_SECONDS    pause between the window appearing and the grab (default 2)
#   KEEP_HOME=1       keep the temporary home and print where it is (to read the log)
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-screenshot.png}"
[ $# -gt 0 ] && shift
bin="${ZELVIK_BIN:-${BUILD_DIR:-$here/build}/bin/zelvik}"
screen="${SCREEN_SIZE:-1400x900}"

for tool in xvfb-run xwininfo import xauth; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "screenshot: $tool is missing (scripts/install-deps.sh installs it)" >&2
        exit 1
    fi
done
if [ ! -x "$bin" ]; then
    echo "screenshot: $bin not found; build first (scripts/build.sh)" >&2
    exit 1
fi
case "$out" in
    /*) ;;
    *) out="$PWD/$out" ;;
esac

sandbox="$(mktemp -d "${TMPDIR:-/tmp}/zelvik-shot.XXXXXX")"
mkdir -p "$sandbox/home" "$sandbox/runtime" "$sandbox/tmp"
chmod 700 "$sandbox" "$sandbox/home" "$sandbox/runtime" "$sandbox/tmp"
cleanup() {
    if [ "${KEEP_HOME:-0}" = "1" ]; then
        echo "screenshot: temporary home kept in $sandbox/home" >&2
    else
        rm -rf "$sandbox"
    fi
}
trap cleanup EXIT

# The part that runs inside the virtual X server.
inner='
set -u
bin="$1"; out="$2"; shift 2
log="$SHOT_SANDBOX/program.log"
env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u WAYLAND_DISPLAY \
    HOME="$SHOT_SANDBOX/home" XDG_RUNTIME_DIR="$SHOT_SANDBOX/runtime" TMPDIR="$SHOT_SANDBOX/tmp" \
    QT_QPA_PLATFORM=xcb "$bin" "$@" >"$log" 2>&1 &
pid=$!
name="$(basename "$bin")"

# A top-level window of the program (its class is the executable name) that is
# mapped and viewable.
find_window() {
    xwininfo -root -children 2>/dev/null | sed -n "s/^ *\(0x[0-9a-f]*\) .*(\"$name\" .*/\1/p" |
    while read -r id; do
        if xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable"; then
            echo "$id"
            break
        fi
    done
}

deadline=$(( $(date +%s) + SHOT_WAIT ))
win=""
while [ -z "$win" ]; do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"; rc=$?
        echo "screenshot: the program ended (exit code $rc) before showing a window; its output:" >&2
        tail -n 20 "$log" >&2
        exit 1
    fi
    if [ "$(date +%s)" -ge "$deadline" ]; then
        echo "screenshot: no window after $SHOT_WAIT s" >&2
        kill "$pid" 2>/dev/null
        exit 1
    fi
    sleep 0.2
    win="$(find_window)"
done
sleep "$SHOT_SETTLE"
import -window root "$out"
rc=$?
kill "$pid" 2>/dev/null
for _ in $(seq 1 25); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
done
kill -9 "$pid" 2>/dev/null
exit $rc
'

SHOT_SANDBOX="$sandbox" SHOT_WAIT="${WAIT_SECONDS:-30}" SHOT_SETTLE="${SETTLE_SECONDS:-2}" \
    xvfb-run -a -s "-screen 0 ${screen}x24 -nolisten tcp" \
    bash -c "$inner" screenshot-inner "$bin" "$out" "$@"
echo "$out"
