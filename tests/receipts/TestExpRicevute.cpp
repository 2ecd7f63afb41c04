/*
 * Tests the export window that the receipts card opens. The window shows the open year's receipts
 * in a grid, asks whether to export now and then whether to open the file, writes the export file,
 * reports a failed write and shows a hint line and help. ui stands in for questions and messages:
 * answers queued with rispondiDomanda are used in order, and the texts asked and the URLs opened
 * are recorded for the checks.
 */
#include "common/interfaccia/Dialogo.h"
#include "receipts/ExpRicevute.h"
#include "receipts/Ricevute.h"
#include "tests/receipts/FinestreRicevute.h"

#include <QDialog>
#include <QDir>
#include <QTableView>
#include <QTest>

namespace {

using Tipo = InterazioneProva::Tipo;

const QString domandaEsporta =
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede "
    "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?";
const QString domandaApri = "Le schede in archivio sono state esportate con successo.\r\n\r\nSi "
                            "vuole aprire il file di Excel?";
const QString fileEsportato = "Ricevute_e_Tagliandi.xls";

class ExpRicevute : public FinestreRicevute {
protected:
    // Clicks the card's export button and runs the action on the window it
    // opens.
    void esporta(const std::function<void(QDialog*)>& azione,
                 std::source_location luogo = std::source_location::current()) {
        // The card's export button opens the window; the actions passed in then click the window's
        // own button, which has the same name.
        AlDialogo([this] { Clic("cmdEsporta"); }, azione, luogo);
    }
    static QTableView* griglia(QDialog* finestra) {
        return ControlloDi<QTableView>(finestra, "grdRecords");
    }
    static QString cella(QDialog* finestra, int riga, int colonna) {
        const QAbstractItemModel* modello = griglia(finestra)->model();
        return modello->index(riga, colonna).data().toString();
    }
};

TEST_F(ExpRicevute, TheCardsExportButtonShowsTheOpenYearInAFreshWindow) {
    // A receipt without start hours shows ":" in the start-time column of the grid.
    TRicevuta senzaOre = ricevutaDiProva("ZZ999ZZ");
    senzaOre[TRicevuta::DaOre] = "";
    senzaOre[TRicevuta::DaMin] = "";
    archivia({ricevutaDiProva("AB123CD"), ricevutaDiProva("CD456EF"), senzaOre});
    struct Caso {
        const char* anno;
        int righe;
    };
    // An empty archive shows no row and exports the header row alone.
    for (const Caso& c : {Caso{"2026", 3}, Caso{"2025", 0}}) {
        SCOPED_TRACE(c.anno);
        ui.svuota();
        ui.rispondiDomanda(true);
        apriScheda(c.anno);
        QString classe;
        QString titolo;
        int righe = -1;
        QStringList celle;
        esporta([&](QDialog* finestra) {
            classe = finestra->metaObject()->className();
            titolo = finestra->windowTitle();
            righe = griglia(finestra)->model()->rowCount();
            // Cells are read only when the grid has all three rows, so the indexes stay in range.
            if (righe == 3) {
                celle = {cella(finestra, 0, 0), cella(finestra, 1, 3), cella(finestra, 2, 0),
                         cella(finestra, 0, 6), cella(finestra, 2, 6), cella(finestra, 2, 13)};
            }
            Clic(finestra, "cmdEsporta");
        });

        EXPECT_EQ(classe, "TfrmExpRicevute");
        EXPECT_EQ(titolo, " Esporta archivio ricevute e tagliandi in Microsoft Excel");
        EXPECT_EQ(righe, c.righe);
        if (c.righe == 3) {
            // Row 1, column 3 is the plate of the second receipt stored; "08:00" joins its start
            // hour and minute.
            EXPECT_EQ(celle, QStringList({"1", "CD456EF", "3", "08:00", ":", "Contanti"}));
        }
        EXPECT_EQ(leggiFile(fileEsportato).count("<tr>"), c.righe + 1);
        EXPECT_TRUE(frmRicevute->findChildren<TfrmExpRicevute*>().isEmpty());
        // Hidden so that the next apriScheda shows the card again for the other year.
        frmRicevute->hide();
    }
    EXPECT_TRUE(QFile::exists(file("2025.ric"))) << "the missing archive is created empty";
}

TEST_F(ExpRicevute, TheTwoQuestionsDecideWhatIsWrittenAndOpened) {
    struct Caso {
        const char* nome;
        QList<bool> risposte;
        QStringList domande;
        bool scritto;
        bool aperto;
    };
    const Caso casi[] = {
        {"No to the first", {false}, {domandaEsporta}, false, false},
        {"Yes, then No", {true, false}, {domandaEsporta, domandaApri}, true, false},
        {"Yes, then Yes", {true, true}, {domandaEsporta, domandaApri}, true, true},
    };
    archivia({ricevutaDiProva("AB123CD")});
    apriScheda();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The earlier content shows whether the export replaced the file.
        scriviFile(fileEsportato, "esportazione precedente");
        ui.svuota();
        for (const bool si : c.risposte) {
            ui.rispondiDomanda(si);
        }
        esporta([](QDialog* finestra) { Clic(finestra, "cmdEsporta"); });

        EXPECT_EQ(ui.testi(), c.domande);
        const QByteArray scritto = leggiFile(fileEsportato);
        // The file keeps its earlier content exactly when nothing was written.
        EXPECT_EQ(scritto == "esportazione precedente", !c.scritto);
        EXPECT_EQ(
            scritto.contains("<td style=\"text-align: left;\" sdnum=\"1040;0;@\">AB123CD</td>"),
            c.scritto);
        // Only a Yes to the second question opens the exported file.
        EXPECT_EQ(ui.aperti(),
                  c.aperto ? QList<QUrl>{QUrl::fromLocalFile(file(fileEsportato))} : QList<QUrl>{});
    }
}

TEST_F(ExpRicevute, AnExportThatCannotBeWrittenSaysSoAndKeepsTheEarlierFile) {
    archivia({ricevutaDiProva("AB123CD")});
    scriviFile(fileEsportato, "esportazione precedente");
    apriScheda();
    {
        // Protecting the folder stops the export file from being replaced. Two answers are queued,
        // but only two events are expected: the export question and the failure message. The open
        // question is never asked.
        SolaLettura protezione(cartella.path());
        SALTA_SE_SCRIVIBILE(protezione);
        ui.rispondiDomanda(true);
        ui.rispondiDomanda(true);
        esporta([](QDialog* finestra) { Clic(finestra, "cmdEsporta"); });

        ASSERT_EQ(ui.eventi().size(), 2);
        EXPECT_EQ(ui.ultimo().tipo, Tipo::Messaggio);
        EXPECT_EQ(ui.ultimo().testo, "Attenzione: il sistema non permette di esportare i "
                                     "dati.\n\r\n\rAccertarsi che il file di Excel non sia già "
                                     "aperto.");
        EXPECT_TRUE(ui.aperti().isEmpty());
        EXPECT_EQ(leggiFile(fileEsportato), "esportazione precedente");
    }
    // Nothing is left behind, and a later export can try again.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files),
              QStringList({"2026.ric", fileEsportato}));
    ui.svuota();
    ui.rispondiDomanda(true);
    esporta([](QDialog* finestra) { Clic(finestra, "cmdEsporta"); });
    EXPECT_TRUE(leggiFile(fileEsportato).contains("AB123CD"));
}

// On its own: under the offscreen platform the pointer would reach the card
// below the window.
TEST_F(ExpRicevute, TheHintLineAndTheHelp) {
    // Runs the window on its own, with no parent, through EseguiDialogo; leaving by cmdEsci must
    // give QDialog::Rejected.
    frmRicevute->ApriArchivio("2026");
    QStringList suggerimenti;
    QString guida;
    int esito = -1;
    AlDialogo([&] { esito = EseguiDialogo<TfrmExpRicevute>(nullptr); },
              [&](QDialog* finestra) {
                  Attiva(finestra);
                  const auto linea = [finestra] {
                      return ControlloDi<QLabel>(finestra, "panInfo")->text();
                  };
                  // The hint line first describes the window, then follows the control under the
                  // pointer, and is empty over the grid.
                  suggerimenti << linea();
                  for (const char* nome : {"cmdEsporta", "cmdGuida", "cmdEsci"}) {
                      QTest::mouseMove(ControlloDi(finestra, nome));
                      suggerimenti << linea();
                  }
                  QTest::mouseMove(griglia(finestra)->viewport(), QPoint(5, 5));
                  suggerimenti << linea();

                  AlDialogo([finestra] { Clic(finestra, "cmdGuida"); },
                            [&](QDialog* aiuto) {
                                // The help window opened by cmdGuida is read for its title and
                                // then left to close.
                                guida = aiuto->findChild<QLabel*>("lblTitolo")->text();
                            });
                  Clic(finestra, "cmdEsci");
              });
    EXPECT_EQ(esito, QDialog::Rejected);

    EXPECT_EQ(suggerimenti, QStringList({"Esportazione archivio in Microsoft Excel.",
                                         "Esporta l'archivio in formato Microsoft Excel.",
                                         "Visualizza la pagina della guida sensibile al contesto.",
                                         "Esci da questo ambiente di lavoro.", ""}));
    EXPECT_EQ(guida, "Esportazione archivio ricevute e tagliandi in Microsoft Excel.");
}

} // namespace
