/*
 * Tests the customer search window in the ways it can be reached: from the customer card, the
 * receipt card and the statement request. It covers opening and cancelling, the Enter chain
 * through the filters, filtering and sorting of the result list, the empty-list notice and the
 * access-denied path. It also checks how a double-clicked choice goes back to the one caller that
 * opened the window. Before each test the fixture stores four cards and shows the customer card.
 * Each test opens the window through trova or AlDialogoAttivo, types filters with cerca and reads
 * the rows through lista. Most tests end by checking that ui recorded no message or question.
 */
#include "common/interfaccia/ImmagineSvg.h"
#include "common/interfaccia/ListaRisultati.h"
#include "common/nucleo/Archivio.h"
#include "common/nucleo/TrovaElenco.h"
#include "customers/AperturaClienti.h"
#include "customers/Clienti.h"
#include "customers/TrovaClienti.h"
#include "receipts/Ricevute.h"
#include "summaries/MenuRiepLavoro.h"
#include "tests/customers/ClientiProva.h"
#include "tests/customers/ElenchiProva.h"
#include "tests/report/LetturaPdf.h"
#include "tests/support/Finestre.h"
#include "tests/support/Ricerche.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSvgRenderer>
#include <QTest>
#include <map>
#include <optional>

namespace {

using Tipo = InterazioneProva::Tipo;
using C = TSchedaCliente;

// The filters in the order of the Enter chain.
const char* const filtri[] = {"txtCliente",   "txtComuneRes", "txtPartitaIva", "txtCodFisc",
                              "txtDocumento", "txtEnteRil",   "txtVeicolo",    "txtTarga",
                              "txtQuestioni", "txtNote"};

// Rossi holds a word of its own in each filtered field; the two Verdi give
// the same line and differ only in fields the line does not show.
const C rossi = ClienteProva({
    {C::Cliente, "Rossi Mario"},
    {C::Recapito, "333 1234567"},
    {C::ComuneRes, "Roma"},
    {C::PartitaIva, "01234567890"},
    {C::CodFisc, "RSSMRA70A01H501U"},
    {C::Documento, "Patente RM123"},
    {C::EnteRil, "Motorizzazione"},
    {C::Veicolo, "Fiat Panda"},
    {C::Targa, "AB123CD"},
    {C::Prezzo, "2,1234"},
    {C::Estremi, "Bonifico mensile"},
    {C::Questioni, "fattura di aprile"},
    {C::Note, "cliente storico"},
    {C::Ricontatta, "Sì"},
    {C::File01, "contratto.pdf"},
});
// bianchi leaves most fields blank, so it shows up only when no filter is in use; its name sorts
// it first in the list, as record 2.
const C bianchi = ClienteProva({{C::Cliente, "Bianchi Anna"},
                                {C::ComuneRes, "Milano"},
                                {C::Veicolo, "Renault Clio"},
                                {C::Targa, "XY987ZW"},
                                {C::Prezzo, "1,50"},
                                {C::Ricontatta, "No"}});
// The two cards built here differ only in codFisc and documento, which the result line does not
// show; the last-but-one test relies on their rows being equal.
C Verdi(const QString& codFisc, const QString& documento) {
    return ClienteProva({{C::Cliente, "Verdi Luca"},
                         {C::Recapito, "347 0000001"},
                         {C::Veicolo, "Ford Focus"},
                         {C::Targa, "CD456EF"},
                         {C::Note, "furgone aziendale"},
                         {C::CodFisc, codFisc},
                         {C::Documento, documento},
                         {C::Ricontatta, "No"}});
}
// verdi1 is stored third and verdi2 fourth, so they carry record numbers 3 and 4.
const C verdi1 = Verdi("VRDLCU80A01F205X", "Carta A1");
const C verdi2 = Verdi("VRDLCU82B02F205Y", "Carta B2");

class TrovaClienti : public ElenchiClienti {
protected:
    // The stored order fixes the record numbers every test expects: rossi 1, bianchi 2, verdi1 3,
    // verdi2 4.
    void SetUp() override { mostraScheda(ArchivioClienti({rossi, bianchi, verdi1, verdi2})); }

    // Runs the search from the customer card's "Trova"; the action acts on
    // it while it is open.
    static void trova(std::function<void(QDialog*)> azione) {
        dallaScheda<TfrmTrovaClienti>("cmdTrova", std::move(azione));
    }

    // Types the filters given into their edits, then clicks "Cerca".
    static void cerca(QDialog* d, const std::map<std::string, QString>& dati = {}) {
        // A std::map runs in key order, not in the Enter-chain order; each edit gets the focus
        // first so that Digita's keystrokes land in it.
        for (const auto& [nome, testo] : dati) {
            auto* e = ControlloDi<QLineEdit>(d, QString::fromStdString(nome));
            e->setFocus();
            Digita(e, testo);
        }
        // The list is filled only by this click, so an empty map searches with every filter blank.
        Clic(d, "btnCerca");
    }

    static ListaRisultati* lista(QDialog* d) {
        return ControlloDi<ListaRisultati>(d, "lstRecords");
    }
    // The same check works whether the form shows the value in a line edit or in a label; a name
    // that is neither fails through ControlloDi.
    static QString testoDi(const QWidget* w, const char* nome) {
        if (auto* e = w->findChild<QLineEdit*>(nome)) {
            return e->text();
        }
        return ControlloDi<QLabel>(w, nome)->text();
    }
};

// Cancelling must hide the window without loading anything into the card and without any message.
TEST_F(TrovaClienti, TheCardsFindOpensTheWindowOnTheFiltersInsideTheScreen) {
    trova([](QDialog* d) {
        EXPECT_NE(qobject_cast<TfrmTrovaClienti*>(d), nullptr);
        EXPECT_EQ(d->parentWidget(), frmClienti);
        VerificaAperturaRicerca(d, " Trova clienti in archivio", "txtCliente");
        // The pictures are drawn when first shown: the one on screen is, the
        // result panel's ones read.
        EXPECT_FALSE(ControlloDi<QLabel>(d, "imgTrovaClienti")->pixmap().isNull());
        // These panels are not shown yet, so only their SVG data is checked, by whether it parses.
        for (const char* immagine : {"imgRisultati", "imgLente"}) {
            EXPECT_TRUE(QSvgRenderer(ControlloDi<ImmagineSvg>(d, immagine)->disegno()).isValid())
                << immagine;
        }

        Clic(d, "btnAnnulla");
        EXPECT_FALSE(d->isVisible());
    });
    // Numero 0 means the customer card is still on a new, unloaded record.
    EXPECT_EQ(frmClienti->Numero(), 0);
    EXPECT_TRUE(ui.eventi().isEmpty());
}

TEST_F(TrovaClienti, EnterGoesRoundTheFiltersAndOnlyTheFocusedOneIsFramed) {
    trova([](QDialog* d) { VerificaCatenaCriteri(d, filtri); });
}

// lblConta shows how many filters are in use, while lblTrovate gives the number of cards found.
TEST_F(TrovaClienti, ListsTheCustomersHoldingEveryFilterInUseSortedWithTheCount) {
    struct Caso {
        std::string nome;
        std::map<std::string, QString> dati;
        QList<qint64> numeri; // in the order of the list
        QString conta;
    };
    // With no filter in use every card is listed, sorted by its line: Bianchi (2), Rossi (1), then
    // the two Verdi (3, 4). "VERDI" finds lowercase text, so the match ignores case. " b2" with
    // its space still matches "Carta B2". Both in-use filters must match the same card: rossi
    // holds "ab123" but not "verdi", so the last case finds nothing.
    std::vector<Caso> casi = {
        {"all filters blank", {}, {2, 1, 3, 4}, "0"},
        {"a filter of blanks is not in use", {{"txtNote", "   "}}, {2, 1, 3, 4}, "0"},
        {"every filter in use must be held",
         {{"txtCliente", "VERDI"}, {"txtDocumento", " b2"}},
         {4},
         "2"},
        {"none found", {{"txtCliente", "verdi"}, {"txtTarga", "ab123"}}, {}, "2"},
    };
    // Each edit searches its own field: a word that Rossi holds there only.
    const std::pair<const char*, QString> proprie[] = {
        {"txtCliente", "rossi"},  {"txtComuneRes", "ROMA"},    {"txtPartitaIva", "0123456"},
        {"txtCodFisc", "rssmra"}, {"txtDocumento", "patente"}, {"txtEnteRil", "motorizz"},
        {"txtVeicolo", "panda"},  {"txtTarga", "ab123"},       {"txtQuestioni", "di aprile"},
        {"txtNote", "storico"},
    };
    // Each generated case types into one edit a word that only rossi holds in that field, so it
    // expects record 1 alone and a count of one filter.
    for (const auto& [nome, parola] : proprie) {
        casi.push_back({std::string("only ") + nome, {{nome, parola}}, {1}, "1"});
    }

    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        trova([&c](QDialog* d) {
            cerca(d, c.dati);

            // After a search the result panel takes the place of the start panel, and the focus
            // moves to the find-next edit.
            EXPECT_TRUE(ControlloDi(d, "panContainer")->isVisible());
            EXPECT_FALSE(ControlloDi(d, "panAvvio")->isVisible());
            EXPECT_TRUE(HaIlFuoco(ControlloDi(d, "txtTrova")));
            EXPECT_EQ(testoDi(d, "lblConta"), c.conta);
            EXPECT_EQ(
                testoDi(d, "lblTrovate"),
                QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(c.numeri.size()));
            QList<qint64> numeri;
            // Collects the record numbers in list order, so the check covers both which cards are
            // found and how they are sorted.
            for (qsizetype i = 0; i < lista(d)->conta(); ++i) {
                numeri << lista(d)->numeroRecord(i);
            }
            EXPECT_EQ(numeri, c.numeri);
        });
    }
    EXPECT_TRUE(ui.eventi().isEmpty());
}

// With an empty list, Find gives exactly one notice. A double-click on the empty viewport hits no
// row, yet it still closes the window and loads no card.
TEST_F(TrovaClienti, AnEmptyListGivesTheNoticeOnFindAndAChoiceOfNothingStillCloses) {
    trova([this](QDialog* d) {
        cerca(d, {{"txtCliente", "nessuno"}});
        ASSERT_EQ(lista(d)->conta(), 0);

        Clic(d, "btnTrova");
        ASSERT_EQ(ui.eventi().size(), 1);
        EXPECT_EQ(ui.ultimo().tipo, Tipo::Messaggio);
        EXPECT_EQ(ui.ultimo().testo, AvvisoElencoVuoto);

        QTest::mouseDClick(lista(d)->viewport(), Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(frmClienti->Numero(), 0);
}

// The protection is held in an optional so the callback can reset it and make the archive readable
// again. The test is skipped when the file stays writable. The final 2 is the number of cards that
// "verdi" matches.
TEST_F(TrovaClienti, AnUnreadableArchiveShowsTheAccessMessageAndKeepsTheFilters) {
    std::optional<SolaLettura> protezione(std::in_place, file("Contatti.qdv"));
    SALTA_SE_SCRIVIBILE(*protezione);
    trova([&](QDialog* d) {
        // Once the archive can be read, the same filters search again.
        VerificaAccessoNegato(
            d, ui, "txtCliente", "verdi", [&] { protezione.reset(); }, 2);
    });
}

// Each caller opens a fresh window owned by itself; the customer chosen
// goes back to that caller only, which writes it into its own controls.
TEST_F(TrovaClienti, TheChoiceGoesIntoTheCallerOnly) {
    // The receipt card needs an open year archive, and both other callers must be shown so that
    // their import buttons can be clicked.
    frmRicevute->ApriArchivio(QStringLiteral("2026"));
    frmRicevute->show();
    frmMenuRiepLavoro->show();
    // This is the blank card that every caller other than the card's own find must leave as it is.
    const auto schedaPrima = frmClienti->Scheda();

    std::optional<ClienteScelto> scelto;
    struct Caso {
        const char* nome;
        QWidget* chiamante;
        std::function<void()> apri;
        bool scheda, ricevuta, richiesta; // which caller receives the customer
    };
    // The last case calls ScegliCliente directly; it must change no caller's controls and only
    // return the choice into scelto.
    const Caso casi[] = {
        {"the customer card's find", frmClienti, [] { Clic(frmClienti, "cmdTrova"); }, true, false,
         false},
        {"the receipt card's import", frmRicevute, [] { Clic(frmRicevute, "impCliente"); }, false,
         true, false},
        {"the statement request's import", frmMenuRiepLavoro,
         [] { Clic(frmMenuRiepLavoro, "impCodTariffa"); }, false, false, true},
        {"the search opened by itself", frmClienti,
         [&scelto] { scelto = ScegliCliente(frmClienti); }, false, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Every caller is reset at the start of each case, so a choice from an earlier case cannot
        // look like one made by this case.
        frmClienti->cmdNuovoClick();
        frmRicevute->NuovaScheda();
        const TRicevuta ricevutaPrima = frmRicevute->Scheda();
        const QString totalePrima = testoDi(frmRicevute, "txtTotale");
        for (const char* nome : {"txtCliente", "txtTarga"}) {
            ControlloDi<QLineEdit>(frmMenuRiepLavoro, nome)->clear();
        }

        AlDialogoAttivo(c.apri, [&c](QDialog* d) {
            EXPECT_EQ(d->parentWidget(), c.chiamante);
            // "ab123" matches only rossi's plate, so the list has exactly one row.
            cerca(d, {{"txtTarga", "ab123"}});
            ASSERT_EQ(lista(d)->conta(), 1);
            DoppioClicRiga(lista(d), 0);
            EXPECT_FALSE(d->isVisible()) << "the double-click closes the window";
        });
        // Once closed, the window is no longer a child of its caller.
        EXPECT_TRUE(c.chiamante->findChildren<TfrmTrovaClienti*>().isEmpty());

        // The customer card loads the whole record with its number.
        EXPECT_EQ(frmClienti->Numero(), c.scheda ? 1 : 0);
        EXPECT_EQ(frmClienti->Scheda().valori, c.scheda ? rossi.valori : schedaPrima.valori);

        // The receipt card gets five fields, the tariff as stored with its
        // four decimals, and nothing else changes.
        TRicevuta ricevuta = ricevutaPrima;
        if (c.ricevuta) {
            // The receipt's customer field joins the name with the phone in parentheses, and the
            // tariff keeps the four decimals "2,1234" as stored.
            ricevuta[TRicevuta::Cliente] = "Rossi Mario (Tel. 333 1234567)";
            ricevuta[TRicevuta::Veicolo] = "Fiat Panda";
            ricevuta[TRicevuta::Targa] = "AB123CD";
            ricevuta[TRicevuta::Tariffa] = "2,1234";
            ricevuta[TRicevuta::Pagamento] = "Bonifico mensile";
        }
        EXPECT_EQ(frmRicevute->Scheda().valori, ricevuta.valori);
        // The import does not recompute the receipt's total.
        EXPECT_EQ(testoDi(frmRicevute, "txtTotale"), totalePrima);
        EXPECT_EQ(testoDi(frmRicevute, "lblPosizione"), "");

        // The statement request receives only the name and the plate.
        EXPECT_EQ(testoDi(frmMenuRiepLavoro, "txtCliente"), c.richiesta ? "Rossi Mario" : "");
        EXPECT_EQ(testoDi(frmMenuRiepLavoro, "txtTarga"), c.richiesta ? "AB123CD" : "");
    }
    // What the search gives back: the card chosen with its number.
    ASSERT_TRUE(scelto.has_value());
    // scelto was set only by the last case, the direct call.
    EXPECT_EQ(scelto->numero, 1);
    EXPECT_EQ(scelto->scheda.valori, rossi.valori);
    EXPECT_TRUE(ui.eventi().isEmpty());
}

TEST_F(TrovaClienti, TwoCustomersWithEqualLinesEachLoadTheirOwnRecord) {
    // The two Verdi rows look the same. Row 0 must load record 3 and row 1 record 4, so the list
    // keeps the stored order between equal lines.
    for (const auto& [riga, numero] : {std::pair{0, 3}, std::pair{1, 4}}) {
        SCOPED_TRACE(numero);
        frmClienti->cmdNuovoClick();
        trova([riga = riga](QDialog* d) {
            cerca(d, {{"txtCliente", "verdi"}});
            ASSERT_EQ(lista(d)->conta(), 2);
            ASSERT_EQ(lista(d)->riga(0), lista(d)->riga(1));
            DoppioClicRiga(lista(d), riga);
        });
        EXPECT_EQ(frmClienti->Numero(), numero);
        EXPECT_EQ(frmClienti->Scheda().valori, (numero == 3 ? verdi1 : verdi2).valori);
    }
}

// The printed list is written into pdf. With every filter blank the Verdi lines sit at rows 2 and
// 3. Find next on "VERDI" goes to 2, then 3, then wraps back to 2.
TEST_F(TrovaClienti, FindNextWalksTheMatchingLinesAndTheListPrints) {
    const QString pdf = file("elenco.pdf");
    ui.rispondiStampa(pdf);
    trova([](QDialog* d) {
        cerca(d);
        VerificaSfondo(ControlloDi(d, "panContainer"));
        TrovaEStampa(d, "VERDI", {2, 3, 2});
        Clic(d, "btnChiudi");
        EXPECT_FALSE(d->isVisible());
    });
    // The words come back column by column: the title first, then the
    // customers in the order of the list.
    const QString stampato = LetturaPdf::unisci(LetturaPdf(pdf).parole());
    // The title comes first, then the customers in list order, as the comment above says.
    EXPECT_TRUE(stampato.startsWith("Riepilogo contatti ")) << stampato.toStdString();
    EXPECT_TRUE(stampato.contains("Bianchi Anna Rossi Mario Verdi Luca Verdi Luca"))
        << stampato.toStdString();
}

} // namespace
