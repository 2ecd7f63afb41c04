#!/usr/bin/env bash
# Checks the layers of the source tree and prints every include that breaks
# them; fails when there is one.
#   - common/ includes nothing of the areas or of shell/;
#   - an area folder (checks, receipts, customers, summaries) includes
#     common/, its own folder and another area's window header, never shell/;
#   - a window's design header ui_X.h is included only by X.cpp (and tests).
#   bash scripts/controlla-livelli.sh [source folder]
set -uo pipefail
cd "${1:-$(dirname "$0")/..}" || exit 2

aree=(checks receipts customers summaries)
errori=0
segnala() {
    echo "$1"
    errori=1
}

while IFS= read -r riga; do
    segnala "common/ reaches above itself: $riga"
done < <(grep -rnE '#include *"(shell|checks|receipts|customers|summaries)/' common 2>/dev/null)

for area in "${aree[@]}"; do
    [ -d "$area" ] || continue
    while IFS= read -r riga; do
        segnala "an area includes shell/: $riga"
    done < <(grep -rnE '#include *"shell/' "$area")
done

for cartella in common shell "${aree[@]}"; do
    [ -d "$cartella" ] || continue
    while IFS= read -r -d '' file; do
        nome=$(basename "$file")
        nome=${nome%.*}
        while IFS= read -r progetto; do
            [ "$progetto" = "$nome" ] || segnala "$file includes ui_$progetto.h, the design of another window"
        done < <(grep -oE '#include *"ui_[A-Za-z0-9_]+\.h"' "$file" | sed -E 's/.*ui_([A-Za-z0-9_]+)\.h.*/\1/')
    done < <(find "$cartella" -name '*.cpp' -print0 -o -name '*.h' -print0)
done

exit $errori
