#!/usr/bin/env bash
# Renders every report layout (as designed and filled with sample values) and
# the two printing windows to PNG pictures, to look at them as they print.
#   bash scripts/anteprima-report.sh [folder]   (default: build/anteprima-report)
set -euo pipefail
cd "$(dirname "$0")/.."
cartella="${1:-build/anteprima-report}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build --target anteprima_report
mkdir -p "$cartella"
QT_QPA_PLATFORM=offscreen ./build/tests/report/anteprima_report "$cartella" > /dev/null
for pdf in "$cartella"/*.pdf; do
    pdftoppm -r 110 -png "$pdf" "${pdf%.pdf}"
done
ls "$cartella"/*.png
