#!/usr/bin/env bash
# Plays the game: installs the Debian packages, builds, opens the window, or runs the self-play demo
# (screenshots and a contact sheet in build/demo/) when there is no display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-debian.sh
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUGARPLUM_TESTS=OFF -DSUGARPLUM_BENCH=OFF
cmake --build build -j "$jobs" --target sugarplum
cd build
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./sugarplum "$@"
fi
echo "No display: running the self-play demo instead."
exec ./sugarplum --demo --skip-unread-frames "$@"
