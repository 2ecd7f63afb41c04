// The reading behind the annual, monthly and quarterly summaries: the receipts
// of one year, or of one month or quarter of it, as list lines in archive
// order, with the sum of their amounts.
#pragma once

#include "common/nucleo/VociElenco.h"
#include "summaries/PeriodiRiepilogo.h"

#include <QString>
#include <optional>

struct RichiestaRiepilogo {
    // The archive of the year (the receipt card's lblFile); used trimmed. A
    // missing archive is created empty.
    QString archivio;
    // The year whose receipts are listed; used trimmed.
    QString anno;
    // A month or a quarter; none for the whole year.
    std::optional<Periodicita> periodicita;
    // With a period: the text of the chosen item of the choice list.
    QString selezione;
    // The title shown until a dated record sets the summary's own.
    QString titoloIniziale;
};

struct EsitoRiepilogo {
    enum class Fine {
        Completa,
        // A listed receipt's amount is not a number: its line is in the
        // list, its amount is not in the total.
        ImportoNonNumerico,
        // The archive could not be opened, created or read to its end.
        ErroreArchivio,
    };
    Fine fine = Fine::Completa;
    // The record whose amount stopped the reading, counted from 1.
    qint64 recordArresto = 0;

    // The lines, each with its record's number.
    VociElenco voci;
    // The sum of the amounts read, as stored, in a double.
    double totale = 0;
    // What the total label shows: after a complete reading the amount text
    // at 4 decimals with "€ " in front; after a stop the sum as general
    // number text, or "0,00" when no amount was summed.
    QString testoTotale;
    // The summary's title once any record has a date, the initial one else.
    QString titolo;

    bool completa() const { return fine == Fine::Completa; }
    // "Il presente riepilogo contiene N ricevute.", shown after a complete reading.
    QString testoConteggio() const;
};

// Reads the archive in blocks, record by record: a record with a blank date
// is passed over; one of another year, or outside the chosen period, is not
// listed; every other one adds its receipt line and then its amount.
EsitoRiepilogo LeggiRiepilogo(const RichiestaRiepilogo& richiesta);

// The title a dated record sets: "Ricevute emesse nell'anno 2026", "Ricevute
// emesse nel mese di marzo 2026", "Ricevute emesse nel trimestre di gennaio,
// febbraio, marzo 2026".
QString TitoloRiepilogo(const RichiestaRiepilogo& richiesta);
