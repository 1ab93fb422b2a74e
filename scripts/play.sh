#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it (a window when a display is present,
# headless otherwise). Extra arguments go to the game, e.g. --data-dir DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The optimised game, in a build folder of its own so that it never swaps out the test build.
cmake -S . -B build-play -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-play -j"$(nproc)" --target tivu
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running headless."
  exec build-play/app/tivu --headless "$@"
fi
exec build-play/app/tivu "$@"
