#!/usr/bin/env bash
# Installs what is missing, builds, makes the sample data and runs every test offscreen.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh

export QT_QPA_PLATFORM=offscreen
export LC_ALL=C.UTF-8
# Sounds need somewhere to go: a private PulseAudio with a null sink, stopped again at the end.
export XDG_RUNTIME_DIR=$(mktemp -d)
pulse_pid=""
if command -v pulseaudio >/dev/null; then
  pulseaudio -D --exit-idle-time=-1 -n --load="module-null-sink sink_name=nullsink" \
    --load=module-native-protocol-unix >/dev/null 2>&1 && pulse_pid=$(pgrep -n -x pulseaudio || true)
fi
cleanup() { [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"; }
trap cleanup EXIT

# The fuzz targets over their seed corpora and saved crash cases (clang, sanitizers; build-fuzz/).
./scripts/fuzz.sh check

ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 300
