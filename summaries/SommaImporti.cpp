#include "summaries/SommaImporti.h"

#include "common/nucleo/Numeri.h"

bool SommaImporti::aggiungi(const TRicevuta& ricevuta) {
    const std::optional<double> importo = LeggiDecimale(ricevuta[TRicevuta::Totale]);
    if (!importo) {
        return false;
    }
    totale_ += *importo;
    aggiunto_ = true;
    return true;
}

QString SommaImporti::testo() const {
    return aggiunto_ ? ScriviNumero(totale_) : QStringLiteral("0,00");
}

QString SommaImporti::testoImporto() const {
    // Read back from the general number text, as the total label holds it.
    const QString somma = testo();
    return FormattaImporto(somma, 4).value_or(somma);
}
