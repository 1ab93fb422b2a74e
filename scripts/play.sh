#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window. Without a display it says
# so and plays the shipped walkthrough headless instead, a stage at a time, and exits with its
# result. Extra arguments go to the game, e.g. --data-dir DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The optimised game, in a build folder of its own so that it never swaps out the test build.
cmake -S . -B build-play -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-play -j"$(nproc)" --target tivu
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build-play/app/tivu "$@"
fi

echo "tivu needs a display to be played by a person; playing the shipped walkthrough headless instead."
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
while read -r stage script; do
  case "$stage" in ''|'#'*) continue ;; esac
  # Each script starts its stage itself, on a fresh data folder, as the tests run it.
  if ! TIVU_TEST=1 build-play/app/tivu --headless --data-dir "$work/stage$stage" \
      --play "tests/play/$script" >"$work/stage$stage.log" 2>&1; then
    echo "Stage $stage: the walkthrough failed ($script):"
    grep -E '^line [0-9]+:|passed, ' "$work/stage$stage.log" | tail -n 5
    exit 1
  fi
  echo "Stage $stage cleared"
done < tests/play/walkthrough.txt
echo "The walkthrough played every stage it has."
