#!/usr/bin/env bash
# Configures the build folder of the program (build/ unless another is
# named) with the settings of the run command. The tools for people that
# build there use it too, so that none of them makes the others build
# everything again with other settings.
#   bash scripts/configura-build.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B "${1:-build}" -G Ninja -DCMAKE_BUILD_TYPE=Release
