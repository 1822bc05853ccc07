#!/usr/bin/env bash
# Resident memory of headless runs that draw every frame (the offscreen GLES2 surface, test ads
# filling): 100 scene changes through a replay script, then a monkey. Prints the peak resident set
# of each and the live GL objects at the end; fails above the limit. Not part of CI.
#   bash tools/memory.sh                 # 100 scene changes and a 20,000-event monkey
#   bash tools/memory.sh 300             # a shorter monkey (software GL draws slowly: minutes a thousand)
#   SP_MEMORY_SCENE_CYCLES=10 bash tools/memory.sh 100   # 20 scene changes, for a quick look
#   SP_MEMORY_MONKEY_OPTIONS=--skip-unread-frames bash tools/memory.sh   # the long monkey in minutes:
#       same GL objects and textures, only the frames nobody reads are left undrawn
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-20000}
cycles=${SP_MEMORY_SCENE_CYCLES:-50}   # two scene changes each
limit_mb=${SP_MEMORY_LIMIT_MB:-200}
build=${SP_MEMORY_BUILD_DIR:-build-mem}
# Sanitizers multiply the resident set: measure a plain build.
[[ -f "$build/CMakeCache.txt" ]] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSUGARPLUM_SANITIZE=OFF -DSUGARPLUM_BENCH=OFF -DSUGARPLUM_TESTS=OFF >/dev/null
cmake --build "$build" -j 4 --target sugarplum >/dev/null
out=$(mktemp -d "${TMPDIR:-/tmp}/sugarplum-memory.XXXXXX")

# Home -> Play -> level map (its test interstitial waited out and closed) -> Home, $cycles times. The run
# is offline, so no rate popup covers the map.
{
  t=4
  for _ in $(seq 1 "$cycles"); do
    echo "$t tap 130 686"                   # Play
    echo "$(( t + 7 )) tap 572 1068"         # the test ad's close button, closable 5 s after it opened
    echo "$(( t + 8 )) tap 69 1043"          # the map's Home
    t=$(( t + 13 ))                          # home takes taps 3.6 s after it appears
  done
} >"$out/scene_changes.txt"

# Peak resident set in MiB of a command (from /proc, sampled until it ends).
peak_mb() {
  "$@" &
  local pid=$! peak=0 kb
  while kill -0 "$pid" 2>/dev/null; do
    kb=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
    [[ -n "$kb" && "$kb" -gt "$peak" ]] && peak=$kb
    sleep 0.5
  done
  wait "$pid"
  echo $(( peak / 1024 ))
}

# exec: the sampled process is the game itself, not a shell around it.
run() { LP_NUM_THREADS=2 SP_LOG_QUIET=1 exec "$build/sugarplum" --ads fill "$@" >/dev/null; }
scenes_mb=$(peak_mb run --offline --script "$out/scene_changes.txt" --data-dir "$out/data-scenes/" --trace "$out/scenes.jsonl")
changes=$(grep -c '"ev":"scene"' "$out/scenes.jsonl")
# shellcheck disable=SC2086  # the options are words
monkey_mb=$(peak_mb run --monkey "$events" --seed 1 ${SP_MEMORY_MONKEY_OPTIONS:-} --data-dir "$out/data-monkey/" --trace "$out/monkey.jsonl")
last_stats() { grep '"ev":"stats"' "$1" | tail -n 1 | sed 's/.*"gl_textures":\([0-9]*\),"gl_framebuffers":\([0-9]*\).*/\1 textures, \2 framebuffers/'; }
echo "memory: $changes scene changes: peak resident ${scenes_mb} MiB; GL objects at the end: $(last_stats "$out/scenes.jsonl")"
echo "memory: monkey of $events events: peak resident ${monkey_mb} MiB; GL objects at the end: $(last_stats "$out/monkey.jsonl")"
[[ $scenes_mb -lt $limit_mb && $monkey_mb -lt $limit_mb ]]
