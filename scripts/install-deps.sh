#!/usr/bin/env bash
# Installs the Debian packages the build, the sample data and the tests need.
# Quick when everything is already there: dpkg is asked once, apt only for what is missing.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config
  clang libclang-rt-dev clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6multimediawidgets6 libqt6svg6
  libsqlite3-dev libfontconfig-dev
  fonts-liberation fonts-dejavu-core fonts-droid-fallback
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  pulseaudio ffmpeg poppler-utils xvfb xauth xfonts-base
  openbox x11-utils xdotool
  cups-daemon cups-client libcups2-dev
  libxcb-damage0-dev libxcb-xfixes0-dev libxcb-xtest0-dev sqlite3
)

# One dpkg-query for the whole list: one a package took seconds on every ./run.sh.
# A package dpkg has never heard of is simply absent from its answer.
declare -A installed=()
while read -r name status; do
  [ "$status" = "installed" ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${PACKAGES[@]}" 2>/dev/null || true)
missing=()
for p in "${PACKAGES[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
