#!/usr/bin/env bash
# Fuzzes one of the readers of outside input with libFuzzer (clang, ASan, UBSan) for a while; not CI
# (CI compiles the same targets with a plain driver, so they always build).
#   bash tools/fuzz.sh plist|particles|script|png|store [seconds]   # default 60; findings in build-fuzz/NAME/
#   SP_FUZZ_JOBS=2 bash tools/fuzz.sh store 300                      # two fuzzing processes at once
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: tools/fuzz.sh plist|particles|script|png|store [seconds]}
seconds=${2:-60}
jobs=${SP_FUZZ_JOBS:-1}
if ! command -v clang++ >/dev/null; then
  echo "needs clang with its sanitizer runtimes: apt-get install -y clang libclang-rt-14-dev" >&2
  exit 1
fi
case "$target" in
  plist) len=4096 ;;
  particles) len=8192 ;;
  script) len=4096 ;;
  png) len=65536 ;;
  store) len=65536 ;;
  *) echo "unknown target $target" >&2; exit 2 ;;
esac
build=build-fuzz
[[ -f "$build/CMakeCache.txt" ]] || CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSUGARPLUM_FUZZ=ON -DSUGARPLUM_SANITIZE=ON -DSUGARPLUM_BENCH=OFF -DSUGARPLUM_ART=OFF -DSUGARPLUM_TESTS=OFF >/dev/null
cmake --build "$build" -j 4 --target "${target}_fuzz" >/dev/null

fuzz=tests/engine_services/fuzz
out=$build/$target
mkdir -p "$out/corpus"
cp -n "$fuzz/${target}_corpus/"* "$out/corpus/"
dict=()
[[ -f "$fuzz/$target.dict" ]] && dict=(-dict="$PWD/$fuzz/$target.dict")
# The store fuzzer writes its files anew for every input: memory, not the disk, takes them.
[[ $target == store && -d /dev/shm ]] && export TMPDIR=/dev/shm
parallel=()
[[ $jobs -gt 1 ]] && parallel=(-jobs="$jobs" -workers="$jobs")

cd "$out"
"../fuzz/${target}_fuzz" -max_total_time="$seconds" -max_len="$len" -timeout=5 -rss_limit_mb=2048 "${dict[@]}" \
  "${parallel[@]}" -print_final_stats=1 corpus 2>&1 | tee fuzz.log | tail -n 25
