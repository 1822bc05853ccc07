#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-debian.sh
jobs=$(nproc)
build=${SP_TEST_BUILD_DIR:-build-test}
cmake --preset asan -B "$build"
cmake --build "$build" -j "$jobs"
# The web page, with the art and the desktop executable just built: its libraries and the page (a
# warning fails it), the spa played in headless Chromium (tools/ci-web.sh; SP_SKIP_WEB=1 skips it
# and says so). Before the tests, so that their summary stays the run's last word.
SP_TEST_BUILD_DIR=$build bash tools/ci-web.sh
export LP_NUM_THREADS=2 SP_LOG_QUIET=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
log=$build/ctest-output.log
set +e
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
set -e
if [ "$status" -ne 0 ]; then
  # LeakSanitizer's stop-the-world tracer now and then dies under load before it looks at a single
  # block ("Tracer caught signal 11"): that is the sanitizer's own crash, not a leak or a fault of ours.
  # Only then are the failed tests run once more, one at a time; a real failure fails again there.
  grep -q "LeakSanitizer has encountered a fatal error" "$log" || exit 1
  echo "LeakSanitizer's tracer crashed; running the failed tests once more"
  ctest --test-dir "$build" --output-on-failure --rerun-failed --timeout 600
fi
