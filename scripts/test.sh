#!/bin/sh
# Installs what is missing, builds, and runs every test twice: once in a plain Release build
# and once under AddressSanitizer and UndefinedBehaviorSanitizer. Window tests run on Qt's
# offscreen platform, so no display is needed. Ends with the test runner's summary.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
./scripts/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
status=0
for preset in release sanitize; do
  echo "=== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  echo "=== $preset: test"
  ctest --preset "$preset" -j"$jobs" || status=1
done
exit $status
