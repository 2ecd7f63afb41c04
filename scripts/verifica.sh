#!/usr/bin/env bash
# Installs what is missing, checks the format of the C++ files, builds
# everything with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/dipendenze.sh
# The build's tools and the tests run Qt, which wants a private runtime
# folder; a shell of root or of a CI job has none. mktemp makes it mode 0700.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUADRIVELLO_WERROR=ON
cmake --build build-test --target format-check
cmake --build build-test
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
