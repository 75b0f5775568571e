#!/usr/bin/env bash
# The start seen from outside: a private X server (Xvfb, 800 x 600) with
# openbox, on which build/bench/start_damage starts the floor program and the
# program in turns and times each from fork to the last change of the screen.
# The program runs from a private copy of the application folder, on the
# sample disc without its intro video, with sounds going to a private null sink.
#
#   bench/start_damage.sh [--cpus 4,5] [--vesk FILE] [start_damage options: --runs N --trace --json FILE ...]
#   (in any order)
#
# --vesk times another build of the program (an earlier one, to compare) on
# the same application folder.
# Everything started here (X server, window manager, sound server, both
# programs) is pinned to the cores given, 4 and 5 unless told, and stopped by
# its own process id at the end.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
cpus=4,5
vesk="$build/app/vesk"
# Its own options anywhere on the line; the rest go to start_damage in their order.
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --cpus | --vesk)
      [ $# -ge 2 ] || { echo "start_damage.sh: $1 needs a value" >&2; exit 2; }
      if [ "$1" = --cpus ]; then cpus=$2; else vesk=$2; fi
      shift 2
      ;;
    *)
      args+=("$1")
      shift
      ;;
  esac
done
for tool in Xvfb openbox xprop sqlite3 taskset; do
  command -v "$tool" >/dev/null || { echo "start_damage.sh: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done
for f in bench/start_damage bench/floor_picture app/vesk app/Vesk.drc app/ZUr.bj; do
  [ -e "$build/$f" ] || { echo "start_damage.sh: build $f first (cmake --build build)" >&2; exit 1; }
done

work=$(mktemp -d) # mode 0700
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

app="$work/app"
mkdir "$app"
cp "$vesk" "$app/vesk"
# The players' module the program loads from its own folder (a build from before it has none).
if [ -e "$(dirname "$vesk")/libvesk_media.so" ]; then
  cp "$(dirname "$vesk")/libvesk_media.so" "$app/"
fi
cp "$build/app/Vesk.drc" "$build/app/ZUr.bj" "$app/"
chmod u+w "$app/Vesk.drc" "$app/ZUr.bj"
cp -rl "$build/app/disc" "$work/disc" 2>/dev/null || cp -r "$build/app/disc" "$work/disc"
rm -f "$work/disc/video/UVOD.AVI"
printf '[Drives]\nD=%s\n\n[CDROM]\nDrives=D\n' "$work/disc" >"$app/vesk.ini"
# The floor shows the main screen's own background.
sqlite3 "$build/app/ZUr.bj" "SELECT writefile('$work/pozadi.bmp', obr) FROM TabObr ORDER BY rowid LIMIT 1" >/dev/null

# The server tells its display number on the descriptor given.
exec 3>"$work/display"
taskset -c "$cpus" Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "start_damage.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
taskset -c "$cpus" openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q '#' && break
  sleep 0.1
done

# The program's single-instance lock and the sound server's socket live here.
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
if command -v pulseaudio >/dev/null; then
  taskset -c "$cpus" pulseaudio --exit-idle-time=-1 -n --load="module-null-sink sink_name=nullsink" \
    --load=module-native-protocol-unix >/dev/null 2>&1 &
  pids+=($!)
  export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
  for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && break
    sleep 0.1
  done
fi

export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
echo "load: $(uptime)"
taskset -c "$cpus" "$build/bench/start_damage" "${args[@]}" \
  "$build/bench/floor_picture" "$work/pozadi.bmp" -- "$app/vesk"
echo "load: $(uptime)"
