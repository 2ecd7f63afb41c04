// The income statement request: the checks of the show button, in their
// order, over the texts of the request window, and the request they accept.
#pragma once

#include "summaries/LetturaIncassi.h"

#include <QString>
#include <optional>

// The texts of the request window's controls, as they stand.
struct TestiRichiestaIncassi {
    QString anno;         // txtAnno
    QString giornoInizio; // txtGiornoInizio
    QString meseInizio;   // txtMeseInizio
    QString giornoFine;   // txtGiornoFine
    QString meseFine;     // txtMeseFine
    QString cliente;      // txtCliente
    QString targa;        // txtTarga
};

// The first check that failed: how it is told, its text and where the focus goes.
struct RifiutoRichiesta {
    enum class Tipo {
        Avviso,    // a warning box, OK and Cancel
        Messaggio, // a plain message box, OK only
    };
    Tipo tipo;
    QString testo;
    // The object name of the control that receives the focus; empty when
    // the focus stays where it is.
    QString fuoco;

    bool operator==(const RifiutoRichiesta&) const = default;
};

struct EsitoRichiestaIncassi {
    // What the hidden labels lblDataInizio and lblDataFine hold after the
    // checks (built up to the check that failed).
    QString dataInizio;
    QString dataFine;
    // Exactly one of the two.
    std::optional<RifiutoRichiesta> rifiuto;
    std::optional<RichiestaIncassi> richiesta;
};

// Runs the checks in order (year of four characters, start day, start month,
// end day, end month, start date, end date, start not after end) and
// reports the first that fails; when none fails, the request for the
// statement, with the archive of the year in the program folder.
EsitoRichiestaIncassi ControllaRichiestaIncassi(const TestiRichiestaIncassi& testi);

// The number of a month name as the month combos list it ("Marzo" is 3),
// compared lower-cased and trimmed; 0 for any other text.
int NumeroMese(const QString& testo);

// Whether a day combo's text, trimmed, is one of "01" to "31".
bool GiornoInElenco(const QString& testo);
