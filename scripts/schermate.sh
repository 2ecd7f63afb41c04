#!/usr/bin/env bash
# Starts the program on a real X server (Xvfb) with a small window manager
# (openbox), walks the main road with real key and mouse events (xdotool) and
# saves a picture of the screen for every window it opens, once per screen
# size, so that anyone can look at the windows as a user meets them.
#   bash scripts/schermate.sh [folder] [WxH ...]
# Default folder build/schermate, default sizes 1024x768 and 1366x768; the
# pictures of each size go into a subfolder named after it. The X display is
# :15 unless SCHERMATE_DISPLAY names another. The program runs from a
# temporary program folder, so no archive or setting of a real one is touched.
# The build folder is build unless SCHERMATE_BUILD names another. A tool for
# people, not part of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."

cartella=$(realpath -m "${1:-build/schermate}")
shift || true
dimensioni=("$@")
if [ ${#dimensioni[@]} -eq 0 ]; then
    dimensioni=(1024x768 1366x768)
fi
schermo="${SCHERMATE_DISPLAY:-:15}"

# What the walk needs besides the build: the X server, the window manager,
# the key and mouse events, the screenshots.
bash scripts/dipendenze.sh xvfb openbox xdotool imagemagick

# The build folder: build unless SCHERMATE_BUILD names another one.
build="${SCHERMATE_BUILD:-build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
fi
cmake --build "$build" --target quadrivello --parallel "${SCHERMATE_PARALLELO:-4}"
password=$(sed -n 's/^QUADRIVELLO_PRIMA_PASSWORD:STRING=//p' "$build/CMakeCache.txt")

programma=$(mktemp -d)
processi=()
ferma() {
    for pid in "${processi[@]}"; do
        kill "$pid" 2> /dev/null || true
    done
    for pid in "${processi[@]}"; do
        wait "$pid" 2> /dev/null || true
    done
    processi=()
}
trap 'ferma; rm -rf "$programma"' EXIT

export DISPLAY="$schermo"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# The first window whose title holds the text, once it is on screen.
finestra() {
    local id
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1) || {
        echo "schermate: no window \"$1\" appeared" >&2
        import -window root "$uscita/errore.png"
        exit 1
    }
    echo "$id"
}

# Width and height of a window's client area.
misure() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$WIDTH $HEIGHT"
}

numero=0
foto() {
    sleep 0.7
    numero=$((numero + 1))
    import -window root "$(printf '%s/%02d-%s.png' "$uscita" "$numero" "$1")"
}

# A click at a point of a window's client area.
clic() {
    xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"
    sleep 0.4
}

# A click at a point given from the centre of a window's client area (the
# maximised windows keep their panels in the middle).
clic_dal_centro() {
    local l a
    read -r l a <<< "$(misure "$1")"
    clic "$1" $((l / 2 + $2)) $((a / 2 + $3)) "${4:-1}"
}

# A click at a point given from the lower left or lower right corner.
clic_dal_basso() {
    local l a x
    read -r l a <<< "$(misure "$1")"
    x=$2
    if [ "$x" -lt 0 ]; then x=$((l + x)); fi
    clic "$1" "$x" $((a + $3))
}

tasti() {
    xdotool key --clearmodifiers "$@"
    sleep 0.4
}

# Empties the edit that has the focus with the keys every field lets through.
svuota() {
    xdotool key --repeat 20 Right
    xdotool key --repeat 20 BackSpace
}

scrivi() {
    xdotool type --delay 30 "$1"
    sleep 0.2
}

percorso() {
    local id

    # Access window, the password change window, a wrong password.
    id=$(finestra "Accesso al programma")
    foto accesso
    clic "$id" 211 158
    id=$(finestra "Cambia password")
    foto cambia-password
    clic "$id" 497 218
    id=$(finestra "Accesso al programma")
    clic "$id" 293 84
    scrivi "sbagliata"
    tasti Return
    finestra "^Quadrivello$" > /dev/null
    foto password-errata
    tasti Return
    scrivi "$password"
    tasti Return

    # Launcher: help, information, credits.
    id=$(finestra "Gestione del parcheggio")
    foto avvio
    clic_dal_basso "$id" 204 -56
    finestra "Guida all'utilizzo" > /dev/null
    foto guida-avvio
    tasti Escape
    clic_dal_basso "$id" 64 -56
    finestra "Informazioni su" > /dev/null
    foto informazioni
    tasti Escape
    clic_dal_basso "$id" 134 -56
    sleep 1
    foto crediti
    tasti Escape

    # Year chooser (the receipts button has the launcher's first focus) and
    # the company name and logo, with its file dialog.
    tasti space
    id=$(finestra "Emissione ricevute e tagliandi")
    foto scelta-anno
    clic_dal_centro "$id" -142 39
    id=$(finestra "Impostazione logo Ditta")
    foto logo
    clic "$id" 160 372
    finestra "Selezionare il logo" > /dev/null
    foto logo-sfoglia
    tasti Escape
    clic "$id" 59 372

    # Receipt card: a new card, the date picker, a filled card, the edit menu.
    id=$(finestra "Emissione ricevute e tagliandi")
    tasti Return space
    id=$(finestra "tagliandi anno")
    foto scheda
    clic_dal_centro "$id" -154 -176
    tasti a
    finestra "Importazione data" > /dev/null
    foto calendario
    tasti Escape
    clic_dal_centro "$id" -64 -127
    scrivi "Autovettura"
    tasti Tab
    scrivi "AB123CD"
    tasti Tab
    scrivi "Mario Rossi"
    tasti Tab Tab
    scrivi "08"
    tasti Tab
    scrivi "00"
    tasti Tab Tab
    scrivi "18"
    tasti Tab
    scrivi "30"
    tasti Tab space Tab Tab
    scrivi "1,50"
    tasti Tab
    scrivi "0,50"
    tasti Tab space Tab
    scrivi "Contanti"
    foto scheda-compilata
    clic_dal_centro "$id" 52 212 3
    foto menu-modifica
    tasti Escape

    # Save, then both print windows with the print dialog.
    clic "$id" 78 27
    finestra "^Quadrivello$" > /dev/null
    foto scheda-salvata
    tasti Return
    clic "$id" 212 27
    id=$(finestra "Stampa tagliando")
    foto stampa-tagliando
    clic "$id" 410 271
    sleep 1.5
    foto dialogo-stampa
    tasti Escape
    id=$(finestra "tagliandi anno")
    clic "$id" 332 27
    finestra "Stampa ricevuta" > /dev/null
    foto stampa-ricevuta
    tasti Escape

    # A total too long for the archive is refused at save.
    clic_dal_centro "$id" 89 50
    svuota
    scrivi "999999999,99"
    clic_dal_centro "$id" -126 91
    svuota
    scrivi "999999999999999"
    clic "$id" 78 27
    finestra "^Quadrivello$" > /dev/null
    foto totale-troppo-lungo
    tasti Return

    # The card's help, back to the launcher, out of the program.
    clic "$id" 883 27
    finestra "Guida all'utilizzo" > /dev/null
    foto guida-scheda
    tasti Escape
    clic "$id" 934 27
    id=$(finestra "Gestione del parcheggio")
    clic_dal_basso "$id" -64 -56
}

for dimensione in "${dimensioni[@]}"; do
    uscita="$cartella/$dimensione"
    rm -rf "$uscita"
    mkdir -p "$uscita"
    numero=0
    rm -rf "${programma:?}"/*
    cp "$build/quadrivello" "$build/unins000.dll" "$build/Guida.pdf" "$programma/"

    if xdotool getdisplaygeometry > /dev/null 2>&1; then
        echo "schermate: the display $schermo is already in use; name another in SCHERMATE_DISPLAY" >&2
        exit 1
    fi
    Xvfb "$schermo" -screen 0 "${dimensione}x24" -nolisten tcp > /dev/null 2>&1 &
    processi+=($!)
    for _ in $(seq 50); do
        xdotool getdisplaygeometry > /dev/null 2>&1 && break
        sleep 0.2
    done
    openbox > /dev/null 2>&1 &
    processi+=($!)
    sleep 1
    (cd "$programma" && exec ./quadrivello) > "$uscita/programma.log" 2>&1 &
    pid_programma=$!
    processi+=("$pid_programma")

    percorso

    for _ in $(seq 50); do
        kill -0 "$pid_programma" 2> /dev/null || break
        sleep 0.2
    done
    if kill -0 "$pid_programma" 2> /dev/null; then
        echo "schermate: the program did not end from the launcher's exit" >&2
    fi
    ferma
    echo "$dimensione: $(ls "$uscita"/*.png | wc -l) pictures in $uscita"
done
