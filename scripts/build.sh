#!/usr/bin/env bash
# Configures and builds into build/: the targets named on the command line, or
# everything (tests, benchmarks) when none is named. The program's own targets,
# vesk and sample_data, lay out the ready application folder build/app
# (program, databases, settings and the sample disc).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
# gtest_discover_tests runs the test programs while building: they need no display.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja
elif [ $# -eq 0 ] && grep -qx 'VESK_TESTS:INTERNAL=OFF' "$BUILD_DIR/CMakeCache.txt"; then
  # Configured by ./run.sh before the test tools were installed: the tests join it now.
  cmake -S . -B "$BUILD_DIR" >/dev/null
fi
targets=()
for t in "$@"; do
  targets+=(--target "$t")
done
cmake --build "$BUILD_DIR" --parallel "$(nproc)" "${targets[@]}"
