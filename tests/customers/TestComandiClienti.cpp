/*
 * Drives the customer card's print, preview, PDF and export buttons through the open-card fixture,
 * and checks what reaches the user. Each print command's output is read back by parsing its PDF
 * for text at fixed page positions. The export window's grid is read while its dialog is still
 * open. Before every click, the recorded interactions in ui are cleared and the answers are queued
 * again, so each command is judged on its own events.
 */
#include "common/nucleo/Archivio.h"
#include "customers/Clienti.h"
#include "customers/ExpClienti.h"
#include "customers/SchedaInformativa.h"
#include "tests/customers/SchedaAperta.h"
#include "tests/report/LetturaPdf.h"

#include <QDialog>
#include <QLineEdit>
#include <QTableView>

namespace {

using Tipo = InterazioneProva::Tipo;
using C = TSchedaCliente;

class ComandiClienti : public SchedaAperta {
protected:
    // Focuses the named field before typing, so Digita delivers the keystrokes to that control and
    // the card is edited but not saved.
    static void scrivi(const char* nome, const QString& testo) {
        auto* campo = ControlloDi<QLineEdit>(frmClienti, nome);
        campo->setFocus();
        Digita(campo, testo);
    }
};

// The sheet shows the card as it stands on screen, never saved.
TEST_F(ComandiClienti, PrintPreviewAndPdfShowTheCardAsOnScreen) {
    struct Caso {
        const char* comando;
        Tipo evento;
        QString pdf;
    };
    const Caso casi[] = {
        {"cmdStampa", Tipo::DialogoStampa, file("stampa.pdf")},
        {"cmdAnteprima", Tipo::Anteprima, file("anteprima.pdf")},
        {"cmdPDF", Tipo::Domanda, file("Contatto.pdf")},
    };
    scrivi("txtCliente", "Rossi Mario");
    scrivi("txtNote", "  Cliente [abc]  ");
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.comando);
        // Clears the previous command's events and queues all three answers again, so whichever
        // command runs finds the reply it needs.
        ui.svuota();
        ui.rispondiStampa(file("stampa.pdf"));
        ui.anteprimaInPdf(file("anteprima.pdf"));
        ui.rispondiDomanda(true);

        Clic(frmClienti, c.comando);

        // Each command raises exactly one interaction: the print dialog, the preview, or the
        // question about opening the PDF.
        ASSERT_EQ(ui.eventi().size(), 1);
        EXPECT_EQ(ui.ultimo().tipo, c.evento);
        const LetturaPdf pdf(c.pdf);
        // Rows 1 and 24 inside the page's 10 mm margins.
        EXPECT_EQ(LetturaPdf::unisci(pdf.paroleIn(1, {70, 34, 128, 6})), "Rossi Mario");
        // The note was typed with leading and trailing blanks; the sheet shows it trimmed, while
        // the field itself keeps them, as checked after the loop.
        EXPECT_EQ(LetturaPdf::unisci(pdf.paroleIn(1, {70, 264, 128, 6})), "Cliente [abc]");
    }
    // The loop ends on cmdPDF, so the last event is its question. Since the answer was yes, the
    // contact PDF was opened, and no archive file was written by any command.
    EXPECT_EQ(ui.ultimo().testo, DomandaApriContattoPdf);
    EXPECT_EQ(ui.aperti(), QList<QUrl>{QUrl::fromLocalFile(PercorsoContattoPdf())});
    EXPECT_FALSE(QFileInfo::exists(file("Contatti.qdv")));
    EXPECT_EQ(ControlloDi<QLineEdit>(frmClienti, "txtNote")->text(), "  Cliente [abc]  ");
}

TEST_F(ComandiClienti, ExportOpensAFreshGridWindowOnTheArchive) {
    C uno, due;
    uno[C::Cliente] = "Rossi Mario";
    due[C::Cliente] = "Bianchi Anna";
    const ArchivioContatti contatti(file("Contatti.qdv"));
    ASSERT_TRUE(contatti.aggiungi(uno));
    ASSERT_TRUE(contatti.aggiungi(due));

    QStringList nomi;
    // The first lambda clicks Esporta; the second runs while the resulting dialog is open, so its
    // grid can be read before it closes.
    AlDialogo([] { Clic(frmClienti, "cmdEsporta"); },
              [&](QDialog* finestra) {
                  EXPECT_NE(qobject_cast<TfrmExpClienti*>(finestra), nullptr);
                  // The button opens a new window instance, distinct from the global
                  // frmExpClienti.
                  EXPECT_NE(finestra, frmExpClienti);
                  const QAbstractItemModel* griglia =
                      ControlloDi<QTableView>(finestra, "grdRecords")->model();
                  for (int r = 0; r < griglia->rowCount(); ++r) {
                      // Column 1 carries the customer name, one row per archive record in archive
                      // order.
                      nomi << griglia->index(r, 1).data().toString();
                  }
              });

    EXPECT_EQ(nomi, QStringList({"Rossi Mario", "Bianchi Anna"}));
    // Once closed, the window leaves no child behind under the card, and no message or question
    // was raised.
    EXPECT_TRUE(frmClienti->findChildren<TfrmExpClienti*>().isEmpty());
    EXPECT_TRUE(ui.eventi().isEmpty());
}

} // namespace
