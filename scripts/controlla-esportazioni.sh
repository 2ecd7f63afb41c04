#!/usr/bin/env bash
# Opens both spreadsheet exports with a real spreadsheet program: writes a
# small receipt archive and a small customer archive (escaped characters,
# accented letters, the euro sign, a character outside Windows-1252, tariffs
# of three and four decimals, VAT numbers with a leading zero, a card number,
# dates, values that begin with "=", "+", "-" or "@", and fields with a TAB,
# an LF, a CR LF, a CR alone and the bytes 0x01 and 0x1B between letters),
# exports them as the program does, checks that each file is one line (no CR
# or LF byte), and opens the two files with LibreOffice headless under three
# imports of its HTML filter: its default, the Italian one (numbers and dates
# read as in Italy) and the Italian one that also detects dates and other
# special numbers. Each time it checks that every header and every cell
# arrives in its own column, with exactly the text written, as text: never a
# number, a date or a formula. A cell with a control character inside is
# listed with what arrives for it: as stored, or, for what LibreOffice cannot
# hold as stored, what the program's writer says arrives instead (a blank for
# each tab, a line break for a CR alone, '?' for another control byte); any
# other arrival is an error. Installs libreoffice-calc with apt-get when it is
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

# The imports: a name and the options of the HTML filter, "language
# detect-special-numbers detect-scientific" (1040 is Italian); no options is
# LibreOffice's default, which reads numbers in the language of the system
# (here the C locale, so English).
importazioni=(
    "predefinita|"
    "italiana|1040"
    "italiana-con-date|1040 1 1"
)

# The files are HTML tables: naming the Calc HTML filter makes LibreOffice
# read them as a sheet, never as a text document. A profile of its own keeps
# a LibreOffice already running out of the way. Flat ODF out: it tells the
# kind of every cell (text, number, date) and any formula.
for importazione in "${importazioni[@]}"; do
    nome=${importazione%%|*}
    opzioni=${importazione#*|}
    filtro="HTML (StarCalc)${opzioni:+:$opzioni}"
    for file in Ricevute_e_Tagliandi Contatti; do
        LC_ALL=C.UTF-8 libreoffice -env:UserInstallation="file://$lavoro/profilo" --headless \
            --infilter="$filtro" --convert-to fods \
            --outdir "$lavoro/$nome" "$lavoro/$file.xls" >/dev/null 2>&1
    done
done

python3 - "$lavoro" "${importazioni[@]}" <<'PYTHON'
import json, sys, pathlib
import xml.etree.ElementTree as ET

TABLE = "{urn:oasis:names:tc:opendocument:xmlns:table:1.0}"
OFFICE = "{urn:oasis:names:tc:opendocument:xmlns:office:1.0}"
TEXT = "{urn:oasis:names:tc:opendocument:xmlns:text:1.0}"

def testo(elemento):
    """The text of a paragraph, runs of blanks and tabs included."""
    parti = [elemento.text or ""]
    for figlio in elemento:
        if figlio.tag == TEXT + "s":
            parti.append(" " * int(figlio.get(TEXT + "c", "1")))
        elif figlio.tag == TEXT + "tab":
            parti.append("\t")
        elif figlio.tag == TEXT + "line-break":
            parti.append("\n")
        else:
            parti.append(testo(figlio))
        parti.append(figlio.tail or "")
    return "".join(parti)

def foglio(percorso):
    """The first sheet's rows: each cell as (text, kind, formula)."""
    tabella = next(ET.parse(percorso).getroot().iter(TABLE + "table"))
    righe = []
    for riga in tabella.iter(TABLE + "table-row"):
        celle = []
        for cella in riga:
            if cella.tag not in (TABLE + "table-cell", TABLE + "covered-table-cell"):
                continue
            valore = ("\n".join(testo(p) for p in cella.findall(TEXT + "p")),
                      cella.get(OFFICE + "value-type"), cella.get(TABLE + "formula"))
            volte = int(cella.get(TABLE + "number-columns-repeated", "1"))
            celle.extend([valore] * min(volte, 1024))
        while celle and celle[-1] == ("", None, None):
            celle.pop()
        righe.append(celle)
    while righe and not righe[-1]:
        righe.pop()
    return righe

def mostra(testo):
    """A text with its control characters escaped."""
    nomi = {"\t": "\\t", "\n": "\\n", "\r": "\\r", "\\": "\\\\"}
    return "".join(nomi.get(c, f"\\x{ord(c):02x}" if ord(c) < 32 else c) for c in testo)

def controlli(testo):
    return any(ord(c) < 32 for c in testo)

def come_riga_del_foglio(testo):
    """A stored text with its line breaks as a cell holds them: CR LF as LF."""
    return testo.replace("\r\n", "\n")

def sostituto(testo):
    """What LibreOffice shows for a stored text whose control characters it
    cannot hold: a blank for each tab, a line break for a CR alone, '?' for
    any other control byte."""
    testo = come_riga_del_foglio(testo).replace("\r", "\n").replace("\t", " ")
    return "".join("?" if ord(c) < 32 and c != "\n" else c for c in testo)

def perche(testo):
    motivi = []
    if "\t" in testo:
        motivi.append("each tab arrives as a blank")
    if "\r" in come_riga_del_foglio(testo):
        motivi.append("a CR alone arrives as a line break")
    if any(ord(c) < 32 and c not in "\t\n\r" for c in testo):
        motivi.append("another control byte arrives as '?'")
    return "; ".join(motivi)

lavoro = pathlib.Path(sys.argv[1])
errori = 0
print("Exported files:")
for file in ("Ricevute_e_Tagliandi", "Contatti"):
    dati = (lavoro / f"{file}.xls").read_bytes()
    cr, lf = dati.count(b"\r"), dati.count(b"\n")
    if cr or lf:
        errori += 1
        print(f"  {file}.xls: {cr} CR and {lf} LF bytes, not one line")
    else:
        print(f"  {file}.xls: {len(dati)} bytes on one line, no CR or LF byte")
for importazione in sys.argv[2:]:
    nome, opzioni = importazione.split("|", 1)
    print(f"Import '{nome}' (HTML filter options: {opzioni or 'none'}):")
    come_scritti, non_come_scritti = [], []
    for file in ("Ricevute_e_Tagliandi", "Contatti"):
        atteso = json.loads((lavoro / f"{file}.xls.json").read_text(encoding="utf-8"))
        percorso = lavoro / nome / f"{file}.fods"
        if not percorso.exists():
            print(f"  {file}.xls: LibreOffice wrote nothing")
            errori += 1
            continue
        letto = foglio(percorso)
        colonne = len(atteso[0])
        sbagliati = []
        if len(letto) != len(atteso):
            sbagliati.append(f"{len(letto)} rows instead of {len(atteso)}")
        formule = []
        con_controlli = 0
        for r, (riga_attesa, riga_letta) in enumerate(zip(atteso, letto), start=1):
            if len(riga_letta) > colonne:
                sbagliati.append(f"row {r}: {len(riga_letta)} columns instead of {colonne}")
                continue
            riga_letta = riga_letta + [("", None, None)] * (colonne - len(riga_letta))
            for c, (a, (t, tipo, formula)) in enumerate(zip(riga_attesa, riga_letta), start=1):
                dove = f"{file}.xls, row {r}, {atteso[0][c - 1]}"
                testo_atteso = tipo in ("string", None) and (tipo is not None or not a)
                if formula:
                    sbagliati.append(f"row {r}, column {c}: the formula {formula!r} instead of the text {a!r}")
                elif controlli(a) and testo_atteso:
                    con_controlli += 1
                    riga = f"{mostra(a)} \u2192 \"{mostra(t)}\"  ({dove})"
                    if t == a:
                        come_scritti.append(riga)
                    elif t == come_riga_del_foglio(a):
                        come_scritti.append(riga + ", its CR LF as the cell's line break")
                    elif t == sostituto(a):
                        non_come_scritti.append(riga + f": {perche(a)}")
                    else:
                        sbagliati.append(f"row {r}, column {c}: {mostra(a)} \u2192 \"{mostra(t)}\", "
                                         f"neither as stored nor \"{mostra(sostituto(a))}\"")
                elif t != a:
                    sbagliati.append(f"row {r}, column {c}: {t!r} instead of {a!r}")
                elif not testo_atteso:
                    sbagliati.append(f"row {r}, column {c}: {a!r} arrives as a {tipo}, not as text")
                elif a[:1] in ("=", "+", "-", "@"):
                    formule.append(a)
        if sbagliati:
            errori += 1
            print(f"  {file}.xls: {len(sbagliati)} differences")
            for s in sbagliati:
                print("    " + s)
        else:
            print(f"  {file}.xls: {len(atteso)} rows of {colonne} columns, every header and cell "
                  f"in its column as the text written, all text"
                  + (f"; its {con_controlli} cells with control characters are listed below"
                     if con_controlli else ""))
        if formule:
            print(f"    {len(formule)} cells that begin with = + - @ arrive as text: "
                  + ", ".join(formule))
    print(f"  Cells with control characters that arrive as stored: {len(come_scritti)}")
    for riga in come_scritti:
        print("    " + riga)
    print(f"  Cells with control characters that cannot arrive as stored: {len(non_come_scritti)}")
    for riga in non_come_scritti:
        print("    " + riga)
sys.exit(1 if errori else 0)
PYTHON
