#!/usr/bin/env bash
# Checks the includes that the linker cannot see (a header included but
# nothing of it used, or a window's generated design) and prints every one
# that breaks the layers; fails when there is one. The link lines of the
# libraries keep the rest (quadrivello_libreria in cmake/Quadrivello.cmake).
#   - a window's design ui_X.h is included by X.cpp only (and by tests);
#   - common/nucleo (the core) includes nothing but common/nucleo;
#   - common/interfaccia includes nothing of the areas or of shell/;
#   - an area (checks, receipts, customers, summaries) includes common/, its
#     own folder and another area's public header only, never shell/.
# Every form of an include counts: "x/y.h", <x/y.h>, "../x/y.h", "./y.h".
# One grep and one awk over the sources.
#   bash scripts/controlla-livelli.sh [source folder]
set -u
cd "${1:-$(dirname "$0")/..}" || exit 2

grep -rsnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' \
    common shell checks receipts customers summaries |
    awk '
BEGIN {
    split("common shell checks receipts customers summaries layouts tests bench fuzz", v, " ")
    for (i in v) progetto[v[i]] = 1
    split("checks receipts customers summaries", v, " ")
    for (i in v) area[v[i]] = 1
    # The one header through which other areas open an area'"'"'s windows.
    pubblico["checks/AperturaControlli.h"] = 1
    pubblico["customers/AperturaClienti.h"] = 1
    pubblico["summaries/AperturaRiepiloghi.h"] = 1
    errori = 0
}
# "a/./b/../c" -> "a/c"
function normalizza(percorso,    parti, n, i, pila, k, esito) {
    n = split(percorso, parti, "/")
    k = 0
    for (i = 1; i <= n; i++) {
        if (parti[i] == "" || parti[i] == ".") continue
        if (parti[i] == "..") { if (k > 0) k--; continue }
        pila[++k] = parti[i]
    }
    esito = ""
    for (i = 1; i <= k; i++) esito = esito (i > 1 ? "/" : "") pila[i]
    return esito
}
function segnala(motivo) {
    print motivo ": " $0
    errori = 1
}
{
    # file:line:text
    file = $0; sub(/:.*/, "", file)
    testo = $0; sub(/^[^:]*:[^:]*:/, "", testo)
    match(testo, /[<"][^>"]+[>"]/)
    nome = substr(testo, RSTART + 1, RLENGTH - 2)
    virgolette = substr(testo, RSTART, 1) == "\""
    cartella = file; sub(/\/[^\/]*$/, "", cartella)

    # Where the header is, from the top of the sources.
    if (nome ~ /^\.\.?\//) {
        bersaglio = normalizza(cartella "/" nome)
    } else if (nome !~ /\//) {
        bersaglio = virgolette ? normalizza(cartella "/" nome) : nome
    } else {
        bersaglio = normalizza(nome)
    }
    radice = bersaglio; sub(/\/.*/, "", radice)
    if (bersaglio ~ /\// && !(radice in progetto)) next

    base = file; sub(/.*\//, "", base); sub(/\.[^.]*$/, "", base)
    disegno = bersaglio; sub(/.*\//, "", disegno)
    if (disegno ~ /^ui_.*\.h$/) {
        sub(/^ui_/, "", disegno); sub(/\.h$/, "", disegno)
        if (disegno != base) segnala("includes the design of another window")
        next
    }
    if (bersaglio !~ /\//) next

    origine = file; sub(/\/.*/, "", origine)
    if (file ~ /^common\/nucleo\//) {
        if (bersaglio !~ /^common\/nucleo\//) segnala("the core includes a header above it")
    } else if (origine == "common") {
        if (radice == "shell" || (radice in area)) segnala("common/ includes an area or shell/")
    } else if (origine in area) {
        if (radice == "shell") {
            segnala("an area includes shell/")
        } else if ((radice in area) && radice != origine && !(bersaglio in pubblico)) {
            segnala("an area includes a header of another area that is not its public one")
        }
    }
}
END { exit errori }
'
# The verdict is awk's: grep finds no include in an empty tree.
exit "${PIPESTATUS[1]}"
