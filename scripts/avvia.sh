#!/usr/bin/env bash
# Installs what is missing, builds the program, installs it into the program
# folder and starts it from there. The program folder is ~/Quadrivello, or
# the folder named by QUADRIVELLO_CARTELLA; it holds every archive and
# settings file, and installing again never replaces them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/dipendenze.sh
cartella="${QUADRIVELLO_CARTELLA:-$HOME/Quadrivello}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target quadrivello
cmake --install build --component programma --prefix "$cartella"
exec "$cartella/quadrivello"
