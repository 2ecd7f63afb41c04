#include "receipts/StampeScheda.h"

#include "common/interfaccia/Report.h"
#include "common/nucleo/Testo.h"

#include <utility>
#include <vector>

namespace {

// A field of the card, trimmed.
QString campo(const DatiScheda& d, TRicevuta::Campo c) {
    return Taglia(d.ricevuta[c]);
}

// "date" + the date + "hour" + hh:mm, for the start or the end of the stay.
QString momento(const QString& data, const QString& ora, const DatiScheda& d,
                TRicevuta::Campo giorno, TRicevuta::Campo ore, TRicevuta::Campo minuti) {
    return data + campo(d, giorno) + ora + campo(d, ore) + u':' + campo(d, minuti);
}

QString inizioSosta(const QString& data, const QString& ora, const DatiScheda& d) {
    return momento(data, ora, d, TRicevuta::DataInizio, TRicevuta::DaOre, TRicevuta::DaMin);
}

QString fineSosta(const QString& data, const QString& ora, const DatiScheda& d) {
    return momento(data, ora, d, TRicevuta::DataFine, TRicevuta::AOre, TRicevuta::AMin);
}

} // namespace

void CompilaTagliando(Report& report, const DatiScheda& dati, const QString& ditta) {
    report.impostaTesto(QStringLiteral("txtDenominazioneDitta"), Taglia(ditta));
    report.impostaTesto(QStringLiteral("txtTarga"), campo(dati, TRicevuta::Targa));
    report.impostaTesto(
        QStringLiteral("txtInizioSosta"),
        inizioSosta(QStringLiteral("Data:  "), QStringLiteral("   -   Ora:  "), dati));
    report.impostaTesto(QStringLiteral("txtOraFineSosta"),
                        campo(dati, TRicevuta::AOre) + u':' + campo(dati, TRicevuta::AMin));
    report.impostaTesto(QStringLiteral("txtDataFineSosta"),
                        QStringLiteral("Data:  ") + campo(dati, TRicevuta::DataFine));
}

void CompilaRicevuta(Report& report, const DatiScheda& dati, const QString& ditta,
                     const QImage& logo) {
    const QString data = QStringLiteral("DATA:  ");
    const QString ora = QStringLiteral("   -   ORA:  ");
    const std::vector<std::pair<QString, QString>> testi{
        {QStringLiteral("txtDenominazioneDitta"), Taglia(ditta)},
        {QStringLiteral("txtNumero"), QStringLiteral("Ricevuta n. ") + Taglia(dati.posizione) +
                                          QStringLiteral(" / ") + Taglia(dati.anno)},
        {QStringLiteral("txtData"),
         QStringLiteral("Data emissione:  ") + campo(dati, TRicevuta::Data)},
        {QStringLiteral("txtVeicolo"), campo(dati, TRicevuta::Veicolo)},
        {QStringLiteral("txtTarga"), campo(dati, TRicevuta::Targa)},
        {QStringLiteral("txtCliente"), campo(dati, TRicevuta::Cliente)},
        {QStringLiteral("txtTotOre"), campo(dati, TRicevuta::TotOre)},
        {QStringLiteral("txtTariffa"), campo(dati, TRicevuta::Tariffa)},
        {QStringLiteral("txtSconto"), campo(dati, TRicevuta::Sconto)},
        {QStringLiteral("txtTotale"), campo(dati, TRicevuta::Totale)},
        {QStringLiteral("txtPagamento"), campo(dati, TRicevuta::Pagamento)},
        {QStringLiteral("txtInizio"), inizioSosta(data, ora, dati)},
        {QStringLiteral("txtFine"), fineSosta(data, ora, dati)},
    };
    // The customer's copy, then the company's: the same values.
    for (const QString& copia : {QString(), QStringLiteral("_B")}) {
        report.impostaImmagine(QStringLiteral("imgLogo") + copia, logo);
        for (const auto& [nome, testo] : testi) {
            report.impostaTesto(nome + copia, testo);
        }
    }
}
