#!/usr/bin/env bash
# The fuzz targets of fuzz/ (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer), built with
# clang in build-fuzz/.
#
#   scripts/fuzz.sh TARGET SECONDS   fuzz one target (reader, renderer, writer) for that long from
#                                    the seeds in fuzz/corpus/; new inputs go to
#                                    build-fuzz/corpus/TARGET, a crash to fuzz/crashes/TARGET/
#                                    (commit it: it is then run by check)
#   scripts/fuzz.sh check            run every target once over the seeds they share and its own
#                                    saved crash cases: deterministic, a few seconds (./test.sh runs it)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
TARGETS=(reader renderer writer)

usage() { sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }

build() {
  if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S . -B "$BUILD_DIR" -G Ninja -DVESK_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
  fi
  cmake --build "$BUILD_DIR" --target fuzz_targets --parallel "${JOBS:-$(nproc)}"
}

# Qt's font and platform caches live as long as the process: only leaks of the inputs count.
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0}

case "${1:-}" in
  check)
    build
    for t in "${TARGETS[@]}"; do
      mapfile -t inputs < <(find fuzz/corpus "fuzz/crashes/$t" -type f ! -name '.*' | sort)
      echo "fuzz_$t: ${#inputs[@]} inputs"
      if [ ${#inputs[@]} -gt 0 ]; then
        # Leaks are checked once at the end (per input they cost seconds of symbolizing).
        "$BUILD_DIR/fuzz/fuzz_$t" -detect_leaks=0 -timeout=20 "${inputs[@]}" >"$BUILD_DIR/fuzz_$t.log" 2>&1 \
          || { tail -n 60 "$BUILD_DIR/fuzz_$t.log"; echo "fuzz_$t failed; log: $BUILD_DIR/fuzz_$t.log"; exit 1; }
      fi
    done
    ;;
  reader|renderer|writer)
    [ -n "${2:-}" ] || usage
    build
    mkdir -p "$BUILD_DIR/corpus/$1" "fuzz/crashes/$1"
    "$BUILD_DIR/fuzz/fuzz_$1" -max_total_time="$2" -timeout=20 -rss_limit_mb=4096 \
      -artifact_prefix="fuzz/crashes/$1/" "$BUILD_DIR/corpus/$1" fuzz/corpus
    ;;
  *) usage ;;
esac
