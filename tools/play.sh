#!/usr/bin/env bash
# Plays the game: installs the Debian packages, builds, opens the window, or runs the self-play demo
# (screenshots and a contact sheet in build/demo/) when there is no display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-debian.sh
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
cmake --preset release
cmake --build --preset release -j "$jobs"
cd build
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./sugarplum "$@"
fi
echo "No display: running the self-play demo instead."
exec ./sugarplum --demo --skip-unread-frames "$@"
