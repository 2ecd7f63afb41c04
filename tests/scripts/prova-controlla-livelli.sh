#!/usr/bin/env bash
# The include check on a small tree: each include below, in a file of the
# folder given, must pass or be reported.
#   bash tests/scripts/prova-controlla-livelli.sh <source folder>
set -uo pipefail
controllo="$1/scripts/controlla-livelli.sh"
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT

# file | include line | 0 passes, 1 is reported
casi=(
    'common/nucleo/Testo.cpp|#include "common/nucleo/Record.h"|0'
    'common/nucleo/Testo.cpp|#include "common/interfaccia/Tasti.h"|1'
    'common/nucleo/Testo.cpp|#include "../interfaccia/Tasti.h"|1'
    'common/nucleo/Testo.cpp|#include <receipts/CalcoloSosta.h>|1'
    'common/interfaccia/Finestra.cpp|#include "common/nucleo/Testo.h"|0'
    'common/interfaccia/Finestra.cpp|#include "customers/AperturaClienti.h"|1'
    'receipts/Ricevute.cpp|#include "../shell/Avvio.h"|1'
    'receipts/Ricevute.cpp|#include <shell/Programma.h>|1'
    'receipts/Ricevute.cpp|#include "customers/AperturaClienti.h"|0'
    'receipts/Ricevute.cpp|#include "customers/TrovaClienti.h"|1'
    'receipts/Ricevute.cpp|#  include "./../summaries/Statistiche.h"|1'
    'receipts/Ricevute.cpp|#include "receipts/Calendario.h"|0'
    'receipts/Ricevute.cpp|#include "ui_Ricevute.h"|0'
    'receipts/Ricevute.cpp|#include "ui_Calendario.h"|1'
    'checks/ControlloIban.cpp|#include "receipts/CalcoloSosta.h"|1'
    'shell/Programma.cpp|#include "receipts/Ricevute.h"|0'
    'shell/Programma.cpp|#include <ui_Avvio.h>|1'
    'tests/receipts/TestRicevute.cpp|#include "ui_Ricevute.h"|0'
    'receipts/Ricevute.cpp|// #include "../shell/Avvio.h"|0'
)
# One tree holds every case, one line each; the check must report exactly
# the lines marked 1, each once.
albero="$lavoro/albero"
attese=()
for caso in "${casi[@]}"; do
    IFS='|' read -r file riga atteso <<<"$caso"
    mkdir -p "$albero/$(dirname "$file")"
    printf '%s\n' "$riga" >>"$albero/$file"
    if [ "$atteso" = 1 ]; then
        attese+=("$file:$(wc -l <"$albero/$file"):$riga")
    fi
done
uscita=$(bash "$controllo" "$albero" 2>&1)
esito=$?
segnalate=$(sed -E 's/^[^:]*: //' <<<"$uscita" | sort)
previste=$(printf '%s\n' "${attese[@]}" | sort)
if [ "$esito" != 1 ] || [ "$segnalate" != "$previste" ]; then
    echo "exit $esito; reported:"
    echo "$uscita"
    echo "expected:"
    echo "$previste"
    exit 1
fi
# A tree without a break passes.
rm -rf "$albero"
mkdir -p "$albero/receipts"
printf '%s\n' '#include "customers/AperturaClienti.h"' >"$albero/receipts/Ricevute.cpp"
bash "$controllo" "$albero"
