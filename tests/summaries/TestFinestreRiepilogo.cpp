/*
 * Tests the annual, monthly and quarterly summary windows opened from the receipt card. Each test
 * writes a small 2026 archive with scriviArchivio and opens a summary through Riepiloghi::apri.
 * That helper opens the card, clicks the summary button and runs the test's checks on the active
 * dialog. It then requires that no FinestraRiepilogo child remains. The checks cover titles,
 * listed customers, totals, counts, searching, help, closing and the printed PDF.
 */
#include "common/interfaccia/StampaElenco.h"
#include "receipts/Ricevute.h"
#include "summaries/RiepAnnuale.h"
#include "summaries/RiepMensile.h"
#include "summaries/RiepTrimestrale.h"
#include "tests/summaries/FinestreRiepiloghi.h"
#include "tests/support/VociProva.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using Tipo = InterazioneProva::Tipo;

class Riepiloghi : public FinestreRiepiloghi {
protected:
    // Opens a summary from the receipt card's button and runs the action on
    // it while it is shown; afterwards no summary window is left.
    void apri(const char* pulsante, const std::function<void(QWidget*)>& azione,
              std::source_location luogo = std::source_location::current()) {
        // The card has to be open before its summary buttons can be clicked.
        apriScheda();
        AlDialogoAttivo([&] { Clic(pulsante); }, azione, luogo);
        // Runs after the action, whether or not it closed the summary itself.
        EXPECT_TRUE(frmRicevute->findChildren<FinestraRiepilogo*>().isEmpty());
    }
};

TEST_F(Riepiloghi, AnnualListsTheDatedReceiptsOfTheYearInArchiveOrderWithTheirTotal) {
    // Only the dated 2026 receipts count. The undated and 2025 entries are left out, so the total
    // is 12,50 + 7,00 + 0,30 = 19,80 over 3 receipts, in archive order.
    scriviArchivio({
        {"05/03/2026", "Rossi Mario", "12,50"},
        {"", "Senza data", "99,00"},
        {"31/12/2025", "Altro anno", "50,00"},
        {"01/01/2026", "Bianchi Anna", "7,00"},
        {"14/12/2026", "Verdi Luca", "0,30"},
    });
    apri("cmdRiepAnnuale", [&](QWidget* f) {
        EXPECT_NE(qobject_cast<TfrmRiepAnnuale*>(f), nullptr);
        EXPECT_EQ(f->windowTitle(), " Quadrivello - Riepilogo annuale ricevute emesse");
        EXPECT_TRUE(f->isMaximized());
        EXPECT_EQ(testoDi(f, "titTipologia"), "Ricevute emesse nell'anno 2026");
        EXPECT_EQ(clienti(f), (QStringList{"Rossi Mario", "Bianchi Anna", "Verdi Luca"}));
        EXPECT_EQ(testoDi(f, "lblTotale"), "€ 19,80");
        EXPECT_EQ(testoDi(f, "panInfo"), "Il presente riepilogo contiene 3 ricevute.");
        EXPECT_TRUE(HaIlFuoco(ControlloDi(f, "txtTrova")));

        // The key is in capitals while the customer is "Bianchi Anna". Row 1 is the second listed
        // line, and no message may be raised.
        trova(f, "BIANCHI");
        EXPECT_EQ(lista(f)->rigaSelezionata(), 1);
        EXPECT_TRUE(ui.eventi().isEmpty());
    });
}

TEST_F(Riepiloghi, MonthlyAndQuarterlyListTheChosenPeriodOfTheCardsYear) {
    // The March 2025 receipt shares a month with "Marzo" but belongs to another year, so it is
    // never listed.
    scriviArchivio({
        {"02/01/2026", "Gennaio", "1,00"},
        {"31/03/2026", "Marzo", "2,00"},
        {"01/04/2026", "Aprile", "4,00"},
        {"15/03/2025", "Marzo di un altro anno", "8,00"},
    });
    const struct {
        const char* pulsante;
        // How many times Down is pressed in the choice list; 0 leaves it untouched.
        int giu;
        QStringList clienti;
        QString titolo;
        QString totale;
    } casi[] = {
        {"cmdRiepMensile", 0, {"Gennaio"}, "Ricevute emesse nel mese di gennaio 2026", "€ 1,00"},
        {"cmdRiepMensile", 2, {"Marzo"}, "Ricevute emesse nel mese di marzo 2026", "€ 2,00"},
        {"cmdRiepMensile", 4, {}, "Ricevute emesse nel mese di maggio 2026", "€ 0,00"},
        {"cmdRiepTrimestrale",
         0,
         {"Gennaio", "Marzo"},
         "Ricevute emesse nel trimestre di gennaio, febbraio, marzo 2026",
         "€ 3,00"},
        {"cmdRiepTrimestrale",
         1,
         {"Aprile"},
         "Ricevute emesse nel trimestre di aprile, maggio, giugno 2026",
         "€ 4,00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.titolo.toStdString());
        apri(c.pulsante, [&](QWidget* f) {
            const bool mensile = qobject_cast<TfrmRiepMensile*>(f) != nullptr;
            EXPECT_TRUE(mensile || qobject_cast<TfrmRiepTrimestrale*>(f) != nullptr);
            EXPECT_EQ(f->windowTitle(),
                      mensile ? " Quadrivello - Riepilogo mensile ricevute emesse"
                              : " Quadrivello - Riepilogo trimestrale ricevute emesse");
            EXPECT_EQ(testoDi(f, "lblAnno"), "2026");
            auto* selezione = ControlloDi<QComboBox>(f, "cboSelezione");
            EXPECT_EQ(selezione->count(), mensile ? 12 : 4);
            EXPECT_EQ(selezione->currentText(), mensile ? "GENNAIO" : "GENNAIO, FEBBRAIO, MARZO");
            // Before the show button, only the selection panel is visible. Afterwards the two
            // panels swap.
            EXPECT_TRUE(ControlloDi(f, "panSelezione")->isVisible());
            EXPECT_FALSE(ControlloDi(f, "panContainer")->isVisible());
            EXPECT_EQ(testoDi(f, "titTipologia"),
                      mensile ? "Ricevute emesse nel mese." : "Ricevute emesse nel trimestre.");

            for (int i = 0; i < c.giu; ++i) {
                QTest::keyClick(selezione, Qt::Key_Down);
            }
            Clic(f, "btnVisualizza");

            EXPECT_FALSE(ControlloDi(f, "panSelezione")->isVisible());
            EXPECT_TRUE(ControlloDi(f, "panContainer")->isVisible());
            EXPECT_EQ(clienti(f), c.clienti);
            EXPECT_EQ(testoDi(f, "titTipologia"), c.titolo);
            EXPECT_EQ(testoDi(f, "lblTotale"), c.totale);
            // The stated count matches the number of listed customers, e.g. 2 for the first
            // quarter.
            EXPECT_EQ(testoDi(f, "panInfo"), QStringLiteral("Il presente riepilogo contiene %1 "
                                                            "ricevute.")
                                                 .arg(c.clienti.size()));
            EXPECT_TRUE(HaIlFuoco(ControlloDi(f, "txtTrova")));
        });
    }
}

TEST_F(Riepiloghi, AReadingThatStopsShowsWhatItReadWithoutCountOrPanelSwap) {
    // "dodici" is not an amount. Reading stops at that receipt: Bianchi is listed, Verdi is not,
    // the total stays the raw "12,5" without euro formatting, and the count reads 0.
    scriviArchivio({
        {"05/01/2026", "Rossi Mario", "12,50"},
        {"06/01/2026", "Bianchi Anna", "dodici"},
        {"07/01/2026", "Verdi Luca", "1,00"},
    });
    apri("cmdRiepAnnuale", [&](QWidget* f) {
        EXPECT_EQ(clienti(f), (QStringList{"Rossi Mario", "Bianchi Anna"}));
        EXPECT_EQ(testoDi(f, "lblTotale"), "12,5");
        EXPECT_EQ(testoDi(f, "panInfo"), "Il presente riepilogo contiene 0 ricevute.");
    });
    apri("cmdRiepMensile", [&](QWidget* f) {
        // Pressing show twice keeps the selection panel up and the list at 2 lines both times, so
        // a second reading does not add lines.
        for (int volta = 0; volta < 2; ++volta) {
            Clic(f, "btnVisualizza");
            EXPECT_TRUE(ControlloDi(f, "panSelezione")->isVisible());
            EXPECT_FALSE(ControlloDi(f, "panContainer")->isVisible());
            EXPECT_EQ(lista(f)->conta(), 2);
        }
    });
}

TEST_F(Riepiloghi, AMissingArchiveIsCreatedAndShowsAnEmptySummary) {
    // No archive was written, so opening the annual summary must create 2026.ric.
    apri("cmdRiepAnnuale", [&](QWidget* f) {
        EXPECT_TRUE(QFile::exists(file("2026.ric")));
        EXPECT_EQ(lista(f)->conta(), 0);
        EXPECT_EQ(testoDi(f, "titTipologia"), "Ricevute emesse nell'anno solare.");
        EXPECT_EQ(testoDi(f, "lblTotale"), "€ 0,00");
        EXPECT_EQ(testoDi(f, "panInfo"), "Il presente riepilogo contiene 0 ricevute.");

        // A search over an empty list gives exactly one information message with
        // AvvisoElencoVuoto.
        trova(f, "rossi");
        ASSERT_EQ(ui.eventi().size(), 1);
        EXPECT_EQ(ui.ultimo().tipo, Tipo::Informazione);
        EXPECT_EQ(ui.ultimo().testo, AvvisoElencoVuoto);
    });
}

TEST_F(Riepiloghi, HelpFromEitherPanelAndCloseFromTheSelectionPanel) {
    const struct {
        const char* pulsante;
        const char* guida;
        const char* esci;
    } casi[] = {
        {"cmdRiepAnnuale", "imgGuida", "btnEsci"},
        {"cmdRiepTrimestrale", "icoGuida", "icoEsci"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.guida);
        apri(c.pulsante, [&](QWidget* f) {
            const Guida guida = guidaDi(f, c.guida);
            EXPECT_EQ(guida.titolo, "Riepilogo ricevute emesse.");
            // Paragraphs are the help text's pieces between blank lines, so 5 means four "\n\n"
            // separators.
            EXPECT_EQ(guida.paragrafi, 5);

            Clic(f, c.esci);
            EXPECT_FALSE(f->isVisible());
        });
    }
}

TEST_F(Riepiloghi, PrintedSummaryHoldsTitleLinesDashesAndTotal) {
    const struct {
        const char* nome;
        std::vector<VoceProva> voci;
        QString titolo;
        QString totale;
    } casi[] = {
        {"two receipts",
         {{"05/03/2026", "Rossi Mario", "12,50"}, {"01/01/2026", "Bianchi Anna", "7,30"}},
         "Ricevute emesse nell'anno 2026",
         "€ 19,80"},
        {"no receipt", {}, "Ricevute emesse nell'anno solare.", "€ 0,00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        scriviArchivio(c.voci);
        // Both cases print to the same path, so each case reads back its own output.
        const QString pdf = file(QStringLiteral("riepilogo.pdf"));
        QStringList righe;
        apri("cmdRiepAnnuale", [&](QWidget* f) {
            // The listed lines are taken before printing, to be compared with the PDF afterwards.
            righe = Righe(lista(f)->voci());
            ui.rispondiStampa(pdf);
            Clic(f, "btnStampa");
        });
        // The last interaction must be the print dialog, which shows that no question was asked
        // before it. svuota then clears the record for the next case.
        ASSERT_EQ(ui.ultimo().tipo, Tipo::DialogoStampa) << "no question before printing";
        ui.svuota();
        EXPECT_EQ(righe.size(), static_cast<qsizetype>(c.voci.size()));

        // The expected page is: a title line, the window's lines with blank runs collapsed, a dash
        // line, the total, and the print date line.
        const QStringList attese = QStringList{"Tipologia riepilogo: " + c.titolo} +
                                   comeStampate(righe) +
                                   QStringList{"--------------------------", "TOTALE: " + c.totale,
                                               "Stampa eseguita in data 14/12/2026"};
        EXPECT_EQ(righeStampate(pdf), attese);
    }
}

} // namespace
