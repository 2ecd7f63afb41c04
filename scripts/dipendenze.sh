#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need.
# The one list of packages of the project: add new ones here. A tool that
# needs more (the screenshots) names them as arguments. The package
# manager's progress goes into a log that is shown only when it fails.
#   bash scripts/dipendenze.sh [more packages...]
set -euo pipefail

PACCHETTI=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libgl-dev qt6-wayland
    fonts-liberation fonts-dejavu-core
    qt6-translations-l10n qt6-l10n-tools xdg-utils desktop-file-utils
    libgtest-dev libgmock-dev libbenchmark-dev
    libsqlite3-dev # the benchmarks only: they time the same queries in SQLite
    poppler-utils clang-format libglib2.0-bin
    "$@"
)

mancanti=()
for p in "${PACCHETTI[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        mancanti+=("$p")
    fi
done

if [ ${#mancanti[@]} -gt 0 ]; then
    # sudo passes no environment on, so the front end is set through env.
    comando=(env DEBIAN_FRONTEND=noninteractive)
    if [ "$(id -u)" -ne 0 ]; then comando=(sudo "${comando[@]}"); fi
    registro=$(mktemp)
    trap 'rm -f "$registro"' EXIT
    echo "Installing ${#mancanti[@]} Debian packages: ${mancanti[*]}"
    if ! { "${comando[@]}" apt-get update -qq &&
        "${comando[@]}" apt-get install -y -qq --no-install-recommends "${mancanti[@]}"; } \
        > "$registro" 2>&1; then
        cat "$registro" >&2
        echo "dipendenze: the packages could not be installed (the package manager's output above)" >&2
        exit 1
    fi
fi
