/*
 * Exercises the window that lists the cards to recontact, opened from the customer card's button.
 * SetUp writes six cards, overwrites the raw flag bytes of records 1 and 2 so that only exact
 * stored flags are tested, and shows the card on that archive. Each test passes an action to
 * ricontatta, which runs while the dialog is open; lista and numeri read the result list and the
 * record number behind each line. The tests cover the window's look, sorting, loading a record by
 * double-click and saving it back, find-next with printing, and a missing or unreadable archive.
 */
#include "common/interfaccia/ImmagineSvg.h"
#include "common/interfaccia/ListaRisultati.h"
#include "common/nucleo/Archivio.h"
#include "common/nucleo/TrovaElenco.h"
#include "customers/Clienti.h"
#include "customers/Ricontatta.h"
#include "tests/customers/ClientiProva.h"
#include "tests/customers/ElenchiProva.h"
#include "tests/report/LetturaPdf.h"
#include "tests/support/Finestre.h"

#include <QCheckBox>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using Tipo = InterazioneProva::Tipo;
using C = TSchedaCliente;

const C rossi = ClienteProva({{C::Cliente, "Rossi Mario"},
                              {C::Recapito, "333 1234567"},
                              {C::Targa, "AB123CD"},
                              {C::Questioni, "fattura di aprile"}});
const C bianchi = ClienteProva({{C::Cliente, "Bianchi Anna"}, {C::Questioni, "sollecito"}});
// A flagged card with no name, telephone, vehicle or plate.
const C senzaNome = ClienteProva({{C::Questioni, "chiamare"}, {C::Ricontatta, "Sì"}});
const C verdi = ClienteProva({{C::Cliente, "Verdi Luca"}, {C::Ricontatta, "No"}});
// Two flagged cards that give the same line.
C Neri(const QString& codFisc) {
    // Only the tax code differs between the two cards, and it is not part of a line, so both give
    // the same text yet stay separate records.
    return ClienteProva({{C::Cliente, "Neri Carlo"},
                         {C::Veicolo, "Ford Focus"},
                         {C::Questioni, "rinnovo abbonamento"},
                         {C::CodFisc, codFisc},
                         {C::Ricontatta, "Sì"}});
}
const C neri1 = Neri("NRICRL80A01F205X");
const C neri2 = Neri("NRICRL82B02F205Y");

class Ricontatta : public ElenchiClienti {
protected:
    void SetUp() override {
        // Rossi's flag reads "Sì" followed by blanks, Bianchi's "sì".
        QByteArray archivio = ArchivioClienti({rossi, bianchi, senzaNome, verdi, neri1, neri2});
        // Records are 1-based in the order passed to ArchivioClienti, so record 1 is rossi and
        // record 2 is bianchi.
        ScriviCampoGrezzo(archivio, 1, C::Ricontatta, "S\xEC   ");
        ScriviCampoGrezzo(archivio, 2, C::Ricontatta, "s\xEC");
        mostraScheda(archivio);
    }

    // Runs the list from the customer card's button; the action acts on it
    // while it is open.
    static void ricontatta(std::function<void(QDialog*)> azione) {
        dallaScheda<TfrmRicontatta>("cmdRicontatta", std::move(azione));
    }

    static ListaRisultati* lista(QDialog* d) {
        return ControlloDi<ListaRisultati>(d, "lstRecords");
    }
    // Collects the record number behind each line in display order, so a test checks both the
    // selection and the sort.
    static QList<qint64> numeri(QDialog* d) {
        QList<qint64> n;
        for (qsizetype i = 0; i < lista(d)->conta(); ++i) {
            n << lista(d)->numeroRecord(i);
        }
        return n;
    }
};

TEST_F(Ricontatta, TheCardsButtonListsTheCardsFlaggedSiSortedByTheirLines) {
    ricontatta([](QDialog* d) {
        EXPECT_EQ(d->parentWidget(), frmClienti);
        EXPECT_EQ(d->windowTitle(), " Riepilogo clienti da ricontattare");
        // The window must fit a 1024 by 768 screen, with 40 pixels spare in height.
        EXPECT_LE(d->frameGeometry().width(), 1024);
        EXPECT_LE(d->frameGeometry().height(), 768 - 40);
        EXPECT_EQ(d->minimumSize(), d->maximumSize()) << "a fixed border";
        // There is no close button in the title bar; btnChiudi or a double-click is the way out.
        EXPECT_FALSE(d->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(ControlloDi<QLabel>(d, "imgRisultati")->pixmap().isNull());
        VerificaSfondo(ControlloDi(d, "panElenco"));
        EXPECT_TRUE(HaIlFuoco(ControlloDi(d, "txtTrova")));

        // "Sì" with blanks after it is listed, "sì" and "No" are not; the
        // card without a name sorts first on its blanks.
        EXPECT_EQ(numeri(d), (QList<qint64>{3, 5, 6, 1}));
        // The empty line is laid out as follows: name padded to 26, telephone to 15, vehicle to 30
        // and plate to 12, each label after two blanks, then two blanks before the pending issues.
        // That gives 26+7+15+11+30+9+12+2 = 112.
        const QString vuota = QString(26, ' ') + "  Tel. " + QString(15, ' ') +
                              "  Veicolo: " + QString(30, ' ') + "  Targa: " + QString(12, ' ') +
                              "  ";
        ASSERT_EQ(vuota.size(), 112);
        EXPECT_EQ(lista(d)->riga(0), vuota + "chiamare");
        EXPECT_TRUE(lista(d)->riga(3).endsWith("  fattura di aprile"));

        Clic(d, "btnChiudi");
        EXPECT_FALSE(d->isVisible());
    });
    // Closing without a double-click loads no record: the card stays on number 0 and no message is
    // shown.
    EXPECT_EQ(frmClienti->Numero(), 0);
    EXPECT_TRUE(ui.eventi().isEmpty());
}

TEST_F(Ricontatta, ADoubleClickLoadsTheRecordOfItsLineAndASaveOverwritesIt) {
    // Records 5 and 6 give the same line; each line loads its own record.
    for (const auto& [riga, numero] : {std::pair{1, 5}, std::pair{2, 6}}) {
        SCOPED_TRACE(numero);
        // The card is reset with cmdNuovoClick each time, so the values checked afterwards can
        // only come from the double-click.
        frmClienti->cmdNuovoClick();
        ricontatta([riga = riga](QDialog* d) {
            ASSERT_EQ(lista(d)->riga(1), lista(d)->riga(2));
            DoppioClicRiga(lista(d), riga);
            EXPECT_FALSE(d->isVisible()) << "the double-click closes the window";
        });
        EXPECT_EQ(ControlloDi<QLabel>(frmClienti, "lblPosizione")->text(), QString::number(numero));
        EXPECT_EQ(frmClienti->Scheda().valori, (numero == 5 ? neri1 : neri2).valori);
        EXPECT_TRUE(ControlloDi<QCheckBox>(frmClienti, "chkRicontatta")->isChecked());
    }

    // The card shows record 6: a save overwrites it, and no other.
    const QByteArray prima = leggiFile("Contatti.qdv");
    ControlloDi<QLineEdit>(frmClienti, "txtNote")->setText("richiamato");
    Clic(frmClienti, "cmdSalva");
    EXPECT_EQ(ui.ultimo().testo,
              "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    const QByteArray dopo = leggiFile("Contatti.qdv");
    ASSERT_EQ(dopo.size(), prima.size());
    // Records are C::dimensione bytes each and the size is unchanged. With the first five records
    // equal, only record 6 can have changed, and its note reads back as typed.
    EXPECT_EQ(dopo.left(5 * C::dimensione), prima.left(5 * C::dimensione));
    EXPECT_EQ((*ArchivioContatti(file("Contatti.qdv")).leggi(6))[C::Note], "richiamato");
}

TEST_F(Ricontatta, FindNextWalksTheMatchingLinesAndTheListPrints) {
    const QString pdf = file("elenco.pdf");
    ui.rispondiStampa(pdf);
    ricontatta([](QDialog* d) { TrovaEStampa(d, "NERI", {1, 2, 1}); });
    const QString stampato = LetturaPdf::unisci(LetturaPdf(pdf).parole());
    EXPECT_TRUE(stampato.startsWith("Riepilogo clienti da ricontattare "))
        << stampato.toStdString();
    // The printed order follows the list: both Neri lines come before Rossi.
    EXPECT_TRUE(stampato.contains("Neri Carlo Neri Carlo Rossi Mario")) << stampato.toStdString();
}

TEST_F(Ricontatta, AMissingOrUnreadableArchiveListsNothingWithoutAMessage) {
    struct Caso {
        const char* nome;
        // Each case prepares the archive and may return a guard that keeps it unreadable while the
        // case runs.
        std::function<std::unique_ptr<SolaLettura>()> prepara;
    };
    const Caso casi[] = {
        {"missing",
         [this] {
             QFile::remove(file("Contatti.qdv"));
             return nullptr;
         }},
        {"unreadable",
         [this] {
             return std::make_unique<SolaLettura>(file("Contatti.qdv"));
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto protezione = c.prepara();
        // Skips the unreadable case when its guard could not take effect, instead of running it on
        // a readable file.
        if (protezione && !protezione->riuscito()) {
            continue;
        }
        ricontatta([this](QDialog* d) {
            EXPECT_EQ(lista(d)->conta(), 0);
            EXPECT_TRUE(ui.eventi().isEmpty());

            // Find-next says the list is empty; a double-click on no line
            // closes the window.
            Clic(d, "btnTrova");
            ASSERT_EQ(ui.eventi().size(), 1);
            EXPECT_EQ(ui.ultimo().tipo, Tipo::Messaggio);
            EXPECT_EQ(ui.ultimo().testo, AvvisoElencoVuoto);
            QTest::mouseDClick(lista(d)->viewport(), Qt::LeftButton);
            EXPECT_FALSE(d->isVisible());
        });
        EXPECT_EQ(frmClienti->Numero(), 0);
        // Even in the unreadable case the file stays in place; ui is cleared so the next case
        // starts with no events.
        EXPECT_TRUE(QFileInfo::exists(file("Contatti.qdv"))) << "a missing archive is created";
        ui.svuota();
    }
}

} // namespace
