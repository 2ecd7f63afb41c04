#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need.
# The one list of packages of the project: add new ones here. A tool that
# needs more (the screenshots) names them as arguments.
#   bash scripts/dipendenze.sh [more packages...]
set -euo pipefail

PACCHETTI=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libgl-dev
    fonts-liberation fonts-dejavu-core
    qt6-translations-l10n xdg-utils
    libgtest-dev libgmock-dev libbenchmark-dev
    libsqlite3-dev # the benchmarks only: they time the same queries in SQLite
    poppler-utils clang-format
    "$@"
)

mancanti=()
for p in "${PACCHETTI[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        mancanti+=("$p")
    fi
done

if [ ${#mancanti[@]} -gt 0 ]; then
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${mancanti[@]}"
fi
