#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test the program.
# Only what is missing is installed, so a second run costs nothing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev libxkbcommon-dev
  fonts-liberation2 fonts-dejavu-core
  xvfb xauth xdotool x11-utils twm
  openssh-server sshfs
  clang-format git
  desktop-file-utils appstream file man-db dpkg-dev
)
if [ "${FH_WITH_BENCH:-0}" = 1 ]; then
  packages+=(libbenchmark-dev unrtf hyperfine imagemagick)
fi
if [ "${FH_WITH_FUZZ:-0}" = 1 ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
