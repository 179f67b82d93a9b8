#!/bin/sh
# Takes docs/screenshot.png: the game in a real window under Xvfb. Needs xvfb
# and imagemagick, which only this script uses. Usage: scripts/screenshot.sh <Pebblewalk binary>
set -eu
binary=${1:-build/release/src/app/Pebblewalk}
out=${2:-docs/screenshot.png}
display=:97
Xvfb $display -screen 0 900x700x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display "$binary" &
game=$!
sleep 3
DISPLAY=$display import -window root -crop 706x536+97+82 +repage "$out"
kill $game
echo "wrote $out"
