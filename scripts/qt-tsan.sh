#!/usr/bin/env bash
# Builds the Qt base modules (Core, Gui, Widgets, Network, Test, DBus, the
# platform plugins) with ThreadSanitizer from Debian's own qtbase source, the
# version the machine has installed, once, into a cache folder outside the
# tree, and prints the folder's install prefix. A later call finds the finished
# build and only prints the prefix.
#
#   scripts/qt-tsan.sh              # build when missing, print the prefix
#   QT_TSAN_DIR=/some/folder scripts/qt-tsan.sh
#
# Default folder: $XDG_CACHE_HOME/zelvik-qt-tsan (~/.cache/zelvik-qt-tsan).
# JOBS sets the parallel compile jobs (default 5); the build runs niced.
#
# Qt Multimedia and Qt X11 Extras are not built: the program uses only
# Multimedia's QAudioFormat value class and X11 Extras' QX11Info look-ups of
# the display connection, which start no thread and take no lock, so Debian's
# libraries are loaded against the instrumented Qt Core and Gui (same version,
# same private ABI). Their headers, libraries and CMake files are linked into
# the prefix so that find_package(Qt5 COMPONENTS ... Multimedia X11Extras)
# finds one Qt. The translation
# tools (lrelease) are Debian's too: they only run at build time.
#
# Needs root (or sudo) the first time: it adds a deb-src entry for the archive
# the machine already uses, and installs the source's build dependencies.
set -euo pipefail

cache="${QT_TSAN_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/zelvik-qt-tsan}"
jobs="${JOBS:-5}"
multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)"
version="$(dpkg-query -W -f='${source:Version}' libqt5core5a)"
upstream="${version%%-*}"                  # 5.15.8+dfsg
prefix="$cache/qt-$version"
stamp="$prefix/.zelvik-complete"

# Debian's Qt Multimedia and X11 Extras and the translation tools, linked into
# the prefix. Done on every call, so that a module the program starts to use
# later joins a finished build without building Qt again.
link_debian_modules() {
    local sys="/usr/lib/$multiarch" d f t
    for d in QtMultimedia QtX11Extras; do
        ln -sfn "/usr/include/$multiarch/qt5/$d" "$prefix/include/$multiarch/qt5/$d"
    done
    for f in "$sys"/libQt5Multimedia.so* "$sys"/libQt5X11Extras.so*; do
        ln -sfn "$f" "$prefix/lib/$multiarch/$(basename "$f")"
    done
    for d in Qt5Multimedia Qt5X11Extras Qt5LinguistTools; do
        mkdir -p "$prefix/lib/$multiarch/cmake/$d"
        cp -a "$sys/cmake/$d/." "$prefix/lib/$multiarch/cmake/$d/"
    done
    for t in lrelease lupdate lconvert; do
        [ -e "/usr/lib/qt5/bin/$t" ] && ln -sfn "/usr/lib/qt5/bin/$t" "$prefix/lib/qt5/bin/$t"
    done
    return 0
}

if [ -f "$stamp" ]; then
    link_debian_modules
    echo "$prefix"
    exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive

log() { echo "qt-tsan: $*" >&2; }

# A deb-src entry for each deb entry of the configured archive.
if ! apt-cache showsrc qtbase-opensource-src 2>/dev/null | grep -q '^Version:'; then
    log "adding deb-src entries for the configured archive"
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            $SUDO tee /etc/apt/sources.list.d/zelvik-deb-src.sources >/dev/null
    else
        grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
            $SUDO tee /etc/apt/sources.list.d/zelvik-deb-src.list >/dev/null
    fi
    $SUDO apt-get update -qq
fi

mkdir -p "$cache"
cd "$cache"
src="$cache/qtbase-opensource-src-$upstream"
if [ ! -d "$src" ]; then
    log "fetching Debian's qtbase-opensource-src $version"
    apt-get source -qq --only-source "qtbase-opensource-src=$version" >&2
fi

log "installing the build dependencies"
$SUDO apt-get build-dep -y -qq --arch-only -o DPkg::Lock::Timeout=900 \
    "qtbase-opensource-src=$version" >&2

# Debian's configuration (debian/rules) with the install folders moved under
# the prefix, in Debian's layout, without the SQL drivers, examples and tests,
# and with ThreadSanitizer.
build="$cache/build"
start=$(date +%s)
# A build cut short (a stopped session) goes on where it stopped.
if [ ! -f "$build/.zelvik-configured" ]; then
    rm -rf "$build" "$prefix"
    mkdir -p "$build"
    cd "$build"
    log "configuring (log: $build/configure.log)"
    # MAKEFLAGS: configure builds qmake with it.
    MAKEFLAGS="-j$jobs" nice -n 10 "$src/configure" \
        -confirm-license -opensource -release \
        -prefix "$prefix" \
        -bindir "$prefix/lib/qt5/bin" \
        -libdir "$prefix/lib/$multiarch" \
        -docdir "$prefix/share/qt5/doc" \
        -headerdir "$prefix/include/$multiarch/qt5" \
        -datadir "$prefix/share/qt5" \
        -archdatadir "$prefix/lib/$multiarch/qt5" \
        -plugindir "$prefix/lib/$multiarch/qt5/plugins" \
        -importdir "$prefix/lib/$multiarch/qt5/imports" \
        -translationdir "$prefix/share/qt5/translations" \
        -hostdatadir "$prefix/lib/$multiarch/qt5" \
        -sysconfdir /etc/xdg \
        -examplesdir "$prefix/lib/$multiarch/qt5/examples" \
        -platform linux-g++ \
        -no-sql-mysql -no-sql-odbc -no-sql-psql -no-sql-sqlite -no-sql-sqlite2 -no-sql-tds -no-sql-ibase \
        -system-harfbuzz -system-zlib -system-libpng -system-libjpeg \
        -system-doubleconversion -system-pcre \
        -openssl -dbus-linked -no-strip -no-separate-debug-info \
        -qpa xcb -xcb -glib -icu -accessibility -opengl desktop \
        -no-directfb -no-use-gold-linker -no-mimetype-database \
        -no-feature-relocatable -xcb-native-painting \
        -nomake examples -nomake tests \
        -sanitize thread \
        >configure.log 2>&1 || {
        tail -30 configure.log >&2
        exit 1
    }
    touch .zelvik-configured
fi
cd "$build"
log "building with $jobs jobs (log: $build/build.log)"
# A build cut short (a killed session) can leave empty objects that make
# would take as up to date; drop them so they are compiled again.
find . -name "*.o" -size 0 -delete
nice -n 10 make -j"$jobs" >build.log 2>&1 || {
    tail -40 build.log >&2
    exit 1
}
nice -n 10 make install >install.log 2>&1 || {
    tail -40 install.log >&2
    exit 1
}
end=$(date +%s)

link_debian_modules

size=$(du -sh "$prefix" | cut -f1)
echo "built in $((end - start)) s with $jobs jobs; prefix $size; build folder $(du -sh "$build" | cut -f1)" \
    >"$prefix/.zelvik-build-info"
cat "$prefix/.zelvik-build-info" >&2
touch "$stamp"
echo "$prefix"
