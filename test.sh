#!/usr/bin/env bash
# Installs what is missing, builds, makes the sample data and runs every test offscreen.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh test
./scripts/build.sh
# The same sources through clang, whose warnings fail as g++'s do (syntax only: a few minutes).
./scripts/clang-check.sh

export QT_QPA_PLATFORM=offscreen
export LC_ALL=C.UTF-8

# The fuzz targets over their seed corpora and saved crash cases (clang, sanitizers; build-fuzz/).
./scripts/fuzz.sh check

# Sounds need somewhere to go: a private PulseAudio with a null sink. The printing tests
# start private print servers of their own (scripts/print-server.sh).
# Each test program runs once whole in a shuffled order first, then every test in a process of its own.
./scripts/with-sound.sh ./scripts/shuffled-tests.sh
./scripts/with-sound.sh ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 300
