// Any text through the decimal reader, the general number text and the
// amount-text rule: a value read is finite, its general text reads back as
// the same value to 15 digits, and an amount text reads back as its rounding.
#include "common/nucleo/Numeri.h"
#include "fuzz/Verifica.h"

#include <cmath>
#include <cstdint>

namespace {

bool Vicini(double a, double b) {
    return std::fabs(a - b) <= 1e-14 * std::max(std::fabs(a), std::fabs(b)) ||
           std::fabs(a - b) < 1e-300;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const QString testo =
        QString::fromUtf8(reinterpret_cast<const char*>(dati), static_cast<qsizetype>(dimensione));
    const std::optional<double> valore = LeggiDecimale(testo);
    if (!valore) {
        return 0;
    }
    VERIFICA(std::isfinite(*valore));

    const std::optional<double> riletto = LeggiDecimale(ScriviNumero(*valore));
    VERIFICA(riletto && Vicini(*riletto, *valore));

    for (const int decimali : {2, 4}) {
        const std::optional<QString> importo = FormattaImporto(testo, decimali);
        VERIFICA(importo.has_value());
        const double arrotondato = Arrotonda(*valore, decimali);
        // Amounts of 15 digits and more are written with an exponent, which
        // the completed text no longer reads as.
        if (std::fabs(arrotondato) < 1e14) {
            const std::optional<double> letto = LeggiDecimale(*importo);
            VERIFICA(letto && Vicini(*letto, arrotondato));
            const double mezzo = 0.5 * std::pow(10.0, -decimali);
            VERIFICA(std::fabs(arrotondato - *valore) <= mezzo + 1e-15 * std::fabs(*valore));
        }
    }
    return 0;
}
