/*
 * Builds two fixed sample cards for the report tests: a receipt card and a customer card, each
 * with every field set. Several values carry leading or trailing blanks so that tests can check
 * what printing does with them, and the receipt tests compare their printed texts against these
 * exact values.
 */
#include "tests/report/SchedaProva.h"

// Receipt card numbered 127 of 2026, for a stay from 13/12/2026 08:45 to 14/12/2026 18:05; the
// receipt tests expect the vehicle, the plate and the end minutes printed without their blanks.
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

// Customer card with every listed field set; the blanks around the name, the residence province
// and the notes, and the brackets in the notes, are there on purpose.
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
    // Each literal is decoded as UTF-8, which matters for the one non-ASCII value, the one given
    // to Ricontatta.
    for (const auto& [campo, testo] : valori) {
        s[campo] = QString::fromUtf8(testo);
    }
    return s;
}
