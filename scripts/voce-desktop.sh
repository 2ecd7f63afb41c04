#!/usr/bin/env bash
# Gives the user's desktop an entry for the program installed in a program
# folder, and the program's icon, both in the user's own data folder
# (XDG_DATA_HOME, ~/.local/share when it names no absolute folder):
#   applications/quadrivello.desktop              the entry of the menus
#   icons/hicolor/scalable/apps/quadrivello.svg   the icon it names
# Nothing is written anywhere else. The entry is checked with
# desktop-file-validate before it replaces an earlier one.
#   bash scripts/voce-desktop.sh <program folder>
set -euo pipefail
if [ $# -ne 1 ]; then
    echo "usage: bash scripts/voce-desktop.sh <program folder>" >&2
    exit 2
fi
programma="$(realpath -m -- "$1")/quadrivello"
sorgenti=$(realpath "$(dirname "$0")/..")

dati="${XDG_DATA_HOME:-}"
case "$dati" in
    /*) ;;
    *) dati="$HOME/.local/share" ;;
esac
# The name of the entry, which the program gives as its desktop file name,
# and of the icon.
nome=quadrivello

if [[ "$programma" == *[[:cntrl:]]* ]]; then
    echo "voce-desktop: the program folder's name holds a control character," \
        "which a desktop entry cannot name" >&2
    exit 1
fi

# A string value of a desktop entry: a backslash is written doubled.
valore() {
    local testo=$1
    printf '%s' "${testo//"\\"/"\\\\"}"
}

# A path as the one quoted argument of the key Exec: inside the quotes a
# backslash, double quote, backquote and dollar sign take a backslash, then
# the value is written as a string value (every backslash doubled again) and
# a percent sign, which starts a field code, is doubled.
argomento_exec() {
    local testo=$1
    testo=${testo//"\\"/"\\\\"}
    testo=${testo//'"'/'\"'}
    testo=${testo//'`'/'\`'}
    testo=${testo//'$'/'\$'}
    testo=$(valore "$testo")
    printf '"%s"' "${testo//%/%%}"
}

lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
voce="$lavoro/$nome.desktop"
cat > "$voce" << VOCE
[Desktop Entry]
Type=Application
Name=Quadrivello
Comment=Gestione del parcheggio a pagamento: ricevute, tagliandi e clienti abituali
Icon=$nome
TryExec=$(valore "$programma")
Exec=$(argomento_exec "$programma")
Terminal=false
Categories=Office;
StartupWMClass=Quadrivello
VOCE
if ! desktop-file-validate "$voce"; then
    echo "voce-desktop: the desktop entry is not valid" >&2
    exit 1
fi

install -D -m 644 "$voce" "$dati/applications/$nome.desktop"
install -D -m 644 "$sorgenti/layouts/shell/Icona.svg" "$dati/icons/hicolor/scalable/apps/$nome.svg"
echo "Desktop entry $dati/applications/$nome.desktop, icon $dati/icons/hicolor/scalable/apps/$nome.svg"
