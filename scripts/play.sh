#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it (a window when a display is present,
# headless otherwise). Extra arguments go to the game, e.g. --data-dir DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build -j"$(nproc)" --target tivu
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running headless."
  exec build/app/tivu --headless "$@"
fi
exec build/app/tivu "$@"
