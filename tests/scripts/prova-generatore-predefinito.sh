#!/usr/bin/env bash
# The files the build generates with commands of its own, built in a fresh
# folder with CMake's default generator (Unix Makefiles), as packagers and
# many editors build: a command that writes into a folder nobody created
# fails there, while Ninja creates the folder and hides it.
#   bash tests/scripts/prova-generatore-predefinito.sh <cmake> <source folder>
set -uo pipefail
cmake="$1"
sorgenti="$2"
lavoro=$(mktemp -d)
registro="$lavoro.log"
trap 'rm -rf "$lavoro" "$registro"' EXIT

if ! "$cmake" -S "$sorgenti" -B "$lavoro" -G "Unix Makefiles" -DQUADRIVELLO_TESTS=OFF \
    -DQUADRIVELLO_BENCH=OFF >"$registro" 2>&1 ||
    ! "$cmake" --build "$lavoro" --target file_generati -j "$(nproc)" >>"$registro" 2>&1; then
    cat "$registro"
    echo "the generated files do not build with Unix Makefiles" >&2
    exit 1
fi
echo "the generated files build with Unix Makefiles"
