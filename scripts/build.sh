#!/usr/bin/env bash
# Configures and builds the tree into build/ (or $BUILD_DIR): the program,
# every test, benchmark and tool. JOBS sets the parallel jobs (default: the
# number of cores); TARGET builds only the targets it names, separated by
# blanks (TARGET=zelvik: the program alone); ccache is used when installed.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}" "$@" >/dev/null
targets=()
if [ -n "${TARGET:-}" ]; then
    read -r -a names <<<"$TARGET"
    targets=(--target "${names[@]}")
fi
cmake --build "$build" -j"$jobs" "${targets[@]}"
