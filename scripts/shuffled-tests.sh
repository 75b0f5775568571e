#!/usr/bin/env bash
# Runs each test program once whole, in one process, its tests in a shuffled
# order: nothing one test leaves behind may decide another's result.
#
#   scripts/shuffled-tests.sh [SEED]      (default: VESK_SHUFFLE_SEED, else 5)
#
# A failure names the program and the seed that repeats it.
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
seed=${1:-${VESK_SHUFFLE_SEED:-5}}
failed=()
while IFS= read -r program; do
  log=$(mktemp)
  if ! timeout 600 "$program" --gtest_shuffle --gtest_random_seed="$seed" >"$log" 2>&1; then
    failed+=("$program")
    echo "--- $program, shuffled with seed $seed:" >&2
    # Each failure with the lines that say why, up to the next test's line.
    awk '/Failure|^\[  FAILED/ { show = 1 } /^\[ *(RUN|OK) / { show = 0 } show' "$log" | head -n 80 >&2
  fi
  rm -f "$log"
done < <(find "$BUILD_DIR" -name '*_tests' -type f -executable -not -path '*/fuzz/*' | sort)
if [ ${#failed[@]} -gt 0 ]; then
  echo "Test programs that failed in shuffled order (seed $seed): ${failed[*]}" >&2
  exit 1
fi
echo "Every test program passed whole in shuffled order (seed $seed)."
