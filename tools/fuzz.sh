#!/usr/bin/env bash
# Fuzzes one of the readers of outside input with libFuzzer (clang, ASan, UBSan) for a while; not CI.
#   bash tools/fuzz.sh plist|particles|script|png [seconds]   # default 60; findings in build-fuzz/NAME/
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: tools/fuzz.sh plist|particles|script|png [seconds]}
seconds=${2:-60}
if ! command -v clang++ >/dev/null; then
  echo "needs clang with its sanitizer runtimes: apt-get install -y clang libclang-rt-14-dev" >&2
  exit 1
fi
fuzz=tests/engine_services/fuzz
case "$target" in
  plist) sources="engine/storage/plist.cpp engine/core/log.cpp"; libs="-lpugixml"; len=4096 ;;
  particles) sources="engine/widgets/particle_desc.cpp engine/widgets/plist_values.cpp engine/storage/files.cpp
                      engine/core/log.cpp"; libs="-lpugixml"; len=8192 ;;
  script) sources="main/script.cpp engine/core/text_escape.cpp"; libs=""; len=4096 ;;
  png) sources="engine/render/png_io.cpp engine/render/image.cpp"; libs="-lpng -lz"; len=65536 ;;
  *) echo "unknown target $target" >&2; exit 2 ;;
esac
out=build-fuzz/$target
mkdir -p "$out/corpus"
cp -n "$fuzz/${target}_corpus/"* "$out/corpus/"
dict=()
[[ -f "$fuzz/$target.dict" ]] && dict=(-dict="../../$fuzz/$target.dict")

# shellcheck disable=SC2086
clang++ -std=c++17 -O1 -g -fsanitize=fuzzer,address,undefined,float-cast-overflow -fno-sanitize-recover=all \
  -Wall -Wextra -Werror -I. -Ibuild/generated "$fuzz/${target}_fuzz.cpp" $sources $libs -o "$out/${target}_fuzz"

cd "$out"
"./${target}_fuzz" -max_total_time="$seconds" -max_len="$len" -timeout=5 -rss_limit_mb=2048 "${dict[@]}" \
  -print_final_stats=1 corpus 2>&1 | tee fuzz.log | tail -n 25
