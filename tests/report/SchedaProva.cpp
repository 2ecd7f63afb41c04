#include "tests/report/SchedaProva.h"

DatiScheda SchedaCompilata() {
    DatiScheda d;
    d.posizione = QStringLiteral("127");
    d.anno = QStringLiteral("2026");
    TRicevuta& r = d.ricevuta;
    r[TRicevuta::Data] = QStringLiteral("31/12/2025");
    r[TRicevuta::Veicolo] = QStringLiteral(" FIAT PANDA GRIGIA ");
    r[TRicevuta::Targa] = QStringLiteral("  AB123CD ");
    r[TRicevuta::Cliente] = QStringLiteral("ROSSI MARIO");
    r[TRicevuta::DataInizio] = QStringLiteral("13/12/2026");
    r[TRicevuta::DaOre] = QStringLiteral("08");
    r[TRicevuta::DaMin] = QStringLiteral("45");
    r[TRicevuta::DataFine] = QStringLiteral("14/12/2026");
    r[TRicevuta::AOre] = QStringLiteral("18");
    r[TRicevuta::AMin] = QStringLiteral("05 ");
    r[TRicevuta::TotOre] = QStringLiteral("33");
    r[TRicevuta::Tariffa] = QStringLiteral("2,50");
    r[TRicevuta::Sconto] = QStringLiteral("10");
    r[TRicevuta::Totale] = QStringLiteral("74,25");
    r[TRicevuta::Pagamento] = QStringLiteral("BANCOMAT");
    return d;
}
