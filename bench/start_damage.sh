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
# shellcheck source=private_display.sh
source "$root/bench/private_display.sh"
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

start_private_display start_damage.sh
echo "load: $(uptime)"
taskset -c "$cpus" "$build/bench/start_damage" "${args[@]}" \
  "$build/bench/floor_picture" "$work/pozadi.bmp" -- "$app/vesk"
echo "load: $(uptime)"
