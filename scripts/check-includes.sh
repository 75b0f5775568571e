#!/usr/bin/env bash
# Fails when the floors of docs/ARCHITECTURE.md are broken: platform/system at the bottom, app/ on
# top, each folder seeing only its own floor and those below.
#   - Includes: every form is resolved as the compiler resolves it (quotes look beside the
#     including file first, then from the root; angle brackets from the root; `.` and `..`
#     parts followed), and what it reaches must not stand on a higher floor. Only tests include
#     a tests/ folder.
#   - Links: what a target links, read from the build's own graph (CMakeLists.txt writes it to
#     BUILD_DIR/floors/links.txt when configured; this configures BUILD_DIR, build/ by default),
#     must not stand on a higher floor, and only tests link the test kit.
# A folder's tests/ stand on its floor; a file of the test kit (tests/) stands as high as the
# highest floor it includes, and bench/, fuzz/ and the end-to-end tests (tests/e2e/) above
# everything.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}

if [ -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake "$BUILD_DIR" >/dev/null
else
  cmake -S . -B "$BUILD_DIR" -G Ninja >/dev/null
fi
links=$BUILD_DIR/floors/links.txt
[ -f "$links" ] || { echo "no link graph in $links" >&2; exit 1; }

# Every file of the tree, untracked ones too: what an include may reach.
files=$(mktemp)
trap 'rm -f "$files"' EXIT
git ls-files --cached --others --exclude-standard >"$files"

grep -E '\.(cpp|h)$' "$files" | grep -v '^fuzz/corpus/' | tr '\n' '\0' \
  | xargs -0 -r grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^>"]+[>"]' \
  | sed -E 's/^([^:]+):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]+)[>"].*/I \1 \2 \3 \4/' \
  | cat - <(sed 's/^/L /' "$links") \
  | awk -v files="$files" '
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
    # The path with its "." and ".." parts followed; "" when it leaves the tree.
    function normal(path,    parts, n, i, out, depth) {
      n = split(path, parts, "/"); depth = 0
      for (i = 1; i <= n; i++) {
        if (parts[i] == "" || parts[i] == ".") continue
        if (parts[i] == "..") { if (depth == 0) return ""; depth--; continue }
        out[++depth] = parts[i]
      }
      path = ""
      for (i = 1; i <= depth; i++) path = path (i > 1 ? "/" : "") out[i]
      return path
    }
    BEGIN { while ((getline f < files) > 0) exists[f] = 1 }
    $1 == "I" {
      file = $2; line = $3; form = $4; name = $5
      reached = ""
      if (form == "\"") {
        dir = file; sub(/[^\/]*$/, "", dir)
        beside = normal(dir name)
        if (beside in exists) reached = beside
      }
      if (reached == "") { rooted = normal(name); if (rooted in exists) reached = rooted }
      # Not in the tree: a system header or one the build generates.
      if (reached == "") next
      n++; from[n] = file; to[n] = reached
      written[n] = file ":" line ": " (form == "<" ? "<" name ">" : "\"" name "\"")
      next
    }
    $1 == "L" {
      t = $2; where[t] = $3; nlinks[t] = 0
      # The linked items as CMake holds them ($<LINK_ONLY:x>, conditions): the names in them.
      for (i = 4; i <= NF; i++) {
        item = $i; gsub(/[^A-Za-z0-9_.+-]/, " ", item)
        m = split(item, names, " ")
        for (j = 1; j <= m; j++) linked[t, ++nlinks[t]] = names[j]
      }
      targets[t] = 1
      next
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
        if (is_test(to[i]) && !is_test(from[i])) {
          printf "%s: the program includes a test header: %s\n", written[i], to[i]; bad++; continue
        }
        mine = floor_of(from[i])
        theirs = is_kit(to[i]) ? kit[to[i]] + 0 : floor_of(to[i])
        if (theirs > mine) {
          printf "%s: floor %d includes %s (floor %d)\n", written[i], mine, to[i], theirs; bad++
        }
      }
      for (t in targets) {
        if (is_kit(where[t])) continue
        mine = floor_of(where[t])
        for (j = 1; j <= nlinks[t]; j++) {
          l = linked[t, j]
          if (!(l in targets) || l == t) continue
          if (is_kit(where[l]) && !is_test(where[t])) {
            printf "target %s (%s) links the test kit: %s\n", t, where[t], l; bad++; continue
          }
          # The kit links the one reset of the platform, and so all of the platform, for tests
          # of any floor: what a test sees of it is held by the includes above.
          if (is_kit(where[l])) continue
          theirs = floor_of(where[l])
          if (theirs > mine) {
            printf "target %s (%s, floor %d) links %s (floor %d)\n", t, where[t], mine, l, theirs; bad++
          }
        }
      }
      if (bad) { printf "%d include(s) or link(s) point up a floor\n", bad; exit 1 }
    }'
