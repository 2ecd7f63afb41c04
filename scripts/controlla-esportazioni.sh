#!/usr/bin/env bash
# Opens both spreadsheet exports with a real spreadsheet program: writes a
# small receipt archive and a small customer archive (escaped characters,
# accented letters, the euro sign, a character outside Windows-1252), exports
# them as the program does, converts the two files to CSV with LibreOffice
# headless and checks that every header and every cell arrives in its own
# column with its own text. Installs libreoffice-calc with apt-get when it is
# missing. Not part of the tests.
#   bash scripts/controlla-esportazioni.sh [build folder, build-test by default]
set -euo pipefail
cd "$(dirname "$0")/.."
costruzione=${1:-build-test}

if ! command -v libreoffice >/dev/null; then
    comando=()
    [ "$(id -u)" -eq 0 ] || comando=(sudo)
    "${comando[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${comando[@]}" apt-get install -y --no-install-recommends \
        libreoffice-calc
fi
if [ ! -f "$costruzione/build.ninja" ]; then
    cmake -S . -B "$costruzione" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$costruzione" -j4 --target esportazioni_campione

lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
"$costruzione/tests/common/esportazioni_campione" "$lavoro"

# The files are HTML tables: naming the Calc HTML filter makes LibreOffice
# read them as a sheet, never as a text document. A profile of its own keeps
# a LibreOffice already running out of the way. CSV out: comma, double
# quotes, UTF-8, the cells as they are shown.
for nome in Ricevute_e_Tagliandi Contatti; do
    libreoffice -env:UserInstallation="file://$lavoro/profilo" --headless \
        --infilter="HTML (StarCalc)" \
        --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true' \
        --outdir "$lavoro/csv" "$lavoro/$nome.xls" >/dev/null 2>&1
done

python3 - "$lavoro" <<'PYTHON'
import csv, json, sys, pathlib

lavoro = pathlib.Path(sys.argv[1])
errori = 0
for nome in ("Ricevute_e_Tagliandi", "Contatti"):
    atteso = json.loads((lavoro / f"{nome}.xls.json").read_text(encoding="utf-8"))
    percorso = lavoro / "csv" / f"{nome}.csv"
    if not percorso.exists():
        print(f"{nome}.xls: LibreOffice wrote no CSV")
        errori += 1
        continue
    with percorso.open(encoding="utf-8", newline="") as f:
        letto = list(csv.reader(f))
    # Trailing empty cells of a row are not written by the CSV export.
    colonne = len(atteso[0])
    letto = [riga + [""] * (colonne - len(riga)) for riga in letto]
    sbagliati = []
    if len(letto) != len(atteso):
        sbagliati.append(f"{len(letto)} rows instead of {len(atteso)}")
    for r, (riga_attesa, riga_letta) in enumerate(zip(atteso, letto)):
        if len(riga_letta) != colonne:
            sbagliati.append(f"row {r + 1}: {len(riga_letta)} columns instead of {colonne}")
            continue
        for c, (a, l) in enumerate(zip(riga_attesa, riga_letta)):
            if a != l:
                sbagliati.append(f"row {r + 1}, column {c + 1}: {l!r} instead of {a!r}")
    if sbagliati:
        errori += 1
        print(f"{nome}.xls: {len(sbagliati)} differences")
        for s in sbagliati:
            print("  " + s)
    else:
        print(f"{nome}.xls: {len(atteso)} rows of {colonne} columns, every header and cell in its column")
sys.exit(1 if errori else 0)
PYTHON
