/*
 * Widget tests for the receipt card window and for its date picker, run on the receipts fixture.
 * The fixture supplies the windows, a recorder `ui` for the messages shown, helpers that read
 * fields and labels, and a test date of 14/12/2026 at 10:30. The tests cover what the card shows
 * when it opens, the key filters and exit rules of its edits, the Enter chain, the hour and amount
 * computations, the checks made on save, reading and writing the year's archive and the settings
 * file, imports from the picker and from the customer archive, and printing to PDF. Most tests
 * start from `apriScheda`, which opens a new card on the year's archive.
 */
#include "common/interfaccia/Dialogo.h"
#include "common/interfaccia/ListaRisultati.h"
#include "common/nucleo/Archivio.h"
#include "receipts/Calendario.h"
#include "receipts/Ricevute.h"
#include "shell/Avvio.h"
#include "tests/customers/ClientiProva.h"
#include "tests/receipts/FinestreRicevute.h"
#include "tests/report/LetturaPdf.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {

using Tipo = InterazioneProva::Tipo;

class Scheda : public FinestreRicevute {};

TEST_F(Scheda, ShowsANewCardWithTheStoredTariff) {
    struct Caso {
        const char* nome;
        std::optional<QByteArray> impostazioni;
        QString tariffa;
    };
    // A missing file or an empty key gives "0,00". A value that is not a number is shown as stored
    // and is only changed when the amount is first computed.
    const Caso casi[] = {
        {"stored tariff", "[Tariffa Oraria]\r\nRicevuta=2,00\r\n", "2,00"},
        {"no settings file", std::nullopt, "0,00"},
        {"empty key", "[Tariffa Oraria]\r\nRicevuta=\r\n", "0,00"},
        {"not a number", "[Tariffa Oraria]\r\nRicevuta=abc\r\n", "abc"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The settings file is removed before each case, so that a missing file really is missing
        // in the "no settings file" case.
        QFile::remove(file("Quadrivello.ini"));
        if (c.impostazioni) {
            scriviFile("Quadrivello.ini", *c.impostazioni);
        }
        apriScheda();

        EXPECT_EQ(testo("txtTariffa"), c.tariffa);
        for (const char* data : {"txtData", "txtDataInizio", "txtDataFine"}) {
            EXPECT_EQ(testo(data), "14/12/2026") << data;
        }
        EXPECT_EQ(testo("txtDaOre"), "10");
        EXPECT_EQ(testo("txtDaMin"), "30");
        EXPECT_EQ(testo("txtAOre"), "00");
        EXPECT_EQ(testo("txtAMin"), "00");
        EXPECT_EQ(testo("txtTotOre"), "0");
        EXPECT_EQ(testo("txtSconto"), "0,00");
        // "----" marks an amount that has not been computed; any card that was just opened shows
        // it.
        EXPECT_EQ(testo("txtTotale"), "----");
        EXPECT_EQ(testo("lblPosizione"), "");
        EXPECT_TRUE(HaIlFuoco(campo("txtVeicolo")));
        // Each pass hides the card so that the next `apriScheda` opens it again and reads the
        // settings file afresh.
        frmRicevute->hide();
    }
}

TEST_F(Scheda, EditsAreLimitedToTheirFieldWidths) {
    for (int i = 0; i < TRicevuta::NumeroCampi; ++i) {
        // Each edit is named "txt" followed by the field's name. That naming ties every field of
        // the record to its widget.
        const std::string nome = std::string("txt") + TRicevuta::campi[i].nome;
        // The amount is skipped because it is shown in a label, not in an edit, so it has no
        // maximum length to check.
        if (i != TRicevuta::Totale) {
            EXPECT_EQ(campo(nome.c_str())->maxLength(), TRicevuta::campi[i].larghezza) << nome;
        }
    }
}

TEST_F(Scheda, ATariffThatIsNotANumberBecomesZeroAtTheFirstComputation) {
    scriviFile("Quadrivello.ini", "[Tariffa Oraria]\r\nRicevuta=abc\r\n");
    apriScheda();
    campo("txtTotOre")->setText("2");

    // Computing reads the tariff "abc" as zero and writes it back as "0,00", so the amount becomes
    // "0,00" whatever hours were set.
    Clic("btnTotale");

    EXPECT_EQ(testo("txtTotOre"), "0");
    EXPECT_EQ(testo("txtTariffa"), "0,00");
    EXPECT_EQ(testo("txtSconto"), "0,00");
    EXPECT_EQ(testo("txtTotale"), "0,00");
}

TEST_F(Scheda, KeyFiltersOfTheNumericFields) {
    apriScheda();
    struct Caso {
        const char* campo;
        QString iniziale;
        QString digitato;
        std::optional<Qt::Key> tasto;
        QString atteso;
        bool azzeraTotale;
    };
    // Each case gives the field, its text before typing, the keys typed, an optional extra key,
    // the text expected, and whether the typing resets the amount to "----".
    const Caso casi[] = {
        {"txtDaOre", "", "a, 7", {}, "7", false},
        {"txtAMin", "", "-5.", {}, "5", false},
        {"txtTariffa", "1,50", ".", {}, "1,50", true},
        {"txtTariffa", "", "2,5x", {}, "2,5", true},
        {"txtTariffa", "1,50", "", Qt::Key_Left, "1,50", true},
        {"txtSconto", "", "a", {}, "", true},
        {"txtTotOre", "1", ",5", {}, "1,5", true},
        {"txtTotOre", "12", "", Qt::Key_Backspace, "1", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.campo) + " typed '" + c.digitato.toStdString() + "'");
        // The amount is computed before each case, so a "----" afterwards can only come from the
        // keys typed in that case.
        Clic("btnTotale");
        ASSERT_NE(testo("txtTotale"), "----");
        QLineEdit* e = campo(c.campo);
        e->setFocus();
        e->setText(c.iniziale);
        QTest::keyClicks(e, c.digitato);
        if (c.tasto) {
            QTest::keyClick(e, *c.tasto);
        }
        EXPECT_EQ(e->text(), c.atteso);
        EXPECT_EQ(testo("txtTotale") == "----", c.azzeraTotale);
    }
}

// A completed amount longer than its edit, shown whole, is not typed on:
// the first key that types (a digit, or a letter that is swallowed) empties
// it; the keys that only edit or move keep it.
TEST_F(Scheda, ATextLongerThanItsEditIsEmptiedByTheFirstKeyThatTypes) {
    apriScheda();
    // Seventeen characters, more than the edits are meant to hold; `ImpostaCampo` puts them in
    // without the key filters.
    const QString lungo = "12345678901234,00";
    struct Caso {
        TRicevuta::Campo campo;
        Qt::Key tasto;
        QString atteso;
    };
    const Caso casi[] = {
        {TRicevuta::Tariffa, Qt::Key_3, "3"},
        {TRicevuta::Sconto, Qt::Key_A, ""},
        {TRicevuta::TotOre, Qt::Key_Comma, ","},
        {TRicevuta::Tariffa, Qt::Key_Backspace, "12345678901234,0"},
        {TRicevuta::Sconto, Qt::Key_Left, lungo},
    };
    for (const Caso& c : casi) {
        const std::string nome = std::string("txt") + TRicevuta::campi[c.campo].nome;
        SCOPED_TRACE(nome + " then " + c.atteso.toStdString());
        QLineEdit* e = campo(nome.c_str());
        e->setFocus();
        frmRicevute->ImpostaCampo(c.campo, lungo);
        ASSERT_EQ(e->text(), lungo);
        QTest::keyClick(e, c.tasto);
        EXPECT_EQ(e->text(), c.atteso);
    }
}

TEST_F(Scheda, EnterMovesAlongTheChain) {
    apriScheda();
    // Each pair is an edit and the control that Enter moves the focus to. Enter skips the hour and
    // minute after the customer and the start minute, hands over from the discount to "Calcola
    // >>", and stays in the payment.
    const std::pair<const char*, const char*> catena[] = {
        {"txtVeicolo", "txtTarga"},       {"txtTarga", "txtCliente"},
        {"txtCliente", "txtDataInizio"},  {"txtDaOre", "txtDaMin"},
        {"txtDaMin", "txtDataFine"},      {"txtAOre", "txtAMin"},
        {"txtAMin", "txtTotOre"},         {"txtTotOre", "txtTariffa"},
        {"txtTariffa", "txtSconto"},      {"txtSconto", "btnTotale"},
        {"txtPagamento", "txtPagamento"},
    };
    for (const auto& [da, a] : catena) {
        SCOPED_TRACE(da);
        QLineEdit* e = campo(da);
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
        EXPECT_TRUE(HaIlFuoco(frmRicevute->findChild<QWidget*>(a)));
    }
    // Reaching "Calcola >>" with Enter does not compute.
    EXPECT_EQ(testo("txtTotale"), "----");
}

TEST_F(Scheda, AnHourLeftWithOneDigitGetsItsZero) {
    apriScheda();
    campo("txtDaOre")->clear();
    Digita("txtDaOre", "7");
    // When the hour edit is left with Enter, "7" becomes "07".
    QTest::keyClick(campo("txtDaOre"), Qt::Key_Return);

    EXPECT_TRUE(HaIlFuoco(campo("txtDaMin")));
    EXPECT_EQ(testo("txtDaOre"), "07");

    // The amount computation runs the exit rule of the field being typed in.
    campo("txtSconto")->clear();
    Digita("txtSconto", ",5");
    // The amount button applies the discount's exit rule first, which turns ",5" into "0,50". With
    // the new card's zero hours the amount is 0 minus 0,50, or "-0,50".
    Clic("btnTotale");
    EXPECT_EQ(testo("txtSconto"), "0,50");
    EXPECT_EQ(testo("txtTotale"), "-0,50");
}

TEST_F(Scheda, ThePlateIsTrimmedAndUpperCasedWhileTyped) {
    apriScheda();
    struct Caso {
        QString iniziale;
        int cursore;
        QString digitato;
        QString atteso;
    };
    // A blank is kept only between characters: one typed at the end is trimmed away as it is
    // typed, as in "a b 12" becoming "AB12", and one at the start is trimmed too. Every letter is
    // upper-cased as it goes in.
    const Caso casi[] = {
        {"", 0, "a b 12", "AB12"},
        {"AB12", 2, " ", "AB 12"},
        {"AB12", 2, "x", "ABX12"},
        {"AB12", 0, " ", "AB12"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.digitato.toStdString());
        QLineEdit* targa = campo("txtTarga");
        targa->setFocus();
        targa->setText(c.iniziale);
        targa->setCursorPosition(c.cursore);
        QTest::keyClicks(targa, c.digitato);
        EXPECT_EQ(targa->text(), c.atteso);
    }
    // Only the letters A to Z change case.
    campo("txtTarga")->clear();
    // "è" is sent as a key event with its text, because it is outside A to Z and stays lower-case.
    QTest::sendKeyEvent(QTest::Click, campo("txtTarga"), Qt::Key_Egrave, QString::fromUtf8("è"),
                        Qt::NoModifier);
    QTest::keyClicks(campo("txtTarga"), "a");
    EXPECT_EQ(testo("txtTarga"), QString::fromUtf8("èA"));
}

TEST_F(Scheda, DeleteEmptiesADateEditAndTheHoursThenWarn) {
    apriScheda();
    campo("txtDataFine")->setFocus();
    // Delete or Backspace in a date edit empties the whole date, not only one character.
    QTest::keyClick(campo("txtDataFine"), Qt::Key_Delete);
    campo("txtData")->setFocus();
    QTest::keyClick(campo("txtData"), Qt::Key_Backspace);
    EXPECT_EQ(testo("txtDataFine"), "");
    EXPECT_EQ(testo("txtData"), "");

    Clic("btnCalcolaOre");

    // Both the end date and the issue date are empty, but the hours computation warns only about
    // the end date, once, and puts the focus back on it.
    ASSERT_EQ(ui.eventi().size(), 1);
    EXPECT_EQ(ui.ultimo().tipo, Tipo::Avviso);
    EXPECT_EQ(ui.ultimo().testo, "Attenzione: per poter calcolare il totale delle ore è "
                                 "necessario indicare la data di fine sosta.");
    EXPECT_TRUE(HaIlFuoco(campo("txtDataFine")));
}

TEST_F(Scheda, AKeyInADateEditOpensThePickerWhoseDateGoesIntoThatEditOnly) {
    apriScheda();
    struct Caso {
        const char* campo;
        Qt::Key tasto;
    };
    // Enter and a digit both open the picker, so any key typed in a date edit does so.
    const Caso casi[] = {
        {"txtData", Qt::Key_Return},
        {"txtDataInizio", Qt::Key_Return},
        {"txtDataFine", Qt::Key_5},
    };
    const char* date[] = {"txtData", "txtDataInizio", "txtDataFine"};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.campo);
        for (const char* d : date) {
            // Every date edit is set to 01/01/2026 first, so that a date landing in the wrong edit
            // would show.
            campo(d)->setText("01/01/2026");
        }
        QDate aperto;
        campo(c.campo)->setFocus();
        AlDialogo([&] { QTest::keyClick(campo(c.campo), c.tasto); },
                  [&](QDialog* dialogo) {
                      EXPECT_EQ(dialogo->parentWidget(), frmRicevute);
                      auto* calendario = dialogo->findChild<QCalendarWidget*>("calAppuntamenti");
                      aperto = calendario->selectedDate();
                      calendario->setSelectedDate(QDate(2026, 3, 5));
                      Clic(dialogo, "btnImportaData");
                  });

        // The picker opens on today's date, 14/12/2026, not on the date in the edit.
        EXPECT_EQ(aperto, QDate(2026, 12, 14));
        for (const char* d : date) {
            // The chosen 05/03/2026 goes only into the edit whose key opened the picker; the other
            // two keep 01/01/2026.
            EXPECT_EQ(testo(d), qstrcmp(c.campo, d) == 0 ? "05/03/2026" : "01/01/2026") << d;
        }
    }
    // The picker is freed after use; Tab still leaves a date edit.
    EXPECT_TRUE(frmRicevute->findChildren<TfrmCalendario*>().isEmpty());
    Attiva(frmRicevute);
    campo("txtDataFine")->setFocus();
    QTest::keyClick(campo("txtDataFine"), Qt::Key_Tab);
    EXPECT_TRUE(HaIlFuoco(campo("txtAOre")));
}

TEST_F(Scheda, ThePicturesInsertTodayAndTheCurrentTime) {
    apriScheda();
    // All seven date and time edits are emptied first, so each value seen afterwards must have
    // come from one picture click.
    for (const char* nome : {"txtData", "txtDataInizio", "txtDataFine", "txtDaOre", "txtDaMin",
                             "txtAOre", "txtAMin"}) {
        campo(nome)->clear();
    }
    for (const char* immagine :
         {"impData", "impDataInizio", "impDataFine", "impOraInizio", "impOraFine"}) {
        Clic(immagine);
    }
    for (const char* nome : {"txtData", "txtDataInizio", "txtDataFine"}) {
        EXPECT_EQ(testo(nome), "14/12/2026") << nome;
    }
    // The start time picture fills the start hour and minute, and the end time picture fills the
    // end hour and minute, all with the current time, 10:30.
    EXPECT_EQ(testo("txtDaOre") + testo("txtDaMin") + testo("txtAOre") + testo("txtAMin"),
              "10301030");
    EXPECT_EQ(testo("txtTotale"), "----");
}

TEST_F(Scheda, TheHoursRefuseAStartAfterTheEnd) {
    apriScheda();
    // The hours are set to 3 and the end hour to 09, which puts the end before the 10:30 start on
    // the same day.
    campo("txtTotOre")->setText("3");
    campo("txtAOre")->setText("09");
    Clic("btnTotale");

    Clic("btnCalcolaOre");

    EXPECT_EQ(ui.ultimo().testo, "Attenzione: l'ora di inizio sosta non può essere posteriore a "
                                 "quella di fine sosta.");
    EXPECT_TRUE(HaIlFuoco(campo("txtAOre")));
    EXPECT_EQ(testo("txtTotOre"), "3");
    // The refused computation leaves the hours at 3 but still resets the computed amount to
    // "----".
    EXPECT_EQ(testo("txtTotale"), "----");
}

TEST_F(Scheda, ADamagedStartIsReportedAndLeavesTheHours) {
    // The record is stored with a start date that does not exist, which the card cannot produce
    // when typing.
    archivia({[] {
        TRicevuta r = ricevutaDiProva("AB123CD");
        r[TRicevuta::DataInizio] = "31/02/2026";
        return r;
    }()});
    apriScheda();
    Clic("cmdPrimo");

    Clic("btnCalcolaOre");

    EXPECT_EQ(ui.ultimo().tipo, Tipo::Avviso);
    EXPECT_TRUE(ui.ultimo().testo.contains("data di inizio sosta indicata non esiste"));
    EXPECT_TRUE(HaIlFuoco(campo("txtDataInizio")));
    // The warning leaves the hours loaded from the record as they were.
    EXPECT_EQ(testo("txtTotOre"), "2,5");
}

TEST_F(Scheda, SaveChecksTheCardInOrder) {
    apriScheda();
    struct Caso {
        const char* vuoto; // the field emptied or spoilt
        QString valore;
        QString messaggio;
        const char* fuoco;
    };
    // The cases follow the order of the checks on save: issue date missing, issue date that does
    // not exist, vehicle, plate, customer, start date. A vehicle of one blank counts as missing.
    const Caso casi[] = {
        {"txtData", "",
         "Attenzione: per salvare la scheda è necessario indicare la data di "
         "emissione nel formato gg/mm/aaaa.",
         "txtData"},
        {"txtData", "31/02/2026",
         "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
         "indicare una data valida nel formato gg/mm/aaaa.",
         "txtData"},
        {"txtVeicolo", " ",
         "Attenzione: per salvare la scheda è necessario indicare il tipo di veicolo.",
         "txtVeicolo"},
        {"txtTarga", "",
         "Attenzione: per salvare la scheda è necessario indicare la targa del veicolo.",
         "txtTarga"},
        {"txtCliente", "",
         "Attenzione: per salvare la scheda è necessario indicare i dati del cliente.",
         "txtCliente"},
        {"txtDataInizio", "",
         "Attenzione: per salvare la scheda è necessario indicare la data di "
         "inizio sosta nel formato gg/mm/aaaa.",
         "txtDataInizio"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.vuoto);
        // Each case starts from a new card with the three required texts filled in, then empties
        // or spoils one field, so that exactly one check fails.
        Clic("cmdNuovo");
        campo("txtVeicolo")->setText("Autovettura");
        campo("txtTarga")->setText("AB123CD");
        campo("txtCliente")->setText("Mario Rossi");
        campo(c.vuoto)->setText(c.valore);
        ui.svuota();

        Clic("cmdSalva");

        ASSERT_EQ(ui.eventi().size(), 1);
        EXPECT_EQ(ui.ultimo().tipo, Tipo::Avviso);
        EXPECT_EQ(ui.ultimo().testo, c.messaggio);
        EXPECT_TRUE(HaIlFuoco(campo(c.fuoco)));
        EXPECT_EQ(testo("lblPosizione"), "");
        // No case writes anything, so the archive file opened by the card stays empty.
        EXPECT_EQ(QFile(file("2026.ric")).size(), 0);
    }
}

TEST_F(Scheda, ACardLoadedWithADateThatDoesNotExistCannotBeSaved) {
    TRicevuta danneggiata = ricevutaDiProva("AB123CD");
    danneggiata[TRicevuta::Data] = "31/02/2026";
    archivia({danneggiata});
    const QByteArray prima = leggiFile("2026.ric");
    apriScheda();
    Clic("cmdUltimo");
    ASSERT_EQ(testo("txtData"), "31/02/2026");

    Clic("cmdSalva");

    EXPECT_TRUE(ui.ultimo().testo.startsWith("Attenzione: la data indicata non esiste."));
    EXPECT_TRUE(HaIlFuoco(campo("txtData")));
    // Save refuses the card loaded with 31/02/2026, and the archive bytes are the same as before
    // the save.
    EXPECT_EQ(leggiFile("2026.ric"), prima);
}

TEST_F(Scheda, AfterTheComputationTabGoesOnFromTheButtonPressed) {
    struct Caso {
        const char* pulsante;
        const char* dopoTab; // the control that Tab reaches from the button
    };
    // Each case gives a button that computes the amount and the control that Tab reaches from it.
    // After "Calcola >>" Tab goes to the payment; after a save or a print it goes back to the
    // issue date.
    const Caso casi[] = {
        {"btnTotale", "txtPagamento"},
        {"cmdSalva", "txtData"},
        {"cmdStampaTag", "txtData"},
        {"cmdStampaRic", "txtData"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.pulsante);
        apriScheda();
        campo("txtVeicolo")->setText("Autovettura");
        campo("txtTarga")->setText("AB123CD");
        campo("txtCliente")->setText("Mario Rossi");
        campo("txtSconto")->clear();
        Digita("txtSconto", "5");
        const auto premi = [&] {
            Clic(c.pulsante);
        };
        if (QString(c.pulsante).startsWith("cmdStampa")) {
            // The print buttons open a print dialog, which is cancelled so that only the
            // computation remains.
            AlDialogo(premi, [](QDialog* stampa) { Clic(stampa, "btnAnnulla"); });
        } else {
            premi();
        }
        // The window is activated again, since the print dialog may have taken the activation.
        Attiva(frmRicevute);

        // The discount left its field through its exit rule before the
        // amount was computed.
        EXPECT_EQ(testo("txtSconto"), "5,00");
        // A new card has zero hours, so the amount is only the negated discount.
        EXPECT_EQ(testo("txtTotale"), "-5,00");
        auto* pulsante = frmRicevute->findChild<QWidget*>(c.pulsante);
        EXPECT_TRUE(HaIlFuoco(pulsante));
        QTest::keyClick(pulsante, Qt::Key_Tab);
        EXPECT_TRUE(HaIlFuoco(frmRicevute->findChild<QWidget*>(c.dopoTab)));
        frmRicevute->hide();
    }

    // After "Calcola >>" and Tab a letter goes into the payment, and no date
    // picker opens.
    apriScheda();
    Clic("btnTotale");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The focus is now on the payment edit, and typing a letter there opens no modal window, such
    // as the date picker.
    EXPECT_FALSE(SeSiApreUnaFinestraModale(
        [] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C);
            QCoreApplication::processEvents();
        },
        [](QWidget*) {}));
    EXPECT_TRUE(HaIlFuoco(campo("txtPagamento")));
    EXPECT_EQ(testo("txtPagamento"), "c");
}

TEST_F(Scheda, AnAmountTooLongForItsFieldIsNeverStored) {
    archivia({ricevutaDiProva("PRIMA")});
    const QByteArray prima = leggiFile("2026.ric");
    apriScheda();
    Clic("cmdUltimo");
    campo("txtTariffa")->clear();
    // The tariff and hours are typed so that their product does not fit the amount field.
    // 999999999999 × 999999999,99 gives "9,99999999989E20", sixteen characters against the fifteen
    // the archive keeps.
    Digita("txtTariffa", "999999999999");
    campo("txtTotOre")->clear();
    Digita("txtTotOre", "999999999,99");

    Clic("cmdSalva");

    EXPECT_EQ(ui.ultimo().tipo, Tipo::Avviso);
    EXPECT_EQ(ui.ultimo().testo,
              "Attenzione: il valore del campo \"Totale dovuto\" è troppo lungo per l'archivio, "
              "che ne conserva al massimo 15 caratteri.\n\r\n\rLa scheda non è stata salvata: "
              "correggere i valori e salvarla di nuovo.");
    // The warning puts the focus on the amount label that holds the oversized value.
    EXPECT_TRUE(HaIlFuoco(etichetta("txtTotale")));
    // The card keeps what it shows; the stored record is as it was.
    EXPECT_EQ(testo("txtTotale"), "9,99999999989E20");
    EXPECT_EQ(testo("txtTariffa"), "999999999999,00");
    EXPECT_EQ(testo("txtTotOre"), "999999999,99");
    EXPECT_EQ(testo("lblPosizione"), "1");
    // Record 1 is left byte for byte as it was, and the card keeps showing position 1.
    EXPECT_EQ(leggiFile("2026.ric"), prima);
}

TEST_F(Scheda, ANewCardIsAppendedThenOverwritten) {
    archivia({ricevutaDiProva("PRIMA")});
    apriScheda();
    campo("txtVeicolo")->setText("Furgone");
    campo("txtTarga")->setText("XY987ZW");
    campo("txtCliente")->setText("Anna Bianchi");

    // The first save of a new card appends it after the one stored record and shows the position
    // the card got, 2.
    Clic("cmdSalva");
    EXPECT_EQ(ui.ultimo().tipo, Tipo::Informazione);
    EXPECT_EQ(ui.ultimo().testo, "La scheda corrente è stata inserita in archivio.");
    EXPECT_EQ(testo("lblPosizione"), "2");
    // Nothing else typed: the hours, the discount and the amount are zero.
    const auto salvata = ArchivioRicevute(file("2026.ric")).leggi(2);
    ASSERT_TRUE(salvata.has_value());
    // Save fills the hours, discount and amount with their zero forms, although none of them was
    // typed.
    EXPECT_EQ((*salvata)[TRicevuta::TotOre], "0");
    EXPECT_EQ((*salvata)[TRicevuta::Sconto], "0,00");
    EXPECT_EQ((*salvata)[TRicevuta::Totale], "0,00");

    campo("txtPagamento")->setText("Bancomat");
    // A second save of the same card overwrites record 2 instead of appending, so the count stays
    // 2.
    Clic("cmdSalva");
    EXPECT_EQ(ui.ultimo().testo,
              "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    EXPECT_EQ(testo("lblPosizione"), "2");
    EXPECT_EQ(ArchivioRicevute(file("2026.ric")).conta(), 2);
    EXPECT_EQ(ArchivioRicevute(file("2026.ric")).leggi(2)->valori[TRicevuta::Pagamento],
              "Bancomat");
}

TEST_F(Scheda, ArchiveFailuresAreReported) {
    archivia({ricevutaDiProva("PRIMA")});
    apriScheda();
    // The archive is made read-only for the rest of this test. The test is skipped where the file
    // still proves writable.
    SolaLettura bloccato(file("2026.ric"));
    SALTA_SE_SCRIVIBILE(bloccato);

    Clic("cmdPrimo");
    // Even browsing fails on the read-only archive: it is reported as an error, and the card shows
    // no loaded plate.
    EXPECT_EQ(ui.ultimo().tipo, Tipo::Errore);
    EXPECT_EQ(ui.ultimo().testo, MessaggioAccessoArchivio);
    EXPECT_EQ(testo("txtTarga"), "");

    campo("txtVeicolo")->setText("Furgone");
    campo("txtTarga")->setText("XY987ZW");
    campo("txtCliente")->setText("Anna Bianchi");
    Clic("cmdSalva");
    // A failed save is reported as a warning with the same text as the failed read, and the card
    // gets no position.
    EXPECT_EQ(ui.ultimo().tipo, Tipo::Avviso);
    EXPECT_EQ(ui.ultimo().testo, MessaggioAccessoArchivio);
    EXPECT_EQ(testo("lblPosizione"), "");
}

TEST_F(Scheda, TheInformationLineShowsTheHintUnderThePointer) {
    apriScheda();
    QTest::mouseMove(frmRicevute->findChild<QWidget*>("cmdSalva"));
    EXPECT_EQ(testo("panInfo"), "Salva o aggiorna la scheda corrente.");
    // A caption has no hint and leaves the line as it is.
    QTest::mouseMove(etichetta("titVeicolo"));
    EXPECT_EQ(testo("panInfo"), "Salva o aggiorna la scheda corrente.");
    QTest::mouseMove(campo("txtDataFine"));
    EXPECT_EQ(testo("panInfo"), "Fai clic su questo campo e premi un tasto qualsiasi per "
                                "importare una data dal calendario.");
    // The panel's own background empties it.
    QWidget* pannello = frmRicevute->findChild<QWidget*>("panCentrale");
    // A point near the panel's corner is taken to be on the panel itself rather than on one of its
    // controls.
    QTest::mouseMove(pannello, QPoint(3, 3));
    EXPECT_EQ(testo("panInfo"), "");
}

TEST_F(Scheda, ClosingStoresTheTariff) {
    scriviFile("Quadrivello.ini", "[Altro]\r\nChiave=1\r\n");
    apriScheda();
    // The blanks around the tariff are trimmed before it is stored.
    campo("txtTariffa")->setText(" 2,00 ");

    Clic("cmdEsci");

    EXPECT_FALSE(frmRicevute->isVisible());
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_EQ(leggiFile("Quadrivello.ini"),
              QByteArray("[Altro]\r\nChiave=1\r\n[Tariffa Oraria]\r\nRicevuta=2,00\r\n"));
    EXPECT_TRUE(ui.eventi().isEmpty());
}

TEST_F(Scheda, AFailureToStoreTheTariffIsReportedAndTheCardStillCloses) {
    scriviFile("Quadrivello.ini", "[Tariffa Oraria]\r\nRicevuta=1,00\r\n");
    apriScheda();
    campo("txtTariffa")->setText("2,00");
    {
        // Both the settings file and its folder are made read-only, so the settings file can be
        // neither rewritten nor replaced. Both are made writable again at the end of this block.
        SolaLettura file_(file("Quadrivello.ini"));
        SolaLettura cartella_(cartella.path());
        SALTA_SE_SCRIVIBILE(file_);
        SALTA_SE_SCRIVIBILE(cartella_);

        // The card is closed directly, while the file is still locked, instead of through its exit
        // button.
        frmRicevute->close();
    }
    EXPECT_FALSE(frmRicevute->isVisible());
    EXPECT_TRUE(frmAvvio->isVisible());
    ASSERT_EQ(ui.eventi().size(), 1);
    EXPECT_EQ(ui.ultimo().tipo, Tipo::Errore);
    EXPECT_TRUE(ui.ultimo().testo.contains("Quadrivello.ini"));
    // A single error that names the settings file is shown, and the stored tariff is still 1,00.
    EXPECT_EQ(leggiFile("Quadrivello.ini"), QByteArray("[Tariffa Oraria]\r\nRicevuta=1,00\r\n"));
}

TEST_F(Scheda, TheLogoButtonOpensTheLogoWindow) {
    apriScheda();
    QString aperta;
    AlDialogo([&] { Clic("btnLogo"); },
              [&](QDialog* dialogo) { aperta = dialogo->metaObject()->className(); });

    EXPECT_EQ(aperta, "TfrmLogo");
    // The logo window is freed once it closes, so no dialog is left as a child of the card.
    EXPECT_TRUE(frmRicevute->findChildren<QDialog*>().isEmpty());
}

TEST_F(Scheda, ACustomerImportWritesItsFiveFieldsOnly) {
    archivia({ricevutaDiProva("PRIMA"), ricevutaDiProva("SECONDA")});
    using C = TSchedaCliente;
    // One customer is stored with every field that the import may read, including a price with
    // four decimals.
    ASSERT_TRUE(ArchivioContatti(PercorsoArchivioContatti())
                    .aggiungi(ClienteProva({{C::Cliente, "Bianchi Anna"},
                                            {C::Recapito, "333"},
                                            {C::Veicolo, "Furgone"},
                                            {C::Targa, "XY987ZW"},
                                            {C::Prezzo, "2,0000"},
                                            {C::Estremi, "Bonifico"}})));
    apriScheda();
    Clic("cmdUltimo");
    // The card loaded from record 2 is copied here, so that every field not imported can be
    // compared against it.
    const TRicevuta prima = frmRicevute->Scheda();

    AlDialogo([] { Clic(frmRicevute, "impCliente"); },
              [](QDialog* dialogo) {
                  Clic(dialogo, "btnCerca");
                  DoppioClicRiga(dialogo->findChild<ListaRisultati*>("lstRecords"), 0);
              });

    TRicevuta attesa = prima;
    // The customer and contact are joined into one text. The price is copied as stored, with its
    // four decimals, and the customer's payment details go into the payment field.
    attesa[TRicevuta::Cliente] = "Bianchi Anna (Tel. 333)";
    attesa[TRicevuta::Veicolo] = "Furgone";
    attesa[TRicevuta::Targa] = "XY987ZW";
    attesa[TRicevuta::Tariffa] = "2,0000";
    attesa[TRicevuta::Pagamento] = "Bonifico";
    EXPECT_EQ(frmRicevute->Scheda().valori, attesa.valori);
    // Still record 2, with its stored amount: a save overwrites it.
    EXPECT_EQ(testo("lblPosizione"), "2");
    // The import does not recompute the amount, and the card keeps its position, so saving would
    // overwrite record 2.
    EXPECT_EQ(testo("txtTotale"), "3,75");
}

TEST_F(Scheda, TheOpenArchiveAndYearAreTheTrimmedHiddenLabels) {
    // Opening a year names its archive file inside the test folder and sets the year label.
    frmRicevute->ApriArchivio("2027");
    EXPECT_EQ(frmRicevute->Archivio(), file("2027.ric"));
    EXPECT_EQ(frmRicevute->Anno(), "2027");
    // The archive path and the year are read back from the two hidden labels, trimmed of blanks.
    etichetta("lblFile")->setText(" " + file("2028.ric") + " ");
    etichetta("txtAnno")->setText("2028 ");
    EXPECT_EQ(frmRicevute->Archivio(), file("2028.ric"));
    EXPECT_EQ(frmRicevute->Anno(), "2028");
}

class Calendario : public FinestreRicevute {};

TEST_F(Calendario, ImportGivesTheDateChosenBackAndCancelNothing) {
    struct Caso {
        const char* pulsante;
        std::optional<QDate> data;
    };
    // Importing returns the date selected in the picker; cancelling returns no date.
    const Caso casi[] = {{"btnImportaData", QDate(2026, 3, 5)}, {"btnAnnulla", std::nullopt}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.pulsante);
        std::optional<QDate> data;
        // `EseguiDialogo` runs the picker modally, with no parent, and returns what it gives back.
        AlDialogo([&] { data = EseguiDialogo<TfrmCalendario>(nullptr); },
                  [&c](QDialog* calendario) {
                      EXPECT_EQ(calendario->windowTitle(), " Importazione data");
                      calendario->findChild<QCalendarWidget*>("calAppuntamenti")
                          ->setSelectedDate(QDate(2026, 3, 5));
                      Clic(calendario, c.pulsante);
                      EXPECT_FALSE(calendario->isVisible());
                  });
        EXPECT_EQ(data, c.data);
    }
}

TEST_F(Calendario, CancelLeavesTheEdit) {
    apriScheda();
    campo("txtDataInizio")->setText("01/01/2026");
    campo("txtDataInizio")->setFocus();
    // A blank also counts as a key that opens the picker.
    AlDialogo([&] { QTest::keyClick(campo("txtDataInizio"), Qt::Key_Space); },
              [](QDialog* dialogo) {
                  dialogo->findChild<QCalendarWidget*>("calAppuntamenti")
                      ->setSelectedDate(QDate(2026, 3, 5));
                  Clic(dialogo, "btnAnnulla");
              });

    // After cancelling, the edit keeps its date, 01/01/2026, instead of the 05/03/2026 selected in
    // the picker.
    EXPECT_EQ(testo("txtDataInizio"), "01/01/2026");
}

} // namespace

// The two print buttons compute the amount first and print the card as it
// stands on screen, saved or not.
TEST_F(Scheda, ThePrintButtonsComputeTheAmountAndPrintTheCardOnScreen) {
    struct Caso {
        const char* pulsante;
        const char* finestra;
        QStringList attesi;
    };
    // Each case gives the print button, the print dialog expected, and texts that must appear in
    // its PDF. The receipt number is blank because the card was never saved.
    const Caso casi[] = {
        {"cmdStampaTag", "TfrmStampaTagliando", {"AB123CD", "Data:  14/12/2026", "12:30"}},
        {"cmdStampaRic", "TfrmStampaRic", {"Ricevuta n.  / 2026", "AB123CD", "3,00", "Auto"}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.pulsante);
        apriScheda();
        campo("txtVeicolo")->setText("Auto");
        campo("txtTarga")->setText("AB123CD");
        campo("txtAOre")->setText("12");
        campo("txtAMin")->setText("30");
        campo("txtTotOre")->setText("2");
        // 2 hours at 1,50 give 3,00, the amount that both prints must show after the button
        // computes it.
        campo("txtTariffa")->setText("1,50");
        const QString pdf = file(QStringLiteral("%1.pdf").arg(caso.pulsante));
        // The recorder is told to send the next print to this PDF file.
        ui.rispondiStampa(pdf);
        QString aperta;
        AlDialogo([&] { Clic(caso.pulsante); },
                  [&](QDialog* dialogo) {
                      aperta = QString::fromLatin1(dialogo->metaObject()->className());
                      // The print dialog's "Stampa" button produces the PDF before the dialog
                      // closes.
                      Clic(dialogo, "btnStampa");
                  });

        EXPECT_EQ(aperta, caso.finestra);
        // Printing computed the amount on the card itself as well.
        EXPECT_EQ(testo("txtTotale"), "3,00");
        // pdftotext gives runs of blanks back as one.
        const QString stampato =
            QString::fromUtf8(EseguiStrumento("pdftotext", {pdf, "-"})).simplified();
        for (const QString& atteso : caso.attesi) {
            EXPECT_TRUE(stampato.contains(atteso.simplified())) << atteso.toStdString();
        }
        frmRicevute->hide();
    }
}
