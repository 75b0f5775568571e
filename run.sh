#!/usr/bin/env bash
# Installs what is missing, builds, makes the sample disc and starts the program on it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
unset QT_QPA_PLATFORM
cd build/app
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the program under Xvfb." >&2
  exec xvfb-run -a -s "-screen 0 1024x768x24" ./vesk "$@"
fi
exec ./vesk "$@"
