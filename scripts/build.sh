#!/usr/bin/env bash
# Configures and builds the tree into build/ (or $BUILD_DIR): the program,
# every test, benchmark and tool. JOBS sets the parallel jobs (default: the
# number of cores); TARGET builds only the targets it names, separated by
# blanks (TARGET=zelvik: the program alone); ccache is used when installed.
# DEBUG_INFO=lines keeps only the line tables of the debug information (-g1:
# backtraces and debuggers still name functions, files and lines, not local
# variables) for a quicker clean build, as CI builds; DEBUG_INFO=full goes
# back to the whole of it, the default. ZELVIK_UNITY_LAYERS=ON compiles the
# layer libraries' files in batches (a quicker clean build, as CI builds). A
# new build folder is made for Ninja when it is installed (quicker than make
# over a thousand steps); an existing one keeps the generator it was made for.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    # The precompiled Qt headers (cmake/precompiledHeaders.cmake) are cached
    # only with these.
    export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
fi
debug=()
case "${DEBUG_INFO:-}" in
'') ;;
lines) debug=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG") ;;
full) debug=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g -DNDEBUG") ;;
*)
    echo "DEBUG_INFO is lines or full, not \"$DEBUG_INFO\"" >&2
    exit 2
    ;;
esac
generator=()
if [ ! -f "$build/CMakeCache.txt" ] && [ -z "${CMAKE_GENERATOR:-}" ] && command -v ninja >/dev/null 2>&1; then
    generator=(-G Ninja)
    for arg in "$@"; do
        case "$arg" in -G*) generator=() ;; esac
    done
fi
unity=()
if [ -n "${ZELVIK_UNITY_LAYERS:-}" ]; then
    unity=(-DZELVIK_UNITY_LAYERS="$ZELVIK_UNITY_LAYERS")
fi
cmake -S "$here" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}" "${debug[@]}" "${unity[@]}" "$@" >/dev/null
targets=()
if [ -n "${TARGET:-}" ]; then
    read -r -a names <<<"$TARGET"
    targets=(--target "${names[@]}")
fi
cmake --build "$build" -j"$jobs" "${targets[@]}"
