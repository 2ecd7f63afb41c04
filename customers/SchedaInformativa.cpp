/*
 * Fills and outputs the "Scheda informativa" report for one customer card. The righe table pairs
 * 24 captions with one or two fields. CompilaSchedaInformativa writes them into the layout as
 * titCampoNN/txtCampoNN, followed by the title and a footer with the date and time.
 * SchedaCompilata loads the layout, fills it and prepares it. The print, preview and PDF functions
 * each run it inside EseguiReport.
 */
#include "customers/SchedaInformativa.h"

#include "common/interfaccia/Interazione.h"
#include "common/interfaccia/OpenURL.h"
#include "common/interfaccia/Report.h"
#include "common/nucleo/CartellaProgramma.h"
#include "common/nucleo/Formati.h"
#include "common/nucleo/Orologio.h"
#include "common/nucleo/Testo.h"

#include <array>

namespace {

using C = TSchedaCliente::Campo;

const QString nomeReport = QStringLiteral("Scheda informativa");

// A row: its caption and its value, made of fields joined by fixed texts.
struct Riga {
    const char* didascalia;
    std::array<C, 2> campi;
    int quanti = 1;
    const char* prima = ""; // before the first field
    const char* tra = "";   // between the two fields
};

// Row order sets the two-digit number of each layout object: the first entry fills
// titCampo01/txtCampo01. Reordering entries moves values between layout boxes.
constexpr std::array<Riga, 24> righe{{
    {"Cognome e nome:", {C::Cliente}},
    {"Data di nascita:", {C::DataNasc}},
    {"Comune di nascita:", {C::ComuneNasc, C::ProvNasc}, 2, "", " "},
    {"Sesso:", {C::Sesso}},
    {"Telefono preferenziale:", {C::Recapito}},
    {"Indirizzo di residenza:", {C::IndirizzoRes}},
    {"Comune di residenza:", {C::ComuneRes, C::ProvRes}, 2, "", " "},
    {"Modalità pagamento:", {C::Estremi}},
    {"Tel. casa:", {C::TelCasa}},
    {"Tel. ufficio:", {C::TelUff}},
    {"Tel. cellulare:", {C::TelCel}},
    {"Fax:", {C::Fax}},
    {"E-mail:", {C::Email}},
    {"Codice fiscale:", {C::CodFisc}},
    {"Partita IVA:", {C::PartitaIva}},
    {"Carta di credito:", {C::Carta, C::ScadeCarta}, 2, "N. ", "  -  Scadenza: "},
    {"IBAN:", {C::Iban}},
    {"Tipo e numero documento:", {C::Documento}},
    {"Ente di rilascio:", {C::EnteRil, C::DataRil}, 2, "", "  -  Data rilascio: "},
    {"Veicolo:", {C::Veicolo}},
    {"Targa:", {C::Targa}},
    {"Tariffa oraria:", {C::Prezzo}},
    {"Questioni in sospeso:", {C::Questioni}},
    {"Note:", {C::Note}},
}};

// One-based position of "Tariffa oraria:" in righe. It must follow the table if rows are inserted
// before it.
constexpr int rigaTariffa = 22;

// Example: the card row with Carta "1234" and ScadeCarta "12/27" gives "N. 1234  -  Scadenza:
// 12/27". The fixed texts appear even when the fields are empty.
QString Valore(const Riga& riga, const TSchedaCliente& scheda) {
    QString testo = QString::fromUtf8(riga.prima) + Taglia(scheda[riga.campi[0]]);
    if (riga.quanti == 2) {
        testo += QString::fromUtf8(riga.tra) + Taglia(scheda[riga.campi[1]]);
    }
    return testo;
}

// Filling must happen before prepara, so that the prepared pages carry the card's texts.
Report SchedaCompilata(const TSchedaCliente& scheda, UscitaScheda uscita) {
    Report report = Report::perNome(nomeReport);
    report.pagina(0).orientamento = QPageLayout::Portrait;
    CompilaSchedaInformativa(report, scheda, uscita);
    report.prepara();
    return report;
}

} // namespace

void CompilaSchedaInformativa(Report& report, const TSchedaCliente& scheda, UscitaScheda uscita) {
    report.impostaTesto(QStringLiteral("txtTitolo"), QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"));
    // n runs from 1 so that "%1" with width 2 and padding '0' yields "01" to "24".
    for (int n = 1; n <= static_cast<int>(righe.size()); ++n) {
        const Riga& riga = righe[n - 1];
        QString didascalia = QString::fromUtf8(riga.didascalia);
        if (n == rigaTariffa && uscita == UscitaScheda::Pdf) {
            didascalia += QStringLiteral(" €");
        }
        const QString numero = QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
        report.impostaTesto(QStringLiteral("titCampo") + numero, didascalia);
        report.impostaTesto(QStringLiteral("txtCampo") + numero, Valore(riga, scheda));
    }
    // The clock is read once, so the date and time in the footer belong to the same instant.
    const QDateTime adesso = Orologio::Adesso();
    report.impostaTesto(QStringLiteral("txtCalce"),
                        QStringLiteral("Stampa eseguita in data ") +
                            Formati::ScriviData(adesso.date()) + QStringLiteral(" alle ore ") +
                            adesso.time().toString(QStringLiteral("HH:mm:ss")));
}

bool StampaSchedaInformativa(QWidget* finestra, const TSchedaCliente& scheda) {
    bool stampata = false;
    // stampata stays false when EseguiReport does not run the body or the print returns false.
    EseguiReport(finestra,
                 [&] { stampata = SchedaCompilata(scheda, UscitaScheda::Carta).stampa(finestra); });
    return stampata;
}

void AnteprimaSchedaInformativa(QWidget* finestra, const TSchedaCliente& scheda) {
    EseguiReport(finestra,
                 [&] { SchedaCompilata(scheda, UscitaScheda::Carta).anteprima(finestra); });
}

QString PercorsoContattoPdf() {
    return CartellaProgramma::File(QStringLiteral("Contatto.pdf"));
}

bool EsportaSchedaInformativa(QWidget* finestra, const TSchedaCliente& scheda) {
    const QString percorso = PercorsoContattoPdf();
    // scritta is EseguiReport's result. The open-file question is asked only when it is true.
    const bool scritta = EseguiReport(finestra, [&] {
        SchedaCompilata(scheda, UscitaScheda::Pdf).esportaPdf(percorso, nomeReport, nomeReport);
    });
    if (scritta && InterazioneCorrente().domanda(finestra, DomandaApriContattoPdf)) {
        TMisc::Open(percorso);
    }
    return scritta;
}
