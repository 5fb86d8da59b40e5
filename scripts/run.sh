#!/bin/sh
# Builds the program and starts it from its own folder (build/run), where the
# folders it reads and writes beside itself are laid out.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh
cd build/run
exec ./velmora
