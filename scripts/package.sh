#!/usr/bin/env bash
# Builds the Debian package of the program with CPack:
#   <build dir>/zelvik_<version>_<arch>.deb   (build dir: build-package, or $BUILD_DIR)
# It installs under /usr: the program, its translations and pictures, the menu
# entry, the icon, the AppStream data and the udev rules. Install it with
#   sudo apt install ./build-package/zelvik_*.deb
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$here/build-package}"
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"

"$here/scripts/install-deps.sh"
# Only the program is built; the tests and tools stay out of the package build.
# The package holds one executable: the layers linked into it.
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
      -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON -DZELVIK_SHARED_LAYERS=OFF >/dev/null
cmake --build "$build" --target zelvik -j"$jobs"
rm -f "$build"/zelvik_*.deb
(cd "$build" && cpack -G DEB)
ls "$build"/zelvik_*.deb
