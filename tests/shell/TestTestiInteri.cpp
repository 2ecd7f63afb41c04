/*
 * Checks that a value longer than the archive field is shown whole in the edit and stopped at
 * save. One customer and one receipt are stored first. Each case then writes the settings file,
 * opens the receipts archive, shows the card and fills the fields a save requires. It types or
 * loads the value, clicks cmdSalva, and checks the recorded warning, the focus and the unchanged
 * archive bytes.
 */
#include "common/nucleo/Archivio.h"
#include "customers/Clienti.h"
#include "receipts/Ricevute.h"
#include "tests/support/Finestre.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

namespace {

using Tipo = InterazioneProva::Tipo;

class TestiInteri : public Finestre {};

// What the program writes into an edit (a rule's completed amount, the
// tariff kept in the settings file) is shown whole, however long; a save
// then refuses it with the message that names the field, puts the focus on
// it and writes nothing.
TEST_F(TestiInteri, ATextWrittenPastItsEditsLengthIsShownWholeAndNeverStored) {
    struct Caso {
        const char* nome;
        QWidget* finestra;
        QString archivio;
        const char* campo;
        // Typed into the field, which is then left with Tab.
        QString digitato;
        // The settings file the card reads when shown.
        QByteArray impostazioni;
        QString mostrato;
        QString nomeCampo;
    };
    // Typed values fill past the limit once ",00" is added; for example the 14 digits
    // "12345678901234" become 17 characters, more than the 15 the message names. The settings case
    // has 19 digits and types nothing.
    const Caso casi[] = {
        {"customer tariff completed",
         frmClienti,
         "Contatti.qdv",
         "txtPrezzo",
         "12345678901234",
         {},
         "12345678901234,00",
         "Tariffa oraria"},
        {"customer tariff at its width",
         frmClienti,
         "Contatti.qdv",
         "txtPrezzo",
         "999999999999999",
         {},
         "999999999999999,00",
         "Tariffa oraria"},
        {"receipt tariff completed",
         frmRicevute,
         "2026.ric",
         "txtTariffa",
         "12345678901234",
         {},
         "12345678901234,00",
         "Tariffa oraria"},
        {"receipt discount completed",
         frmRicevute,
         "2026.ric",
         "txtSconto",
         "999999999999999",
         {},
         "999999999999999,00",
         "Sconto"},
        {"receipt tariff of the settings file",
         frmRicevute,
         "2026.ric",
         "txtTariffa",
         {},
         "[Tariffa Oraria]\r\nRicevuta=1234567890123456789\r\n",
         "1234567890123456789",
         "Tariffa oraria"},
    };
    TSchedaCliente cliente;
    cliente[TSchedaCliente::Cliente] = "Rossi Mario";
    ASSERT_TRUE(ArchivioContatti(file("Contatti.qdv")).aggiungi(cliente));
    TRicevuta ricevuta;
    ricevuta.valori = {"02/03/2026", "Autovettura", "AB123CD",    "Mario Rossi", "02/03/2026",
                       "08",         "00",          "02/03/2026", "10",          "30",
                       "2,5",        "1,50",        "0,00",       "3,75",        "Contanti"};
    ASSERT_TRUE(ArchivioRicevute(file("2026.ric")).aggiungi(ricevuta));

    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // An empty impostazioni writes an empty settings file, so a value from an earlier case
        // does not carry over.
        scriviFile("Quadrivello.ini", c.impostazioni);
        frmRicevute->ApriArchivio("2026");
        c.finestra->show();
        ASSERT_NO_FATAL_FAILURE(Attiva(c.finestra));
        // Read before any change, so the final byte comparison sees any write the save made.
        const QByteArray prima = leggiFile(c.archivio);
        // The fields a save asks for first.
        for (const char* obbligatorio : {"txtCliente", "txtVeicolo", "txtTarga"}) {
            ControlloDi<QLineEdit>(c.finestra, obbligatorio)->setText("X");
        }
        auto* campo = ControlloDi<QLineEdit>(c.finestra, c.campo);
        // Skipped for the settings case, where the field must keep the value the card loaded.
        if (!c.digitato.isEmpty()) {
            campo->setFocus();
            campo->clear();
            Digita(campo, c.digitato);
            // Leaving the field with Tab is what the test expects to complete the amount, so
            // text() is checked only afterwards.
            QTest::keyClick(campo, Qt::Key_Tab);
        }
        EXPECT_EQ(campo->text(), c.mostrato);

        // Clears the recorded events so that ultimo() is the save's own message.
        ui.svuota();
        Clic(c.finestra, "cmdSalva");

        ASSERT_FALSE(ui.eventi().isEmpty());
        EXPECT_EQ(ui.ultimo().tipo, Tipo::Avviso);
        EXPECT_EQ(ui.ultimo().testo,
                  QStringLiteral("Attenzione: il valore del campo \"%1\" è troppo lungo per "
                                 "l'archivio, che ne conserva al massimo 15 caratteri.\n\r\n\rLa "
                                 "scheda non è stata salvata: correggere i valori e salvarla di "
                                 "nuovo.")
                      .arg(c.nomeCampo));
        // Focus goes to the refused field, and its text stays whole rather than being cut to 15
        // characters.
        EXPECT_TRUE(HaIlFuoco(campo));
        EXPECT_EQ(campo->text(), c.mostrato);
        EXPECT_EQ(ControlloDi<QLabel>(c.finestra, "lblPosizione")->text(), "");
        EXPECT_TRUE(leggiFile(c.archivio) == prima) << "the archive was written";
        c.finestra->hide();
    }
}

} // namespace
