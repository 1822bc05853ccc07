#!/usr/bin/env bash
# Soak: N monkey events over parallel seeds under the sanitizers; reports events, scenes reached,
# levels completed and faults. Not part of CI.
#   bash tools/soak.sh 200000            # 4 seeds at a time, 5,000 events each
#   SP_SOAK_JOBS=2 SP_SOAK_EVENTS_PER_SEED=20000 bash tools/soak.sh 100000
set -euo pipefail
cd "$(dirname "$0")/.."
total=${1:?usage: tools/soak.sh EVENTS}
jobs=${SP_SOAK_JOBS:-4}
per=${SP_SOAK_EVENTS_PER_SEED:-5000}
build=${SP_SOAK_BUILD_DIR:-build-soak}
# An existing build directory (a sanitized one, such as the test build) is used as it is configured.
[[ -f "$build/CMakeCache.txt" ]] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSUGARPLUM_SANITIZE=ON -DSUGARPLUM_BENCH=OFF -DSUGARPLUM_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target sugarplum >/dev/null
out=$(mktemp -d "${TMPDIR:-/tmp}/sugarplum-soak.XXXXXX")
seeds=$(( (total + per - 1) / per ))
echo "soak: $total events as $seeds seeds of up to $per, $jobs at a time; runs in $out"

run_seed() {
  local seed=$1 events=$2
  # The system's GL driver keeps allocations until exit: leaks are checked by the test suite instead.
  LP_NUM_THREADS=2 SP_LOG_QUIET=1 ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/sugarplum" --monkey "$events" --seed "$seed" --no-draw --data-dir "$out/data-$seed/" \
    --trace "$out/trace-$seed.jsonl" >"$out/out-$seed.txt" 2>"$out/err-$seed.txt"
  echo $? >"$out/rc-$seed.txt"
}
export -f run_seed
export build out
for seed in $(seq 1 "$seeds"); do
  events=$(( seed < seeds ? per : total - per * (seeds - 1) ))
  echo "$seed $events"
done | xargs -P "$jobs" -n 2 bash -c 'run_seed "$0" "$1"' || true

faults=0 played=0
declare -A scenes completed
for seed in $(seq 1 "$seeds"); do
  rc=$(cat "$out/rc-$seed.txt" 2>/dev/null || echo "missing")
  n=$(sed -n 's/^monkey: \([0-9]*\) events.*/\1/p' "$out/out-$seed.txt")
  played=$(( played + ${n:-0} ))
  for s in $(sed -n 's/^monkey: .*scenes reached://p' "$out/out-$seed.txt"); do scenes[$s]=1; done
  for l in $(sed -n 's/^monkey: levels completed://p' "$out/out-$seed.txt"); do
    completed[$l]=$(( ${completed[$l]:-0} + 1 ))
  done
  if [[ "$rc" != 0 ]] || grep -qE "runtime error|AddressSanitizer|broke the game" "$out/err-$seed.txt" "$out/trace-$seed.jsonl"; then
    faults=$(( faults + 1 ))
    echo "fault: seed $seed (exit $rc), see $out/err-$seed.txt"
  fi
done
echo "soak: events played: $played"
echo "soak: scenes reached: ${!scenes[*]}"
levels=""
for l in $(printf '%s\n' "${!completed[@]}" | sort -n); do levels+=" $l (${completed[$l]} of $seeds seeds)"; done
echo "soak: levels completed:${levels:- none}"
echo "soak: faults: $faults"
[[ $faults -eq 0 ]]
