#!/bin/sh
# Installs what is missing, builds a Release and starts the game.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target Pebblewalk pebblewalk-cli -j"$(nproc)"
exec ./build/release/src/app/Pebblewalk
