/*
 * Tests the receipts statement window opened from the summary request: which receipts of the
 * interval it lists for the customer and plate keys, its labels and focus, the help and exit
 * buttons, the search key that outlives a window, and the refusals and printout. Each test starts
 * from the same four-receipt archive. It fills the request through the FinestreRichiesta helpers
 * and inspects the statement inside the callback passed to visualizza, while the window is still
 * shown. Dialog answers are scripted, and each interaction is recorded, through ui.
 */
#include "common/interfaccia/StampaElenco.h"
#include "common/nucleo/TrovaElenco.h"
#include "summaries/MenuRiepLavoro.h"
#include "summaries/RiepLavoro.h"
#include "tests/summaries/FinestreRichiesta.h"
#include "tests/support/VociProva.h"

#include <QFile>
#include <QPlainTextEdit>

namespace {

using Tipo = InterazioneProva::Tipo;

// Record 1 comes first in the archive and in text order ("01/03" before
// "02/01"), but second in calendar order.
const std::vector<VoceProva> ricevute = {
    {"01/03/2026", "DE ROSSI", "2,25", "XY999ZZ"},
    {"02/01/2026", "Rossi Mario", "10,50", "AB123CD"},
    {"15/02/2026", "Bianchi Anna", "4,00", "AB123CD"},
    {"02/03/2026", "Rossi Mario", "1,00", "AB123CD"},
};

class Incassi : public FinestreRichiesta {
protected:
    void SetUp() override {
        // Every test starts from this same archive of four receipts.
        scriviArchivio(ricevute);
        // The last key lives for the whole run: each test starts as the program does.
        UltimaChiave(TipoElenco::RiepLavoro).clear();
    }

    // Asks for the statement of the first two months and a day of 2026 and
    // runs the action on it while it is shown.
    void riepilogo(const QString& cliente, const QString& targa,
                   const std::function<void(QWidget*)>& azione) {
        mostraRichiesta();
        filtri(cliente, targa);
        // The interval includes its last day: record 1, on that day, is listed, and record 4, on
        // the day after, is not.
        compila({"2026", "01", "Gennaio", "01", "Marzo"});
        EXPECT_TRUE(visualizza(azione));
    }
};

// Keys match as case-insensitive parts of the text: "ross" finds both customer spellings and
// "ab123" the plate. Totals in the interval are 10,50 + 2,25 = 12,75 for the customer, 10,50 +
// 4,00 = 14,50 for the plate, 10,50 when both must match, and 16,75 with no key. In these cases
// lblConta equals the number of keys filled in, and titTipologia shows the customer key, or "- -
// -" when none is given.
TEST_F(Incassi, TheStatementListsTheReceiptsOfTheKeysInCalendarOrder) {
    const struct {
        const char* nome;
        QString cliente;
        QString targa;
        QStringList clienti;
        QString titolo;
        QString conta;
        QString totale;
    } casi[] = {
        {"a customer key", "ross", "", {"Rossi Mario", "DE ROSSI"}, "ross", "1", "12,75"},
        {"only a plate", "", "ab123", {"Rossi Mario", "Bianchi Anna"}, "- - -", "1", "14,50"},
        {"customer and plate", "ross", "ab123", {"Rossi Mario"}, "ross", "2", "10,50"},
        {"no key", "", "", {"Rossi Mario", "Bianchi Anna", "DE ROSSI"}, "- - -", "0", "16,75"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        riepilogo(c.cliente, c.targa, [&](QWidget* f) {
            EXPECT_EQ(f->windowTitle(), " Quadrivello - Riepilogo Incassi");
            EXPECT_TRUE(f->isMaximized());
            EXPECT_EQ(clienti(f), c.clienti);
            EXPECT_EQ(testoDi(f, "titTipologia"), c.titolo);
            EXPECT_EQ(testoDi(f, "lblConta"), c.conta);
            EXPECT_EQ(testoDi(f, "lblIntervallo"), "Dal   01/01/2026   al   01/03/2026");
            EXPECT_EQ(testoDi(f, "lblTotCosti"), c.totale);
            EXPECT_TRUE(HaIlFuoco(ControlloDi(f, "txtTrova")));
        });
        // Closes the request window so the next case opens it afresh.
        frmMenuRiepLavoro->close();
    }
}

// While the statement is up, the request's wait label stays shown; Esci hides the statement and
// leaves its list empty.
TEST_F(Incassi, HelpAndCloseHideTheWaitLabel) {
    riepilogo("", "", [&](QWidget* f) {
        const Guida guida = guidaDi(f, "imgGuida");
        EXPECT_EQ(guida.titolo, "Applicazione Riepilogo Incassi.");
        EXPECT_EQ(guida.paragrafi, 4);

        EXPECT_TRUE(ControlloDi(frmMenuRiepLavoro, "lblAttendere")->isVisible());
        Clic(f, "btnEsci");
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(lista(f)->conta(), 0);
    });
    // The request hides its own wait label once the statement has closed.
    EXPECT_FALSE(ControlloDi(frmMenuRiepLavoro, "lblAttendere")->isVisible());
}

// SetUp clears the last key, so this test sees only the key typed here. Row 1 of the statement
// does not contain "ross", so the second search skips on to row 2.
TEST_F(Incassi, TheLastKeyLivesOnFromOneStatementWindowToTheNext) {
    QList<qsizetype> trovate;
    const auto cerca = [&](QWidget* f) {
        trova(f, "ross");
        trovate << lista(f)->rigaSelezionata();
    };
    riepilogo("", "", cerca);
    frmMenuRiepLavoro->close();
    riepilogo("", "", cerca);
    // The first window finds the first line from the top; the second goes on
    // after its first line, which is selected before the search.
    EXPECT_EQ(trovate, (QList<qsizetype>{0, 2}));
}

// No receipt of 2025 exists. The missing archive is created, the list is empty, and searching and
// printing each give only a notice instead of asking anything, hence exactly two recorded events.
TEST_F(Incassi, FindAndPrintRefuseAnEmptyStatement) {
    mostraRichiesta();
    compila({"2025", "01", "Gennaio", "31", "Dicembre"});
    EXPECT_TRUE(visualizza([&](QWidget* f) {
        EXPECT_EQ(lista(f)->conta(), 0);
        EXPECT_EQ(testoDi(f, "lblTotCosti"), "0,00");
        trova(f, "ross");
        Clic(f, "btnStampa");
    }));
    EXPECT_TRUE(QFile::exists(file("2025.ric"))) << "a missing archive is created empty";
    ASSERT_EQ(ui.eventi().size(), 2);
    EXPECT_EQ(ui.eventi()[0].tipo, Tipo::Messaggio);
    EXPECT_EQ(ui.eventi()[0].testo, AvvisoElencoVuoto);
    EXPECT_EQ(ui.eventi()[1].tipo, Tipo::Avviso);
    EXPECT_EQ(ui.eventi()[1].testo, AvvisoRiepilogoVuoto);
}

// The first click gets the default answer, which prints nothing. Once yes and a PDF path are
// scripted, the second click reaches the print dialog. The list's lines are captured while the
// window is shown, for comparison with the printed page.
TEST_F(Incassi, PrintAsksFirstThenPrintsTitleLinesSeparatorIntervalAndTotal) {
    const QString pdf = file(QStringLiteral("incassi.pdf"));
    QStringList righe;
    riepilogo("ross", "", [&](QWidget* f) {
        righe = Righe(lista(f)->voci());
        Clic(f, "btnStampa");
        ASSERT_EQ(ui.eventi().size(), 1) << "No prints nothing";
        EXPECT_EQ(ui.ultimo().tipo, Tipo::Domanda);
        EXPECT_EQ(ui.ultimo().testo, DomandaStampaRiepilogo);

        ui.rispondiDomanda(true);
        ui.rispondiStampa(pdf);
        Clic(f, "btnStampa");
        EXPECT_EQ(ui.ultimo().tipo, Tipo::DialogoStampa);
    });

    // The closing line of the printout carries the day of the fixture's fixed clock, not the real
    // one.
    const QStringList attese =
        QStringList{"Riepilogo incassi - Cliente: ross"} + comeStampate(righe) +
        QStringList{"- - - - - - - - - - - - - - - -",
                    "INTERVALLO SELEZIONATO: Dal 01/01/2026 al 01/03/2026",
                    "TOTALE IMPORTI INCASSATI: € 12,75", "Stampa eseguita in data 14/12/2026"};
    EXPECT_EQ(righeStampate(pdf), attese);
}

} // namespace
