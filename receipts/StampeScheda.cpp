#include "receipts/StampeScheda.h"

#include "common/Report.h"
#include "common/Testo.h"

#include <utility>
#include <vector>

namespace {

QString inizioSosta(const QString& data, const QString& ora, const DatiScheda& d) {
    return data + Taglia(d.dataInizio) + ora + Taglia(d.daOre) + u':' + Taglia(d.daMin);
}

QString fineSosta(const QString& data, const QString& ora, const DatiScheda& d) {
    return data + Taglia(d.dataFine) + ora + Taglia(d.aOre) + u':' + Taglia(d.aMin);
}

} // namespace

void CompilaTagliando(Report& report, const DatiScheda& dati, const QString& ditta) {
    report.impostaTesto(QStringLiteral("txtDenominazioneDitta"), Taglia(ditta));
    report.impostaTesto(QStringLiteral("txtTarga"), Taglia(dati.targa));
    report.impostaTesto(
        QStringLiteral("txtInizioSosta"),
        inizioSosta(QStringLiteral("Data:  "), QStringLiteral("   -   Ora:  "), dati));
    report.impostaTesto(QStringLiteral("txtOraFineSosta"),
                        Taglia(dati.aOre) + u':' + Taglia(dati.aMin));
    report.impostaTesto(QStringLiteral("txtDataFineSosta"),
                        QStringLiteral("Data:  ") + Taglia(dati.dataFine));
}

void CompilaRicevuta(Report& report, const DatiScheda& dati, const QString& ditta,
                     const QImage& logo) {
    const QString data = QStringLiteral("DATA:  ");
    const QString ora = QStringLiteral("   -   ORA:  ");
    const std::vector<std::pair<QString, QString>> testi{
        {QStringLiteral("txtDenominazioneDitta"), Taglia(ditta)},
        {QStringLiteral("txtNumero"), QStringLiteral("Ricevuta n. ") + Taglia(dati.posizione) +
                                          QStringLiteral(" / ") + Taglia(dati.anno)},
        {QStringLiteral("txtData"), QStringLiteral("Data emissione:  ") + Taglia(dati.data)},
        {QStringLiteral("txtVeicolo"), Taglia(dati.veicolo)},
        {QStringLiteral("txtTarga"), Taglia(dati.targa)},
        {QStringLiteral("txtCliente"), Taglia(dati.cliente)},
        {QStringLiteral("txtTotOre"), Taglia(dati.totOre)},
        {QStringLiteral("txtTariffa"), Taglia(dati.tariffa)},
        {QStringLiteral("txtSconto"), Taglia(dati.sconto)},
        {QStringLiteral("txtTotale"), Taglia(dati.totale)},
        {QStringLiteral("txtPagamento"), Taglia(dati.pagamento)},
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
