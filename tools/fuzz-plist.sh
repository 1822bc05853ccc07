#!/usr/bin/env bash
# Fuzzes the property-list reader with libFuzzer (clang, ASan, UBSan) for a while; not part of CI.
#   bash tools/fuzz-plist.sh [seconds]      # default 60; findings land in build-fuzz/plist/
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if ! command -v clang++ >/dev/null; then
  echo "needs clang with its sanitizer runtimes: apt-get install -y clang libclang-rt-14-dev" >&2
  exit 1
fi
out=build-fuzz/plist
mkdir -p "$out/corpus"
cp -n tests/engine_services/fuzz/plist_corpus/* "$out/corpus/"

clang++ -std=c++17 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Wall -Wextra -Werror -I. \
  tests/engine_services/fuzz/plist_fuzz.cpp engine/storage/plist.cpp engine/core/log.cpp \
  -lpugixml -o "$out/plist_fuzz"

cd "$out"
./plist_fuzz -max_total_time="$seconds" -max_len=4096 -timeout=5 -rss_limit_mb=2048 \
  -dict=../../tests/engine_services/fuzz/plist.dict -print_final_stats=1 corpus 2>&1 | tee fuzz.log | tail -n 25
