/*
 * Opens the customer export window on its own through EseguiDialogo and checks, while it is open,
 * its title, its 26 column headers, the first cells of its only row and the title of its help
 * dialog. It then presses Esporta. The nested AlDialogo calls let the help dialog be read and
 * closed before the export click. The written Contatti.xls is then searched for the sheet name,
 * the birthplace header and cell, and the absence of the postcode.
 */
#include "common/interfaccia/Dialogo.h"
#include "common/nucleo/Archivio.h"
#include "customers/ExpClienti.h"
#include "tests/support/Ambiente.h"
#include "tests/support/Azioni.h"

#include <QDialog>
#include <QLabel>
#include <QTableView>

namespace {

class ExpClienti : public Ambiente {};

// The window on its own, as the customer card opens it: its columns, its
// file and its help.
TEST_F(ExpClienti, ShowsTheRegisterAndWritesContattiXls) {
    TSchedaCliente scheda;
    scheda[TSchedaCliente::Cliente] = "Esposito Gennaro";
    scheda[TSchedaCliente::ComuneNasc] = "Napoli";
    scheda[TSchedaCliente::ProvNasc] = "NA";
    scheda[TSchedaCliente::CapRes] = "80078";
    ASSERT_TRUE(ArchivioContatti(PercorsoArchivioContatti()).aggiungi(scheda));
    // Two yes answers are queued for the questions the export raises; with them, the written file
    // ends up opened, as checked at the end.
    ui.rispondiDomanda(true);
    ui.rispondiDomanda(true);

    QString titolo;
    QStringList intestazioni;
    QStringList riga;
    QString guida;
    AlDialogo([] { EseguiDialogo<TfrmExpClienti>(nullptr); },
              [&](QDialog* finestra) {
                  titolo = finestra->windowTitle();
                  const QAbstractItemModel* modello =
                      ControlloDi<QTableView>(finestra, "grdRecords")->model();
                  for (int c = 0; c < modello->columnCount(); ++c) {
                      intestazioni << modello->headerData(c, Qt::Horizontal).toString();
                  }
                  // Reads the first four cells only when the register has exactly one row, so an
                  // unexpected row count leaves riga empty and fails the comparison.
                  for (int c = 0; c < 4 && modello->rowCount() == 1; ++c) {
                      riga << modello->index(0, c).data().toString();
                  }
                  AlDialogo([finestra] { Clic(finestra, "cmdGuida"); },
                            [&](QDialog* aiuto) {
                                guida = aiuto->findChild<QLabel*>("lblTitolo")->text();
                            });
                  // The export runs last, after the help has closed, while the window is still
                  // open.
                  Clic(finestra, "cmdEsporta");
              });

    EXPECT_EQ(titolo, " Esporta archivio clienti in Microsoft Excel");
    ASSERT_EQ(intestazioni.size(), 26);
    EXPECT_EQ(intestazioni[3], "Comune / Stato estero di nascita");
    // Column 2 stays empty because the card sets no field for it; the birthplace cell joins town
    // and province.
    EXPECT_EQ(riga, QStringList({"1", "Esposito Gennaro", "", "Napoli NA"}));
    EXPECT_EQ(guida, "Esportazione archivio clienti in Microsoft Excel.");
    const QByteArray esportato = leggiFile("Contatti.xls");
    EXPECT_TRUE(esportato.contains("<x:Name>Clienti abituali</x:Name>"));
    // In the file the header reads "Comune di nascita", while the grid header reads "Comune /
    // Stato estero di nascita".
    EXPECT_TRUE(esportato.contains("width=250 sdnum=\"1040;0;@\">Comune di nascita</td>"));
    EXPECT_TRUE(
        esportato.contains("<td style=\"text-align: left;\" sdnum=\"1040;0;@\">Napoli NA</td>"));
    EXPECT_FALSE(esportato.contains("80078"));
    EXPECT_EQ(ui.aperti(), QList<QUrl>{QUrl::fromLocalFile(file("Contatti.xls"))});
}

} // namespace
