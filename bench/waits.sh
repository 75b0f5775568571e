#!/usr/bin/env bash
# Runs the benchmark of the user's waits offscreen, with sounds going to a
# private PulseAudio null sink as in test.sh. Arguments go to vesk_waits.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export QT_QPA_PLATFORM=offscreen
export LC_ALL=C.UTF-8
export XDG_RUNTIME_DIR=$(mktemp -d)
pulse_pid=""
if command -v pulseaudio >/dev/null; then
  pulseaudio -D --exit-idle-time=-1 -n --load="module-null-sink sink_name=nullsink" \
    --load=module-native-protocol-unix >/dev/null 2>&1 && pulse_pid=$(pgrep -n -x pulseaudio || true)
fi
cleanup() { [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"; }
trap cleanup EXIT
# The program keeps its single-instance lock in a folder of its own; the
# sounds still find this server.
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
"$root/build/bench/vesk_waits" "$@"
