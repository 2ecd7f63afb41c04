/*
 * Checks the customer information sheet. A filled card is printed through the answered print
 * dialog into a PDF, and the PDF's words are compared with the boxes the layout puts them in.
 * Other tests fill the report directly from an empty card, print an over-long note and count dark
 * pixels, and compare the tariff caption across printing, preview and export. The rest exercise
 * the export to the fixed contact PDF: its open question, a second export over it, and a folder
 * that cannot be written. Files are placed through file() and dialogs are answered in advance
 * through ui, both inherited from Ambiente.
 */
#include "customers/SchedaInformativa.h"

#include "common/interfaccia/Report.h"
#include "tests/report/Moduli.h"
#include "tests/report/SchedaProva.h"
#include "tests/support/Ambiente.h"

#include <QFile>
#include <QUrl>
#include <QWidget>

namespace {

using A = Allineamento;
using C = TSchedaCliente;

// The 24 rows as printed: caption and value.
const QList<std::pair<QString, QString>>& RigheStampate() {
    // Row n of the sheet is entry n - 1 here, and both tests index this list by the same number
    // that names the layout objects, so the order must match that numbering.
    static const QList<std::pair<QString, QString>> righe{
        {"Cognome e nome:", "Rossi Mario"},
        {"Data di nascita:", "12/05/1970"},
        {"Comune di nascita:", "Bologna BO"},
        {"Sesso:", "M"},
        {"Telefono preferenziale:", "333 1234567"},
        {"Indirizzo di residenza:", "Via Roma 12"},
        {"Comune di residenza:", "Modena MO"},
        {QString::fromUtf8("Modalità pagamento:"), "Bonifico mensile"},
        {"Tel. casa:", "059 123456"},
        {"Tel. ufficio:", "059 654321"},
        {"Tel. cellulare:", "347 7654321"},
        {"Fax:", "059 111111"},
        {"E-mail:", "mario.rossi@esempio.it"},
        {"Codice fiscale:", "RSSMRA70E12A944X"},
        {"Partita IVA:", "01234567890"},
        {"Carta di credito:", "N. 4111111111111111 - Scadenza: 12/2028"},
        {"IBAN:", "IT60X0542811101000000123456"},
        {"Tipo e numero documento:", "Patente B 1234567"},
        {"Ente di rilascio:", "Motorizzazione Bologna - Data rilascio: 01/02/2020"},
        {"Veicolo:", "Fiat Panda grigia"},
        {"Targa:", "AB123CD"},
        {"Tariffa oraria:", "1,2346"},
        {"Questioni in sospeso:", "Fattura di marzo"},
        {"Note:", "Cliente [abc] storico"},
    };
    return righe;
}

// The boxes on the sheet: the layout's positions plus the 10 mm margins.
QRectF BoxDidascalia(int riga) {
    // Rows are 10 mm apart starting at 34 mm: row 1 sits at y 34 and row 24 at 34 + 230 = 264. The
    // caption box spans x 13 to 65.
    return {13, 34 + 10.0 * (riga - 1), 52, 6};
}
QRectF BoxValore(int riga) {
    // The value box starts 5 mm right of the caption box and ends at x 198, 12 mm from the right
    // edge of the 210 mm sheet used below.
    return {70, 34 + 10.0 * (riga - 1), 128, 6};
}

class SchedaInformativa : public Ambiente {
protected:
    // Prints through the print dialog into a PDF file and gives its path.
    QString stampa(const TSchedaCliente& scheda) {
        // The answer must be set before the call, because the print dialog opens inside
        // StampaSchedaInformativa and is answered with this path.
        const QString pdf = file("stampa.pdf");
        ui.rispondiStampa(pdf);
        // A failing print is recorded with EXPECT rather than ASSERT, because ASSERT cannot be
        // used in a function that returns a value. The path is still returned for the caller to
        // open.
        EXPECT_TRUE(StampaSchedaInformativa(&finestra, scheda));
        return pdf;
    }

    // Parent widget passed to every call that can show a dialog.
    QWidget finestra;
};

TEST_F(SchedaInformativa, EveryRowPrintsCaptionAndValueInTheirBoxes) {
    const LetturaPdf pdf(stampa(SchedaClienteCompilata()));
    // The sheet fits on one page, and every check below reads only page 1.
    ASSERT_EQ(pdf.pagine(), 1);
    for (int n = 1; n <= 24; ++n) {
        const auto& [didascalia, valore] = RigheStampate()[n - 1];
        // Object names carry a two-digit number, so row 7 is titCampo07/txtCampo07 and row 24 is
        // titCampo24/txtCampo24.
        const QString numero = QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
        VerificaTesto(pdf, 1,
                      {"titCampo" + numero, BoxDidascalia(n), A::Inizio, A::Centro, didascalia});
        VerificaTesto(pdf, 1, {"txtCampo" + numero, BoxValore(n), A::Inizio, A::Centro, valore});
    }
    VerificaTesto(
        pdf, 1, {"txtTitolo", {33, 13, 165, 9}, A::Centro, A::Centro, "SCHEDA ANAGRAFICA CLIENTE"});
    VerificaTesto(pdf, 1,
                  {"txtCalce",
                   {13, 279, 185, 6},
                   A::Centro,
                   A::Centro,
                   "Stampa eseguita in data 14/12/2026 alle ore 10:30:15"});
    // The postal code, the recontact flag and the attachments are not printed.
    for (const char* assente : {"41121", "S\u00ec", "patente.jpg"}) {
        for (const ParolaPdf& p : pdf.parole()) {
            EXPECT_NE(p.testo, QString::fromUtf8(assente));
        }
    }
}

// Fills the report for paper output without printing, so the object texts can be read back exactly
// as set, blanks included.
TEST_F(SchedaInformativa, EmptyCardFillsTheJoinedRowsWithTheirFixedTexts) {
    Report report = Report::perNome("Scheda informativa");
    CompilaSchedaInformativa(report, TSchedaCliente{}, UscitaScheda::Carta);
    for (int n = 1; n <= 24; ++n) {
        const QString numero = QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
        QString atteso;
        // Rows 3 and 7 join two fields with a space, and rows 16 and 19 join a number and a date
        // behind fixed labels. With every field empty only those fixed parts remain, and every
        // other row expects the empty string.
        switch (n) {
        case 3:
        case 7:
            atteso = " ";
            break;
        case 16:
            atteso = "N.   -  Scadenza: ";
            break;
        case 19:
            atteso = "  -  Data rilascio: ";
            break;
        }
        // Streaming n puts the row number in any failure message.
        EXPECT_EQ(report.oggetto("txtCampo" + numero).testo, atteso) << n;
        EXPECT_EQ(report.oggetto("titCampo" + numero).testo, RigheStampate()[n - 1].first) << n;
    }
}

TEST_F(SchedaInformativa, LongValueIsCutAtTheRightEdgeOfItsBox) {
    TSchedaCliente scheda;
    // Fifteen repeats of the 17-character phrase give 255 characters, cut to 250: far wider than
    // the 128 mm value box.
    scheda[C::Note] = QString("Nota molto lunga ").repeated(15).left(250);
    // At 127 dpi a millimetre is 5 dots, so millimetres become pixels by multiplying by 5. For
    // example, the top of row 24 at 264 mm is pixel row 1320.
    const QImage foglio = LetturaPdf(stampa(scheda)).pagina(1, 127); // 5 dots a millimetre
    const QRectF box = BoxValore(24);
    // Counts pixels darker than mid-grey between x positions da and a (in mm), over the value
    // box's height.
    const auto scuri = [&foglio, &box](double da, double a) {
        int quanti = 0;
        for (int y = qRound(box.top() * 5); y < qRound(box.bottom() * 5); ++y) {
            for (int x = qRound(da * 5); x < qRound(a * 5); ++x) {
                quanti += qGray(foglio.pixel(x, y)) < 128;
            }
        }
        return quanti;
    };
    // Ink in the last 8 mm shows the text reaches the right edge. No ink from 0.5 mm past that
    // edge to the sheet's edge shows the text is cut there rather than running on.
    EXPECT_GT(scuri(box.right() - 8, box.right()), 0);
    EXPECT_EQ(scuri(box.right() + 0.5, 210), 0);
}

TEST_F(SchedaInformativa, TariffCaptionHasTheEuroSignOnlyInThePdf) {
    const QString euro = QString::fromUtf8("Tariffa oraria: €");
    const auto didascalia = [](const QString& pdf) {
        return LetturaPdf::unisci(LetturaPdf(pdf).paroleIn(1, BoxDidascalia(22)));
    };
    // Printing leaves the euro sign out of the caption.
    EXPECT_EQ(didascalia(stampa(SchedaClienteCompilata())), "Tariffa oraria:");

    const QString anteprima = file("anteprima.pdf");
    // The preview is routed into a PDF file so its text can be read like the printed one.
    ui.anteprimaInPdf(anteprima);
    AnteprimaSchedaInformativa(&finestra, SchedaClienteCompilata());
    EXPECT_EQ(didascalia(anteprima), "Tariffa oraria:");

    EXPECT_TRUE(EsportaSchedaInformativa(&finestra, SchedaClienteCompilata()));
    // Only the export writes the caption with the euro sign.
    EXPECT_EQ(didascalia(PercorsoContattoPdf()), euro);
}

TEST_F(SchedaInformativa, PdfIsWrittenWithTitleAndSubjectThenOpenedOnYes) {
    // The export always goes to Contatto.pdf in the test folder.
    EXPECT_EQ(PercorsoContattoPdf(), file("Contatto.pdf"));
    // Answering no to the open question must leave nothing opened.
    ui.rispondiDomanda(false);
    ASSERT_TRUE(EsportaSchedaInformativa(&finestra, SchedaClienteCompilata()));
    EXPECT_EQ(ui.testi(), QStringList{DomandaApriContattoPdf});
    EXPECT_TRUE(ui.aperti().isEmpty());
    const LetturaPdf pdf(PercorsoContattoPdf());
    EXPECT_EQ(pdf.info("Title"), "Scheda informativa");
    EXPECT_EQ(pdf.info("Subject"), "Scheda informativa");

    // A second export replaces the file without another question.
    TSchedaCliente altra = SchedaClienteCompilata();
    altra[C::Cliente] = "Bianchi Anna";
    // This time the question is answered yes, so the file is opened through its local URL.
    ui.rispondiDomanda(true);
    ASSERT_TRUE(EsportaSchedaInformativa(&finestra, altra));
    // ui.testi() accumulates, so two equal entries mean exactly one open question per export and
    // no other prompt.
    EXPECT_EQ(ui.testi(), QStringList({DomandaApriContattoPdf, DomandaApriContattoPdf}));
    EXPECT_EQ(ui.aperti(), QList<QUrl>{QUrl::fromLocalFile(PercorsoContattoPdf())});
    // The first value box now holds the second card's name, so the file was rewritten rather than
    // kept.
    EXPECT_EQ(LetturaPdf::unisci(LetturaPdf(PercorsoContattoPdf()).paroleIn(1, BoxValore(1))),
              "Bianchi Anna");
    // Only one file is left in the folder: the export leaves no temporary or extra copy behind.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files), QStringList{"Contatto.pdf"});
}

TEST_F(SchedaInformativa, FailedExportIsReportedWithoutTheQuestionAndKeepsTheEarlierFile) {
    // An earlier file with known content shows that a failed export leaves it untouched.
    scriviFile("Contatto.pdf", "earlier");
    // The folder is made read-only while bloccata exists. Where the platform does not allow that,
    // the test is skipped instead of failing.
    SolaLettura bloccata(cartella.path());
    if (!bloccata.riuscito()) {
        GTEST_SKIP() << "the folder cannot be made unwritable here";
    }
    ui.rispondiDomanda(true);
    EXPECT_FALSE(EsportaSchedaInformativa(&finestra, SchedaClienteCompilata()));
    // A single interaction, the error: no open question is asked even though ui would answer yes.
    ASSERT_EQ(ui.eventi().size(), 1);
    EXPECT_EQ(ui.ultimo().tipo, InterazioneProva::Tipo::ErroreGenerale);
    EXPECT_TRUE(ui.aperti().isEmpty());
    EXPECT_EQ(leggiFile("Contatto.pdf"), "earlier");
}

} // namespace
