#!/usr/bin/env bash
# ThreadSanitizer run of the executable (clang, warnings as errors): the whole-game replay and a
# short monkey, each checked as the test suite checks them. Part of CI, after tools/test.sh, whose
# generated art it borrows (build-test/resources, or SP_TSAN_RESOURCES).
#   bash tools/tsan.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-debian.sh
build=${SP_TSAN_BUILD_DIR:-build-tsan}
resources=$(realpath "${SP_TSAN_RESOURCES:-build-test/resources}")
[[ -f "$resources/manifest.txt" ]] || { echo "no generated art in $resources: run tools/test.sh first" >&2; exit 1; }
# Only the executable: no tests, benchmarks or art generator of its own.
[[ -f "$build/CMakeCache.txt" ]] || cmake --preset tsan -B "$build" -DSUGARPLUM_ART=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target sugarplum
ln -sfn "$resources" "$build/resources"

# Reports inside the system's GL driver, which is not built with the sanitizer, are named in the file.
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tools/tsan.supp"
export LP_NUM_THREADS=2 SP_LOG_QUIET=1
exe=$PWD/$build/sugarplum
report=(-DPYTHON="$(command -v python3)" -DAD_REPORT="$PWD/tools/ad_report.py")
cmake -DSUGARPLUM="$exe" -DSCRIPT="$PWD/tests/scripts/whole_game.txt" -DWORK="$PWD/$build/whole_game_replay" \
  "${report[@]}" -P tests/scripts/check_whole_game.cmake
cmake -DSUGARPLUM="$exe" -DWORK="$PWD/$build/monkey" "${report[@]}" -P tests/game/replay/check_monkey.cmake
echo "tsan: the whole-game replay and the monkey ran clean"
