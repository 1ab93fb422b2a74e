#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test twice: an optimised build in
# build/ and an AddressSanitizer + UndefinedBehaviorSanitizer debug build in build-asan/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="$(nproc)"

# No debug information: the suite only needs the checks, and both builds stay short. The normal
# build is optimised, so that a build the players and the benchmarks get is the one CI tests; the
# sanitizer build is a debug build, which keeps every warning.
optimised=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG")
debug=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DCMAKE_C_FLAGS_DEBUG=-O0)

cmake -S . -B build "${optimised[@]}" >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs" --timeout 300)

cmake -S . -B build-asan "${debug[@]}" -DTIVU_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure -j"$jobs" --timeout 300)
