/*
 * End-to-end tests that drive the receipts windows only through clicks and real key presses. A
 * scenario goes from the launcher through the year chooser to the card window, and from there back
 * to the launcher. The test checks what each window shows, what the fixture's dialog recorder `ui`
 * collected, and the bytes left in the archive and settings files. A second test opens the help
 * from the chooser and from the card, and checks that each help dialog holds every paragraph of
 * `GuidaRicevute`. The test date is 14/12/2026 and the time is 10:30; every expected date, time
 * and year below depends on them.
 */
#include "common/nucleo/Archivio.h"
#include "receipts/GuidaRicevute.h"
#include "receipts/MenuRicevute.h"
#include "receipts/Ricevute.h"
#include "shell/Avvio.h"
#include "tests/receipts/FinestreRicevute.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using Tipo = InterazioneProva::Tipo;

// Adds keyboard helpers that always act on whatever widget has the focus, so each step relies on
// the focus chain that the previous key left behind.
class Percorso : public FinestreRicevute {
protected:
    // Types into the field that has the focus, then presses Enter.
    static void scriviEInvio(const QString& testo) {
        QWidget* campo = QApplication::focusWidget();
        // With no focused widget, the keys would have nowhere to go; the assertion stops this
        // helper at once instead of sending events to a null widget.
        ASSERT_NE(campo, nullptr);
        QTest::keyClicks(campo, testo);
        QTest::keyClick(campo, Qt::Key_Return);
    }
    // Moves on with Tab as many times.
    static void tab(int volte) {
        for (int i = 0; i < volte; ++i) {
            // The focus widget is read again on every pass, because each Tab moves it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }
};

TEST_F(Percorso, FromTheLauncherToTwoSavedCardsAndBack) {
    // The settings file is written before the launcher is shown, so the card opened later reads a
    // tariff of 1,50.
    scriviFile("Quadrivello.ini", "[Tariffa Oraria]\r\nRicevuta=1,50\r\n");
    frmAvvio->show();
    Attiva(frmAvvio);

    // Launcher, receipts button, year chooser with the current year, "Apri".
    Clic(frmAvvio, "btnRicevute");
    // Opening a child window hides the one that opened it; the same hand-over happens again from
    // the chooser to the card.
    EXPECT_FALSE(frmAvvio->isVisible());
    ASSERT_TRUE(frmMenuRicevute->isVisible());
    Attiva(frmMenuRicevute);
    EXPECT_EQ(frmMenuRicevute->findChild<QLineEdit*>("txtAnnoPreventivi")->text(), "2026");
    Clic(frmMenuRicevute, "btnApriPreventivi");
    EXPECT_FALSE(frmMenuRicevute->isVisible());
    ASSERT_TRUE(frmRicevute->isVisible());
    Attiva(frmRicevute);
    EXPECT_EQ(frmRicevute->windowTitle(),
              " Quadrivello - Emissione ricevute e tagliandi anno 2026");

    // A new card: today's dates, the current hour, the stored tariff.
    for (const char* data : {"txtData", "txtDataInizio", "txtDataFine"}) {
        EXPECT_EQ(testo(data), "14/12/2026") << data;
    }
    EXPECT_EQ(testo("txtDaOre") + ":" + testo("txtDaMin"), "10:30");
    EXPECT_EQ(testo("txtTariffa"), "1,50");

    // The empty archive answers every browsing command with its notice.
    for (const char* comando : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
        // Each of the four browsing commands, pressed on the empty archive, adds one notice, so
        // `ui` ends up with four identical texts.
        Clic(comando);
    }
    EXPECT_EQ(ui.testi(), QStringList(4, "L'archivio non contiene nessuna scheda."));
    // Opening the year's archive has created its file, although it is still empty.
    EXPECT_TRUE(QFile::exists(file("2026.ric")));
    // The recorder is emptied here so that the later checks count only the messages that the saves
    // produce.
    ui.svuota();

    // The first card, typed with real keys along the Enter chain.
    ASSERT_TRUE(HaIlFuoco(campo("txtVeicolo")));
    scriviEInvio("Autovettura");
    // The plate is typed with lower-case letters and blanks; it is stored as "AB123CD" because the
    // edit drops blanks and upper-cases while typing.
    scriviEInvio("ab 123 cd");
    scriviEInvio("Mario Rossi");
    // Enter on the customer field skips the start hour and minute and lands on the start date. The
    // four Tabs then cross the start date's neighbours to reach the end hour.
    EXPECT_TRUE(HaIlFuoco(campo("txtDataInizio")));
    tab(4);
    ASSERT_TRUE(HaIlFuoco(campo("txtAOre")));
    scriviEInvio("12");
    scriviEInvio("45");
    EXPECT_TRUE(HaIlFuoco(campo("txtTotOre")));
    // Start 10:30 and end 12:45 on the same day give 2 h 15 min, shown as "2,25". The amount stays
    // "----" until it is computed.
    Clic("btnCalcolaOre");
    EXPECT_EQ(testo("txtTotOre"), "2,25");
    EXPECT_EQ(testo("txtTotale"), "----");
    Clic("btnTotale");
    // 2,25 hours at 1,50 give 3,375, shown rounded as 3,38.
    EXPECT_EQ(testo("txtTotale"), "3,38");
    Clic("cmdSalva");
    EXPECT_EQ(ui.testi(), QStringList{"La scheda corrente è stata inserita in archivio."});
    EXPECT_EQ(testo("lblPosizione"), "1");

    // The second card, with a new tariff.
    Clic("cmdNuovo");
    // A new card has no archive position yet, so the position label is empty until the card is
    // saved.
    EXPECT_EQ(testo("lblPosizione"), "");
    EXPECT_EQ(testo("txtTotale"), "----");
    scriviEInvio("Furgone");
    scriviEInvio("xy987zw");
    scriviEInvio("Anna Bianchi");
    tab(4);
    scriviEInvio("11");
    scriviEInvio("00");
    // The empty Enter leaves the hours field as it is and moves on to the tariff. There "2"
    // followed by Enter is completed to "2,00" by the tariff's exit rule.
    scriviEInvio("");
    scriviEInvio("2");
    EXPECT_TRUE(HaIlFuoco(campo("txtSconto")));
    EXPECT_EQ(testo("txtTariffa"), "2,00");
    Clic("btnCalcolaOre");
    // Save computes the amount before storing it: 10:30 to 11:00 is 0,5 hours, and at 2,00 that
    // gives 1,00.
    Clic("cmdSalva");
    EXPECT_EQ(testo("lblPosizione"), "2");
    EXPECT_EQ(testo("txtTotale"), "1,00");

    // The archive is read back straight from its file, independent of the window, to show what was
    // actually written.
    const ArchivioRicevute archivio(file("2026.ric"));
    ASSERT_EQ(archivio.conta(), 2);
    const TRicevuta prima = *archivio.leggi(1);
    // The fifteen stored fields follow the record's field order. The payment field is empty
    // because it was never typed into.
    EXPECT_EQ(prima.valori,
              (std::array<QString, TRicevuta::NumeroCampi>{
                  "14/12/2026", "Autovettura", "AB123CD", "Mario Rossi", "14/12/2026", "10", "30",
                  "14/12/2026", "12", "45", "2,25", "1,50", "0,00", "3,38", ""}));
    EXPECT_EQ(archivio.leggi(2)->valori[TRicevuta::Targa], "XY987ZW");

    // Browsing the two cards.
    ui.svuota();
    // Each pair is a command and the plate expected after it. Going past either end keeps the
    // current card: Indietro on card 1 and Avanti on card 2 change nothing.
    const std::pair<const char*, const char*> passi[] = {
        {"cmdPrimo", "AB123CD"},  {"cmdIndietro", "AB123CD"}, {"cmdAvanti", "XY987ZW"},
        {"cmdAvanti", "XY987ZW"}, {"cmdIndietro", "AB123CD"}, {"cmdUltimo", "XY987ZW"},
    };
    for (const auto& [comando, targa] : passi) {
        Clic(comando);
        EXPECT_EQ(testo("txtTarga"), targa) << comando;
    }
    EXPECT_EQ(testo("lblPosizione"), "2");
    // Unlike on the empty archive, reaching an end of a non-empty archive raises no message.
    EXPECT_TRUE(ui.eventi().isEmpty());

    // Closing the card stores the tariff and shows the launcher.
    Clic("cmdEsci");
    EXPECT_FALSE(frmRicevute->isVisible());
    EXPECT_TRUE(frmAvvio->isVisible());
    // The tariff typed on the second card replaces the one stored in the settings file when the
    // card window closes.
    EXPECT_EQ(leggiFile("Quadrivello.ini"), QByteArray("[Tariffa Oraria]\r\nRicevuta=2,00\r\n"));
}

TEST_F(Percorso, TheHelpOfTheChooserAndOfTheCard) {
    // The help text has thirteen paragraphs, and every one of them must appear in both dialogs.
    ASSERT_EQ(GuidaRicevute().size(), 13);
    const std::pair<QWidget*, const char*> pulsanti[] = {
        {frmMenuRicevute, "imgGuida"},
        {frmRicevute, "cmdGuida"},
    };
    for (const auto& [finestra, pulsante] : pulsanti) {
        SCOPED_TRACE(pulsante);
        // The card window's hidden archive label must name a file before either window is shown.
        etichetta("lblFile")->setText(file("2026.ric"));
        finestra->show();
        Attiva(finestra);
        QString titolo;
        QString guida;
        // The first lambda presses the help button; the second one reads the modal dialog while it
        // is open.
        AlDialogo([&] { Clic(finestra, pulsante); },
                  [&](QDialog* dialogo) {
                      titolo = dialogo->findChild<QLabel*>("lblTitolo")->text();
                      guida = dialogo->findChild<QPlainTextEdit*>("txtGuida")->toPlainText();
                  });

        EXPECT_EQ(titolo, "Applicazione Ricevute e Tagliandi.");
        for (const QString& paragrafo : GuidaRicevute()) {
            EXPECT_TRUE(guida.contains(paragrafo)) << paragrafo.toStdString();
        }
        // Each window is hidden again so that the next pass starts from a window opened anew.
        finestra->hide();
    }
}

} // namespace
