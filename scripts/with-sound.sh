#!/usr/bin/env bash
# Runs a command offscreen with a private PulseAudio null sink, so that sounds
# play and end as on a desktop; the server is stopped again afterwards.
set -euo pipefail
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export LC_ALL=C.UTF-8
export XDG_RUNTIME_DIR=$(mktemp -d)
pulse_pid=""
if command -v pulseaudio >/dev/null; then
  pulseaudio -D --exit-idle-time=-1 -n --load="module-null-sink sink_name=nullsink" \
    --load=module-native-protocol-unix >/dev/null 2>&1 && pulse_pid=$(pgrep -n -x pulseaudio || true)
fi
cleanup() { [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"; }
trap cleanup EXIT
# A program that keeps its own runtime folder still finds this server.
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
"$@"
