#!/usr/bin/env bash
# Checks that every C++ file of the project (.cpp and .h, never the build
# folders) is formatted as .clang-format says; names each file that is not
# and fails. To format a file: clang-format -i file
#   bash scripts/controlla-formato.sh [source folder]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

FORMATO="$(command -v clang-format || command -v clang-format-14 || true)"
if [ -z "$FORMATO" ]; then
    echo "clang-format is missing: bash scripts/dipendenze.sh installs it" >&2
    exit 2
fi

# The files git tracks or would track (what .gitignore leaves out, build
# folders among them, is not ours); outside a git checkout, every file but
# those in build and hidden folders.
file=()
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    while IFS= read -r -d '' f; do
        [ -f "$f" ] && file+=("$f")
    done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')
else
    while IFS= read -r -d '' f; do
        file+=("$f")
    done < <(find . \( -path './build*' -o -path './.*' \) -prune -o -type f \
        \( -name '*.cpp' -o -name '*.h' \) -print0)
fi

if ! "$FORMATO" --dry-run -Werror "${file[@]}"; then
    echo "Not formatted as .clang-format says: format them with clang-format -i" >&2
    exit 1
fi
echo "${#file[@]} C++ files formatted as .clang-format says"
