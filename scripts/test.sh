#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (headless). JOBS sets
# the parallel jobs of the build and the tests (default: the number of cores
# for the build, three tests a core: most tests spend their time waiting on
# timers, processes and the emulated devices, not computing); arguments go to
# ctest (scripts/test.sh -R tst_trayLater: that test alone).
# Fails when a test is skipped that needs what scripts/install-deps.sh
# installs (ctest label installed-environment): on a machine it prepared, such
# a skip means the environment is broken, not absent.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh"
cd "${BUILD_DIR:-$here/build}"
export QT_QPA_PLATFORM=offscreen
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
status=0
cores="$(nproc 2>/dev/null || echo 2)"
ctest --output-on-failure -j"${JOBS:-$((3 * cores))}" --timeout 300 "$@" 2>&1 | tee "$log" \
    || status=$?
# ctest's summary lists them as "  12 - name (Skipped)".
skipped="$(sed -n 's/^[[:space:]]*[0-9]\{1,\} - \([^ ]*\) (Skipped)$/\1/p' "$log" | sort -u)"
provided="$(ctest -N -L '^installed-environment$' | sed -n 's/^[[:space:]]*Test[[:space:]]*#[0-9]\{1,\}: \([^ ]*\)$/\1/p' | sort -u)"
unexpected="$(comm -12 <(printf '%s\n' "$skipped") <(printf '%s\n' "$provided") | sed '/^$/d')"
if [ -n "$unexpected" ]; then
    echo "Skipped, though scripts/install-deps.sh installs what they need:" >&2
    printf '  %s\n' $unexpected >&2
    [ "$status" -ne 0 ] || status=1
fi
exit "$status"
