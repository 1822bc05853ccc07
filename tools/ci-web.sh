#!/usr/bin/env bash
# CI's step for the web page: builds the wasm libraries and the page (a warning fails it, as on the
# desktop), then plays the spa script in headless Chromium through tools/web.sh --check: the trace
# equal to the desktop's, progress kept across a reload, sound after a tap on a touch-only phone, the
# picture's shape, the data packages' files, the first frame over a 25 Mbit/s line. It takes the art
# and the desktop executable from the test build (SP_WEB_NATIVE, default build-test) when they are
# there, so the generator is not built twice.
#
#   bash tools/ci-web.sh              # after tools/test.sh's build
#   SP_SKIP_WEB=1 bash tools/ci-web.sh  # says that it skips, and does nothing else
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${SP_SKIP_WEB:-0}" = 1 ]; then
  echo "web page: SKIPPED (SP_SKIP_WEB=1): not built, not checked"
  exit 0
fi
native=${SP_WEB_NATIVE:-${SP_TEST_BUILD_DIR:-build-test}}
if [ -x "$native/sugarplum" ] && [ -f "$native/resources/manifest.txt" ]; then
  export SP_WEB_NATIVE=$native
  # The test build is sanitized: its leak check is for the tests, not for this one replay.
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
fi
export SP_WEB_JOBS=${SP_WEB_JOBS:-$(nproc)} LP_NUM_THREADS=${LP_NUM_THREADS:-2}
start=$SECONDS
bash tools/web.sh --check tests/scripts/spa_facial.txt
echo "web page: built and checked in $((SECONDS - start)) s"
