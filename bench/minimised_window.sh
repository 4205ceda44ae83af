#!/usr/bin/env bash
# Runs the real game in a window on a virtual display, and counts the processor time that it takes while
# shown and while its window is unmapped (what a window manager does to a minimised window).
# Usage: bench/minimised_window.sh [GAME]
set -u
BIN=${1:-build/release/bin/quoffles}
DISPLAY_NUMBER=:77
DATA=$(mktemp -d)
Xvfb $DISPLAY_NUMBER -screen 0 1280x800x24 -nocursor >/dev/null 2>&1 &
XVFB=$!
sleep 1
export DISPLAY=$DISPLAY_NUMBER
"$BIN" --data-dir "$DATA" --mute --size 540x960 >"$DATA/game.log" 2>&1 &
GAME=$!
sleep 15
ticks() { awk '{print $14 + $15}' /proc/$GAME/stat; }
hz=$(getconf CLK_TCK)
measure() { local a=$(ticks); sleep 5; local b=$(ticks); echo "$1: $(( (b - a) * 1000 / hz )) ms of processor time in 5 s"; }
measure shown
WIN=$(xdotool search --pid $GAME | head -1)
xdotool windowunmap $WIN
sleep 1
measure minimised
xdotool windowmap $WIN
sleep 1
measure "shown again"
kill $GAME; wait $GAME 2>/dev/null
kill $XVFB; wait $XVFB 2>/dev/null
rm -rf "$DATA"
