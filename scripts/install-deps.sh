#!/usr/bin/env bash
# Installs the Debian packages of the sets named on the command line:
#   run      what builds the program and runs it on a desktop (./run.sh)
#   display  a virtual display, for ./run.sh where there is none
#   test     the test, fuzzing and benchmark tools and the private servers the tests
#            start (./test.sh, CI); it brings run and display with it
# With --list it prints the sets' packages, one a line, and installs nothing.
# Quick when everything is already there: dpkg is asked once, apt only for what is missing.
# Without root and without sudo it installs nothing: one line says what is missing and how
# to install it, and the status is 1.
set -euo pipefail

# No test tool and no system service: a desktop that cooks keeps its own sound server and
# gets no print service. The print system's client library finds the desktop's printers.
# GStreamer's plugins reach their settings over a session bus: dbus-x11 gives one without
# the system bus and systemd that the default (dbus-user-session) brings into a container.
RUN=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6multimediawidgets6 qt6-wayland
  libsqlite3-dev libfontconfig-dev libcups2-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav dbus-x11
  fonts-liberation fonts-dejavu-core fonts-droid-fallback
)
DISPLAY_SET=(xvfb xauth)
TEST=(
  clang libclang-rt-dev clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  pulseaudio cups-daemon cups-client
  ffmpeg poppler-utils sqlite3
  xfonts-base openbox x11-utils xdotool
  libxcb-damage0-dev libxcb-xfixes0-dev libxcb-xtest0-dev
  weston sway wtype grim
)

list=false
packages=()
for a in "$@"; do
  case "$a" in
    --list) list=true ;;
    run) packages+=("${RUN[@]}") ;;
    display) packages+=("${DISPLAY_SET[@]}") ;;
    test) packages+=("${RUN[@]}" "${DISPLAY_SET[@]}" "${TEST[@]}") ;;
    *)
      echo "usage: $0 [--list] run|display|test..." >&2
      exit 2
      ;;
  esac
done
if [ ${#packages[@]} -eq 0 ]; then
  echo "usage: $0 [--list] run|display|test..." >&2
  exit 2
fi
# Each once, in the order given.
declare -A seen=()
unique=()
for p in "${packages[@]}"; do
  [ -n "${seen[$p]:-}" ] || unique+=("$p")
  seen[$p]=1
done
packages=("${unique[@]}")
if $list; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

# One dpkg-query for the whole list: one a package took seconds on every ./run.sh.
# A package dpkg has never heard of is simply absent from its answer.
declare -A installed=()
while read -r name status; do
  [ "$status" = "installed" ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "Missing Debian packages: ${missing[*]}. As root, run: apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  SUDO=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
