#!/usr/bin/env bash
# Builds the picture generator and redraws every picture of the program:
# resources/images/** (compiled in as ":/images/...") and
# resources/beside/images/** (copied beside the executable). Commit the result.
#
#   tools/gen-images.sh [--only <part of a path>] [--list]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
font="${ICON_FONT:-/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf}"

if [ ! -f "$font" ]; then
    echo "gen-images: icon font $font not found (Debian package fonts-font-awesome)" >&2
    exit 1
fi
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$build" --target imagegen -j"$(nproc 2>/dev/null || echo 2)" >/dev/null

QT_QPA_PLATFORM=offscreen "$build/bin/imagegen" \
    --resources "$here/resources" \
    --font "$font" \
    --themes "$here/resources/images/StyleQss" \
    "$@"
