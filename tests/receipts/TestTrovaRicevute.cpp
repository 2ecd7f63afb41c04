/*
 * Tests the receipt search window opened from the receipt card. The fixture writes five receipts
 * to the 2026 archive, numbered 1 to 5 in order, and opens the card. trova clicks "Trova", hands
 * the open modal dialog to an action, then checks that no search window is left among the card's
 * children. cerca walks every criterion with Enter, checking the focus at each step and typing
 * only the values given, then clicks "Cerca". The tests cover the window's first look, the Enter
 * chain, result lists and counts, the wait notice, an unreadable archive, loading and returning a
 * chosen record, find-next and printing.
 */
#include "common/interfaccia/Dialogo.h"
#include "common/interfaccia/ImmagineSvg.h"
#include "common/interfaccia/ListaRisultati.h"
#include "common/interfaccia/Tasti.h"
#include "common/nucleo/Archivio.h"
#include "common/nucleo/RigheElenco.h"
#include "receipts/Ricevute.h"
#include "receipts/TrovaRicevute.h"
#include "tests/receipts/FinestreRicevute.h"
#include "tests/report/LetturaPdf.h"
#include "tests/support/Ricerche.h"

#include <QDialog>
#include <QFileInfo>
#include <QScreen>
#include <QSvgRenderer>
#include <QTest>
#include <memory>
#include <optional>

namespace {

using Tipo = InterazioneProva::Tipo;

// The criteria in the order of the Enter chain.
const char* const criteri[] = {"txtData",       "txtCliente",  "txtVeicolo", "txtTarga",
                               "txtDataInizio", "txtDataFine", "txtTariffa", "txtSconto",
                               "txtTotale",     "txtPagamento"};

// Each test starts with the 2026 archive holding scritte as records 1 to 5, so a record number n
// matches scritte[n - 1].
class Trova : public FinestreRicevute {
protected:
    void SetUp() override {
        // Each receipt comes from ricevutaDiProva for its plate, with the customer and payment
        // then overwritten.
        const auto ricevuta = [](const QString& cliente, const QString& targa,
                                 const QString& pagamento) {
            TRicevuta r = ricevutaDiProva(targa);
            r[TRicevuta::Cliente] = cliente;
            r[TRicevuta::Pagamento] = pagamento;
            return r;
        };
        // The last two give the same line: they differ only in the payment.
        scritte = {
            ricevuta("GARAGE NORD", "AB123CD", "Contanti"),
            ricevuta("Nordauto srl", "XY512ZZ", "Bancomat"),
            ricevuta("Rossi Mario", "CD999EF", "Contanti"),
            ricevuta("Verdi Luca", "GH111JK", "Contanti"),
            ricevuta("Verdi Luca", "GH111JK", "Carta di credito"),
        };
        archivia(scritte);
        apriScheda();
    }

    // Runs the search window from the card's "Trova"; the action acts on it
    // while it is open.
    void trova(const std::function<void(QDialog*)>& azione,
               std::source_location luogo = std::source_location::current()) {
        // The click opens the dialog and azione runs against it while it is shown; luogo carries
        // the caller's location into failure messages.
        AlDialogoAttivo([this] { Clic("cmdTrova"); }, azione, luogo);
        EXPECT_TRUE(frmRicevute->findChildren<TfrmTrovaRicevute*>().isEmpty())
            << "the window is freed when it closes";
    }

    // Types the criteria given, moving along the criteria with Enter from
    // the first, then clicks "Cerca".
    static void cerca(QDialog* d, const std::map<std::string, QString>& dati = {}) {
        // Focus is asserted on each field before typing, so a break in the Enter chain fails at
        // the field where it happens.
        for (const char* nome : criteri) {
            auto* e = ControlloDi<QLineEdit>(d, nome);
            EXPECT_TRUE(HaIlFuoco(e));
            // Fields without a value are left as they are; Enter is pressed anyway to move to the
            // next one.
            if (const auto dato = dati.find(nome); dato != dati.end()) {
                ::Digita(e, dato->second);
            }
            QTest::keyClick(e, Qt::Key_Return);
        }
        Clic(d, "btnCerca");
    }

    static ListaRisultati* lista(QDialog* d) {
        return ControlloDi<ListaRisultati>(d, "lstRecords");
    }
    static QString testoDi(QDialog* d, const char* nome) {
        return ControlloDi<QLabel>(d, nome)->text();
    }

    QList<TRicevuta> scritte;
};

TEST_F(Trova, TheWindowFitsTheScreenAndOpensOnTheCriteria) {
    trova([](QDialog* d) {
        VerificaAperturaRicerca(d, " Trova ricevute e tagliandi in archivio", "txtData");
        // The pictures are drawn when first shown: the one on screen is, the
        // result panel's ones read.
        EXPECT_FALSE(ControlloDi<QLabel>(d, "imgRicerca")->pixmap().isNull());
        // These pictures are not on screen yet, so their SVG source is checked instead: a valid
        // renderer means the drawing loaded.
        for (const char* immagine : {"imgRisultati", "imgLente"}) {
            EXPECT_TRUE(QSvgRenderer(ControlloDi<ImmagineSvg>(d, immagine)->disegno()).isValid())
                << immagine;
        }
    });
}

TEST_F(Trova, EnterGoesRoundTheCriteriaAndOnlyTheFocusedOneIsFramed) {
    trova([](QDialog* d) { VerificaCatenaCriteri(d, criteri); });
}

TEST_F(Trova, ListsTheReceiptsFoundInArchiveOrderWithTheCount) {
    struct Caso {
        const char* nome;
        QString anno;
        std::map<std::string, QString> dati;
        QList<qint64> numeri;
        QString conta;
        QString trovate;
    };
    // conta is the number of criteria filled in, so blanks alone count as none (three spaces in
    // txtTarga give "0"). Matching ignores case and takes substrings: "nord" finds GARAGE NORD and
    // Nordauto srl, records 1 and 2.
    const Caso casi[] = {
        {"all criteria blank", "2026", {}, {1, 2, 3, 4, 5}, "0", "5 schede."},
        {"nord in the customer", "2026", {{"txtCliente", "nord"}}, {1, 2}, "1", "2 schede."},
        {"one receipt found",
         "2026",
         {{"txtCliente", "verdi"}, {"txtPagamento", "carta"}},
         {5},
         "2",
         "1 schede."},
        {"a year without an archive", "2025", {{"txtTarga", "   "}}, {}, "0", "0 schede."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The card is reopened on each case's year, so the search runs over that year's archive.
        apriScheda(c.anno);
        trova([&](QDialog* d) {
            cerca(d, c.dati);

            EXPECT_TRUE(ControlloDi(d, "panContainer")->isVisible());
            EXPECT_FALSE(ControlloDi(d, "panAvvio")->isVisible());
            EXPECT_TRUE(HaIlFuoco(ControlloDi(d, "txtTrova")));
            EXPECT_EQ(testoDi(d, "lblConta"), c.conta);
            EXPECT_EQ(testoDi(d, "lblTrovate"), "Il presente riepilogo contiene " + c.trovate);
            ListaRisultati* l = lista(d);
            ASSERT_EQ(l->conta(), c.numeri.size());
            for (qsizetype i = 0; i < c.numeri.size(); ++i) {
                // Lines come in archive order, and each keeps its record number, which picks the
                // receipt it must show.
                EXPECT_EQ(l->riga(i), RigaRicevuta(scritte[c.numeri[i] - 1])) << i;
                EXPECT_EQ(l->numeroRecord(i), c.numeri[i]) << i;
            }
        });
        // A search over a year without an archive still leaves its file behind; the check after
        // the loop shows the 2025 one is empty.
        EXPECT_TRUE(QFileInfo::exists(file(c.anno + ".ric")));
        // No message reached the user in any case.
        EXPECT_TRUE(ui.eventi().isEmpty());
    }
    EXPECT_EQ(QFileInfo(file("2025.ric")).size(), 0);
}

TEST_F(Trova, TheWaitNoticeIsPaintedWhenTheButtonGoesDown) {
    trova([](QDialog* d) {
        auto* attendere = ControlloDi(d, "lblAttendere");
        // The filter outlives this action (it goes with the window), so its
        // count does not live on this stack.
        const auto dipinto = std::make_shared<int>(0);
        // The filter returns false, so the label still receives and handles its own paint events.
        SuEvento(attendere, [dipinto](QEvent* e) {
            *dipinto += e->type() == QEvent::Paint ? 1 : 0;
            return false;
        });
        auto* cerca = ControlloDi(d, "btnCerca");

        // Press and release are sent apart so the state between them can be seen: the search only
        // runs on release.
        QTest::mousePress(cerca, Qt::LeftButton);
        EXPECT_TRUE(attendere->isVisible());
        EXPECT_GT(*dipinto, 0) << "painted before the search";
        EXPECT_TRUE(ControlloDi(d, "panAvvio")->isVisible()) << "the search has not run yet";

        QTest::mouseRelease(cerca, Qt::LeftButton);
        EXPECT_TRUE(ControlloDi(d, "panContainer")->isVisible());
    });
}

TEST_F(Trova, AnUnreadableArchiveShowsTheAccessMessageAndKeepsTheCriteria) {
    // The protection is optional so the callback can drop it partway through, making the archive
    // readable again.
    std::optional<SolaLettura> protezione(std::in_place, file("2026.ric"));
    SALTA_SE_SCRIVIBILE(*protezione);
    trova([&](QDialog* d) {
        // Once the archive can be read, the same criteria search again.
        VerificaAccessoNegato(
            d, ui, "txtCliente", "nord", [&] { protezione.reset(); }, 2);
    });
}

TEST_F(Trova, ADoubleClickLoadsTheRecordOfItsLineIntoTheCard) {
    // Records 4 and 5 give the same line; each line loads its own record.
    for (const auto& [riga, numero] : {std::pair{0, 4}, std::pair{1, 5}}) {
        SCOPED_TRACE(numero);
        // A new card each round makes the values checked afterwards come only from the
        // double-clicked line.
        frmRicevute->NuovaScheda();
        trova([riga = riga](QDialog* d) {
            cerca(d, {{"txtCliente", "verdi"}});
            ASSERT_EQ(lista(d)->conta(), 2);
            ASSERT_EQ(lista(d)->riga(0), lista(d)->riga(1));
            DoppioClicRiga(lista(d), riga);
            EXPECT_FALSE(d->isVisible()) << "the double-click closes the window";
        });
        // The position label shows the number of the record loaded.
        EXPECT_EQ(testo("lblPosizione"), QString::number(numero));
        EXPECT_EQ(frmRicevute->Scheda().valori, scritte[numero - 1].valori);
    }

    // A later save overwrites the record loaded, and no other.
    campo("txtPagamento")->setText("Bonifico");
    Clic("cmdSalva");
    EXPECT_EQ(ui.ultimo().testo,
              "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    // Reopening the file from disk shows the save in the archive itself: still 5 records, record 5
    // changed, record 4 as first written.
    const ArchivioRicevute archivio(file("2026.ric"));
    EXPECT_EQ(archivio.conta(), 5);
    EXPECT_EQ((*archivio.leggi(5))[TRicevuta::Pagamento], "Bonifico");
    EXPECT_EQ(archivio.leggi(4)->valori, scritte[3].valori);
}

// The window searches the archive its caller hands it and gives the choice
// back to the caller alone: the card it runs over changes nothing of its own.
TEST_F(Trova, TheChoiceGoesBackToTheCallerWithItsNumber) {
    const TRicevuta prima = frmRicevute->Scheda();
    std::optional<RicevutaScelta> scelta;
    AlDialogoAttivo(
        [&] {
            // The window is run directly with the card as parent and given the archive path; it is
            // not opened through the card's Trova button.
            scelta = EseguiDialogo<TfrmTrovaRicevute>(
                frmRicevute, [this](TfrmTrovaRicevute& t) { t.ImpostaArchivio(file("2026.ric")); });
        },
        [](QDialog* d) {
            cerca(d, {{"txtCliente", "rossi"}});
            DoppioClicRiga(lista(d), 0);
            EXPECT_FALSE(d->isVisible());
        });

    ASSERT_TRUE(scelta.has_value());
    // "rossi" matches only the third receipt.
    EXPECT_EQ(scelta->numero, 3);
    EXPECT_EQ(scelta->scheda.valori, scritte[2].valori);
    // The card keeps its values and shows no position, since the choice went only to this caller.
    EXPECT_EQ(frmRicevute->Scheda().valori, prima.valori);
    EXPECT_EQ(testo("lblPosizione"), "");
}

TEST_F(Trova, FindNextStartsAfreshInEachWindowAndTheListPrints) {
    const QString pdf = file("elenco.pdf");
    // Two windows in a row check that the find-next position of the first does not carry into the
    // second.
    for (int finestra = 0; finestra < 2; ++finestra) {
        SCOPED_TRACE(finestra);
        // Each window's print request is given the same PDF path.
        ui.rispondiStampa(pdf);
        trova([](QDialog* d) {
            cerca(d);
            auto* chiave = ControlloDi<QLineEdit>(d, "txtTrova");
            ::Digita(chiave, "NORD");
            // Enter in the key field only moves the focus to btnTrova.
            QTest::keyClick(chiave, Qt::Key_Return);
            EXPECT_TRUE(HaIlFuoco(ControlloDi(d, "btnTrova")));
            EXPECT_EQ(lista(d)->rigaSelezionata(), -1) << "Enter does not search";

            // Each click selects the next line containing the key, ignoring case: GARAGE NORD
            // first, then Nordauto srl.
            Clic(d, "btnTrova");
            EXPECT_EQ(lista(d)->rigaSelezionata(), 0);
            Clic(d, "btnTrova");
            EXPECT_EQ(lista(d)->rigaSelezionata(), 1);

            Clic(d, "btnStampa");
            EXPECT_TRUE(d->isVisible()) << "the window stays open after printing";
        });
    }
    // The words come back column by column: the title first, then the
    // customers in the order of the list.
    const QString stampato = LetturaPdf::unisci(LetturaPdf(pdf).parole());
    EXPECT_TRUE(stampato.startsWith("Riepilogo ricevute e tagliandi Data:"))
        << stampato.toStdString();
    EXPECT_TRUE(stampato.contains("GARAGE NORD Nordauto srl Rossi Mario Verdi Luca Verdi Luca"))
        << stampato.toStdString();
}

} // namespace
