#!/usr/bin/env bash
# Installs what is missing, builds the program, installs it into the program
# folder and starts it from there. The program folder is ~/Quadrivello, or
# the folder named by QUADRIVELLO_CARTELLA (a relative name is taken from the
# folder the command is given in); it holds every archive and settings file,
# and installing again never replaces them. The user's desktop gets an entry
# and an icon for the installed program (scripts/voce-desktop.sh).
set -euo pipefail
cartella=$(realpath -m -- "${QUADRIVELLO_CARTELLA:-$HOME/Quadrivello}")
cd "$(dirname "$0")/.."
bash scripts/dipendenze.sh
bash scripts/configura-build.sh
cmake --build build --target quadrivello
cmake --install build --component programma --prefix "$cartella"
bash scripts/voce-desktop.sh "$cartella"
exec "$cartella/quadrivello"
