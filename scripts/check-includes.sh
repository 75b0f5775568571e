#!/usr/bin/env bash
# Fails when a source includes a header from a higher floor than its own (docs/ARCHITECTURE.md):
# the floors build one way, platform/system at the bottom, app/ on top. A folder's tests/ stand on
# its floor; a test kit (tests/) stands as high as the highest floor it includes, and only tests
# include it. bench/, fuzz/ and the end-to-end tests (tests/e2e/) stand above everything.
set -euo pipefail
cd "$(dirname "$0")/.."

git ls-files '*.cpp' '*.h' ':!:fuzz/corpus/**' \
  | xargs grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
  | sed -E 's/^([^:]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1 \2/' \
  | awk '
    function floor_of(path) {
      if (path ~ /^platform\/system\//) return 1
      if (path ~ /^platform\/forms\//) return 2
      if (path ~ /^platform\/(dao|mci|richtext|printer)\// || path ~ /^platform\/resetfortests\./) return 3
      if (path ~ /^(resources|sampledata)\//) return 4
      if (path ~ /^startup\//) return 5
      if (path ~ /^recipe\//) return 6
      if (path ~ /^navigation\//) return 7
      if (path ~ /^(extras|printing)\//) return 8
      if (path ~ /^app\// || path == "main.cpp") return 9
      if (path ~ /^(tests\/e2e|bench|fuzz)\//) return 10
      return 0
    }
    function is_kit(path) { return path ~ /^tests\// && path !~ /^tests\/e2e\// }
    function is_test(path) { return path ~ /(^|\/)tests\// || path ~ /^(bench|fuzz)\// }
    {
      file = $1; inc = $2
      # A name without a folder is beside the file (a local header, a generated .moc).
      if (inc !~ /\//) { dir = file; sub(/[^\/]*$/, "", dir); inc = dir inc }
      n++; from[n] = file; to[n] = inc
    }
    END {
      # A kit file stands as high as what it includes, through other kit files too.
      do {
        changed = 0
        for (i = 1; i <= n; i++) {
          if (!is_kit(from[i])) continue
          f = is_kit(to[i]) ? kit[to[i]] + 0 : floor_of(to[i])
          if (f > kit[from[i]] + 0) { kit[from[i]] = f; changed = 1 }
        }
      } while (changed)
      bad = 0
      for (i = 1; i <= n; i++) {
        if (is_kit(from[i])) continue
        if (is_kit(to[i]) && !is_test(from[i])) {
          printf "%s: the program includes the test kit: %s\n", from[i], to[i]; bad++; continue
        }
        mine = floor_of(from[i])
        theirs = is_kit(to[i]) ? kit[to[i]] + 0 : floor_of(to[i])
        if (theirs > mine) {
          printf "%s (floor %d) includes %s (floor %d)\n", from[i], mine, to[i], theirs; bad++
        }
      }
      if (bad) { printf "%d include(s) point up a floor\n", bad; exit 1 }
    }'
