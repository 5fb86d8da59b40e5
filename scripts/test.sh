#!/bin/sh
# Builds everything and runs the whole test suite headless.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)"
