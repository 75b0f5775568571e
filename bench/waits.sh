#!/usr/bin/env bash
# Runs the benchmark of the user's waits offscreen, with sounds going to a
# private PulseAudio null sink as in test.sh. Arguments go to vesk_waits.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
exec "$root/scripts/with-sound.sh" "$root/build/bench/vesk_waits" "$@"
