#!/usr/bin/env bash
# Installs the built tree under a prefix with blanks in its name and checks
# that everything lands in its standard place, that the menu entry and the
# AppStream data pass the freedesktop validators, and that the installed
# program starts and loads its translation from the installed data folder.
#
#   tests/install/check_install.sh <build dir>
set -euo pipefail
build="$1"
src="$(cd "$(dirname "$0")/../.." && pwd)"

for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "FAIL: $tool is missing (scripts/install-deps.sh installs it)"
        exit 1
    fi
done

work="$(mktemp -d "${TMPDIR:-/tmp}/zelvik install.XXXXXX")"
trap 'rm -rf "$work"' EXIT
prefix="$work/opt/zelvik prefix"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Installs as "cmake --install" does, through a copy of the build's install
# script that writes its list of installed files (install_manifest.txt) into
# this test's own folder: the build tree is left as it was, and two runs of
# the suite on one tree do not write the same file.
manifest="$build/install_manifest.txt"
manifest_before="$(stat -c '%z %s' "$manifest" 2>/dev/null || echo absent)"
sed 's|^file(WRITE ".*/${CMAKE_INSTALL_MANIFEST}"$|file(WRITE "'"$work"'/${CMAKE_INSTALL_MANIFEST}"|' \
    "$build/cmake_install.cmake" >"$work/cmake_install.cmake"
if ! cmake -DCMAKE_INSTALL_PREFIX="$prefix" -P "$work/cmake_install.cmake" >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    echo "FAIL: cmake --install"
    exit 1
fi
[ -s "$work/install_manifest.txt" ] || fail "no list of installed files in the test's folder"
[ "$(stat -c '%z %s' "$manifest" 2>/dev/null || echo absent)" = "$manifest_before" ] \
    || fail "installing wrote $manifest in the build tree"

# Every file in its standard place.
expect=(
    bin/zelvik
    share/zelvik/translation/English.qm
    share/zelvik/translation/German.qm
    share/zelvik/translation/Zh_SM.qm
    share/zelvik/images/bgImageTitle_Black.png
    share/zelvik/images/hidImages/Keyboard_KBD61.png
    share/applications/zelvik.desktop
    share/icons/hicolor/48x48/apps/zelvik.png
    share/icons/hicolor/256x256/apps/zelvik.png
    share/metainfo/org.zelvik.zelvik.metainfo.xml
    lib/udev/rules.d/60-zelvik.rules
)
for f in "${expect[@]}"; do
    [ -f "$prefix/$f" ] || fail "$f is not installed"
done
[ -x "$prefix/bin/zelvik" ] || fail "bin/zelvik is not executable"
qm_count=$(find "$prefix/share/zelvik/translation" -name '*.qm' | wc -l)
[ "$qm_count" -eq 13 ] || fail "$qm_count translations installed, 13 expected"

# The menu entry: valid, in the settings menu, starting the installed program.
desktop="$prefix/share/applications/zelvik.desktop"
if ! desktop-file-validate "$desktop"; then
    fail "desktop-file-validate"
fi
grep -qx 'Categories=Settings;HardwareSettings;' "$desktop" || fail "Categories line"
grep -qx 'Icon=zelvik' "$desktop" || fail "Icon line"
grep -qxF "Exec=\"$prefix/bin/zelvik\"" "$desktop" || fail "Exec line: $(grep '^Exec=' "$desktop")"
grep -qxF "TryExec=$prefix/bin/zelvik" "$desktop" || fail "TryExec line: $(grep '^TryExec=' "$desktop")"

if ! appstreamcli validate --no-net "$prefix/share/metainfo/org.zelvik.zelvik.metainfo.xml"; then
    fail "appstreamcli validate"
fi

# One version everywhere: the About page's (the default configuration's
# AppVersion/Version "V_<version>") is the AppStream release's and the package's.
about_version="$(sed -n 's/^Version=V_\([0-9.]*\).*/\1/p' "$src/resources/images/configDir/ZelvikDefaultConfig.ini")"
release_version="$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$prefix/share/metainfo/org.zelvik.zelvik.metainfo.xml")"
package_version="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
[ -n "$about_version" ] || fail "no About version in the default configuration"
[ "$release_version" = "$about_version" ] || fail "AppStream release $release_version, About $about_version"
[ "$package_version" = "$about_version" ] || fail "package version $package_version, About $about_version"

# The installed program starts (headless, fresh home) and logs that it loaded
# the German translation from the installed data folder.
home="$work/home"
mkdir -p "$home" "$work/run"
chmod 700 "$work/run"
status=0
env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u LANGUAGE \
    HOME="$home" XDG_RUNTIME_DIR="$work/run" TMPDIR="$work" LC_ALL=de_DE.UTF-8 \
    QT_QPA_PLATFORM=offscreen ZELVIK_EXIT_AFTER_SHOW=1 \
    timeout 60 "$prefix/bin/zelvik" >"$work/program.out" 2>&1 || status=$?
[ "$status" -eq 0 ] || { cat "$work/program.out"; fail "the installed program ended with $status"; }
log="$(find "$home/.local/share/zelvik/LogCollect" -name '*_Log.txt' 2>/dev/null | head -n 1)"
if [ -z "$log" ]; then
    fail "the installed program wrote no log"
else
    want="translation $prefix/share/zelvik/translation/German.qm loaded"
    grep -qF "$want" "$log" || { cat "$log"; fail "log lacks: $want"; }
    if grep -q 'Picture .* missing' "$log"; then
        grep 'Picture .* missing' "$log"
        fail "the installed program misses pictures"
    fi
fi

# A translation and a picture missing from the installed tree: the program
# still starts and takes its device, and its log names both.
rm -f "$prefix/share/zelvik/translation/German.qm" "$prefix/share/zelvik/images/hidImages/Keyboard_KBD61.png"
home2="$work/home2"
mkdir -p "$home2"
status=0
emu="$build/lib/libzelvik-hidemu.so"
env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u LANGUAGE \
    HOME="$home2" XDG_RUNTIME_DIR="$work/run" TMPDIR="$work" LC_ALL=de_DE.UTF-8 \
    QT_QPA_PLATFORM=offscreen ZELVIK_EXIT_AFTER_DEVICES=1 \
    LD_PRELOAD="$emu" ZELVIK_HIDEMU_PLUG=KBD61 \
    timeout 60 "$prefix/bin/zelvik" >"$work/program2.out" 2>&1 || status=$?
[ "$status" -eq 0 ] || { cat "$work/program2.out"; fail "with files missing the installed program ended with $status"; }
log="$(find "$home2/.local/share/zelvik/LogCollect" -name '*_Log.txt' 2>/dev/null | head -n 1)"
if [ -z "$log" ]; then
    fail "with files missing the installed program wrote no log"
else
    for want in "translation $prefix/share/zelvik/translation/German.qm missing or unreadable" \
                "Keyboard_KBD61.png missing"; do
        grep -qF "$want" "$log" || { cat "$log"; fail "log lacks: $want"; }
    done
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "install layout, validators and installed start: all passed"
