/*
 * Fills the named items of the ticket and receipt layouts from a card. Each card value is read by
 * its field, trimmed and set on the Report under an item name. The receipt builds its name and
 * text pairs once, then writes the logo and those pairs twice: under the plain names and under
 * names ending in "_B".
 */
#include "receipts/StampeScheda.h"

#include "common/interfaccia/Report.h"
#include "common/nucleo/Testo.h"

#include <utility>
#include <vector>

namespace {

// A field of the card, trimmed.
QString Campo(const DatiScheda& d, TRicevuta::Campo c) {
    return Taglia(d.ricevuta[c]);
}

// "date" + the date + "hour" + hh:mm, for the start or the end of the stay.
QString Momento(const QString& data, const QString& ora, const DatiScheda& d,
                TRicevuta::Campo giorno, TRicevuta::Campo ore, TRicevuta::Campo minuti) {
    // The labels come first, then the fields: with the receipt's labels, a day field D, hours H
    // and minutes M give "DATA:  D   -   ORA:  H:M".
    return data + Campo(d, giorno) + ora + Campo(d, ore) + u':' + Campo(d, minuti);
}

QString InizioSosta(const QString& data, const QString& ora, const DatiScheda& d) {
    return Momento(data, ora, d, TRicevuta::DataInizio, TRicevuta::DaOre, TRicevuta::DaMin);
}

QString FineSosta(const QString& data, const QString& ora, const DatiScheda& d) {
    return Momento(data, ora, d, TRicevuta::DataFine, TRicevuta::AOre, TRicevuta::AMin);
}

} // namespace

// The ticket does not use FineSosta for the end of the stay. txtOraFineSosta holds only "H:M" with
// no label, and txtDataFineSosta holds only the labelled date, so the hour stands alone in its own
// item.
void CompilaTagliando(Report& report, const DatiScheda& dati, const QString& ditta) {
    report.impostaTesto(QStringLiteral("txtDenominazioneDitta"), Taglia(ditta));
    report.impostaTesto(QStringLiteral("txtTarga"), Campo(dati, TRicevuta::Targa));
    report.impostaTesto(
        QStringLiteral("txtInizioSosta"),
        InizioSosta(QStringLiteral("Data:  "), QStringLiteral("   -   Ora:  "), dati));
    report.impostaTesto(QStringLiteral("txtOraFineSosta"),
                        Campo(dati, TRicevuta::AOre) + u':' + Campo(dati, TRicevuta::AMin));
    report.impostaTesto(QStringLiteral("txtDataFineSosta"),
                        QStringLiteral("Data:  ") + Campo(dati, TRicevuta::DataFine));
}

void CompilaRicevuta(Report& report, const DatiScheda& dati, const QString& ditta,
                     const QImage& logo) {
    const QString data = QStringLiteral("DATA:  ");
    const QString ora = QStringLiteral("   -   ORA:  ");
    // Each text is computed once here, and both copies read this table, so a value changed here
    // changes both copies. For example, position 5 in year Y gives "Ricevuta n. 5 / Y".
    const std::vector<std::pair<QString, QString>> testi{
        {QStringLiteral("txtDenominazioneDitta"), Taglia(ditta)},
        {QStringLiteral("txtNumero"), QStringLiteral("Ricevuta n. ") + Taglia(dati.posizione) +
                                          QStringLiteral(" / ") + Taglia(dati.anno)},
        {QStringLiteral("txtData"),
         QStringLiteral("Data emissione:  ") + Campo(dati, TRicevuta::Data)},
        {QStringLiteral("txtVeicolo"), Campo(dati, TRicevuta::Veicolo)},
        {QStringLiteral("txtTarga"), Campo(dati, TRicevuta::Targa)},
        {QStringLiteral("txtCliente"), Campo(dati, TRicevuta::Cliente)},
        {QStringLiteral("txtTotOre"), Campo(dati, TRicevuta::TotOre)},
        {QStringLiteral("txtTariffa"), Campo(dati, TRicevuta::Tariffa)},
        {QStringLiteral("txtSconto"), Campo(dati, TRicevuta::Sconto)},
        {QStringLiteral("txtTotale"), Campo(dati, TRicevuta::Totale)},
        {QStringLiteral("txtPagamento"), Campo(dati, TRicevuta::Pagamento)},
        {QStringLiteral("txtInizio"), InizioSosta(data, ora, dati)},
        {QStringLiteral("txtFine"), FineSosta(data, ora, dati)},
    };
    // The customer's copy, then the company's: the same values.
    for (const QString& copia : {QString(), QStringLiteral("_B")}) {
        // The empty suffix addresses the customer's copy and "_B" the company's, so "txtTarga" is
        // followed by "txtTarga_B". The layout must hold both sets of names.
        report.impostaImmagine(QStringLiteral("imgLogo") + copia, logo);
        for (const auto& [nome, testo] : testi) {
            report.impostaTesto(nome + copia, testo);
        }
    }
}
