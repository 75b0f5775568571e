#!/usr/bin/env bash
# ./run.sh's packages (scripts/install-deps.sh run) against what the program takes from the
# system. What they bring, by dpkg's dependencies among the installed packages, must own
#   - every system header the program, its players' module and the sample generator were
#     compiled with, every library they link, the build tools and the CMake and pkg-config
#     files the configuration found;
#   - every file the built program maps while it starts and plays its intro (fonts, Qt's
#     plugins, GStreamer's);
# and hold no test tool and no system service. Packages of a bare Debian (essential or
# required) are there anyway and count as present.
#
#   tests/packages/run_packages_test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
src=$1
build=$2
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

work=$(mktemp -d)
xvfb=""
program=""
cleanup() {
  [ -z "$program" ] || { kill -TERM "$program" 2>/dev/null; wait "$program" 2>/dev/null; }
  [ -z "$xvfb" ] || { kill -TERM "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; }
  rm -rf "$work"
}
trap cleanup EXIT

mapfile -t run < <("$src/scripts/install-deps.sh" --list run)
mapfile -t display < <("$src/scripts/install-deps.sh" --list display)
mapfile -t testset < <("$src/scripts/install-deps.sh" --list test)
[ ${#run[@]} -gt 0 ] || { echo "no run set" >&2; exit 1; }

# Every installed package once: its name, whether the base system has it, what it provides and
# what it depends on. The closure follows Depends and Pre-Depends through the first installed
# alternative (or provider) of each.
dpkg_table=$(dpkg-query -W -f='${Package}\t${db:Status-Status}\t${Essential}\t${Priority}\t${Provides}\t${Depends}, ${Pre-Depends}\n')
closure() {
  awk -F'\t' -v roots="$*" '
    function name(s) { gsub(/\(.*\)/, "", s); gsub(/:any|:[a-z0-9]+$/, "", s); gsub(/[ \t]/, "", s); return s }
    $2 == "installed" {
      installed[$1] = 1; deps[$1] = $6
      np = split($5, pr, ","); for (i = 1; i <= np; i++) { v = name(pr[i]); if (v != "") providers[v] = providers[v] " " $1 }
    }
    # An alternative the set already holds (by name or by a provider) satisfies the dependency;
    # else the first one installed.
    function resolve(alt,   a, k, m, v, ps, np2, x) {
      m = split(alt, a, "|")
      for (k = 1; k <= m; k++) {
        v = name(a[k]); if (v in seen) return ""
        np2 = split(providers[v], ps, " "); for (x = 1; x <= np2; x++) if (ps[x] in seen) return ""
      }
      for (k = 1; k <= m; k++) {
        v = name(a[k]); if (v in installed) return v
        np2 = split(providers[v], ps, " "); for (x = 1; x <= np2; x++) if (ps[x] in installed) return ps[x]
      }
      return ""
    }
    END {
      n = split(roots, q, " "); head = 1
      for (i = 1; i <= n; i++) if (q[i] in installed) seen[q[i]] = 1
      while (head <= n) {
        p = q[head++]
        if (!(p in installed)) continue
        m = split(deps[p], d, ",")
        for (j = 1; j <= m; j++) { r = resolve(d[j]); if (r != "" && !(r in seen)) { seen[r] = 1; q[++n] = r } }
      }
      for (p in seen) print p
    }' <<<"$dpkg_table" | sort
}
mapfile -t base < <(awk -F'\t' '$2 == "installed" && ($3 == "yes" || $4 == "required") { print $1 }' <<<"$dpkg_table" | sort)

for p in "${run[@]}"; do
  grep -q "^$p	installed	" <<<"$dpkg_table" || fail "$p of the run set is not installed here: nothing to check it against"
done
declare -A allowed=()
mapfile -t run_closure < <(closure "${run[@]}")
for p in "${run_closure[@]}" "${base[@]}"; do allowed[$p]=1; done
echo "The run set: ${#run[@]} packages, ${#run_closure[@]} with what they depend on."

# No test tool: none of the packages only ./test.sh names, nor a server the tests start.
declare -A only_tests=()
for p in "${testset[@]}"; do only_tests[$p]=1; done
for p in "${run[@]}" "${display[@]}"; do unset "only_tests[$p]"; done
for p in "${run_closure[@]}"; do
  [ -z "${only_tests[$p]:-}" ] || fail "the run set brings $p, a package of the tests"
done
for p in clang libgtest-dev libgmock-dev libbenchmark-dev pulseaudio cups-daemon ffmpeg openbox xdotool weston sway xvfb; do
  [ -n "${only_tests[$p]:-}" ] || [ "$p" = xvfb ] || fail "$p is not one of the test set's own packages"
  printf '%s\n' "${run_closure[@]}" | grep -qx "$p" && fail "the run set brings $p"
done
# No system service: nothing of the closure beyond the base system starts at boot (a system
# unit) or with every session (a user socket or timer). A user service a session bus starts
# when asked (dconf) is no service of that kind.
declare -A is_base=()
for p in "${base[@]}"; do is_base[$p]=1; done
units='^/(usr/)?lib/systemd/system/[^/]+\.(service|socket|timer|path)$|^/(usr/)?lib/systemd/user/[^/]+\.(socket|timer)$'
while IFS= read -r list; do
  p=$(basename "$list" .list)
  p=${p%%:*}
  [ -n "${is_base[$p]:-}" ] && continue
  printf '%s\n' "${run_closure[@]}" | grep -qx "$p" \
    && fail "the run set brings $p, which installs a service: $(grep -m1 -E "$units" "$list")"
done < <(grep -lE "$units" /var/lib/dpkg/info/*.list)

# The package that owns each file of the input, as "package<TAB>file"; a file no package
# owns is left out. /usr-merged paths are asked both ways, in one question to dpkg.
owners() {
  local f
  local -a asked=()
  while IFS= read -r f; do
    [ -e "$f" ] && asked+=("$f" "$(readlink -f "$f")" "${f#/usr}" "/usr$f")
  done
  [ ${#asked[@]} -gt 0 ] || return 0
  { dpkg-query -S "${asked[@]}" 2>/dev/null; echo "--"; printf '%s\n' "${asked[@]}"; } | awk '
    !asked && $0 == "--" { asked = 1; next }
    !asked { i = index($0, ": "); p = substr($0, 1, i - 1); sub(/,.*/, "", p); sub(/:[a-z0-9]+$/, "", p)
             if (!(substr($0, i + 2) in owner)) owner[substr($0, i + 2)] = p; next }
    { c[n++ % 4] = $0
      if (n % 4 == 0) for (k = 0; k < 4; k++) if (c[k] in owner) { print owner[c[k]] "\t" c[0]; break } }'
}
# Qt's X11 plugin opens libXcursor for cursor themes when a desktop has it, and goes on
# without it.
optional=(libxcursor1)
check_owned() {
  local what=$1 pkg f
  while IFS=$'\t' read -r pkg f; do
    printf '%s\n' "${optional[@]}" | grep -qx "$pkg" && continue
    [ -n "${allowed[$pkg]:-}" ] || fail "$what $f is $pkg's, which the run set does not bring"
  done
}

# Without root and without sudo, on a machine that has none of the run set: one line names
# the packages and the command, nothing is installed, the status is 1.
mkdir "$work/bin"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
chmod 755 "$work/bin/dpkg-query" "$work"
ln -s "$(command -v id)" "$work/bin/id"
# A copy the unprivileged user may read wherever the sources lie.
install -m 755 "$src/scripts/install-deps.sh" "$work/bin/install-deps.sh"
as_user=()
[ "$(id -u)" -ne 0 ] || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
"${as_user[@]}" env PATH="$work/bin" "$(command -v bash)" "$work/bin/install-deps.sh" run \
  >"$work/nosudo.out" 2>"$work/nosudo.err"
status=$?
[ "$status" -eq 1 ] || fail "without root and sudo the set-up ended with $status"
[ ! -s "$work/nosudo.out" ] || fail "without root and sudo the set-up said: $(cat "$work/nosudo.out")"
[ "$(wc -l <"$work/nosudo.err")" -eq 1 ] \
  && grep -q "^Missing Debian packages: ${run[*]}\. As root, run: apt-get install --no-install-recommends ${run[*]}\$" \
    "$work/nosudo.err" || fail "without root and sudo the set-up said: $(cat "$work/nosudo.err")"

# A tree configured as ./run.sh configures one before the test tools are there: without
# GoogleTest and Google Benchmark it has the program and the sample, and no test.
if ! cmake -S "$src" -B "$work/tree" -G Ninja -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$work/configure.log" 2>&1; then
  fail "the program's tree does not configure without the test tools: $(grep -A3 'CMake Error' "$work/configure.log")"
else
  targets=$(ninja -C "$work/tree" -t targets all 2>/dev/null | cut -d: -f1)
  for t in vesk vesk_media sample_data; do grep -qx "$t" <<<"$targets" || fail "no $t in a tree without the test tools"; done
  grep -E '_tests$|^vesk_bench$' <<<"$targets" | while read -r t; do echo "FAIL: $t in a tree without the test tools" >&2; done
  grep -qE '_tests$|^vesk_bench$' <<<"$targets" && failures=$((failures + 1))
fi

# The build: headers of the program's objects, its links and the tools.
if [ ! -f "$build/build.ninja" ]; then
  fail "no build in $build"
else
  mapfile -t objects < <(ninja -C "$build" -t inputs vesk vesk_media vesk-sample 2>/dev/null | grep '\.o$')
  [ ${#objects[@]} -gt 20 ] || fail "the program's objects were not found in $build"
  {
    ninja -C "$build" -t deps "${objects[@]}" 2>/dev/null | awk '$1 ~ /^\/usr\// { print $1 }' | sort -u
    for b in "$build/app/vesk" "$build/app/libvesk_media.so" "$build/sampledata/vesk-sample"; do
      ldd "$b" | awk '$3 ~ /^\// { print $3 } $1 ~ /^\// { print $1 }'
    done | sort -u
    for t in cmake ninja g++ pkg-config; do command -v "$t"; done
    echo /usr/lib/qt6/libexec/moc
  } >"$work/build-files"
  check_owned "the build's" < <(owners <"$work/build-files")
fi

# The running program: everything it maps once its intro plays (Xvfb when there is one here,
# else Qt's offscreen platform), on a private copy of the application folder.
mkdir -m 700 "$work/run" "$work/app"
cp "$build/app/vesk" "$build/app/libvesk_media.so" "$build/app/Vesk.drc" "$build/app/ZUr.bj" "$work/app/"
chmod u+w "$work/app/"*
printf '[Drives]\nD=%s\n\n[CDROM]\nDrives=D\n' "$build/app/disc" >"$work/app/vesk.ini"
env=(XDG_RUNTIME_DIR="$work/run" HOME="$work")
if command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.1; done
  env+=(DISPLAY=":$(tr -dc 0-9 <"$work/display")" QT_QPA_PLATFORM=xcb)
else
  env+=(QT_QPA_PLATFORM=offscreen)
fi
(cd "$work/app" && exec env -u WAYLAND_DISPLAY "${env[@]}" ./vesk >"$work/out" 2>&1) &
program=$!
# Until GStreamer's decoder of the intro (Motion JPEG) is in: the intro plays.
for _ in $(seq 600); do
  grep -qE 'gstreamer-1\.0/libgst(jpeg|libav)' "/proc/$program/maps" 2>/dev/null && break
  kill -0 "$program" 2>/dev/null || break
  sleep 0.1
done
sleep 1
if ! grep -q 'libQt6Multimedia' "/proc/$program/maps" 2>/dev/null; then
  fail "the program did not play its intro: $(cat "$work/out")"
else
  awk '$6 ~ /^\// { print $6 }' "/proc/$program/maps" | sort -u >"$work/mapped"
  check_owned "the program's" < <(owners <"$work/mapped")
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "Every file the program's build and run take comes with the run set, which holds no test tool and no service."
