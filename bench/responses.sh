#!/usr/bin/env bash
# The program's responses seen from outside: a private X server (Xvfb,
# 800 x 600) with openbox, on which build/bench/response_damage drives the
# program through XTest over books of 50, 10,000 and 32,767 recipes (written
# by vesk-sample), each in fresh processes, with the floor program's full
# repaint between them, and times each response to the last change of the
# screen.
#
#   bench/responses.sh [--cpus 4,5] [--books 50,10000,32767] [--vesk FILE] [--memory | --early | --texts]
#                      [--screen 800x600] [response_damage options: --processes P --rounds R --trace ...]
#
# --memory: instead of the responses, the resident memory after a round of
# 100 different recipes with their photos (bench/responses_memory.steps) on
# a book of 300 recipes, each with pictures of its own (vesk-sample
# --distinct-pictures; about 3.5 MB a recipe on disk), unless --books says
# otherwise.
# --early: a click on the search's hot spot 0.15, 0.4, 1 and 2 s after the main
# screen's first frame, each in fresh processes (bench/responses_early.steps),
# on the 10,000-recipe book unless --books says otherwise.
# --texts: instead of the responses, the recipe screen, its note box and the
# keyboard mode's reading window on stored texts of the worst shapes
# (bench/responses_texts*.steps) in a copy of the 50-recipe book that
# build/bench/text_shapes rewrites, with the memory after each part;
# --texts=screen,note,keyboard runs only the parts named.
# --screen WxH: the display's size; on a larger display than 800 x 600 the
# program is told yes to its question to switch, and shows its screen scaled.
# --vesk times another build of the program (an earlier one, to compare).
# Everything started here is pinned to the cores given, 4 and 5 unless told,
# and stopped by its own process id at the end. Books are kept in
# build/bench/books/ once written.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=private_display.sh
source "$root/bench/private_display.sh"
build="$root/build"
cpus=4,5
books=
vesk="$build/app/vesk"
steps="$root/bench/responses.steps"
memory=0
early=0
screen=800x600
texts=0
parts=screen,note,keyboard
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --cpus | --vesk | --books | --screen)
      [ $# -ge 2 ] || { echo "responses.sh: $1 needs a value" >&2; exit 2; }
      case "$1" in
        --screen) screen=$2 ;;
        --cpus) cpus=$2 ;;
        --vesk) vesk=$2 ;;
        --books) books=$2 ;;
      esac
      shift 2
      ;;
    --memory)
      memory=1
      shift
      ;;
    --early)
      early=1
      shift
      ;;
    --texts | --texts=*)
      texts=1
      [ "$1" = --texts ] || parts=${1#--texts=}
      shift
      ;;
    *)
      args+=("$1")
      shift
      ;;
  esac
done
# Books written with pictures of their own are kept apart.
distinct=
if [ "$memory" = 1 ]; then
  steps="$root/bench/responses_memory.steps"
  books=${books:-300}
  distinct=-distinct
  args=(--processes 1 --rounds 100 --floor-clicks 5 "${args[@]}")
elif [ "$early" = 1 ]; then
  steps="$root/bench/responses_early.steps"
  books=${books:-10000}
  args=(--processes 16 --floor-clicks 5 "${args[@]}")
fi
if [ "$texts" = 1 ]; then
  books=texts
  args=(--processes 2 --rounds 3 "${args[@]}")
fi
books=${books:-50,10000,32767}
for tool in Xvfb openbox xprop sqlite3 taskset; do
  command -v "$tool" >/dev/null || { echo "responses.sh: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done
for f in bench/response_damage bench/floor_repaint bench/text_shapes app/vesk app/ZUr.bj sampledata/vesk-sample; do
  [ -e "$build/$f" ] || { echo "responses.sh: build $f first (cmake --build build)" >&2; exit 1; }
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

# The books, written once (32,767 recipes take a while).
store="$build/bench/books"
mkdir -p "$store"
for n in ${books//,/ }; do
  if [ "$n" = texts ] && [ ! -e "$store/texts/Vesk.drc" ]; then
    rm -rf "$store/texts.new"
    QT_QPA_PLATFORM=offscreen "$build/sampledata/vesk-sample" --recipes 50 "$store/texts.new" >/dev/null
    "$build/bench/text_shapes" "$store/texts.new/Vesk.drc"
    mv "$store/texts.new" "$store/texts"
  elif [ "$n" != texts ] && [ ! -e "$store/$n$distinct/Vesk.drc" ]; then
    rm -rf "$store/$n$distinct.new"
    QT_QPA_PLATFORM=offscreen "$build/sampledata/vesk-sample" --recipes "$n" ${distinct:+--distinct-pictures} \
      "$store/$n$distinct.new" >/dev/null
    mv "$store/$n$distinct.new" "$store/$n$distinct"
  fi
done

# The floor shows the main screen's own background.
sqlite3 "$build/app/ZUr.bj" "SELECT writefile('$work/pozadi.bmp', obr) FROM TabObr ORDER BY rowid LIMIT 1" >/dev/null

start_private_display responses.sh

status=0
for n in ${books//,/ }; do
  # A private copy of the application folder on the book, without the intro video.
  app="$work/app$n"
  mkdir "$app"
  cp "$vesk" "$app/vesk"
  if [ -e "$(dirname "$vesk")/libvesk_media.so" ]; then
    cp "$(dirname "$vesk")/libvesk_media.so" "$app/"
  fi
  cp "$store/$n$distinct/Vesk.drc" "$store/$n$distinct/ZUr.bj" "$app/"
  chmod u+w "$app/Vesk.drc" "$app/ZUr.bj"
  cp -rl "$store/$n$distinct/disc" "$work/disc$n" 2>/dev/null || cp -r "$store/$n$distinct/disc" "$work/disc$n"
  rm -f "$work/disc$n/video/UVOD.AVI"
  printf '[Drives]\nD=%s\n\n[CDROM]\nDrives=D\n' "$work/disc$n" >"$app/vesk.ini"
  if [ "$n" = texts ]; then
    # The recipe screen, the note box, and the reading window in the keyboard
    # mode, each in processes of its own: a text that freezes one leaves the others.
    for part in screen note keyboard; do
      case ",$parts," in *",$part,"*) ;; *) continue ;; esac
      mode=()
      [ "$part" = keyboard ] && mode=(s)
      tsteps="$root/bench/responses_texts.steps"
      [ "$part" = screen ] || tsteps="$root/bench/responses_texts_$part.steps"
      echo "== texts, $part, screen $screen; load: $(uptime)"
      taskset -c "$cpus" "$build/bench/response_damage" "${args[@]}" "$tsteps" \
        "$build/bench/floor_repaint" "$work/pozadi.bmp" -- "$app/vesk" "${mode[@]}" || status=1
      echo "load: $(uptime)"
    done
    rm -rf "$app" "$work/disc$n"
    continue
  fi
  echo "== $n recipes$distinct, screen $screen; load: $(uptime)"
  taskset -c "$cpus" "$build/bench/response_damage" "${args[@]}" "$steps" \
    "$build/bench/floor_repaint" "$work/pozadi.bmp" -- "$app/vesk" || status=1
  echo "load: $(uptime)"
  rm -rf "$app" "$work/disc$n"
done
exit $status
