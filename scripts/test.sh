#!/bin/sh
# Installs what is missing, builds, and runs every test twice: once in a plain Release build
# and once under AddressSanitizer and UndefinedBehaviorSanitizer. Window tests run on Qt's
# offscreen platform, so no display is needed. Ends with both runs' summaries (passed, failed,
# skipped with the reason of each skip) and a last line adding them up, so that what happened
# stands at the end of the long log; the status is non-zero when either run fails.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
./scripts/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
presets=${PEBBLEWALK_TEST_PRESETS:-release sanitize}
status=0
results=
for preset in $presets; do
  echo "=== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  junit=$root/build/$preset/ctest-results.xml
  # A file left by an earlier run must not stand in for this one.
  rm -f "$junit"
  # A build that fails still ends in the summary, where its missing results count as a failure.
  if ! cmake --build --preset "$preset" -j"$jobs"; then
    status=1
    results="$results $preset=$junit"
    continue
  fi
  echo "=== $preset: test"
  ctest --preset "$preset" -j"$jobs" --output-junit "$junit" || status=1
  results="$results $preset=$junit"
done
# shellcheck disable=SC2086 # one word for each run
python3 scripts/test_summary.py $results
exit $status
