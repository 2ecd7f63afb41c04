/*
 * Tests the parking receipt. The TfrmStampaRic window prints a card through the Ricevuta
 * Parcheggio report, and the PDF is read back to find each text in its box, the tints of the two
 * copies and the logo. TestiCopia lists the customer copy; the company copy is the same list moved
 * 148 mm down, with _B added to each name. The fixture writes the company name into Logo.ini when
 * each test starts, and some tests call CompilaRicevuta directly to compare the values of the two
 * copies.
 */
#include "common/interfaccia/Report.h"
#include "receipts/StampaRic.h"
#include "receipts/StampeScheda.h"
#include "tests/report/Moduli.h"
#include "tests/report/SchedaProva.h"
#include "tests/support/Ambiente.h"
#include "tests/support/Azioni.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

namespace {

using A = Allineamento;

const QString ditta =
    QStringLiteral("PARCHEGGIO STAZIONE di Bianchi Luca, Piazza Medaglie d'Oro 1");

// The texts of the customer's copy; the company's copy has them 148 mm lower.
const QList<TestoAtteso>& TestiCopia() {
    // Boxes are in mm from the sheet's corner; the four money-row values are aligned to the end,
    // and all the others to the start.
    static const QList<TestoAtteso> testi{
        {"txtDenominazioneDitta", {56, 14, 70, 24}, A::Inizio, A::Inizio, ditta},
        {"txtNumero", {131, 16.6, 64, 8}, A::Inizio, A::Centro, "Ricevuta n. 127 / 2026"},
        {"txtData", {131, 26.8, 64, 7}, A::Inizio, A::Centro, "Data emissione: 31/12/2025"},
        {"txtCliente", {18.5, 47, 173, 4}, A::Inizio, A::Centro, "ROSSI MARIO"},
        {"txtVeicolo", {18.5, 60, 125.2, 4}, A::Inizio, A::Centro, "FIAT PANDA GRIGIA"},
        {"txtTarga", {149.5, 60, 42, 4}, A::Inizio, A::Centro, "AB123CD"},
        {"txtInizio", {18.5, 73, 81, 4}, A::Inizio, A::Centro, "DATA: 13/12/2026 - ORA: 08:45"},
        {"txtFine", {110.5, 73, 81, 4}, A::Inizio, A::Centro, "DATA: 14/12/2026 - ORA: 18:05"},
        {"txtPagamento", {18.5, 86, 173, 4}, A::Inizio, A::Centro, "BANCOMAT"},
        {"txtTariffa", {16, 104, 38.2, 6}, A::Fine, A::Centro, "2,50"},
        {"txtTotOre", {62, 104, 18.4, 6}, A::Fine, A::Centro, "33"},
        {"txtSconto", {88, 104, 38.2, 6}, A::Fine, A::Centro, "10"},
        {"txtTotale", {146, 104, 48.4, 6}, A::Fine, A::Centro, "74,25"},
    };
    return testi;
}

class Ricevuta : public Ambiente {
protected:
    Ricevuta() {
        // Logo.ini with CRLF lines and a Ditta Emittente section whose Denominazione is the
        // company name expected at the top of each copy.
        scriviFile(QStringLiteral("Logo.ini"),
                   "[Ditta Emittente]\r\nDenominazione=" + ditta.toUtf8() + "\r\n");
    }

    // Opens a window on the card, prints to a PDF file and gives its path.
    QString stampa(const DatiScheda& scheda = SchedaCompilata()) {
        TfrmStampaRic finestra;
        finestra.impostaScheda(scheda);
        finestra.show();
        const QString pdf = file(QStringLiteral("ricevuta.pdf"));
        ui.rispondiStampa(pdf);
        Clic(&finestra, "btnStampa");
        // After a successful print the window has closed itself.
        EXPECT_FALSE(finestra.isVisible());
        return pdf;
    }

    static QImage logoMostrato(const TfrmStampaRic& finestra, const char* nome) {
        // The image the named label shows at the moment.
        return finestra.findChild<QLabel*>(QString::fromLatin1(nome))->pixmap().toImage();
    }
};

TEST_F(Ricevuta, BothCopiesPrintEveryFilledTextInItsBox) {
    const LetturaPdf pdf(stampa());
    ASSERT_EQ(pdf.pagine(), 1);
    for (const double sotto : {0.0, 148.0}) {
        // Copied by value, so moving the box and renaming it leave the static list untouched.
        for (TestoAtteso atteso : TestiCopia()) {
            atteso.box.translate(0, sotto);
            atteso.nome += sotto > 0 ? QStringLiteral("_B") : QString();
            VerificaTesto(pdf, 1, atteso);
        }
    }
    // The copy labels and signature captions are checked one by one because their texts differ
    // between the copies.
    VerificaTesto(pdf, 1,
                  {"Memo13", {11.5, 132, 187, 4.4}, A::Inizio, A::Centro, "COPIA PER IL CLIENTE"});
    VerificaTesto(
        pdf, 1,
        {"Memo15", {11.5, 280, 187, 4.4}, A::Inizio, A::Centro, "COPIA PER LA DITTA EMITTENTE"});
    VerificaTesto(
        pdf, 1,
        {"Memo12", {120, 125, 77, 3.4}, A::Centro, A::Inizio, "(FIRMA DEL PARCHEGGIATORE)"});
    VerificaTesto(pdf, 1,
                  {"Memo14", {120, 273, 77, 3.4}, A::Centro, A::Inizio, "(FIRMA DEL CLIENTE)"});
}

TEST_F(Ricevuta, CustomerCopyIsTintedAliceBlueAndCompanyCopyOldLace) {
    const QImage foglio = LetturaPdf(stampa()).pagina(1, 127); // 5 dots a millimetre
    // Right ends of the tinted boxes, where no text reaches; white boxes stay white.
    const struct {
        QPointF mm;
        QColor colore;
    } punti[] = {
        {{190, 49}, QColor(0xF0, 0xF8, 0xFF)},
        {{190, 49 + 148}, QColor(0xFD, 0xF5, 0xE6)},
        {{198, 134}, QColor(0xF0, 0xF8, 0xFF)},
        {{198, 134 + 148}, QColor(0xFD, 0xF5, 0xE6)},
        {{190, 41}, Qt::white},
        {{190, 41 + 148}, Qt::white},
    };
    for (const auto& p : punti) {
        // Millimetres times 5 give the pixel, and each channel may be off by 3.
        const QColor letto = foglio.pixelColor((p.mm * 5).toPoint());
        EXPECT_NEAR(letto.red(), p.colore.red(), 3) << p.mm.x() << ", " << p.mm.y();
        EXPECT_NEAR(letto.green(), p.colore.green(), 3) << p.mm.x() << ", " << p.mm.y();
        EXPECT_NEAR(letto.blue(), p.colore.blue(), 3) << p.mm.x() << ", " << p.mm.y();
    }
}

TEST_F(Ricevuta, BothCopiesCarryTheSameValues) {
    Report report = Report::perNome(QStringLiteral("Ricevuta Parcheggio"));
    QImage logo(3, 2, QImage::Format_RGB32);
    logo.fill(Qt::green);
    CompilaRicevuta(report, SchedaCompilata(), ditta, logo);
    for (const TestoAtteso& t : TestiCopia()) {
        EXPECT_EQ(report.oggetto(t.nome).testo, report.oggetto(t.nome + QStringLiteral("_B")).testo)
            << t.nome.toStdString();
    }
    // The stored text keeps wider spacing than the PDF check shows, since VerificaTesto compares
    // words, not blanks.
    EXPECT_EQ(report.oggetto(QStringLiteral("txtInizio")).testo,
              QStringLiteral("DATA:  13/12/2026   -   ORA:  08:45"));
    EXPECT_EQ(report.oggetto(QStringLiteral("imgLogo")).immagine, logo);
    EXPECT_EQ(report.oggetto(QStringLiteral("imgLogo_B")).immagine, logo);
}

TEST_F(Ricevuta, UnsavedCardHasNoNumberBeforeTheYear) {
    DatiScheda nuova = SchedaCompilata();
    // A card without posizione, as an unsaved one would be: the number is left out and the two
    // blanks around it remain.
    nuova.posizione.clear();
    Report report = Report::perNome(QStringLiteral("Ricevuta Parcheggio"));
    CompilaRicevuta(report, nuova, ditta, QImage());
    EXPECT_EQ(report.oggetto(QStringLiteral("txtNumero")).testo,
              QStringLiteral("Ricevuta n.  / 2026"));
    EXPECT_EQ(report.oggetto(QStringLiteral("txtNumero_B")).testo,
              QStringLiteral("Ricevuta n.  / 2026"));
}

TEST_F(Ricevuta, LogoIsLogoBmpOrTheDefaultPicture) {
    QImage rosso(60, 30, QImage::Format_RGB32);
    rosso.fill(Qt::red);
    struct Caso {
        const char* descrizione;
        QByteArray logoBmp; // empty: no file
        bool iniIlleggibile;
        QSize stampato;
    };
    // The red picture encoded as BMP in memory, to be written as Logo.bmp.
    QByteArray bmp;
    {
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        rosso.save(&buffer, "BMP");
    }
    // Without a usable Logo.bmp, the logo shown and printed is the 297 x 184 picture of imgTemp.
    const Caso casi[] = {
        {"Logo.bmp", bmp, false, {60, 30}},
        {"no Logo.bmp", {}, false, {297, 184}},
        {"not a picture", "BM non un'immagine", false, {297, 184}},
        // A name that cannot be read skips the logo too.
        {"Logo.ini unreadable", bmp, true, {297, 184}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.descrizione);
        // Each case starts with no Logo.bmp; an empty logoBmp leaves it absent.
        QFile::remove(file(QStringLiteral("Logo.bmp")));
        if (!c.logoBmp.isEmpty()) {
            scriviFile(QStringLiteral("Logo.bmp"), c.logoBmp);
        }
        if (c.iniIlleggibile) {
            QFile::remove(file(QStringLiteral("Logo.ini")));
            // A folder named Logo.ini takes the file's place, so the company name cannot be read.
            ASSERT_TRUE(QDir(cartella.path()).mkdir(QStringLiteral("Logo.ini")));
        }
        TfrmStampaRic finestra;
        finestra.show();
        const QImage mostrato = logoMostrato(finestra, "imgLogo");
        EXPECT_EQ(mostrato.size(), c.stampato);
        if (c.stampato != rosso.size()) {
            EXPECT_EQ(mostrato, logoMostrato(finestra, "imgTemp"));
        }
        // Both copies print it.
        EXPECT_EQ(LetturaPdf(stampa()).immagini(), QList<QSize>({c.stampato, c.stampato}));
    }
}

TEST_F(Ricevuta, CancellingThePrintDialogClosesWithoutPrinting) {
    TfrmStampaRic finestra;
    // Cancelling closes the window too, and the print dialog is the only event.
    finestra.show();
    ui.rispondiStampa(QString());
    Clic(&finestra, "btnStampa");
    EXPECT_FALSE(finestra.isVisible());
    ASSERT_EQ(ui.eventi().size(), 1);
    EXPECT_EQ(ui.ultimo().tipo, InterazioneProva::Tipo::DialogoStampa);
}

TEST_F(Ricevuta, ReportFailureReachesTheErrorReportAndTheWindowStaysOpen) {
    TfrmStampaRic finestra;
    finestra.show();
    // A path in a folder that is never created makes printing fail; the window stays open, and the
    // error names the receipt report.
    ui.rispondiStampa(file(QStringLiteral("manca/ricevuta.pdf")));
    Clic(&finestra, "btnStampa");
    EXPECT_TRUE(finestra.isVisible());
    EXPECT_EQ(ui.ultimo().tipo, InterazioneProva::Tipo::ErroreGenerale);
    EXPECT_EQ(ui.ultimo().testo,
              QStringLiteral("Impossibile stampare il report \"Ricevuta Parcheggio\"."));
}

} // namespace
