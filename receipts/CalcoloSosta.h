// The hours of stay and the amount due of a receipt card, and the rules that
// put its numeric fields into their normal form when the operator leaves them.
// Everything works on the texts of the card's fields, held in a TRicevuta.
#pragma once

#include "common/nucleo/Record.h"

#include <QString>
#include <optional>

// The amount text shown while the amount is not computed.
inline const QString TotaleDaCalcolare = QStringLiteral("----");

// A warning of the card and the field that receives the focus after it.
struct Avviso {
    QString testo;
    TRicevuta::Campo campo;
};

struct EsitoOre {
    // The hours of stay as general number text, when they were computed.
    std::optional<QString> ore;
    // Otherwise the reason they were not.
    std::optional<Avviso> avviso;
    // Whether the amount was set back to "----" (every case but a missing date).
    bool totaleAzzerato = false;
};

// The hours between the start and the end of the stay, rounded to two
// decimals. A start later than the end is refused; a date or a time that
// does not convert (a damaged record) is reported and computes nothing.
EsitoOre CalcolaOre(const TRicevuta& scheda);

// The amount due, tariff × hours − discount, into the Totale field. Blank
// hours, tariff and discount first get their zero texts; when one of them
// does not read as a number, all four fields get their zero texts.
void CalcolaImporto(TRicevuta& scheda);

// Leaving an hour (massimo 23) or a minute field (massimo 59): two digits,
// "00" for an empty field or a value out of range.
QString UscitaOraMinuti(const QString& testo, int massimo);

// Leaving the hours of stay: rounded to two decimals, "0" when blank or not a number.
QString UscitaTotOre(const QString& testo);

// Leaving the tariff or the discount: the amount text, "0,00" when not a number.
QString UscitaImporto(const QString& testo);
