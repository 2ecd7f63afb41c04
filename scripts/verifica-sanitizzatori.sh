#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitizzatori/ and runs every test there. A memory error, a leak of
# our own or undefined behaviour fails the test that met it.
#   bash scripts/verifica-sanitizzatori.sh [parallel jobs]
set -euo pipefail
cd "$(dirname "$0")/.."
LAVORI="${1:-$(nproc)}"
bash scripts/dipendenze.sh

# The tests are also run while building, to list them, so the options hold
# from here on. Leaks are looked for too: Qt's and the system's libraries
# leave none at the end of our tests, so no suppressions are needed.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

cmake -S . -B build-sanitizzatori -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUADRIVELLO_SANITIZZATORI=ON -DQUADRIVELLO_BENCH=OFF
cmake --build build-sanitizzatori -j "$LAVORI"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-sanitizzatori --output-on-failure -j "$LAVORI"
