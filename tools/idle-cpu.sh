#!/usr/bin/env bash
# Idle cost of the game window: CPU seconds per wall second of build/sugarplum resting on the level
# map, in a window under Xvfb with Mesa's software driver (no vsync there, so the frame cap paces it).
#   bash tools/idle-cpu.sh [SECONDS] [SUGARPLUM]     (after cmake --build build; default 10 s)
# Prints the game's share of one core (all its threads, the GL driver's included) and Xvfb's.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
exe=${2:-build/sugarplum}
work=$(mktemp -d)
trap 'kill $game $xvfb 2> /dev/null || true; rm -rf "$work"' EXIT
export LP_NUM_THREADS=${LP_NUM_THREADS:-2}

display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x1300x24 -nolisten tcp 2> /dev/null &
xvfb=$!
export DISPLAY=$display
sleep 1
# No ads: the map at rest, with no test ad counting down over it.
"$exe" --ads none --data-dir "$work/data/" --trace "$work/trace.jsonl" 2> /dev/null &
game=$!
for _ in $(seq 300); do grep -q '"name":"Main_Scrren"' "$work/trace.jsonl" 2> /dev/null && break; sleep 0.1; done
window=$(xdotool search --pid "$game" --name . | head -1)
read -r width height < <(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
sleep 4
xdotool mousemove --window "$window" $((width * 130 / 640)) $((height * (1136 - 686) / 1136)) click 1
for _ in $(seq 100); do grep -q '"name":"Level_Map"' "$work/trace.jsonl" && break; sleep 0.1; done
grep -q '"name":"Level_Map"' "$work/trace.jsonl" || { echo "idle-cpu: the level map did not open" >&2; exit 1; }
sleep 3  # the fade, the card's entrance and the touch block are over

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
g0=$(ticks "$game"); x0=$(ticks "$xvfb"); t0=$(date +%s.%N)
sleep "$seconds"
g1=$(ticks "$game"); x1=$(ticks "$xvfb"); t1=$(date +%s.%N)
awk -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v hz="$hz" -v t0="$t0" -v t1="$t1" 'BEGIN {
  wall = t1 - t0
  printf "idle on the level map, %.1f s: sugarplum %.3f CPU s per wall s (%.1f %% of a core), Xvfb %.1f %%\n",
         wall, g / hz / wall, 100 * g / hz / wall, 100 * x / hz / wall }'
