#!/usr/bin/env bash
# Makes the pictures of the user guide (docs/images/*.png) from a build: runs
# the screenshot tools against the emulated devices on a virtual X screen,
# picks one picture per page and shrinks it to a small palette PNG.
#
#   scripts/doc-images.sh [output folder]      (default: docs/images)
#
# Environment:
#   BUILD_DIR   the build folder holding bin/*Shots (default: build)
#   WIDTH       width of a window picture in pixels (default 960)
#   COLOURS     palette size (default 128)
#   KEEP=1      keep the tools' full-size pictures and print where they are
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
out="${1:-$here/docs/images}"
width="${WIDTH:-960}"
colours="${COLOURS:-128}"

for tool in xvfb-run convert; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "doc-images: $tool is missing (scripts/install-deps.sh installs it)" >&2
        exit 1
    fi
done

shots="$(mktemp -d "${TMPDIR:-/tmp}/zelvik-doc-images.XXXXXX")"
cleanup() {
    if [ "${KEEP:-0}" = "1" ]; then
        echo "doc-images: full-size pictures kept in $shots" >&2
    else
        rm -rf "$shots"
    fi
}
trap cleanup EXIT

# Each tool writes its pictures into a folder of its own.
run() {
    local tool="$1"
    if [ ! -x "$build/bin/$tool" ]; then
        echo "doc-images: $build/bin/$tool not found; build first (scripts/build.sh)" >&2
        exit 1
    fi
    echo "doc-images: $tool" >&2
    xvfb-run -a -s "-screen 0 1400x1000x24 -nolisten tcp" "$build/bin/$tool" "$shots/$tool" \
        >"$shots/$tool.log" 2>&1 || {
        echo "doc-images: $tool failed; its output:" >&2
        cat "$shots/$tool.log" >&2
        exit 1
    }
}

for tool in xScreenShots devicePageShots lightTabShots profileListShots keyFunctionShots \
            macroPageShots onboardShots mouseShots settingsShots upgradeShots; do
    run "$tool"
done

# name in docs/images  <-  picture a tool made  <-  largest width
pick() {
    local name="$1" from="$2" max="${3:-$width}"
    if [ ! -f "$shots/$from" ]; then
        echo "doc-images: $from was not made" >&2
        exit 1
    fi
    convert "$shots/$from" -resize "${max}x>" -strip -dither None -colors "$colours" \
        "PNG8:$out/$name.png"
}

mkdir -p "$out"
pick home            xScreenShots/home_KBD70_MSE01.png
pick lighting        lightTabShots/lightTab_Black.png
pick custom-colours  lightTabShots/customLight_Black.png
pick key-functions   keyFunctionShots/page01_Black.png
pick macros          macroPageShots/macro_40events_Black.png
pick profiles        profileListShots/profiles_Black.png
pick onboard         onboardShots/onboard_profileMenu_KBD70_Black.png
pick mouse           devicePageShots/device_Black_MSE01.png
pick mouse-lighting  mouseShots/mouse_light_Black.png
pick settings        settingsShots/settings_general_Light_German.png 600
pick firmware        upgradeShots/upgrade_running_Black.png 600

ls -l "$out"/*.png | awk '{ printf "%8d %s\n", $5, $NF }'
