#!/usr/bin/env bash
# Runs a command offscreen with a private PulseAudio null sink, so that sounds
# play and end as on a desktop; the server is stopped again afterwards.
set -euo pipefail
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export LC_ALL=C.UTF-8
export XDG_RUNTIME_DIR=$(mktemp -d) # mode 0700
pulse_pid=""
if command -v pulseaudio >/dev/null; then
  # The server writes its id into the private folder: the one stopped below is this one,
  # never another user's or another run's.
  if pulseaudio -D --exit-idle-time=-1 -n --load="module-null-sink sink_name=nullsink" \
    --load=module-native-protocol-unix >/dev/null 2>&1; then
    pulse_pid=$(cat "$XDG_RUNTIME_DIR/pulse/pid" 2>/dev/null || true)
  fi
fi
cleanup() {
  if [ -n "$pulse_pid" ]; then
    kill "$pulse_pid" 2>/dev/null || true
    # It must not outlive its folder: wait a moment for it to go.
    for _ in $(seq 30); do kill -0 "$pulse_pid" 2>/dev/null || break; sleep 0.1; done
  fi
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
# A program that keeps its own runtime folder still finds this server.
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
"$@"
