#!/usr/bin/env bash
# Checks that drawing only what changed gives the pictures of drawing each frame whole: every replay
# script is played with a shot every second (every frame drawn, so each is matched against the one
# before), and the demo is played both ways; every picture must be the same byte for byte.
#   bash tools/redraw-check.sh [BUILD_DIR]      # default build/, built with the sugarplum target
# Takes some minutes; CI runs one script of it (the whole game, frames nobody reads left undrawn).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
work=${TMPDIR:-/tmp}/sugarplum-redraw-check
export LP_NUM_THREADS=${LP_NUM_THREADS:-2} SP_LOG_QUIET=1
rm -rf "$work"
mkdir -p "$work"
failed=0
for script in tests/scripts/*.txt tests/game/replay/*.txt tests/bridge/replay/*.txt; do
  name=$(basename "$script" .txt)
  if cmake -DSUGARPLUM="$build/sugarplum" -DSCRIPT="$PWD/$script" -DWORK="$work/$name" -DSHOT_EVERY=1 \
       -DEXTRA=--seed,3,--date,2025-12-24 -P tests/scripts/check_full_redraw.cmake >"$work/$name.log" 2>&1; then
    echo "$name: $(grep -o '[0-9]* pictures the same.*' "$work/$name.log")"
  else
    echo "$name: FAILED (see $work/$name.log)"
    failed=1
  fi
done
for run in damage full; do
  mkdir -p "$work/demo-$run"
  extra=()
  [ "$run" = full ] && extra=(--full-redraw)
  (cd "$work/demo-$run" && "$build/sugarplum" --demo --data-dir "$work/demo-$run/data/" "${extra[@]}" >/dev/null)
done
demo_pictures=$(cd "$work/demo-damage" && find . -name '*.png' | sort)
if [ -n "$demo_pictures" ] && [ "$demo_pictures" = "$(cd "$work/demo-full" && find . -name '*.png' | sort)" ] &&
   (cd "$work/demo-damage" && echo "$demo_pictures" | xargs sha256sum) | (cd "$work/demo-full" && sha256sum --quiet -c -); then
  echo "demo: $(echo "$demo_pictures" | wc -l) pictures the same"
else
  echo "demo: FAILED (the pictures in $work/demo-damage and $work/demo-full differ)"
  failed=1
fi
exit $failed
