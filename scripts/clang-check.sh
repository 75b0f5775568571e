#!/usr/bin/env bash
# The project's own sources through clang too, for the warnings g++ does not give (-Wall -Wextra,
# as errors, as in the build): every translation unit of the g++ build's compile database
# (BUILD_DIR, build/ by default, built by scripts/build.sh, which also generates Qt's sources),
# with its own flags, checked for syntax only: no code is generated and nothing is linked, so
# it costs a fraction of a second build. Qt's generated sources (moc, rcc) are left out.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
[ -f "$BUILD_DIR/compile_commands.json" ] || { echo "no $BUILD_DIR/compile_commands.json: build first" >&2; exit 1; }

python3 - "$BUILD_DIR/compile_commands.json" "${JOBS:-$(nproc)}" <<'EOF'
import concurrent.futures, json, shlex, subprocess, sys

entries = json.load(open(sys.argv[1]))
jobs = int(sys.argv[2])

def generated(path):
    return "_autogen/" in path or "/qrc_" in path

def check(entry):
    args = shlex.split(entry["command"])
    out, i = [], 1
    while i < len(args):
        if args[i] == "-o":
            i += 2
            continue
        if args[i] != "-c":
            out.append(args[i])
        i += 1
    # A flag only g++ knows (the unity test sources' -Wno-subobject-linkage) is no fault here.
    command = ["clang++", "-fsyntax-only", "-Wno-unknown-warning-option"] + out
    run = subprocess.run(command, cwd=entry["directory"], capture_output=True, text=True)
    return entry["file"], run.returncode, run.stderr

units = [e for e in entries if not generated(e["file"])]
failed = 0
with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
    for path, status, errors in pool.map(check, units):
        if status != 0 or errors.strip():
            failed += 1
            sys.stdout.write(errors)
            print(f"clang: {path} fails")
print(f"clang: {len(units) - failed} of {len(units)} translation units without warnings")
sys.exit(1 if failed else 0)
EOF
