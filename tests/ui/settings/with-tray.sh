#!/usr/bin/env bash
# Runs a test program on a virtual X screen that has a system tray (the tray
# stand-in), so that the program's tray icon exists:
#   with-tray.sh <zelvik-tray-stand-in> <test program> [test arguments...]
# Without the first two arguments' "xvfb-run" it runs under xvfb-run itself.
set -euo pipefail
if [ -z "${WITH_TRAY_INNER:-}" ]; then
    WITH_TRAY_INNER=1 exec xvfb-run -a -s "-screen 0 1400x900x24" "$0" "$@"
fi
stand_in="$1"
shift
ready="$(mktemp)"
"$stand_in" >"$ready" &
tray=$!
trap 'kill "$tray" 2>/dev/null || true; rm -f "$ready"' EXIT
for _ in $(seq 1 100); do
    grep -q "taken" "$ready" && break
    sleep 0.05
done
grep -q "taken" "$ready" || { echo "with-tray: the tray stand-in did not start" >&2; exit 1; }
QT_QPA_PLATFORM=xcb "$@"
