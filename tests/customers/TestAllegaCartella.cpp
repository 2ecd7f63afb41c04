/*
 * Drives the attachments window that the card's cmdFile command opens, with the card already on
 * screen from SchedaAperta. The scripted ui answers file choices and questions in the order they
 * were queued and records each exchange, and the tests check these by kind and text. Files to
 * attach are written in a temporary folder outside the program folder, and their copies are read
 * back from Documenti_Allegati. The cases cover the slots shown on opening, copying with a
 * question before replacing, a failed copy, which names Apri may open, applying then saving the
 * card, and closing without applying.
 */
#include "common/nucleo/Archivio.h"
#include "common/nucleo/Testo.h"
#include "customers/AllegaCartella.h"
#include "customers/Allegati.h"
#include "tests/customers/SchedaAperta.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using Tipo = InterazioneProva::Tipo;
using C = TSchedaCliente;

class AllegaCartella : public SchedaAperta {
protected:
    // Opens the attachments window with the card's attach button and runs
    // the action on it while it is open.
    static void allega(const std::function<void(QDialog*)>& azione,
                       std::source_location luogo = std::source_location::current()) {
        AlDialogo([] { Clic(frmClienti, "cmdFile"); }, azione, luogo);
    }

    static QString testo(const QWidget* finestra, const char* nome) {
        return ControlloDi<QLineEdit>(finestra, nome)->text();
    }

    // A file outside the program folder, as the file dialog gives it.
    QString fuori(const QString& percorso, const QByteArray& contenuto) const {
        // Subfolders are made first, so two files of the same name can come from different places.
        const QString pieno = esterna.filePath(percorso);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(pieno).path()));
        QFile f(pieno);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
        return pieno;
    }

    // Reads the copy that the window made in the program's attachments folder.
    QByteArray allegato(const QString& nome) const {
        return leggiFile("Documenti_Allegati/" + nome);
    }

    // Removed with the fixture, taking every outside file with it.
    QTemporaryDir esterna;
};

TEST_F(AllegaCartella, OpensOnTheCardsSlotsWithOnlyTheFilledOnesOpenable) {
    struct Caso {
        AllegatiCliente scheda;
        std::array<const char*, 3> file;
        std::array<bool, 3> apri;
    };
    // The second case stores a name and a description with blanks around them. The name is shown
    // trimmed, the description as Taglia gives it, and only the slot with a name can be opened.
    const Caso casi[] = {
        {{}, {"", "", ""}, {false, false, false}},
        {{{"", " contratto.pdf ", ""}, {"", " Contratto 2026 ", ""}},
         {"", "contratto.pdf", ""},
         {false, true, false}},
    };
    for (const Caso& c : casi) {
        frmClienti->ImpostaAllegati(c.scheda);
        allega([&](QDialog* finestra) {
            EXPECT_EQ(finestra->windowTitle(), " Allega file");
            EXPECT_LE(finestra->width(), 1024);
            EXPECT_LE(finestra->height(), 768);
            for (int i = 0; i < 3; ++i) {
                const QByteArray n = QByteArray::number(i + 1);
                EXPECT_EQ(testo(finestra, "txtFile0" + n), c.file[i]) << i;
                EXPECT_TRUE(ControlloDi<QLineEdit>(finestra, "txtFile0" + n)->isReadOnly());
                EXPECT_EQ(testo(finestra, "txtDesc0" + n), Taglia(c.scheda.descrizione[i]));
                EXPECT_EQ(ControlloDi(finestra, "btnApri0" + n)->isEnabled(), c.apri[i]) << i;
            }
        });
    }
    // The window is freed after each run, leaving no child of its type on the card.
    EXPECT_TRUE(frmClienti->findChildren<TfrmAllegaCartella*>().isEmpty());
}

TEST_F(AllegaCartella, AChosenFileIsCopiedAndOneOfTheSameNameReplacedOnlyOnYes) {
    const QString uno = fuori("a/patente.jpg", "uno");
    const QString due = fuori("b/patente.jpg", "due");
    allega([&](QDialog* finestra) {
        // A cancelled dialog creates no folder, asks nothing and changes nothing.
        Clic(finestra, "btnSfoglia01");
        EXPECT_EQ(ui.ultimo().tipo, Tipo::ScegliFile);
        EXPECT_EQ(ui.ultimo().testo, "Selezionare il file da allegare:");
        // The attachments folder is created only once a file has been chosen.
        EXPECT_FALSE(QFileInfo::exists(CartellaAllegati()));
        EXPECT_EQ(testo(finestra, "txtFile01"), "");

        // With a file queued the choice is copied at once, before any apply, and no question is
        // asked since nothing of that name is there yet.
        ui.rispondiFile(uno);
        Clic(finestra, "btnSfoglia01");
        EXPECT_EQ(testo(finestra, "txtFile01"), "patente.jpg");
        EXPECT_TRUE(ControlloDi(finestra, "btnApri01")->isEnabled());
        EXPECT_EQ(allegato("patente.jpg"), "uno");

        // No: the slot names the file already there, which stays.
        ui.rispondiFile(due);
        ui.rispondiDomanda(false);
        Clic(finestra, "btnSfoglia02");
        EXPECT_EQ(ui.ultimo().tipo, Tipo::Domanda);
        EXPECT_EQ(ui.ultimo().testo, DomandaSovrascriviAllegato);
        // Slot 2 still names patente.jpg, the file that slot 1 copied, which keeps its first
        // content.
        EXPECT_EQ(testo(finestra, "txtFile02"), "patente.jpg");
        EXPECT_EQ(allegato("patente.jpg"), "uno");

        ui.rispondiFile(due);
        ui.rispondiDomanda(true);
        Clic(finestra, "btnSfoglia03");
        EXPECT_EQ(testo(finestra, "txtFile03"), "patente.jpg");
        EXPECT_EQ(allegato("patente.jpg"), "due");
    });
    QList<Tipo> tipi;
    for (const auto& evento : ui.eventi()) {
        tipi << evento.tipo;
    }
    // Six exchanges: the cancelled choice, the first copy's choice, then a choice and a question
    // for each of the two tries with the same name.
    EXPECT_EQ(tipi, (QList<Tipo>{Tipo::ScegliFile, Tipo::ScegliFile, Tipo::ScegliFile,
                                 Tipo::Domanda, Tipo::ScegliFile, Tipo::Domanda}));
    // The window was closed without applying: the card names nothing.
    EXPECT_EQ(frmClienti->Allegati(), AllegatiCliente{});
}

TEST_F(AllegaCartella, AFailedCopyIsReportedAndTheSlotKeepsItsName) {
    ASSERT_TRUE(QDir().mkpath(CartellaAllegati()));
    scriviFile("Documenti_Allegati/vecchio.pdf", "vecchio");
    frmClienti->ImpostaAllegati({{"vecchio.pdf", "", ""}, {"Contratto", "", ""}});
    // The folder is made read-only so that the copy fails; the test is skipped where that does not
    // stop writing.
    SolaLettura bloccata(CartellaAllegati());
    SALTA_SE_SCRIVIBILE(bloccata);
    ui.rispondiFile(fuori("nuovo.pdf", "nuovo"));

    allega([&](QDialog* finestra) {
        Clic(finestra, "btnSfoglia01");
        EXPECT_EQ(testo(finestra, "txtFile01"), "vecchio.pdf");
        // Applying after the failure stores the name that the slot kept.
        Clic(finestra, "btnApplica");
    });

    // The file dialog, then the error.
    ASSERT_EQ(ui.eventi().size(), 2);
    EXPECT_EQ(ui.ultimo().tipo, Tipo::Errore);
    EXPECT_TRUE(ui.ultimo().testo.startsWith("Attenzione:"));
    // The message names the file that could not be copied, in quotes.
    EXPECT_TRUE(ui.ultimo().testo.contains("\"nuovo.pdf\"")) << ui.ultimo().testo.toStdString();
    EXPECT_EQ(frmClienti->Allegati().file[0], "vecchio.pdf");
    EXPECT_FALSE(QFileInfo::exists(CartellaAllegati() + "nuovo.pdf"));
}

TEST_F(AllegaCartella, OpenHandsTheDesktopOnlyABareNameInTheFolder) {
    // Only a bare name is opened, trimmed, from the attachments folder. A parent step with either
    // slash, or an absolute path, opens nothing and shows no message.
    const std::pair<const char*, QList<QUrl>> casi[] = {
        {" contratto 2026.pdf ",
         {QUrl::fromLocalFile(file("Documenti_Allegati/contratto 2026.pdf"))}},
        {"../x", {}},
        {"/etc/passwd", {}},
        {"..\\Contatti.qdv", {}},
    };
    for (const auto& [nome, aperti] : casi) {
        SCOPED_TRACE(nome);
        ui.svuota();
        frmClienti->ImpostaAllegati({{"", "", QString::fromUtf8(nome)}, {}});
        allega([](QDialog* finestra) {
            ASSERT_TRUE(ControlloDi(finestra, "btnApri03")->isEnabled());
            Clic(finestra, "btnApri03");
        });
        EXPECT_EQ(ui.aperti(), aperti);
        EXPECT_TRUE(ui.eventi().isEmpty());
    }
}

TEST_F(AllegaCartella, ApplyingWritesTheCardAndItsNextSaveStoresTheSlots) {
    ASSERT_TRUE(QDir().mkpath(CartellaAllegati()));
    scriviFile("Documenti_Allegati/vecchio.pdf", "vecchio");
    frmClienti->ImpostaAllegati({{"vecchio.pdf", "", ""}, {"Vecchio", "", ""}});
    ui.rispondiFile(fuori("foto auto.jpg", "foto"));

    allega([&](QDialog* finestra) {
        // Clearing empties the name only.
        Clic(finestra, "imgCancella01");
        EXPECT_EQ(testo(finestra, "txtFile01"), "");
        EXPECT_FALSE(ControlloDi(finestra, "btnApri01")->isEnabled());
        EXPECT_EQ(testo(finestra, "txtDesc01"), "Vecchio");

        auto* descrizione = ControlloDi<QLineEdit>(finestra, "txtDesc03");
        descrizione->setFocus();
        // The blanks around the description are trimmed when applied, as the expected card shows.
        Digita(descrizione, "  Foto dell'auto  ");
        Clic(finestra, "btnSfoglia03");
        Clic(finestra, "btnApplica");
        EXPECT_FALSE(finestra->isVisible());
        EXPECT_EQ(finestra->result(), QDialog::Accepted);
    });

    const AllegatiCliente attesi{{"", "", "foto auto.jpg"}, {"Vecchio", "", "Foto dell'auto"}};
    EXPECT_EQ(frmClienti->Allegati(), attesi);
    EXPECT_EQ(allegato("vecchio.pdf"), "vecchio");
    EXPECT_EQ(allegato("foto auto.jpg"), "foto");
    // Applying changes only the card on screen; the archive is written by the next save.
    EXPECT_FALSE(QFileInfo::exists(file("Contatti.qdv")));

    auto* cliente = ControlloDi<QLineEdit>(frmClienti, "txtCliente");
    cliente->setFocus();
    Digita(cliente, "Rossi Mario");
    Clic(frmClienti, "cmdSalva");
    // The saved card is read back as record 1, its six slot fields gathered in the order of
    // AllegatiCliente.
    const std::optional<C> salvata = ArchivioContatti(file("Contatti.qdv")).leggi(1);
    ASSERT_TRUE(salvata);
    EXPECT_EQ(
        (AllegatiCliente{{(*salvata)[C::File01], (*salvata)[C::File02], (*salvata)[C::File03]},
                         {(*salvata)[C::Desc01], (*salvata)[C::Desc02], (*salvata)[C::Desc03]}}),
        attesi);
}

TEST_F(AllegaCartella, CancelAndEscapeWriteNothingIntoTheCard) {
    const AllegatiCliente prima{{"contratto.pdf", "", ""}, {"Contratto", "", ""}};
    // Both ways of closing run on the same edits: clearing slot 1, copying into slot 2 and typing
    // a description in slot 3.
    const std::pair<const char*, std::function<void(QDialog*)>> fini[] = {
        {"Annulla",
         [](QDialog* f) {
             Clic(f, "btnAnnulla");
         }},
        {"Escape",
         [](QDialog* f) {
             QTest::keyClick(f, Qt::Key_Escape);
         }},
    };
    for (const auto& [nome, fine] : fini) {
        SCOPED_TRACE(nome);
        frmClienti->ImpostaAllegati(prima);
        ui.rispondiFile(fuori("foto.jpg", "foto"));
        allega([&](QDialog* finestra) {
            Clic(finestra, "imgCancella01");
            Clic(finestra, "btnSfoglia02");
            ControlloDi<QLineEdit>(finestra, "txtDesc03")->setText("Nuova");
            fine(finestra);
            EXPECT_FALSE(finestra->isVisible());
        });
        // The card is as it was before, even though the window's slots had changed.
        EXPECT_EQ(frmClienti->Allegati(), prima);
        // A file already copied stays in the folder.
        EXPECT_EQ(allegato("foto.jpg"), "foto");
    }
}

} // namespace
