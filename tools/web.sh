#!/usr/bin/env bash
# The game as a web page (WebAssembly + WebGL), built from Debian's packages only.
#
#   bash tools/web.sh                      # build, then serve on http://127.0.0.1:8640/ (stops when idle)
#   bash tools/web.sh --build              # build only: build-web/page/sugarplum.{html,js,wasm,data}
#   bash tools/web.sh --check [SCRIPT]     # build, play SCRIPT in headless Chromium, compare its trace
#                                          # with the desktop's, reload, check what was kept
#
# Steps: Debian packages (emscripten, chromium, the desktop build's list); the libraries' Debian sources
# built as static wasm libraries into build-web/deps (once); the art generator natively into
# build-web/native; the page with the `web` CMake preset. The check's screenshots, traces and timings
# are in build-web/check/. SCRIPT defaults to tests/scripts/spa_facial.txt.
#
# SP_WEB_PORT=N serves on port N (default 8640). SP_WEB_NATIVE=DIR takes the art and the desktop
# executable from an existing native build (DIR/resources, DIR/sugarplum) instead of building them.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=serve
script=tests/scripts/spa_facial.txt
case "${1:-}" in
  --build) mode=build ;;
  --check) mode=check; script=${2:-$script} ;;
  "") ;;
  *) echo "usage: bash tools/web.sh [--build | --check [SCRIPT]]" >&2; exit 2 ;;
esac
seed=1 date=2025-12-24 ads=none  # the desktop replay tests' settings
build=build-web
jobs=${SP_WEB_JOBS:-6}
export NODE_PATH=/usr/share/nodejs SP_WEB_JOBS=$jobs

# --- packages ---
bash tools/setup-debian.sh
needed=(emscripten dpkg-dev nodejs brotli imagemagick)
[ "$mode" = check ] && needed+=(chromium)
missing=()
for p in "${needed[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# --- libraries, art, page (each step's time is printed, for whoever places this in CI) ---
step=$SECONDS
bash tools/web/deps.sh "$build"
echo "web: libraries in $((SECONDS - step)) s"
step=$SECONDS
native=${SP_WEB_NATIVE:-$build/native}
if [ -z "${SP_WEB_NATIVE:-}" ]; then
  cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release -DSUGARPLUM_TESTS=OFF -DSUGARPLUM_BENCH=OFF >/dev/null
  native_targets=(sp_resources)
  [ "$mode" = check ] && native_targets+=(sugarplum)
  cmake --build "$native" -j "$jobs" --target "${native_targets[@]}"
fi
native=$(realpath "$native")
[ -z "${SP_WEB_NATIVE:-}" ] && echo "web: native art and executable in $((SECONDS - step)) s"
step=$SECONDS
cmake --preset web -DSUGARPLUM_WEB_RESOURCES="$native/resources" >/dev/null
cmake --build --preset web -j "$jobs"
page=$build/page
echo "web: page in $((SECONDS - step)) s"
echo "page: $(du -h "$page/sugarplum.wasm.br" | cut -f1) wasm (brotli), $(du -ch "$page"/packs/*.data | tail -1 | cut -f1) data in $page/"

case "$mode" in
  build) ;;
  serve) exec node tools/web/serve.mjs "$page" "${SP_WEB_PORT:-8640}" 30 ;;
  check)
    out=$build/check
    rm -rf "$out" && mkdir -p "$out"
    # A mouse reports whole pixels, and the check's canvas has one pixel per design unit: both runs play
    # the script at the positions the page can deliver (window x and y cut to whole pixels, y downwards).
    played=$out/script.txt
    awk '$2 ~ /^(tap|down|move|up)$/ { $3 = int($3); $4 = 1136 - int(1136 - $4) } { print }' "$script" > "$played"
    data=$PWD/$out/desktop-data
    mkdir -p "$data"
    SP_LOG_QUIET=1 "$native/sugarplum" --script "$played" --trace "$out/desktop.jsonl" --seed $seed \
      --date $date --ads $ads --data-dir "$data" --resources "$native/resources" >/dev/null
    step=$SECONDS
    node tools/web/check.mjs "$page" "$played" tests/web/after_reload.txt "$out" "$native/resources" $seed $date $ads
    node tools/web/compare_traces.mjs "$out/desktop.jsonl" "$data" "$out/trace.jsonl" "$out/reload.jsonl"
    echo "web check passed in $((SECONDS - step)) s: traces, screenshots and timing.json in $out/"
    ;;
esac
