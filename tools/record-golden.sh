#!/usr/bin/env bash
# Re-records the golden traces of the committed replay scripts (<script>.golden.jsonl beside each)
# after an intended change of behaviour: builds the executable of the test build, runs each replay
# check with SP_RECORD_GOLDEN=1, which writes the trace instead of comparing it, and shows what
# changed. The checks' own expectations still hold while recording: a run that breaks one writes
# nothing. Review the diff and commit it with the change.
#   bash tools/record-golden.sh        # the test build of tools/test.sh (build-test/, or SP_TEST_BUILD_DIR)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${SP_TEST_BUILD_DIR:-build-test}
jobs=$(nproc)
[ -f "$build/CMakeCache.txt" ] || cmake --preset asan -B "$build"
cmake --build "$build" -j "$jobs" --target sugarplum store_seed sp_resources
export LP_NUM_THREADS=2 SP_LOG_QUIET=1 SP_RECORD_GOLDEN=1
ctest --test-dir "$build" -L golden -j "$jobs" --output-on-failure --timeout 900
git status --short -- '*.golden.jsonl'
git diff --stat -- '*.golden.jsonl'
