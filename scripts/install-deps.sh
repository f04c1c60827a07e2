#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need.
# Only missing packages are installed; nothing happens when all are present.
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build pkg-config
    qtbase5-dev qtmultimedia5-dev qttools5-dev qttools5-dev-tools libqt5x11extras5-dev libxcb1-dev
    libhidapi-dev libcjson-dev libtinyxml-dev
    libudev-dev libpulse-dev libfftw3-dev pulseaudio
    libgtest-dev libbenchmark-dev
    fonts-font-awesome fonts-noto-cjk fonts-dejavu-core
    xvfb xauth x11-utils imagemagick libx11-dev xdotool xclip
    weston qtwayland5
    desktop-file-utils appstream dpkg-dev file
    at-spi2-core python3-pyatspi dbus-daemon dbus-bin
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
