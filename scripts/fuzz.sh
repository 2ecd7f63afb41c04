#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a number of seconds
# (60 unless given): scripts/fuzz.sh [seconds] [target...]
# Crashes are left as build-fuzz/crash-* files; the script fails when any
# target finds one. Each target keeps its corpus in build-fuzz/corpus/.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDI="${1:-60}"
shift || true

bash scripts/dipendenze.sh
PACCHETTI=(clang libclang-rt-14-dev)
for p in "${PACCHETTI[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        SUDO=""
        if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
        $SUDO apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${PACCHETTI[@]}"
        break
    fi
done

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUADRIVELLO_FUZZ=ON -DQUADRIVELLO_TESTS=OFF -DQUADRIVELLO_BENCH=OFF
cmake --build build-fuzz --target fuzz

if [ $# -gt 0 ]; then
    BERSAGLI=("$@")
else
    BERSAGLI=()
    for f in build-fuzz/fuzz/fuzz_*; do
        [ -f "$f" ] && [ -x "$f" ] && BERSAGLI+=("$(basename "$f")")
    done
fi

esito=0
for b in "${BERSAGLI[@]}"; do
    mkdir -p "build-fuzz/corpus/$b"
    echo "== $b for ${SECONDI}s"
    if ! QT_QPA_PLATFORM=offscreen "build-fuzz/fuzz/$b" -max_total_time="$SECONDI" \
        -artifact_prefix="build-fuzz/crash-$b-" -print_final_stats=1 "build-fuzz/corpus/$b"; then
        echo "== $b found a crash" >&2
        esito=1
    fi
done
exit $esito
