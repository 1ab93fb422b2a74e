#!/usr/bin/env bash
# Resident memory of the game at the stage scene after N frames, in the window (SDL's offscreen
# video driver, so no display is needed) and headless. Usage: bench/window_memory.sh [BUILD] [N...]
# (default: build, 1000 30000). Prints one line per run: "<mode> frames=N resident=K kB".
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
shift || true
counts=("$@")
[ ${#counts[@]} -eq 0 ] && counts=(1000 30000)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for n in "${counts[@]}"; do
  printf 'wait 0.5\nstage 1\nframes %s\nmemory\n' "$n" > "$work/frames.play"
  for mode in window headless; do
    rm -rf "$work/data"
    if [ "$mode" = window ]; then
      out="$(DISPLAY="${DISPLAY:-:0}" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
        "$build/app/tivu" --play "$work/frames.play" --data-dir "$work/data" 2>/dev/null)"
    else
      out="$("$build/app/tivu" --headless --play "$work/frames.play" --data-dir "$work/data" 2>/dev/null)"
    fi
    kb="$(printf '%s\n' "$out" | sed -n 's/^resident memory: \([0-9]*\) kB$/\1/p')"
    echo "$mode frames=$n resident=${kb:-?} kB"
  done
done
