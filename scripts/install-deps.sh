#!/usr/bin/env bash
# Installs the Debian 12 packages that building ("run") or testing ("test") needs;
# "screenshots" adds what scripts/screenshots.sh needs.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite libsqlite3-dev libgl-dev fonts-liberation2 qt6-translations-l10n
          libboost-dev)
if [[ "${1:-run}" == test ]]; then
  packages+=(libqt6sql6-psql postgresql poppler-utils lintian)
  # The fuzz targets: clang's libFuzzer, and Boost's exact integers as the
  # decimal target's reference.
  packages+=(clang-14 libfuzzer-14-dev libboost-dev)
  # The faster linker the build takes where it is installed.
  packages+=(lld)
elif [[ "${1:-run}" == screenshots ]]; then
  packages+=(xvfb xauth pngquant)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
fi
