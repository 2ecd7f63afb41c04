/*
 * Tests the parking ticket window. The fixture writes a Logo.ini holding the company name, loads a
 * filled card into the window and shows it. CompilaTagliando is checked directly for the five
 * texts it fills, from a filled card and from an empty one. Printing through btnStampa is checked
 * against the PDF's boxes, with the window closing after a print or a cancel and staying open when
 * the report cannot be written.
 */
#include "common/interfaccia/Report.h"
#include "receipts/StampaTagliando.h"
#include "receipts/StampeScheda.h"
#include "tests/report/Moduli.h"
#include "tests/report/SchedaProva.h"
#include "tests/support/Ambiente.h"
#include "tests/support/Azioni.h"

#include <QFile>
#include <QTest>

namespace {

using A = Allineamento;

const QString ditta = QStringLiteral("AUTORIMESSA CENTRALE S.R.L. Via Roma 12, Bologna");

class Tagliando : public Ambiente {
protected:
    Tagliando() {
        // The ini uses CRLF line ends, and it is written before any print so the company name
        // under [Ditta Emittente] is available.
        scriviFile(QStringLiteral("Logo.ini"),
                   "[Ditta Emittente]\r\nDenominazione=" + ditta.toUtf8() + "\r\n");
        finestra.impostaScheda(SchedaCompilata());
        // The window is shown so that the visibility checks after a print or a cancel are
        // meaningful.
        finestra.show();
    }

    void premi(const char* pulsante) { Clic(&finestra, pulsante); }

    // Prints to a PDF file and gives its path.
    QString stampa() {
        const QString pdf = file(QStringLiteral("tagliando.pdf"));
        ui.rispondiStampa(pdf);
        premi("btnStampa");
        return pdf;
    }

    TfrmStampaTagliando finestra;
};

TEST_F(Tagliando, FillsTheFiveTextsFromTheCardTrimmed) {
    Report report = Report::perNome(QStringLiteral("Tagliando Parcheggio"));
    // The company name is padded with blanks on both sides, so the expected value proves it is
    // trimmed.
    CompilaTagliando(report, SchedaCompilata(), QStringLiteral("  ") + ditta + u' ');
    const std::pair<const char*, const char*> attesi[] = {
        {"txtDenominazioneDitta", "AUTORIMESSA CENTRALE S.R.L. Via Roma 12, Bologna"},
        {"txtTarga", "AB123CD"},
        {"txtInizioSosta", "Data:  13/12/2026   -   Ora:  08:45"},
        {"txtOraFineSosta", "18:05"},
        {"txtDataFineSosta", "Data:  14/12/2026"},
    };
    for (const auto& [nome, testo] : attesi) {
        EXPECT_EQ(report.oggetto(QString::fromLatin1(nome)).testo, QString::fromUtf8(testo))
            << nome;
    }

    // An empty card leaves only the fixed separators: an hour with no digits becomes just ":".
    CompilaTagliando(report, DatiScheda{}, QString());
    EXPECT_EQ(report.oggetto(QStringLiteral("txtInizioSosta")).testo,
              QStringLiteral("Data:     -   Ora:  :"));
    EXPECT_EQ(report.oggetto(QStringLiteral("txtOraFineSosta")).testo, QStringLiteral(":"));
}

TEST_F(Tagliando, PrintsEveryFilledTextInItsBoxAndCloses) {
    const LetturaPdf pdf(stampa());
    // A successful print closes the window.
    EXPECT_FALSE(finestra.isVisible());
    ASSERT_EQ(pdf.pagine(), 1);
    // Boxes on the sheet: the layout's positions plus the 10 mm margins.
    const TestoAtteso attesi[] = {
        {"txtDenominazioneDitta", {38, 14, 35, 18}, A::Inizio, A::Inizio, ditta},
        {"txtTarga", {13.4, 39.8, 28, 4.2}, A::Inizio, A::Centro, "AB123CD"},
        {"txtInizioSosta",
         {13.4, 51, 60.6, 4.2},
         A::Inizio,
         A::Centro,
         "Data: 13/12/2026 - Ora: 08:45"},
        {"txtOraFineSosta", {13, 70, 61, 17}, A::Centro, A::Centro, "18:05"},
        {"txtDataFineSosta", {12, 91, 63, 5}, A::Centro, A::Centro, "Data: 14/12/2026"},
        {"txtMarca", {13, 59.4, 61, 9}, A::Centro, A::Centro, "ORA FINE SOSTA"},
        {"Memo3", {87, 12, 111, 8.4}, A::Centro, A::Centro, "CONDIZIONI DEL SERVIZIO"},
    };
    for (const auto& atteso : attesi) {
        VerificaTesto(pdf, 1, atteso);
    }
}

TEST_F(Tagliando, WithoutLogoIniTheCompanyBoxIsEmpty) {
    // A new window is built after the removal, so nothing set up by the fixture's window is
    // reused.
    QFile::remove(file(QStringLiteral("Logo.ini")));
    TfrmStampaTagliando nuova;
    nuova.impostaScheda(SchedaCompilata());
    nuova.show();
    ui.rispondiStampa(file(QStringLiteral("vuoto.pdf")));
    Clic(&nuova, "btnStampa");
    VerificaTesto(LetturaPdf(file(QStringLiteral("vuoto.pdf"))), 1,
                  {"txtDenominazioneDitta", {38, 14, 35, 18}, A::Inizio, A::Inizio, {}});
}

TEST_F(Tagliando, CancellingThePrintDialogClosesWithoutPrinting) {
    // An empty path answers the print dialog as a cancel.
    ui.rispondiStampa(QString());
    premi("btnStampa");
    EXPECT_FALSE(finestra.isVisible());
    // Only the dialog itself is recorded: no error follows the cancel.
    ASSERT_EQ(ui.eventi().size(), 1);
    EXPECT_EQ(ui.ultimo().tipo, InterazioneProva::Tipo::DialogoStampa);
}

TEST_F(Tagliando, AnnullaClosesWithoutTheDialog) {
    premi("btnAnnulla");
    EXPECT_FALSE(finestra.isVisible());
    EXPECT_TRUE(ui.eventi().isEmpty());
}

TEST_F(Tagliando, ReportFailureReachesTheErrorReportAndTheWindowStaysOpen) {
    // A path inside a folder that does not exist makes the report output fail.
    ui.rispondiStampa(file(QStringLiteral("manca/tagliando.pdf")));
    premi("btnStampa");
    // On failure the window stays open and the error report gets the report's name.
    EXPECT_TRUE(finestra.isVisible());
    EXPECT_EQ(ui.ultimo().tipo, InterazioneProva::Tipo::ErroreGenerale);
    EXPECT_EQ(ui.ultimo().testo,
              QStringLiteral("Impossibile stampare il report \"Tagliando Parcheggio\"."));
}

} // namespace
