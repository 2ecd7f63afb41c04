// The income of each month of a year, summed from the receipt archive of that
// year and rounded to whole euros: what the income chart shows.
#pragma once

#include <QRgb>
#include <QString>
#include <array>

inline const QString AvvisoAnnoQuattroCifre =
    QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

// The colours of the twelve months' points, in the order the points are
// added; each point is labelled with the month's name (NomiMesi), and the
// month's total waits in the hidden label "mem" + that name.
extern const std::array<QRgb, 12> ColoriMesi;

struct IncassiAnno {
    enum class Esito {
        // The year is not four characters long: nothing was read.
        AnnoNonValido,
        // The archive could not be read or held an amount that is not a
        // number: the totals are the sums reached so far, not rounded.
        Interrotta,
        // The totals are the month sums rounded to whole euros.
        Completa,
    };
    Esito esito = Esito::AnnoNonValido;
    // The archive of the year, and the chart's title naming the year.
    QString percorso;
    QString titolo;
    // Each month's total as general number text ("0" for a month without
    // receipts).
    std::array<QString, 12> totali;
};

// Reads the archive of the year typed (as typed: only its length is checked)
// from the program folder, creating it empty when it is missing. A receipt
// counts for the month and year of its issue date; the amounts are summed as
// they are and each month's sum is rounded once, half up.
IncassiAnno LeggiIncassiMensili(const QString& anno);
