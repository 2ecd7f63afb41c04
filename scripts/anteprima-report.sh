#!/usr/bin/env bash
# Renders every report layout (as designed and filled with sample values) and
# the two printing windows to PNG pictures, to look at them as they print.
#   bash scripts/anteprima-report.sh [folder]
# (default: build/anteprima-report of the checkout; a folder given is taken
# from the folder the command is given in)
set -euo pipefail
sorgenti=$(realpath "$(dirname "$0")/..")
cartella=$(realpath -m -- "${1:-$sorgenti/build/anteprima-report}")
cd "$sorgenti"
bash scripts/configura-build.sh > /dev/null
cmake --build build --target anteprima_report
mkdir -p "$cartella"
QT_QPA_PLATFORM=offscreen ./build/tests/report/anteprima_report "$cartella" > /dev/null
for pdf in "$cartella"/*.pdf; do
    pdftoppm -r 110 -png "$pdf" "${pdf%.pdf}"
done
ls "$cartella"/*.png
