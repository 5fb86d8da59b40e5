#!/bin/sh
# Installs what is missing on a Debian 12 machine and builds the program and
# its tests into build/. Used by run.sh and test.sh.
set -eu
cd "$(dirname "$0")/.."

packages="build-essential cmake pkg-config qt6-base-dev qt6-serialport-dev qt6-charts-dev libgl-dev \
libgtest-dev libbenchmark-dev fonts-noto-cjk locales \
qt6-qpa-plugins xvfb xauth xclip libxtst-dev"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q $missing
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
