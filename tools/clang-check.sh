#!/usr/bin/env bash
# Checks the whole tree with clang, warnings as errors: every source the build compiles (the game, the
# art generator, the tests, the benchmarks, the examples) goes through clang's parser and checks,
# with the flags of the clang preset, but nothing is generated, linked or run. Part of CI: gcc builds
# and runs everything in tools/test.sh; this keeps the code clean for the other compiler.
#   bash tools/clang-check.sh        # the build tree is build-clang/ (or SP_CLANG_BUILD_DIR)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-debian.sh
build=${SP_CLANG_BUILD_DIR:-build-clang}
jobs=${SP_CLANG_JOBS:-$(nproc)}
cmake --preset clang -B "$build" >/dev/null
cmake -DCOMPILE_COMMANDS="$build/compile_commands.json" -DOUT="$build/syntax-commands.txt" \
  -P tools/syntax_commands.cmake
count=$(wc -l <"$build/syntax-commands.txt")
# One line a source: "cd DIR && COMMAND", as the build would run it.
# Every source is checked, so one run shows every finding.
if ! xargs -d '\n' -P "$jobs" -n 1 sh -c 'eval "$1" || { echo "clang-check: failed: ${1##* }" >&2; exit 1; }' _ \
     <"$build/syntax-commands.txt"; then
  echo "clang-check: clang found errors or warnings (above)" >&2
  exit 1
fi
echo "clang-check: $count sources checked with clang, no warnings"
