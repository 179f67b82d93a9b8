#!/bin/sh
# Installs what is missing, builds a Release and starts the game.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
./scripts/install-deps.sh
cmake --preset release >/dev/null
# The programs, and what an install takes beside them: the sample boards, the book of puzzles,
# the bash completion and the compressed manual pages.
cmake --build --preset release -j"$(nproc)" \
  --target Pebblewalk pebblewalk-cli pebblewalk_sample_boards pebblewalk_book \
  pebblewalk_bash_completion pebblewalk_gzipped_docs
exec ./build/release/src/app/Pebblewalk
