#include "tests/report/SchedaProva.h"

DatiScheda SchedaCompilata() {
    DatiScheda d;
    d.posizione = QStringLiteral("127");
    d.anno = QStringLiteral("2026");
    d.data = QStringLiteral("31/12/2025");
    d.veicolo = QStringLiteral(" FIAT PANDA GRIGIA ");
    d.targa = QStringLiteral("  AB123CD ");
    d.cliente = QStringLiteral("ROSSI MARIO");
    d.dataInizio = QStringLiteral("13/12/2026");
    d.daOre = QStringLiteral("08");
    d.daMin = QStringLiteral("45");
    d.dataFine = QStringLiteral("14/12/2026");
    d.aOre = QStringLiteral("18");
    d.aMin = QStringLiteral("05 ");
    d.totOre = QStringLiteral("33");
    d.tariffa = QStringLiteral("2,50");
    d.sconto = QStringLiteral("10");
    d.totale = QStringLiteral("74,25");
    d.pagamento = QStringLiteral("BANCOMAT");
    return d;
}
