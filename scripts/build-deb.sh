#!/usr/bin/env bash
# Installs what is missing, builds a release build and packs it as a Debian
# package; the .deb lands in build-deb/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DFH_BUILD_TESTS=OFF
cmake --build build-deb
(cd build-deb && cpack -G DEB)
ls build-deb/*.deb
