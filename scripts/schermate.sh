#!/usr/bin/env bash
# Starts the program on a real X server (Xvfb) with a small window manager
# (openbox), walks every window of the program with real key and mouse
# events (xdotool) and saves a picture of the screen for each window and for
# its important states, once per screen size, so that anyone can look at the
# windows as a user meets them.
#   bash scripts/schermate.sh [folder] [WxH ...]
# Default folder build/schermate of the checkout (a folder given is taken
# from the folder the command is given in), default sizes 1024x768, 1366x768
# and 1920x1080; the pictures of each size go into a subfolder named after it,
# numbered in the order of the walk. The X display is :15 unless
# SCHERMATE_DISPLAY names another. The program runs from a temporary program
# folder that holds a few receipts of the current year and a few customers,
# so no archive or setting of a real one is touched. The build folder is
# build unless SCHERMATE_BUILD names another. A tool for people, not part of
# the tests.
#
# Fields are reached with the keyboard (the password typed, the Enter chains,
# Tab, the keys of the lists and combos); a button that no key reaches is
# clicked in its middle, which the accessibility bus tells
# (scripts/posizione-controllo.py finds it by its caption or hint), so no
# point of a layout is written here. A window that does not fit the screen is
# reported on the terminal and in avvisi.txt of its size.
set -euo pipefail
sorgenti=$(realpath "$(dirname "$0")/..")
cartella=$(realpath -m -- "${1:-$sorgenti/build/schermate}")
cd "$sorgenti"
shift || true
dimensioni=("$@")
if [ ${#dimensioni[@]} -eq 0 ]; then
    dimensioni=(1024x768 1366x768 1920x1080)
fi
schermo="${SCHERMATE_DISPLAY:-:15}"

# What the walk needs besides the build: the X server, the window manager,
# the key and mouse events, the screenshots, the accessibility bus and its
# Python binding.
bash scripts/dipendenze.sh xvfb openbox xdotool imagemagick x11-utils dbus at-spi2-core \
    gir1.2-atspi-2.0 python3-gi

build="${SCHERMATE_BUILD:-build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
    bash scripts/configura-build.sh "$build" > /dev/null
fi
cmake --build "$build" --target quadrivello archivi_dimostrativi \
    --parallel "${SCHERMATE_PARALLELO:-4}"
password=$(sed -n 's/^QUADRIVELLO_PRIMA_PASSWORD:STRING=//p' "$build/CMakeCache.txt")
anno=$(date +%Y)

lavoro=$(mktemp -d)
programma="$lavoro/programma"
processi=()
# Stops what the walk started, the last started first.
ferma() {
    local i
    for ((i = ${#processi[@]} - 1; i >= 0; i--)); do
        kill "${processi[i]}" 2> /dev/null || true
        wait "${processi[i]}" 2> /dev/null || true
    done
    processi=()
}
trap 'ferma; rm -rf "$lavoro"' EXIT

export DISPLAY="$schermo"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
# Qt offers its widgets to the accessibility bus only when asked.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Stops the walk with a picture of the screen and the controls of the
# window that has the focus, so the step that failed can be seen.
fallito() {
    echo "schermate: $1" >&2
    import -window root "$uscita/errore.png" || true
    scripts/posizione-controllo.py --elenco > "$uscita/errore.txt" 2>&1 || true
    exit 1
}

# Waits for the first window whose title holds the text.
finestra() {
    timeout 20 xdotool search --sync --onlyvisible --name "$1" > /dev/null ||
        fallito "no window \"$1\" appeared"
    sleep 0.3
}

# Waits until no window with that title is on screen.
chiusa() {
    local _
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "$1" > /dev/null 2>&1 || return 0
        sleep 0.2
    done
    fallito "the window \"$1\" did not close"
}

# The active window, frame included, must lie inside the screen.
controlla_misure() {
    local id schermo_l schermo_a x y l a sinistra destra alto basso
    id=$(xdotool getactivewindow 2> /dev/null) || return 0
    read -r schermo_l schermo_a <<< "$(xdotool getdisplaygeometry)"
    read -r x y l a <<< "$(xwininfo -id "$id" | awk '
        /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /Width:/ {l = $NF} /Height:/ {a = $NF} END {print x, y, l, a}')"
    read -r sinistra destra alto basso <<< "$(xprop -id "$id" _NET_FRAME_EXTENTS 2> /dev/null |
        sed -n 's/.*= *//p' | tr -d ,)"
    sinistra=${sinistra:-0} destra=${destra:-0} alto=${alto:-0} basso=${basso:-0}
    if [ $((x - sinistra)) -lt 0 ] || [ $((y - alto)) -lt 0 ] ||
        [ $((x + l + destra)) -gt "$schermo_l" ] || [ $((y + a + basso)) -gt "$schermo_a" ]; then
        echo "$1: the window \"$(xdotool getwindowname "$id")\" (${l}x${a} at $x,$y)" \
            "does not fit the screen ${schermo_l}x${schermo_a}" | tee -a "$uscita/avvisi.txt" >&2
    fi
}

numero=0
foto() {
    sleep 0.8
    numero=$((numero + 1))
    local nome
    nome=$(printf '%02d-%s' "$numero" "$1")
    import -window root "$uscita/$nome.png"
    controlla_misure "$nome"
}

# Keys to the window that has the focus.
tasti() {
    xdotool key --clearmodifiers --delay 120 "$@"
    sleep 0.4
}

scrivi() {
    xdotool type --delay 30 "$1"
    sleep 0.2
}

# Empties the edit that has the focus with the keys every field lets through.
svuota() {
    xdotool key --repeat 20 --delay 10 End BackSpace
}

# Clicks the middle of a control on screen, named by its caption or hint
# (the options of scripts/posizione-controllo.py come first).
premi() {
    local punto
    punto=$(scripts/posizione-controllo.py "$@") || fallito "no control \"${*: -1}\" on screen"
    # shellcheck disable=SC2086 # "x y"
    xdotool mousemove $punto click 1
    sleep 0.6
}

# Waits for a control to be on screen.
attendi() {
    scripts/posizione-controllo.py "$@" > /dev/null || fallito "no control \"${*: -1}\" on screen"
}

# Opens a line of a list, found by its first words, with a double click.
apri_riga() {
    local punto
    punto=$(scripts/posizione-controllo.py --ruolo "list item" --inizio "$1") ||
        fallito "no line \"$1\" in the list"
    # shellcheck disable=SC2086
    xdotool mousemove $punto click --repeat 2 --delay 120 1
    sleep 0.8
}

# A message box of the program: its picture, then OK (or Sì) with Enter.
messaggio() {
    finestra "^Quadrivello$"
    foto "$1"
    tasti Return
    chiusa "^Quadrivello$"
}

# A Yes/No question of the program answered No.
domanda_no() {
    finestra "^Quadrivello$"
    foto "$1"
    tasti Escape
    chiusa "^Quadrivello$"
}

accesso() {
    # The access window, the password change window, a wrong password.
    finestra "Accesso al programma"
    foto accesso
    premi "Cambia password"
    finestra "Cambia password"
    foto cambia-password
    premi Chiudi
    chiusa "Cambia password"
    finestra "Accesso al programma"
    scrivi "sbagliata"
    tasti Return
    messaggio password-errata
    svuota
    scrivi "$password"
    tasti Return
    finestra "Gestione del parcheggio"
}

avvio() {
    # The launcher with its help, information and credits.
    foto avvio
    premi Guida
    finestra "Guida all'utilizzo"
    foto guida-avvio
    tasti Escape
    premi Informazioni
    finestra "Informazioni su"
    foto informazioni
    tasti Escape
    premi Crediti
    finestra "Crediti"
    foto crediti
    tasti Escape
    chiusa "Crediti"
}

scelta_anno() {
    # The year chooser (the receipts button has the launcher's first focus),
    # the company name and logo with its file dialog.
    finestra "Gestione del parcheggio"
    tasti space
    finestra "Emissione ricevute e tagliandi"
    foto scelta-anno
    premi --ruolo "push button" "Imposta logo Ditta"
    finestra "Impostazione logo Ditta"
    scrivi "Parcheggio Centrale srl - Via Roma 1, Milano - Tel. 02 1234567"
    foto logo
    premi "Sfoglia..."
    finestra "Selezionare il logo"
    foto logo-sfoglia
    tasti Escape
    chiusa "Selezionare il logo"
    premi "Applica e chiudi"
    chiusa "Impostazione logo Ditta"
}

scheda_ricevute() {
    # The year typed, Enter to "Apri" and Space: a new receipt card.
    svuota
    scrivi "$anno"
    tasti Return space
    finestra "tagliandi anno"
    foto scheda
    # A key in a date field opens the date picker.
    tasti shift+Tab a
    finestra "Importazione data"
    foto calendario
    tasti Escape
    chiusa "Importazione data"

    # A card filled along the Enter chain, hours and amount computed.
    premi "Nuovo"
    scrivi "Autovettura"
    tasti Return
    scrivi "AB123CD"
    tasti Return
    scrivi "Mario Rossi"
    tasti Return Tab
    svuota
    scrivi "08"
    tasti Return
    svuota
    scrivi "00"
    tasti Return Tab
    svuota
    scrivi "18"
    tasti Return
    svuota
    scrivi "30"
    premi "Calcola ore >>"
    tasti Tab Return
    svuota
    scrivi "1,50"
    tasti Return
    svuota
    scrivi "0,50"
    tasti Return space Tab
    scrivi "Contanti"
    foto scheda-compilata
    # The edit menu of a field, with the menu key.
    tasti Menu
    foto menu-modifica
    tasti Escape

    # Save, then both print windows with the print dialog.
    premi Salva
    messaggio scheda-salvata
    premi "Stampa tagliando"
    finestra "Stampa tagliando"
    foto stampa-tagliando
    tasti space
    finestra "^Stampa$"
    foto dialogo-stampa
    tasti Escape
    chiusa "^Stampa$"
    premi "Stampa ricevuta"
    finestra "Stampa ricevuta"
    foto stampa-ricevuta
    tasti Escape
    chiusa "Stampa ricevuta"

    # A total too long for the archive is refused at save (the tariff,
    # completed to "999999999999,00", still fits its field).
    premi "Calcola ore >>"
    tasti Tab
    svuota
    scrivi "999999999,99"
    tasti Return
    svuota
    scrivi "999999999999"
    premi Salva
    messaggio totale-troppo-lungo
}

ricerca_ricevute() {
    # The receipt search: criteria, result list, a line opened on the card.
    premi Nuovo
    premi Trova
    finestra "Trova ricevute e tagliandi"
    tasti Tab
    scrivi "Rossi"
    foto trova-ricevute
    premi Cerca
    foto trova-ricevute-elenco
    apri_riga "Data: 03/02/$anno"
    chiusa "Trova ricevute e tagliandi"
    foto scheda-dalla-ricerca

    # A customer imported from the register.
    premi Nuovo
    premi Importa
    finestra "Trova clienti in archivio"
    foto importa-cliente
    premi Cerca
    foto importa-cliente-elenco
    apri_riga "Bianchi Laura"
    chiusa "Trova clienti in archivio"
    foto scheda-cliente-importato
}

riepiloghi() {
    # The monthly and quarterly summaries: the period, then the list (Enter
    # on the focused "Visualizza"); the annual one opens on its list.
    local tipo
    for tipo in M:mensile T:trimestrale; do
        premi "${tipo%%:*}"
        finestra "Riepilogo ${tipo#*:}"
        foto "riepilogo-${tipo#*:}"
        tasti Tab Return
        foto "riepilogo-${tipo#*:}-elenco"
        tasti Escape
        chiusa "Riepilogo ${tipo#*:}"
    done
    premi A
    finestra "Riepilogo annuale"
    foto riepilogo-annuale
    tasti Escape
    chiusa "Riepilogo annuale"
}

esportazione_ricevute() {
    premi Esporta
    finestra "Esporta archivio ricevute"
    foto esporta-ricevute
    premi Esporta
    finestra "^Quadrivello$"
    foto esporta-ricevute-domanda
    tasti Return
    sleep 1
    domanda_no esporta-ricevute-fatto
    tasti Escape
    chiusa "Esporta archivio ricevute"
}

fine_scheda() {
    # The card's help, then back to the launcher.
    premi Guida
    finestra "Guida all'utilizzo"
    foto guida-scheda
    tasti Escape
    chiusa "Guida all'utilizzo"
    premi --ruolo "push button" Esci
    finestra "Gestione del parcheggio"
}

grafico() {
    # The chart through the year chooser's link: its year, bars, pie and
    # the print question with the number of copies.
    premi "Ricevute e Tagliandi"
    finestra "Emissione ricevute e tagliandi"
    premi --ruolo "push button" "Grafici statistici incassi"
    finestra "Statistiche Incassi"
    foto grafico-anno
    tasti Return space
    foto grafico-barre
    premi "Visualizza grafico a torta"
    foto grafico-torta
    premi "Visualizza grafico a barre"
    premi "Stampa grafico"
    finestra "^Quadrivello$"
    foto grafico-stampa
    tasti Return
    finestra "Numero copie"
    foto grafico-copie
    tasti Escape
    chiusa "Numero copie"
    premi --ruolo "push button" Esci
    finestra "Gestione del parcheggio"
}

clienti() {
    premi "Clienti Abituali"
    finestra "Clienti Abituali"
    foto clienti
    premi "Prima scheda"
    foto clienti-scheda

    # The four checks on the card's values, each with its answer.
    local controllo
    for controllo in "il codice fiscale" "la partita IVA" "la carta di credito" "l'IBAN"; do
        local nome=${controllo#* } titolo=${controllo#* }
        if [ "$controllo" = "l'IBAN" ]; then
            nome=IBAN titolo=IBAN
        fi
        premi "Controlla $controllo"
        finestra "Controllo $titolo"
        foto "controllo-${nome// /-}"
        premi Controlla
        messaggio "controllo-${nome// /-}-esito"
        tasti Escape
        chiusa "Controllo $titolo"
    done

    # The customer search: criteria, list, a card opened from it.
    premi --ruolo "push button" Trova
    finestra "Trova clienti in archivio"
    tasti Tab
    scrivi "Milano"
    foto trova-clienti
    premi Cerca
    foto trova-clienti-elenco
    apri_riga "Rossi Mario"
    chiusa "Trova clienti in archivio"

    premi --ruolo "push button" "Da ricontattare"
    finestra "clienti da ricontattare"
    foto ricontatta
    tasti Escape
    chiusa "clienti da ricontattare"

    premi "Allega file"
    finestra "Allega file"
    foto allegati
    premi "Sfoglia per il 1° file allegato"
    finestra "Selezionare il file"
    foto allegati-sfoglia
    tasti Escape
    chiusa "Selezionare il file"
    premi Annulla
    chiusa "Allega file"

    premi "Esporta archivio"
    finestra "Esporta archivio clienti"
    foto esporta-clienti
    tasti Escape
    chiusa "Esporta archivio clienti"

    premi Anteprima
    finestra "Anteprima di stampa"
    foto anteprima
    tasti Escape
    chiusa "Anteprima di stampa"
    premi "Crea PDF"
    domanda_no pdf-creato

    premi Duplica
    messaggio clienti-duplica
    premi Guida
    finestra "Guida all'utilizzo"
    foto guida-clienti
    tasti Escape
    chiusa "Guida all'utilizzo"
    premi --ruolo "push button" Esci
    finestra "Gestione del parcheggio"
}

riepilogo_incassi() {
    premi "Riepilogo Incassi"
    finestra "Riepilogo Incassi"
    foto riepilogo-incassi
    # Without an interval the request is refused.
    premi "Visualizza riepilogo"
    messaggio riepilogo-incassi-rifiuto

    # The customer from the register, the interval chosen from the lists.
    premi "Importa cliente"
    finestra "Trova clienti in archivio"
    premi Cerca
    apri_riga "Rossi Mario"
    chiusa "Trova clienti in archivio"
    premi "Targa veicolo"
    tasti Return
    local scelta
    for scelta in Home Home End End; do
        tasti F4
        sleep 0.4
        tasti "$scelta" Return Return
    done
    foto riepilogo-incassi-richiesta
    premi "Visualizza riepilogo"
    attendi "Stampa riepilogo"
    foto estratto-incassi
    tasti Escape
    sleep 0.5
    premi --ruolo "push button" Esci
    finestra "Gestione del parcheggio"
}

percorso() {
    accesso
    avvio
    scelta_anno
    scheda_ricevute
    ricerca_ricevute
    riepiloghi
    esportazione_ricevute
    fine_scheda
    grafico
    clienti
    riepilogo_incassi
    # Out of the program through the launcher's exit.
    premi Esci
}

for dimensione in "${dimensioni[@]}"; do
    uscita="$cartella/$dimensione"
    rm -rf "$uscita"
    mkdir -p "$uscita"
    numero=0
    rm -rf "$programma"
    mkdir -p "$programma"
    cp "$build/quadrivello" "$build/unins000.dll" "$build/Guida.pdf" "$programma/"
    "$build/tests/common/archivi_dimostrativi" "$programma" "$anno"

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
    # A session bus of its own, on which the accessibility bus starts.
    : > "$lavoro/bus"
    dbus-daemon --session --nofork --print-address=1 > "$lavoro/bus" 2> /dev/null &
    processi+=($!)
    for _ in $(seq 50); do
        [ -s "$lavoro/bus" ] && break
        sleep 0.1
    done
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$lavoro/bus")
    export DBUS_SESSION_BUS_ADDRESS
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
