// Find-next in a result list: each press selects the next line that holds
// the key, going round from the last line to the first; and the last key of
// each list window, which decides whether a press starts from the top.
#pragma once

#include "common/nucleo/VociElenco.h"

#include <QString>

// The seven windows that show a result list.
enum class TipoElenco {
    TrovaRicevute,
    TrovaClienti,
    Ricontatta,
    RiepAnnuale,
    RiepMensile,
    RiepTrimestrale,
    RiepLavoro,
};

// When a window's last key is emptied.
enum class Svuotamento {
    AllaVisualizzazione, // each time the window is shown
    AllaCostruzione,     // each time the list is built
    Mai,                 // it lives on from one window to the next
};

struct RegoleElenco {
    Svuotamento svuotaChiave;
    // The empty-list notice as an information box (OK and Cancel) rather
    // than a plain box with OK only.
    bool avvisoInformazione;
    // The width of the list's items, so that long lines scroll sideways.
    int larghezzaVoce;
};

const RegoleElenco& Regole(TipoElenco tipo);

// The last key of a kind of window: empty at start, one text for the whole
// run, shared by every window of that kind.
QString& UltimaChiave(TipoElenco tipo);

// Empties the last key when the kind's rule names this moment.
void SvuotaUltimaChiave(TipoElenco tipo, Svuotamento momento);

inline const QString AvvisoElencoVuoto =
    QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

struct EsitoTrova {
    // The list holds no line: the window shows AvvisoElencoVuoto and
    // changes nothing.
    bool elencoVuoto = false;
    // The row to select afterwards: the line found, or else the selected
    // one (the first line when none was); -1 only on an empty list.
    qsizetype riga = -1;
};

// One press of find-next over the lines with the selected row (-1 for
// none). The key is the typed text lower-cased, not trimmed, and it is
// compared with every line lower-cased (the letters A to Z only), in the
// lines' own bytes. A new key tests every line from the first; the key of
// the last press goes on after the selected line and tests it last. The key
// becomes the last key, also when nothing is found; an empty list leaves the
// last key as it was.
EsitoTrova TrovaSuccessiva(const VociElenco& righe, qsizetype selezionata, const QString& testo,
                           QString& ultimaChiave);
