#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when one is
# missing, so a second run costs a few dpkg queries. "./deps.sh fuzz" also
# installs clang and its sanitizer and libFuzzer runtime, for the fuzz build
# (-DBRELLIX_FUZZ=ON, see fuzz/CMakeLists.txt).
set -euo pipefail
PACKAGES=(
  g++ cmake ninja-build
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
  libgif-dev
  libxcb1-dev libxcb-xtest0-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation2
  poppler-utils
  imagemagick libmagickcore-6.q16-6-extra
  xdg-utils
  xvfb xauth
)
if [ "${1:-}" = fuzz ]; then
  PACKAGES+=(clang libclang-rt-14-dev)
fi
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
