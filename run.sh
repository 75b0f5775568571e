#!/usr/bin/env bash
# Installs what is missing, builds the program and the sample disc (not the
# tests and benchmarks: ./test.sh builds those) and starts the program on it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh vesk sample_data
unset QT_QPA_PLATFORM
cd build/app
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the program under Xvfb." >&2
  exec xvfb-run -a -s "-screen 0 1024x768x24" ./vesk "$@"
fi
exec ./vesk "$@"
