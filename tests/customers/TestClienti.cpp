/*
 * Drives the customer card window frmClienti through its widgets and checks both what it shows and
 * what it writes to "Contatti.qdv" through ArchivioContatti. Covered are browsing, loading,
 * saving, duplicating, attachments set from outside, per-field input rules, the Enter chain with
 * its focus frames, the check dialogs, the mail link, the help and the hint line. The archive
 * holds fixed-size records of C::dimensione bytes, numbered from 1, so a test can compare any one
 * of them byte by byte. Messages and opened URLs are captured by `ui`, which tests empty with
 * svuota() before the action they check.
 */
#include "common/interfaccia/Guida.h"
#include "common/nucleo/Archivio.h"
#include "customers/Clienti.h"
#include "shell/Avvio.h"
#include "tests/support/Finestre.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using Tipo = InterazioneProva::Tipo;
using C = TSchedaCliente;

// The 29 entry fields in the order of the Enter chain.
const char* const catena[] = {
    "txtCliente",  "txtDataNasc",     "txtComuneNasc", "txtProvNasc",   "txtSesso",
    "txtRecapito", "txtIndirizzoRes", "txtProvRes",    "txtComuneRes",  "txtCapRes",
    "txtEstremi",  "txtTelCasa",      "txtTelUff",     "txtTelCel",     "txtFax",
    "txtEmail",    "txtCodFisc",      "txtCarta",      "txtScadeCarta", "txtPartitaIva",
    "txtIban",     "txtDocumento",    "txtEnteRil",    "txtDataRil",    "txtVeicolo",
    "txtTarga",    "txtPrezzo",       "txtQuestioni",  "txtNote",
};

class Clienti : public Finestre {
protected:
    // Shows the card as the launcher does.
    void apriScheda() {
        frmClienti->show();
        Attiva(frmClienti);
    }

    static QWidget* w(const char* nome) { return ControlloDi<QWidget>(frmClienti, nome); }
    static QLineEdit* campo(const char* nome) {
        // The province fields are editable combo boxes, so their inner line edit is returned, and
        // tests treat them like plain fields.
        if (auto* combo = frmClienti->findChild<QComboBox*>(nome)) {
            return combo->lineEdit();
        }
        return ControlloDi<QLineEdit>(frmClienti, nome);
    }
    static QString testo(const char* nome) {
        // Labels such as lblPosizione and panInfo are read through their text. Any other name
        // falls back to the line edit.
        if (auto* etichetta = frmClienti->findChild<QLabel*>(nome)) {
            return etichetta->text();
        }
        return campo(nome)->text();
    }
    static QCheckBox* ricontatta() { return ControlloDi<QCheckBox>(frmClienti, "chkRicontatta"); }
    static void Clic(const char* nome) { ::Clic(frmClienti, nome); }
    // Puts the focus into a field and types into it, key by key.
    static void Digita(const char* nome, const QString& testo) {
        w(nome)->setFocus();
        ::Digita(w(nome), testo);
    }
    static void invio(const char* nome) { QTest::keyClick(w(nome), Qt::Key_Return); }

    QString archivio() const { return file("Contatti.qdv"); }
    void archivia(const QList<C>& schede) const {
        const ArchivioContatti contatti(archivio());
        for (const C& scheda : schede) {
            ASSERT_TRUE(contatti.aggiungi(scheda).has_value());
        }
    }
    // The bytes of record n of the archive.
    QByteArray record(qint64 n) const {
        // Record n starts at (n - 1) * dimensione: record 2 takes the bytes from dimensione up to
        // 2 * dimensione.
        return leggiFile("Contatti.qdv").mid((n - 1) * C::dimensione, C::dimensione);
    }

    // A card with every field filled, its name and notes telling it apart.
    static C clienteDiProva(const QString& nome) {
        C c;
        // Each field first gets its field name plus the card's name, for example "File01 due" or
        // "Note uno", so every loaded value shows which record it came from.
        for (int i = 0; i < C::NumeroCampi; ++i) {
            c.valori[i] = QStringLiteral("%1 %2").arg(QLatin1String(C::campi[i].nome), nome);
        }
        // Fields the card reshapes get values already in their final form, so a load followed by a
        // save gives the same values back.
        c[C::ProvNasc] = "RM";
        c[C::ProvRes] = "MI";
        c[C::Sesso] = "F";
        c[C::CapRes] = "00100";
        c[C::PartitaIva] = "01234567890";
        c[C::Targa] = "AB123CD";
        c[C::Prezzo] = "2,5000";
        c[C::Ricontatta] = C::testoRicontatta(true);
        return c;
    }
};

TEST_F(Clienti, ANewCardHasEmptyFieldsAZeroTariffAndTheFocusOnTheName) {
    apriScheda();
    // The title starts with a blank, and the window opens maximized.
    EXPECT_EQ(frmClienti->windowTitle(), " Quadrivello - Clienti Abituali");
    EXPECT_TRUE(frmClienti->isMaximized());
    for (const char* nome : catena) {
        EXPECT_EQ(testo(nome), qstrcmp(nome, "txtPrezzo") == 0 ? "0,00" : "") << nome;
    }
    for (const char* nome : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02",
                             "lblDesc03", "lblPosizione"}) {
        EXPECT_EQ(testo(nome), "") << nome;
    }
    EXPECT_FALSE(ricontatta()->isChecked());
    EXPECT_EQ(testo("panInfo"), "Pronto per archiviare una nuova scheda...");
    EXPECT_TRUE(HaIlFuoco(w("txtCliente")));
    // Only the fields indexed before Ricontatta are checked: each has a "txt" edit whose maxLength
    // equals the field width.
    for (int i = 0; i < C::Ricontatta; ++i) {
        const std::string nome = std::string("txt") + C::campi[i].nome;
        EXPECT_EQ(campo(nome.c_str())->maxLength(), C::campi[i].larghezza) << nome;
    }
}

TEST_F(Clienti, BrowsingAnEmptyAMissingAndAThreeRecordArchive) {
    enum class Archivio { Mancante, Vuoto, Tre };
    struct Caso {
        Archivio archivio;
        qint64 da; // the record on screen, 0 for a new card
        const char* comando;
        QString posizione; // lblPosizione afterwards
        QString cliente;   // txtCliente afterwards ("scritto": the card is unchanged)
        bool avviso;       // the empty-archive notice
    };
    // Reading the table: on a missing or empty archive a move shows the notice and leaves the
    // typed name, but "Indietro" from record 1 does nothing and shows no notice. On three records,
    // "Avanti" or "Indietro" from a new card loads record 1, while moving past either end leaves
    // the card as typed.
    const Caso casi[] = {
        {Archivio::Mancante, 0, "cmdPrimo", "", "scritto", true},
        {Archivio::Mancante, 0, "cmdAvanti", "", "scritto", true},
        {Archivio::Vuoto, 0, "cmdUltimo", "", "scritto", true},
        {Archivio::Vuoto, 0, "cmdIndietro", "", "scritto", true},
        {Archivio::Vuoto, 2, "cmdAvanti", "", "scritto", true},
        {Archivio::Vuoto, 2, "cmdPrimo", "2", "scritto", true},
        {Archivio::Vuoto, 1, "cmdIndietro", "1", "scritto", false},
        {Archivio::Tre, 0, "cmdAvanti", "1", "Cliente uno", false},
        {Archivio::Tre, 0, "cmdIndietro", "1", "Cliente uno", false},
        {Archivio::Tre, 0, "cmdUltimo", "3", "Cliente tre", false},
        {Archivio::Tre, 2, "cmdAvanti", "3", "Cliente tre", false},
        {Archivio::Tre, 2, "cmdIndietro", "1", "Cliente uno", false},
        {Archivio::Tre, 3, "cmdPrimo", "1", "Cliente uno", false},
        {Archivio::Tre, 1, "cmdIndietro", "1", "scritto", false},
        {Archivio::Tre, 3, "cmdAvanti", "3", "scritto", false},
    };
    apriScheda();
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.comando) + " from " + std::to_string(c.da) + " on archive " +
                     std::to_string(static_cast<int>(c.archivio)));
        // Each case starts from its own archive state, since a previous case may have created the
        // file.
        QFile::remove(archivio());
        if (c.archivio == Archivio::Vuoto) {
            scriviFile("Contatti.qdv", {});
        } else if (c.archivio == Archivio::Tre) {
            archivia({clienteDiProva("uno"), clienteDiProva("due"), clienteDiProva("tre")});
        }
        Clic("cmdNuovo");
        if (c.da != 0) {
            // CaricaScheda sets the shown position without reading the archive, which lets a case
            // stand on record 2 of an empty archive.
            frmClienti->CaricaScheda(clienteDiProva("caricato"), c.da);
        }
        // "scritto" shows whether the command replaced the card. The events are then emptied so
        // only this command's notices count.
        campo("txtCliente")->setText("scritto");
        ui.svuota();

        Clic(c.comando);

        EXPECT_EQ(testo("lblPosizione"), c.posizione);
        EXPECT_EQ(testo("txtCliente"), c.cliente);
        if (c.avviso) {
            ASSERT_EQ(ui.eventi().size(), 1);
            EXPECT_EQ(ui.ultimo().tipo, Tipo::Informazione);
            EXPECT_EQ(ui.ultimo().testo, "L'archivio non contiene nessuna scheda.");
        } else {
            EXPECT_TRUE(ui.eventi().isEmpty());
        }
        // Browsing a missing archive creates it empty.
        EXPECT_TRUE(QFile::exists(archivio()));
    }
}

TEST_F(Clienti, ALoadedRecordFillsTheWholeCard) {
    C scheda = clienteDiProva("due");
    scheda[C::Note] = "  con spazi  ";
    archivia({clienteDiProva("uno"), scheda});
    apriScheda();

    // "Ultimo" loads record 2, whose notes come back trimmed ("con spazi"), as the next lines
    // show.
    Clic("cmdUltimo");

    scheda[C::Note] = "con spazi";
    EXPECT_EQ(frmClienti->Scheda().valori, scheda.valori);
    EXPECT_EQ(testo("txtProvNasc"), "RM");
    EXPECT_TRUE(ricontatta()->isChecked());
    EXPECT_EQ(frmClienti->Numero(), 2);
    // The three File and three Desc fields of the record fill the attachment slots.
    EXPECT_EQ(frmClienti->Allegati(),
              (AllegatiCliente{{"File01 due", "File02 due", "File03 due"},
                               {"Desc01 due", "Desc02 due", "Desc03 due"}}));

    // A stored flag other than "Sì" and "No" leaves the box as it was.
    C senzaFlag = clienteDiProva("tre");
    // Lower-case "sì" is neither flag text, so the box keeps the state of the card loaded before.
    // The position shows 7 although the archive holds only two records.
    senzaFlag[C::Ricontatta] = "sì";
    frmClienti->CaricaScheda(senzaFlag, 7);
    EXPECT_TRUE(ricontatta()->isChecked());
    EXPECT_EQ(testo("lblPosizione"), "7");
}

TEST_F(Clienti, SaveAppendsANewCardAndOverwritesOnlyTheLoadedRecord) {
    archivia({clienteDiProva("uno"), clienteDiProva("due"), clienteDiProva("tre")});
    apriScheda();

    Digita("txtCliente", "Verdi Anna");
    Clic("cmdSalva");

    // Saving a new card appends it as record 4. Unfilled fields stay empty, the tariff is "0,00"
    // and the flag is "No".
    EXPECT_EQ(ui.ultimo().tipo, Tipo::Informazione);
    EXPECT_EQ(ui.ultimo().testo, "La scheda corrente è stata inserita in archivio.");
    EXPECT_EQ(testo("lblPosizione"), "4");
    C attesa;
    attesa[C::Cliente] = "Verdi Anna";
    attesa[C::Prezzo] = "0,00";
    attesa[C::Ricontatta] = "No";
    EXPECT_EQ(ArchivioContatti(archivio()).leggi(4)->valori, attesa.valori);

    const QByteArray prima = leggiFile("Contatti.qdv");
    // "Primo" then "Avanti" loads record 2, and the notes are cleared so they hold only the typed
    // text.
    Clic("cmdPrimo");
    Clic("cmdAvanti");
    campo("txtNote")->clear();
    Digita("txtNote", "Nuova nota");
    Clic("cmdSalva");

    EXPECT_EQ(ui.ultimo().testo,
              "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    EXPECT_EQ(testo("lblPosizione"), "2");
    const QByteArray dopo = leggiFile("Contatti.qdv");
    // The file keeps its size, so the loaded record was overwritten in place rather than appended,
    // and records 1, 3 and 4 are byte for byte as before.
    ASSERT_EQ(dopo.size(), prima.size());
    for (const qint64 n : {1, 3, 4}) {
        EXPECT_EQ(record(n), prima.mid((n - 1) * C::dimensione, C::dimensione)) << n;
    }
    C seconda = clienteDiProva("due");
    seconda[C::Note] = "Nuova nota";
    EXPECT_EQ(ArchivioContatti(archivio()).leggi(2)->valori, seconda.valori);
}

TEST_F(Clienti, ANameOfBlanksIsRefusedWithoutTouchingTheArchive) {
    apriScheda();
    campo("txtNote")->setText("Da richiamare");
    // The name is only blanks, and the focus is moved away, so the next checks show the refusal
    // putting it back on txtCliente.
    Digita("txtCliente", "   ");
    w("txtNote")->setFocus();

    Clic("cmdSalva");

    ASSERT_EQ(ui.eventi().size(), 1);
    EXPECT_EQ(ui.ultimo().tipo, Tipo::Avviso);
    EXPECT_EQ(ui.ultimo().testo,
              "Attenzione: per salvare la scheda è necessario indicare il nome del cliente.");
    EXPECT_TRUE(HaIlFuoco(w("txtCliente")));
    // The refusal comes before any archive access, so the file is not even created.
    EXPECT_FALSE(QFile::exists(archivio()));
    EXPECT_EQ(testo("lblPosizione"), "");
}

TEST_F(Clienti, ADuplicateOfRecordFourIsSavedAsANewRecordWithoutAttachments) {
    archivia({clienteDiProva("uno"), clienteDiProva("due"), clienteDiProva("tre"),
              clienteDiProva("quattro")});
    apriScheda();
    // A card never saved cannot be duplicated: a warning is shown and the card stays empty.
    Clic("cmdDuplica");
    EXPECT_EQ(ui.ultimo().tipo, Tipo::Avviso);
    EXPECT_EQ(ui.ultimo().testo, "Attenzione: la duplicazione di una scheda può avvenire "
                                 "soltanto dopo che questa è stata inserita in archivio.");
    EXPECT_EQ(testo("txtCliente"), "");

    Clic("cmdUltimo");
    w("txtNote")->setFocus();
    Clic("cmdDuplica");

    EXPECT_EQ(ui.ultimo().tipo, Tipo::Informazione);
    EXPECT_EQ(ui.ultimo().testo,
              "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl "
              "termine premere Salva per inserire la scheda in archivio.");
    // The duplicate is a new card, with no position and no attachments, and the focus is on the
    // name.
    EXPECT_EQ(testo("lblPosizione"), "");
    EXPECT_EQ(frmClienti->Allegati(), AllegatiCliente{});
    EXPECT_TRUE(HaIlFuoco(w("txtCliente")));

    // The source record is kept so the save can be shown to append a fifth record and leave the
    // fourth unchanged.
    const QByteArray quarta = record(4);
    Clic("cmdSalva");

    EXPECT_EQ(testo("lblPosizione"), "5");
    EXPECT_EQ(ui.ultimo().testo, "La scheda corrente è stata inserita in archivio.");
    C attesa = clienteDiProva("quattro");
    for (const auto campo : {C::File01, C::File02, C::File03, C::Desc01, C::Desc02, C::Desc03}) {
        attesa[campo].clear();
    }
    EXPECT_EQ(ArchivioContatti(archivio()).leggi(5)->valori, attesa.valori);
    EXPECT_EQ(record(4), quarta);
}

TEST_F(Clienti, AttachmentsSetByAnotherWindowReachTheArchiveAtTheNextSave) {
    archivia({clienteDiProva("uno")});
    apriScheda();
    Clic("cmdPrimo");

    // The attachment names are trimmed at once, but the archive still holds the old values until
    // cmdSalva.
    frmClienti->ImpostaAllegati({{" contratto.pdf ", "", "foto.jpg"}, {"Contratto", "", ""}});

    EXPECT_EQ(frmClienti->Allegati(),
              (AllegatiCliente{{"contratto.pdf", "", "foto.jpg"}, {"Contratto", "", ""}}));
    EXPECT_EQ(ArchivioContatti(archivio()).leggi(1)->valori[C::File01], "File01 uno");
    Clic("cmdSalva");
    const C salvata = *ArchivioContatti(archivio()).leggi(1);
    EXPECT_EQ(salvata[C::File01], "contratto.pdf");
    EXPECT_EQ(salvata[C::File02], "");
    EXPECT_EQ(salvata[C::Desc01], "Contratto");
    EXPECT_EQ(salvata[C::Desc03], "");
}

TEST_F(Clienti, ArchiveFailuresAreErrors) {
    archivia({clienteDiProva("uno")});
    apriScheda();
    Clic("cmdPrimo");
    // A read-only archive: each archive access below fails with the same error.
    SolaLettura bloccato(archivio());
    SALTA_SE_SCRIVIBILE(bloccato);
    ui.svuota();

    Clic("cmdSalva");
    EXPECT_EQ(testo("lblPosizione"), "1");
    Clic("cmdAvanti");
    EXPECT_EQ(testo("lblPosizione"), "1");
    Clic("cmdNuovo");
    Digita("txtCliente", "Verdi Anna");
    Clic("cmdSalva");
    EXPECT_EQ(testo("lblPosizione"), "");
    // A duplicate has made the card new before the archive fails: no notice.
    frmClienti->CaricaScheda(clienteDiProva("uno"), 1);
    Clic("cmdDuplica");
    EXPECT_EQ(testo("lblPosizione"), "");
    EXPECT_EQ(frmClienti->Allegati(), AllegatiCliente{});

    // There are four errors: the save over record 1, the step forward, the save of the new card
    // and the duplicate. The click on cmdNuovo adds none, and the positions on screen stay as they
    // were before each failure.
    EXPECT_EQ(ui.testi(), QStringList(4, MessaggioAccessoArchivio));
    for (const auto& evento : ui.eventi()) {
        EXPECT_EQ(evento.tipo, Tipo::Errore);
    }
    // The blocked save did not touch record 1, which still equals the encoding of the card first
    // stored.
    EXPECT_EQ(record(1), Codifica(clienteDiProva("uno")));
}

TEST_F(Clienti, ClosingDropsTheChangesAndTheNextShowingStartsANewCard) {
    archivia({clienteDiProva("uno")});
    // The card is closed both with its own exit button and by closing the window directly.
    const std::function<void()> chiusure[] = {
        [] { Clic("cmdEsci"); },
        [] { frmClienti->close(); },
    };
    for (const auto& chiudi : chiusure) {
        // The card is opened from the launcher's imgClienti, which hides the launcher while the
        // card is shown.
        frmAvvio->show();
        Attiva(frmAvvio);
        ::Clic(frmAvvio, "imgClienti");
        Attiva(frmClienti);
        EXPECT_TRUE(frmClienti->isVisible());
        EXPECT_FALSE(frmAvvio->isVisible());
        Clic("cmdPrimo");
        ASSERT_TRUE(ricontatta()->isChecked());
        Digita("txtNote", " cambiata");

        // Closing asks nothing and saves nothing: the note typed in is lost and the launcher
        // returns.
        chiudi();

        EXPECT_FALSE(frmClienti->isVisible());
        EXPECT_TRUE(frmAvvio->isVisible());
        EXPECT_TRUE(ui.eventi().isEmpty());
        EXPECT_EQ(ArchivioContatti(archivio()).leggi(1)->valori, clienteDiProva("uno").valori);

        ::Clic(frmAvvio, "btnClienti");
        Attiva(frmClienti);
        EXPECT_EQ(testo("txtCliente"), "");
        EXPECT_EQ(testo("txtNote"), "");
        EXPECT_EQ(testo("txtPrezzo"), "0,00");
        EXPECT_EQ(testo("lblPosizione"), "");
        EXPECT_EQ(frmClienti->Allegati(), AllegatiCliente{});
        EXPECT_FALSE(ricontatta()->isChecked());
        EXPECT_TRUE(HaIlFuoco(w("txtCliente")));
        frmClienti->close();
    }
}

TEST_F(Clienti, TheTariffKeepsFourDecimalsWhenLeft) {
    apriScheda();
    // At Enter, "1,23456" is rounded to four decimals, giving "1,2346", and shorter values are
    // padded to two, so "2,5" becomes "2,50". Empty text or text that cannot be read as a number,
    // like "1,2,3", becomes "0,00".
    const std::pair<QString, QString> casi[] = {
        {"12", "12,00"},       {"2,5", "2,50"}, {"3,10", "3,10"},
        {"1,23456", "1,2346"}, {"", "0,00"},    {"1,2,3", "0,00"},
    };
    for (const auto& [digitato, atteso] : casi) {
        SCOPED_TRACE(digitato.toStdString());
        campo("txtPrezzo")->clear();
        Digita("txtPrezzo", digitato);
        // While typing, the text stays exactly as typed. Only leaving the field applies the rule.
        EXPECT_EQ(testo("txtPrezzo"), digitato);
        invio("txtPrezzo");
        EXPECT_EQ(testo("txtPrezzo"), atteso);
    }
    // Leaving with the mouse applies the rule too.
    campo("txtPrezzo")->clear();
    Digita("txtPrezzo", "7,5");
    QTest::mouseClick(w("txtNote"), Qt::LeftButton);
    EXPECT_EQ(testo("txtPrezzo"), "7,50");
}

TEST_F(Clienti, CardVatAndTariffFieldsTakeOnlyTheirKeys) {
    apriScheda();
    struct Caso {
        const char* campo;
        QString digitato;
        QString dopoTasti; // after Left, Left, Backspace, Right, Delete
    };
    // Keys are filtered as typed: "1a2 -,3x.4" leaves only digits, "1234", while the tariff also
    // keeps the comma, "12,34". The trace for "1234": cursor at 4, Left to 3, Left to 2, Backspace
    // removes "2", giving "134" with the cursor at 1, Right to 2, Delete removes "4", giving "13".
    const Caso casi[] = {
        {"txtCarta", "1234", "13"},
        {"txtPartitaIva", "1234", "13"},
        {"txtPrezzo", "12,34", "123"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.campo);
        campo(c.campo)->clear();
        Digita(c.campo, "1a2 -,3x.4");
        EXPECT_EQ(testo(c.campo), c.digitato);
        for (const Qt::Key tasto :
             {Qt::Key_Left, Qt::Key_Left, Qt::Key_Backspace, Qt::Key_Right, Qt::Key_Delete}) {
            QTest::keyClick(w(c.campo), tasto);
        }
        EXPECT_EQ(testo(c.campo), c.dopoTasti);
        invio(c.campo);
        // Enter moves the focus on from each of these fields.
        EXPECT_FALSE(HaIlFuoco(w(c.campo)));
    }
}

TEST_F(Clienti, TextsChangeWhileTyped) {
    apriScheda();
    struct Caso {
        const char* campo;
        QString iniziale;
        int cursore;
        QString digitato;
        QString atteso;
    };
    // Province, sex, plate, tax code, IBAN and postcode text is upper-cased as typed. The mail
    // address keeps its case, and the name is left untouched.
    const Caso casi[] = {
        {"txtProvNasc", "", 0, "rm", "RM"},
        {"txtProvRes", "", 0, " m", "M"},
        {"txtProvRes", "", 0, "m ", "M"},
        // A blank typed at the end vanishes at once, one typed inside stays.
        {"txtTarga", "", 0, "ab 12 ", "AB12"},
        {"txtTarga", "AB12", 2, " ", "AB 12"},
        {"txtCodFisc", "", 0, "rss ", "RSS"},
        {"txtCodFisc", "RSSMRA", 3, " x", "RSS XMRA"},
        {"txtIban", "", 0, " it60 x", "IT60X"},
        {"txtEmail", "", 0, " a@b.it ", "a@b.it"},
        {"txtEmail", "ab.it", 1, " @", "a @b.it"},
        {"txtCapRes", "", 0, "ab1 ", "AB1 "},
        {"txtSesso", "", 0, "m", "M"},
        {"txtCliente", "", 0, " rossi ", " rossi "},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.campo) + " '" + c.digitato.toStdString() + "'");
        w(c.campo)->setFocus();
        // The start text and cursor position set where typing goes in, so a blank can be tested
        // inside the text as well as at its end.
        campo(c.campo)->setText(c.iniziale);
        campo(c.campo)->setCursorPosition(c.cursore);
        ::Digita(w(c.campo), c.digitato);
        EXPECT_EQ(testo(c.campo), c.atteso);
    }
    // The mail address loses its blanks again when left.
    w("txtEmail")->setFocus();
    campo("txtEmail")->setText(" a@b.it ");
    invio("txtEmail");
    EXPECT_EQ(testo("txtEmail"), "a@b.it");
}

TEST_F(Clienti, ProvincesAreKeptAsTypedAndLoseTheirChoiceBeforeTheFocus) {
    apriScheda();
    for (const char* nome : {"txtProvNasc", "txtProvRes"}) {
        SCOPED_TRACE(nome);
        // Each province box lists 112 codes, from "AG" to "VV", and starts with no choice made.
        auto* provincia = ControlloDi<QComboBox>(frmClienti, nome);
        EXPECT_EQ(provincia->count(), 112);
        EXPECT_EQ(provincia->itemText(0), "AG");
        EXPECT_EQ(provincia->itemText(111), "VV");
        EXPECT_EQ(provincia->currentIndex(), -1);

        // A list choice is made and the text then edited. Taking the focus drops the choice, so
        // the typed "xx" is not replaced by "TO".
        provincia->setCurrentIndex(provincia->findText("TO"));
        provincia->setEditText("xx");
        w("txtCliente")->setFocus();
        provincia->setFocus();
        EXPECT_EQ(provincia->currentIndex(), -1);
        EXPECT_EQ(provincia->currentText(), "xx");
        // A code that is not in the list stays, trimmed and in capitals.
        invio(nome);
        EXPECT_EQ(provincia->currentText(), "XX");
    }
    Digita("txtCliente", "Rossi Mario");
    Clic("cmdSalva");
    const C salvata = *ArchivioContatti(archivio()).leggi(1);
    EXPECT_EQ(salvata[C::ProvNasc], "XX");
    EXPECT_EQ(salvata[C::ProvRes], "XX");
}

TEST_F(Clienti, EnterWalksTheFieldsSkippingTheCheckBoxAndEachFrameShowsWithItsField) {
    apriScheda();
    w("txtCliente")->setFocus();
    QStringList percorso;
    // The loop runs one more time than the chain has fields, so the last Enter, from txtNote, must
    // bring the focus back to txtCliente.
    for (std::size_t i = 0; i <= std::size(catena); ++i) {
        QWidget* attuale = QApplication::focusWidget();
        ASSERT_NE(attuale, nullptr);
        percorso << attuale->objectName();
        for (const char* nome : catena) {
            // Each frame is named "eff" plus the field name without "txt", so txtPrezzo's frame is
            // effPrezzo. Only the frame of the focused field may be visible.
            const QWidget* cornice = w(QByteArray("eff").append(nome + 3).constData());
            EXPECT_EQ(cornice->isVisible(), attuale == w(nome))
                << nome << " on " << Fuoco().toStdString();
        }
        QTest::keyClick(attuale, Qt::Key_Return);
    }
    QStringList attesi;
    for (const char* nome : catena) {
        attesi << nome;
    }
    attesi << "txtCliente";
    EXPECT_EQ(percorso, attesi);

    // The frame lies 4 units around its field and goes with the mouse too.
    const QWidget* cornice = w("effPrezzo");
    EXPECT_EQ(cornice->geometry(), w("txtPrezzo")->geometry().adjusted(-4, -4, 4, 4));
    w("txtPrezzo")->setFocus();
    QTest::mouseClick(w("txtNote"), Qt::LeftButton);
    EXPECT_FALSE(cornice->isVisible());
    EXPECT_TRUE(w("effNote")->isVisible());
    // The check box sits in the tab order between the pending issues and the notes.
    w("txtQuestioni")->setFocus();
    // The check box is not in the Enter chain, but Tab from txtQuestioni reaches it.
    QTest::keyClick(w("txtQuestioni"), Qt::Key_Tab);
    EXPECT_TRUE(HaIlFuoco(ricontatta()));
}

TEST_F(Clienti, TheCheckButtonsOpenTheirWindowWithTheTrimmedField) {
    apriScheda();
    struct Caso {
        const char* pulsante;
        const char* campo;
        QString valore;
        const char* finestra;
        const char* edit;
        QString atteso;
    };
    // In these cases a value that trims to digits only, 11 or 16 of them, opens the VAT window,
    // and anything else opens the tax code window. The dialog's edit gets the trimmed value, while
    // the card's field is not changed.
    const Caso casi[] = {
        {"btnCodFisc", "txtCodFisc", " 12345678901 ", "TfrmPartitaIva", "txtPartitaIva",
         "12345678901"},
        {"btnCodFisc", "txtCodFisc", "123 456", "TfrmCodFisc", "txtCodFisc", "123 456"},
        {"btnCodFisc", "txtCodFisc", "RSSMRA80A01H501U", "TfrmCodFisc", "txtCodFisc",
         "RSSMRA80A01H501U"},
        {"btnCodFisc", "txtCodFisc", "   ", "TfrmCodFisc", "txtCodFisc", ""},
        {"btnPartitaIva", "txtPartitaIva", "", "TfrmPartitaIva", "txtPartitaIva", ""},
        {"btnCarta", "txtCarta", "", "TfrmCarta", "txtNumero", ""},
        {"btnCarta", "txtCarta", "4111111111111111", "TfrmCarta", "txtNumero", "4111111111111111"},
        {"btnIban", "txtIban", " IT60 X054 ", "TfrmIban", "txtIban", "IT60 X054"},
        // Longer than the VAT number's edit: whole all the same.
        {"btnCodFisc", "txtCodFisc", "0123456063712345", "TfrmPartitaIva", "txtPartitaIva",
         "0123456063712345"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.pulsante) + " '" + c.valore.toStdString() + "'");
        campo(c.campo)->setText(c.valore);
        QString finestra, valore;
        AlDialogo([&] { Clic(c.pulsante); },
                  [&](QDialog* dialogo) {
                      finestra = QString::fromLatin1(dialogo->metaObject()->className());
                      valore = ControlloDi<QLineEdit>(dialogo, c.edit)->text();
                  });

        EXPECT_EQ(finestra, c.finestra);
        EXPECT_EQ(valore, c.atteso);
        // After the handler, no dialog remains as a child of the card.
        EXPECT_TRUE(frmClienti->findChildren<QDialog*>().isEmpty());
        EXPECT_EQ(testo(c.campo), c.valore);
    }
    EXPECT_TRUE(ui.eventi().isEmpty());
}

// Sixteen digits in the tax code go to the VAT check, which answers for all
// sixteen: its first eleven alone would be a valid number.
TEST_F(Clienti, ASixteenDigitTaxCodeIsCheckedWholeAsAVatNumber) {
    apriScheda();
    campo("txtCodFisc")->setText("0123456063712345");
    AlDialogo([this] { Clic("btnCodFisc"); },
              [](QDialog* dialogo) {
                  ::Clic(dialogo, "btnControlla");
                  ::Clic(dialogo, "btnChiudi");
              });

    // Checking and closing produce one warning about the 11-digit rule.
    ASSERT_EQ(ui.eventi().size(), 1);
    EXPECT_EQ(ui.ultimo().tipo, InterazioneProva::Tipo::Avviso);
    EXPECT_EQ(ui.ultimo().testo,
              "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
}

TEST_F(Clienti, TheMailLinkCarriesTheAddressOnly) {
    apriScheda();
    // The address is trimmed. Reading the path fully decoded gives back the rest exactly, so "?",
    // "&", "#" and "%" were encoded into the path instead of becoming a query, a fragment or
    // escapes. An empty field still opens a mailto link, with an empty path.
    const std::pair<QString, QString> casi[] = {
        {" mario.rossi@esempio.it ", "mario.rossi@esempio.it"},
        {"a@b.it?attach=x", "a@b.it?attach=x"},
        {"a@b.it&cc=c@d.it", "a@b.it&cc=c@d.it"},
        {"a@b.it#x%41", "a@b.it#x%41"},
        {"", ""},
    };
    for (const auto& [indirizzo, destinatario] : casi) {
        SCOPED_TRACE(indirizzo.toStdString());
        ui.svuota();
        campo("txtEmail")->setText(indirizzo);

        Clic("btnEmail");

        ASSERT_EQ(ui.aperti().size(), 1);
        const QUrl posta = ui.aperti()[0];
        EXPECT_EQ(posta.scheme(), "mailto");
        EXPECT_EQ(posta.path(QUrl::FullyDecoded), destinatario);
        EXPECT_FALSE(posta.hasQuery());
        EXPECT_FALSE(posta.hasFragment());
    }
}

TEST_F(Clienti, HelpShowsItsTitleAndNineParagraphs) {
    apriScheda();
    QString titolo, testo;
    AllaFinestraModale([&] { Clic("cmdGuida"); },
                       [&](QWidget* guida) {
                           titolo = ControlloDi<QLabel>(guida, "lblTitolo")->text();
                           testo = ControlloDi<QPlainTextEdit>(guida, "txtGuida")->toPlainText();
                       });

    EXPECT_EQ(titolo, "Applicazione Clienti Abituali.");
    // Paragraphs are separated by a blank line, and none of the nine may be empty.
    const QStringList paragrafi = testo.split("\n\n");
    EXPECT_EQ(paragrafi.size(), 9);
    EXPECT_FALSE(paragrafi.contains(QString()));
    // The help window no longer exists as a child of the card once it has been closed.
    EXPECT_TRUE(frmClienti->findChildren<TfrmGuida*>().isEmpty());
}

TEST_F(Clienti, TheHintLineFollowsThePointer) {
    apriScheda();
    QTest::mouseMove(w("btnCodFisc"));
    EXPECT_EQ(testo("panInfo"), "Controlla il codice fiscale.");
    QTest::mouseMove(w("chkRicontatta"));
    EXPECT_EQ(testo("panInfo"),
              "Annota che il cliente è da ricontattare per questioni in sospeso.");
    // Captions and fields leave the line as it is.
    QTest::mouseMove(w("titCliente"));
    QTest::mouseMove(w("txtNote"));
    EXPECT_EQ(testo("panInfo"),
              "Annota che il cliente è da ricontattare per questioni in sospeso.");
    // The point (3, 3) on the section shape clears the hint line.
    QTest::mouseMove(w("shpSezione2"), QPoint(3, 3));
    EXPECT_EQ(testo("panInfo"), "");
    QTest::mouseMove(w("cmdEsci"));
    EXPECT_EQ(testo("panInfo"), "Esci dalla schermata di lavoro corrente.");
}

} // namespace
