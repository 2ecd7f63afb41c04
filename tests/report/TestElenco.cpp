/*
 * Tests the printed list report: how the summary memo and its band grow with the lines, how a long
 * memo is split over pages without cutting or repeating a line, and what reaches the PDF when it
 * is read back through LetturaPdf. The fixture prints through StampaElenco, with the test UI
 * answering the print dialog with a PDF path. VerificaElencoStampato then walks the printed words
 * to prove their order, the margins, the title and the footer. Further tests cover the list
 * control's print command, the question asked before the income statement, literal brackets, an
 * empty list, a footer pushed to a new page, a cancelled dialog and a failing output.
 */
#include "common/interfaccia/ListaRisultati.h"
#include "common/interfaccia/Report.h"
#include "common/interfaccia/StampaElenco.h"
#include "tests/report/LetturaPdf.h"
#include "tests/support/Ambiente.h"
#include "tests/support/VociProva.h"

#include <QWidget>

namespace {

// The stub UI must be given the PDF path before StampaElenco opens its print dialog; finestra is
// the parent window of every print.
class Elenco : public Ambiente {
protected:
    QString stampaElenco(const QString& titolo, const QStringList& righe,
                         const QStringList& aggiunte = {}) {
        const QString pdf = file(QStringLiteral("elenco.pdf"));
        ui.rispondiStampa(pdf);
        StampaElenco(&finestra, titolo, Voci(righe), aggiunte);
        return pdf;
    }
    QWidget finestra;
};

// Keys R001, R002 and so on, zero padded to three digits: 7 gives R007, and 1000 gives R1000.
QStringList ChiaviNumerate(int quante) {
    QStringList chiavi;
    for (int i = 1; i <= quante; ++i) {
        chiavi << QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0'));
    }
    return chiavi;
}

// Each row starts with its key and ends in a plate built from it; R007, for example, ends in
// AB007CD, so every key is a word that appears exactly once.
QStringList RigheNumerate(int quante) {
    QStringList righe;
    for (const QString& chiave : ChiaviNumerate(quante)) {
        righe << chiave + QStringLiteral("  14/12/2026  FIAT PANDA    AB") + chiave.mid(1) + "CD";
    }
    return righe;
}

TEST_F(Elenco, MemoAndBandGrowWithTheLines) {
    Report report = Report::perNome(QStringLiteral("Riepilogo dati"));
    CompilaElenco(report, QStringLiteral("Titolo"), Voci(RigheNumerate(98)),
                  {QStringLiteral("---"), QStringLiteral("TOTALE:")});
    EXPECT_NEAR(report.oggetto(QStringLiteral("txtRiepilogo")).posizione.height(),
                UnitaInMm(1282.2), 1e-9);
    EXPECT_NEAR(report.banda(QStringLiteral("MasterData")).altezza, UnitaInMm(1292.2), 1e-9);
    const QStringList memo = report.oggetto(QStringLiteral("txtRiepilogo")).testo.split(u'\n');
    ASSERT_EQ(memo.size(), 100);
    EXPECT_EQ(memo.first(), RigheNumerate(1).first());
    EXPECT_EQ(memo.last(), QStringLiteral("TOTALE:"));
}

TEST_F(Elenco, SplitMemoKeepsEveryLineWholeInsideItsBoxAndThePage) {
    // Row counts that need more than one page. Each printed piece must fit its rows in its own
    // height and end above the 200 mm line, and together the pieces must print every row.
    for (const int righe : {100, 160, 213}) {
        Report report = Report::perNome(QStringLiteral("Riepilogo dati"));
        CompilaElenco(report, QStringLiteral("Titolo"), Voci(RigheNumerate(righe)), {});
        report.prepara();
        qsizetype stampate = 0;
        for (const PaginaPronta& pagina : report.pagine()) {
            for (const ElementoPronto& e : pagina.elementi) {
                if (e.oggetto.nome != QLatin1String("txtRiepilogo")) {
                    continue;
                }
                stampate += e.righe.size();
                EXPECT_LE(static_cast<double>(e.righe.size()) * e.passo,
                          e.oggetto.posizione.height() + 1e-6);
                EXPECT_LE(e.oggetto.posizione.bottom(), 200 + 1e-6);
            }
        }
        EXPECT_EQ(stampate, righe);
    }
}

TEST_F(Elenco, LinesOfALongListPrintOnceAndInOrderAcrossThePages) {
    // 53 is one more than the 52 rows that fill the first page, and 1000 needs many pages; the
    // pieces joined in order must equal the rows followed by the extra line, exactly.
    for (const int righe : {53, 1000}) {
        const QStringList memo = RigheNumerate(righe) + QStringList{QStringLiteral("TOTALE:")};
        const Report report = PreparaElenco(QStringLiteral("Titolo"), Voci(RigheNumerate(righe)),
                                            {QStringLiteral("TOTALE:")});
        QStringList stampate;
        for (const PaginaPronta& pagina : report.pagine()) {
            for (const ElementoPronto& e : pagina.elementi) {
                if (e.oggetto.nome == QLatin1String("txtRiepilogo")) {
                    stampate += e.righe;
                }
            }
        }
        EXPECT_GT(report.pagine().size(), 1);
        EXPECT_EQ(stampate, memo) << righe << " lines";
    }
}

// Every key once, in order from page to page and top to bottom, at the
// memo's left inside the margins; the title once at the top of the first
// page; the footer once, after the last key on the last page.
void VerificaElencoStampato(const LetturaPdf& pdf, const QStringList& chiavi,
                            const QString& parolaTitolo) {
    ASSERT_GE(pdf.pagine(), 2);
    // Starting at page 1 with a top of -1 lets the first key pass the order check wherever it
    // stands on page 1.
    int paginaPrima = 1;
    double altoPrima = -1;
    for (const QString& chiave : chiavi) {
        QList<ParolaPdf> trovate;
        for (const ParolaPdf& p : pdf.parole()) {
            if (p.testo == chiave) {
                trovate.append(p);
            }
        }
        ASSERT_EQ(trovate.size(), 1) << chiave.toStdString();
        const ParolaPdf& p = trovate.first();
        // Strictly later means a later page, or the same page with a larger top, so a repeated or
        // swapped line fails.
        EXPECT_TRUE(p.pagina > paginaPrima || (p.pagina == paginaPrima && p.box.top() > altoPrima))
            << chiave.toStdString();
        EXPECT_NEAR(p.box.left(), 10 + 3, 0.5); // margin and the memo's left
        EXPECT_LE(p.box.bottom(), 200.0);       // inside the bottom margin
        paginaPrima = p.pagina;
        altoPrima = p.box.top();
    }
    EXPECT_EQ(paginaPrima, pdf.pagine()) << "the last line is on the last page";

    QList<ParolaPdf> titoli;
    QList<ParolaPdf> piedi;
    for (const ParolaPdf& p : pdf.parole()) {
        if (p.testo == parolaTitolo) {
            titoli.append(p);
        }
        // The word eseguita appears only in the footer, so it locates the footer line.
        if (p.testo == QLatin1String("eseguita")) {
            piedi.append(p);
        }
    }
    ASSERT_EQ(titoli.size(), 1);
    EXPECT_EQ(titoli.first().pagina, 1);
    EXPECT_NEAR(titoli.first().box.center().y(), 10 + 1 + 2.5, 0.5);
    ASSERT_EQ(piedi.size(), 1);
    EXPECT_EQ(piedi.first().pagina, pdf.pagine());
    EXPECT_GT(piedi.first().box.top(), altoPrima);
    // Widening the footer word's box by 150 mm on each side gathers the whole footer line on the
    // last page.
    EXPECT_EQ(
        LetturaPdf::unisci(pdf.paroleIn(pdf.pagine(), piedi.first().box.adjusted(-150, 0, 150, 0))),
        QStringLiteral("Stampa eseguita in data 14/12/2026"));
}

TEST_F(Elenco, HundredLinesSplitAcrossPagesWithTitleOnceAndFooterAfterTheLast) {
    const LetturaPdf pdf(stampaElenco(QStringLiteral("Riepilogo ricevute e tagliandi"),
                                      RigheNumerate(100), {QStringLiteral("TOTALE:")}));
    VerificaElencoStampato(pdf, ChiaviNumerate(100) << QStringLiteral("TOTALE:"),
                           QStringLiteral("tagliandi"));
}

// The rows go in reversed and are then sorted by the voci, so the keys can only come out as R001
// to R100 if the command prints in the order the control shows.
TEST_F(Elenco, TheListCommandPrintsTheControlsLinesInTheOrderShown) {
    ListaRisultati lista(&finestra);
    QStringList righe = RigheNumerate(100);
    std::reverse(righe.begin(), righe.end());
    VociElenco voci = Voci(righe, QList<qint64>(righe.size(), 1));
    voci.ordina();
    lista.impostaVoci(std::move(voci));
    const QString pdf = file(QStringLiteral("lista.pdf"));
    ui.rispondiStampa(pdf);
    StampaLista(lista, QStringLiteral("Riepilogo ricevute e tagliandi"));
    const LetturaPdf letto(pdf);
    VerificaElencoStampato(letto, ChiaviNumerate(100), QStringLiteral("tagliandi"));
    // The memo ends a line below the last line's top and its band 10 units
    // later; the footer's text stands 2 mm into the footer band.
    double ultimaRiga = 0;
    double piede = 0;
    for (const ParolaPdf& p : letto.parole()) {
        if (p.testo == QLatin1String("R100")) {
            ultimaRiga = p.box.top();
        }
        if (p.testo == QLatin1String("eseguita")) {
            piede = p.box.top();
        }
    }
    // The gap from the last row's top to the footer's top is one line step plus the band's 10
    // units, in mm, plus the footer text's 2 mm offset, within 1 mm.
    EXPECT_NEAR(piede - ultimaRiga, UnitaInMm(12.822 + 10) + 2, 1.0);
}

// Three rounds. An empty list only shows the warning; with one line, a No answer stops after the
// question; a Yes answer goes on to the print dialog, which makes two events.
TEST_F(Elenco, TheIncomeStatementRefusesAnEmptyListAndAsksFirst) {
    ListaRisultati lista(&finestra);
    StampaLista(lista, QStringLiteral("Riepilogo incassi"), {},
                PrimaDellaStampa::RifiutaVuotoEChiedi);
    ASSERT_EQ(ui.eventi().size(), 1);
    EXPECT_EQ(ui.ultimo().tipo, InterazioneProva::Tipo::Avviso);
    EXPECT_EQ(ui.ultimo().testo, AvvisoRiepilogoVuoto);

    lista.aggiungi(QStringLiteral("Data: 01/03/2026"));
    ui.svuota();
    ui.rispondiDomanda(false);
    StampaLista(lista, QStringLiteral("Riepilogo incassi"), {},
                PrimaDellaStampa::RifiutaVuotoEChiedi);
    ASSERT_EQ(ui.eventi().size(), 1) << "No prints nothing";
    EXPECT_EQ(ui.ultimo().tipo, InterazioneProva::Tipo::Domanda);
    EXPECT_EQ(ui.ultimo().testo, DomandaStampaRiepilogo);

    ui.svuota();
    ui.rispondiDomanda(true);
    const QString pdf = file(QStringLiteral("incassi.pdf"));
    ui.rispondiStampa(pdf);
    StampaLista(lista, QStringLiteral("Riepilogo incassi"), {QStringLiteral("TOTALE")},
                PrimaDellaStampa::RifiutaVuotoEChiedi);
    ASSERT_EQ(ui.eventi().size(), 2);
    EXPECT_EQ(ui.ultimo().tipo, InterazioneProva::Tipo::DialogoStampa);
    EXPECT_EQ(LetturaPdf::unisci(LetturaPdf(pdf).parole()),
              QStringLiteral("Riepilogo incassi Data: 01/03/2026 TOTALE Stampa eseguita in data "
                             "14/12/2026"));
}

// Nothing in brackets is expanded here, neither in the title nor in the row. The boxes read are
// the title band from 10 to 18 mm, a 3.4 mm line, and the footer 2.6 mm after that line.
TEST_F(Elenco, BracketsInTitleAndLinesPrintLiterally) {
    const LetturaPdf pdf(stampaElenco(QStringLiteral("Riepilogo [DATE]"),
                                      {QStringLiteral("cliente [abc] del [DATE]")}));
    ASSERT_EQ(pdf.pagine(), 1);
    // Title band, then the first memo line, then the footer.
    EXPECT_EQ(LetturaPdf::unisci(pdf.paroleIn(1, QRectF(10, 10, 277, 8))),
              QStringLiteral("Riepilogo [DATE]"));
    EXPECT_EQ(LetturaPdf::unisci(pdf.paroleIn(1, QRectF(10, 18, 277, 3.4))),
              QStringLiteral("cliente [abc] del [DATE]"));
    EXPECT_EQ(LetturaPdf::unisci(pdf.paroleIn(1, QRectF(10, 18 + 3.4 + 2.6, 277, 8))),
              QStringLiteral("Stampa eseguita in data 14/12/2026"));
}

TEST_F(Elenco, EmptyListPrintsTitleAndFooter) {
    const LetturaPdf pdf(stampaElenco(QStringLiteral("Riepilogo contatti"), {}));
    ASSERT_EQ(pdf.pagine(), 1);
    EXPECT_EQ(LetturaPdf::unisci(pdf.parole()),
              QStringLiteral("Riepilogo contatti Stampa eseguita in data 14/12/2026"));
}

TEST_F(Elenco, FooterThatDoesNotFitAfterAFullPageGoesToTheNextPage) {
    // 52 lines and the band's space fill the first page but for less than a footer.
    const LetturaPdf pdf(stampaElenco(QStringLiteral("Titolo"), RigheNumerate(52)));
    // The rows stay on page 1 and page 2 carries only the footer, centred near the top margin plus
    // its 2 mm offset in the footer band.
    ASSERT_EQ(pdf.pagine(), 2);
    QList<ParolaPdf> seconda;
    for (const ParolaPdf& p : pdf.parole()) {
        if (p.pagina == 2) {
            seconda.append(p);
        }
        if (p.testo == QLatin1String("R052")) {
            EXPECT_EQ(p.pagina, 1);
        }
    }
    EXPECT_EQ(LetturaPdf::unisci(seconda), QStringLiteral("Stampa eseguita in data 14/12/2026"));
    EXPECT_NEAR(LetturaPdf::ingombro(seconda).center().y(), 10 + 2 + 2.5, 0.5);
}

TEST_F(Elenco, CancelledPrintDialogPrintsNothingAndShowsNoError) {
    // Answering with an empty path cancels the dialog; the dialog is then the only event, and no
    // error follows.
    ui.rispondiStampa(QString());
    StampaElenco(&finestra, QStringLiteral("Titolo"), Voci(RigheNumerate(3)), {});
    ASSERT_EQ(ui.eventi().size(), 1);
    EXPECT_EQ(ui.ultimo().tipo, InterazioneProva::Tipo::DialogoStampa);
}

TEST_F(Elenco, ReportFailureReachesTheErrorReportAndTheWindowStaysOpen) {
    finestra.show();
    // A path inside a folder the test never creates, so writing the PDF fails. The error names the
    // report used, Riepilogo dati, and the window stays open.
    ui.rispondiStampa(file(QStringLiteral("manca/elenco.pdf")));
    StampaElenco(&finestra, QStringLiteral("Titolo"), Voci(RigheNumerate(3)), {});
    EXPECT_EQ(ui.ultimo().tipo, InterazioneProva::Tipo::ErroreGenerale);
    EXPECT_EQ(ui.ultimo().testo,
              QStringLiteral("Impossibile stampare il report \"Riepilogo dati\"."));
    EXPECT_TRUE(finestra.isVisible());
}

} // namespace
