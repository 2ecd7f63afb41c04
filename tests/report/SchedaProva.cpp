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

TSchedaCliente SchedaClienteCompilata() {
    TSchedaCliente s;
    const std::pair<TSchedaCliente::Campo, const char*> valori[] = {
        {TSchedaCliente::Cliente, "  Rossi Mario "},
        {TSchedaCliente::DataNasc, "12/05/1970"},
        {TSchedaCliente::ComuneNasc, "Bologna"},
        {TSchedaCliente::ProvNasc, "BO"},
        {TSchedaCliente::Sesso, "M"},
        {TSchedaCliente::Recapito, "333 1234567"},
        {TSchedaCliente::IndirizzoRes, "Via Roma 12"},
        {TSchedaCliente::ProvRes, "MO "},
        {TSchedaCliente::ComuneRes, "Modena"},
        {TSchedaCliente::CapRes, "41121"},
        {TSchedaCliente::Estremi, "Bonifico mensile"},
        {TSchedaCliente::TelCasa, "059 123456"},
        {TSchedaCliente::TelUff, "059 654321"},
        {TSchedaCliente::TelCel, "347 7654321"},
        {TSchedaCliente::Fax, "059 111111"},
        {TSchedaCliente::Email, "mario.rossi@esempio.it"},
        {TSchedaCliente::CodFisc, "RSSMRA70E12A944X"},
        {TSchedaCliente::Carta, "4111111111111111"},
        {TSchedaCliente::ScadeCarta, "12/2028"},
        {TSchedaCliente::PartitaIva, "01234567890"},
        {TSchedaCliente::Iban, "IT60X0542811101000000123456"},
        {TSchedaCliente::Documento, "Patente B 1234567"},
        {TSchedaCliente::EnteRil, "Motorizzazione Bologna"},
        {TSchedaCliente::DataRil, "01/02/2020"},
        {TSchedaCliente::Veicolo, "Fiat Panda grigia"},
        {TSchedaCliente::Targa, "AB123CD"},
        {TSchedaCliente::Prezzo, "1,2346"},
        {TSchedaCliente::Questioni, "Fattura di marzo"},
        {TSchedaCliente::Note, " Cliente [abc] storico "},
        {TSchedaCliente::Ricontatta, "S\u00ec"},
        {TSchedaCliente::File01, "patente.jpg"},
    };
    for (const auto& [campo, testo] : valori) {
        s[campo] = QString::fromUtf8(testo);
    }
    return s;
}
