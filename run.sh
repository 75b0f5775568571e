#!/usr/bin/env bash
# Installs what is missing for building and running (not the test tools: ./test.sh
# installs those), builds the program and the sample disc (not the tests and
# benchmarks) and starts the program on it. Without a display the program gets a
# virtual one of its own size, 800 x 600, so that no resolution question waits
# where nobody can see it.
set -euo pipefail
cd "$(dirname "$0")"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  ./scripts/install-deps.sh run
else
  ./scripts/install-deps.sh run display
fi
build_dir=${BUILD_DIR:-build}
# A start with nothing to build prints nothing; a build shows its progress as usual.
if ! { [ -f "$build_dir/build.ninja" ] \
  && ninja -C "$build_dir" -n vesk sample_data 2>/dev/null | grep -qx 'ninja: no work to do\.'; }; then
  ./scripts/build.sh vesk sample_data
fi
unset QT_QPA_PLATFORM
cd "$build_dir/app"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./vesk "$@"
fi

work=$(mktemp -d)
xvfb=""
program=""
finish() {
  if [ -n "$xvfb" ]; then
    kill -TERM "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap finish EXIT
# A signal before the program runs ends the start; after, it goes to the program.
forward() {
  [ -n "$program" ] || exit $((128 + $2))
  kill -"$1" "$program" 2>/dev/null || true
}
trap 'forward INT 2' INT
trap 'forward TERM 15' TERM HUP

# Only holders of the cookie may connect to the display; the server reads the
# cookie at its start, whatever display number it then takes.
auth="$work/Xauthority"
cookie=$(mcookie)
touch "$auth"
xauth -q -f "$auth" add :0 . "$cookie"
# Each child in a process group of its own (job control on while it starts):
# Ctrl+C reaches this script alone, which hands it to the program and stops
# the display only once the program has closed its book.
set -m
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -auth "$auth" 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
xvfb=$!
set +m
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
number=$(tr -dc '0-9' <"$work/display")
if [ -z "$number" ]; then
  echo "No display found, and the virtual display (Xvfb) did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
xauth -q -f "$auth" add ":$number" . "$cookie"
echo "No display found: the program runs on a virtual 800 x 600 display (Xvfb :$number)" \
  "that nobody sees. Ctrl+C ends the program and the display." >&2

set -m
DISPLAY=":$number" XAUTHORITY="$auth" ./vesk "$@" &
program=$!
set +m
# A signal ends a wait early: wait again until the program itself has ended.
while :; do
  wait "$program" && status=0 || status=$?
  [ "$status" -gt 128 ] || break
  if ! kill -0 "$program" 2>/dev/null; then
    wait "$program" && last=0 || last=$?
    [ "$last" -eq 127 ] || status=$last
    break
  fi
done
trap - INT TERM HUP
exit "$status"
