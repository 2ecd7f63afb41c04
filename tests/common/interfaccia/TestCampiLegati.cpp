/*
 * Tests CampiLegati, which binds the fields of a TSchedaCliente record to controls found by object
 * name under a widget. It also tests FinestraScheda, which browses and saves such records in an
 * ArchivioContatti and reports through the test interaction log ui. CartaClienti builds its named
 * controls as members before its CampiLegati member, which needs them in place to find them.
 * SchedaCliente adds an archive file and a window over the card. The tests cover lookup and length
 * limits, loading and reading back, the check-box texts, button wiring by name, and how archive
 * failures are reported.
 */
#include "common/interfaccia/CampiLegati.h"
#include "common/interfaccia/FinestraScheda.h"
#include "common/nucleo/Archivio.h"
#include "tests/support/Ambiente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Tipo = InterazioneProva::Tipo;

// A small customer card: a line edit, an editable combo box, the recontact
// check box and one hidden attachment label, the other fields without a
// control; and the four browse buttons.
class CartaClienti : public QWidget {
public:
    // The attachment label is hidden, yet the binding still finds it and loads its value, as the
    // later tests check.
    CartaClienti() { allegato->hide(); }

    // A control named as in the design, in place before the binding looks for it.
    template <typename W> W* figlio(const char* nome) {
        // Parented to the card, so the binding finds it by its object name among the card's
        // children.
        auto* w = new W(this);
        w->setObjectName(nome);
        return w;
    }

    QLineEdit* cliente = figlio<QLineEdit>("txtCliente");
    // The combo box is editable with no item selected, so a loaded value shows as typed text
    // rather than as an index into the list.
    QComboBox* provincia = [this] {
        auto* c = figlio<QComboBox>("txtProvNasc");
        c->setEditable(true);
        c->addItems({"MI", "TO"});
        c->setCurrentIndex(-1);
        return c;
    }();
    QCheckBox* ricontatta = figlio<QCheckBox>("chkRicontatta");
    QLabel* allegato = figlio<QLabel>("lblFile01");
    QLabel* posizione = figlio<QLabel>("lblPosizione");
    QPushButton* primo = figlio<QPushButton>("cmdPrimo");
    QPushButton* indietro = figlio<QPushButton>("cmdIndietro");
    QPushButton* avanti = figlio<QPushButton>("cmdAvanti");
    QPushButton* ultimo = figlio<QPushButton>("cmdUltimo");
    // Declared after every control, since members are built in declaration order and the binding
    // looks the controls up when it is built.
    CampiLegati<TSchedaCliente> campi{this};
};

class CampiLegatiCliente : public Ambiente {
protected:
    CartaClienti carta;
};

TEST_F(CampiLegatiCliente, FindsTheControlsByNameAndLimitsTheirLength) {
    EXPECT_EQ(carta.campi.controllo(TSchedaCliente::Cliente), carta.cliente);
    EXPECT_EQ(carta.campi.controllo(TSchedaCliente::ProvNasc), carta.provincia);
    EXPECT_EQ(carta.campi.controllo(TSchedaCliente::Ricontatta), carta.ricontatta);
    EXPECT_EQ(carta.campi.controllo(TSchedaCliente::File01), carta.allegato);
    // Note has no control, so the lookup gives null; its value is neither shown nor read back.
    EXPECT_EQ(carta.campi.controllo(TSchedaCliente::Note), nullptr);
    // The limits of 50 and 2 characters are set by the binding on the controls it finds.
    EXPECT_EQ(carta.cliente->maxLength(), 50);
    EXPECT_EQ(carta.provincia->lineEdit()->maxLength(), 2);
}

TEST_F(CampiLegatiCliente, LoadsTrimmedValuesAndBuildsTheRecord) {
    TSchedaCliente r;
    r[TSchedaCliente::Cliente] = "  Rossi Mario ";
    r[TSchedaCliente::ProvNasc] = " TO";
    r[TSchedaCliente::Ricontatta] = QString::fromUtf8("Sì ");
    r[TSchedaCliente::File01] = " contratto.pdf ";
    r[TSchedaCliente::Note] = "not shown";

    carta.campi.carica(r);

    EXPECT_EQ(carta.cliente->text(), "Rossi Mario");
    // The text itself, not a choice from the list.
    EXPECT_EQ(carta.provincia->currentText(), "TO");
    EXPECT_EQ(carta.provincia->currentIndex(), -1);
    EXPECT_TRUE(carta.ricontatta->isChecked());
    EXPECT_EQ(carta.allegato->text(), "contratto.pdf");

    carta.cliente->setText("Bianchi Anna ");
    carta.ricontatta->setChecked(false);
    const TSchedaCliente letto = carta.campi.record();
    // Reading back does not trim: the trailing blank typed into the line edit stays in the record,
    // unlike values that are loaded.
    EXPECT_EQ(letto[TSchedaCliente::Cliente], "Bianchi Anna ");
    EXPECT_EQ(letto[TSchedaCliente::ProvNasc], "TO");
    EXPECT_EQ(letto[TSchedaCliente::Ricontatta], "No");
    EXPECT_EQ(letto[TSchedaCliente::File01], "contratto.pdf");
    // Note, having no control, comes back empty rather than as the value that was loaded.
    EXPECT_EQ(letto[TSchedaCliente::Note], "");
}

TEST_F(CampiLegatiCliente, TheCheckBoxKeepsItsStateForAnyTextButSiAndNo) {
    struct Caso {
        QString valore;
        bool prima;
        bool dopo;
    };
    // Only the exact texts 'Sì' and 'No' set the box. An empty text and the differently cased 'sì'
    // or 'NO' leave the state it had before.
    const Caso casi[] = {
        {QString::fromUtf8("Sì"), false, true},
        {"No", true, false},
        {"", true, true},
        {"", false, false},
        {QString::fromUtf8("sì"), false, false},
        {"NO", true, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.valore.toStdString());
        carta.ricontatta->setChecked(c.prima);
        TSchedaCliente r;
        r[TSchedaCliente::Ricontatta] = c.valore;
        carta.campi.carica(r);
        EXPECT_EQ(carta.ricontatta->isChecked(), c.dopo);
    }
}

// The window side of the card over an archive, on the customer archive.
class SchedaCliente : public CampiLegatiCliente {
protected:
    // The archive file lives in the scratch folder; quale returns this archive by value each time
    // FinestraScheda asks for it.
    ArchivioContatti archivio{file("Contatti.qdv")};
    std::function<ArchivioContatti()> quale = [this] {
        return archivio;
    };
    // Riquadro::Errore is the box the window uses when a save fails, as the access-failure test
    // shows.
    FinestraScheda<TSchedaCliente> scheda{&carta, carta.posizione, carta.campi, Riquadro::Errore,
                                          quale};
};

TEST_F(SchedaCliente, BrowsesSavesAndReportsAnEmptyArchive) {
    carta.primo->click();
    ASSERT_EQ(ui.eventi().size(), 1);
    EXPECT_EQ(ui.ultimo().tipo, Tipo::Informazione);
    EXPECT_EQ(ui.ultimo().testo, "L'archivio non contiene nessuna scheda.");

    carta.cliente->setText("Rossi Mario");
    EXPECT_TRUE(scheda.salva(carta.campi.record()));
    // The first save of a card with no number inserts a record and shows position 1. The second
    // save updates that record, so the archive still counts one.
    EXPECT_EQ(carta.posizione->text(), "1");
    EXPECT_EQ(ui.ultimo().testo, "La scheda corrente è stata inserita in archivio.");

    carta.cliente->setText("Rossi Maria");
    EXPECT_TRUE(scheda.salva(carta.campi.record()));
    EXPECT_EQ(ui.ultimo().testo,
              "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    EXPECT_EQ(archivio.conta(), 1);

    // With the number cleared and the field emptied, Avanti from a new card goes to the first
    // record, position 1 here.
    scheda.svuotaNumero();
    carta.cliente->clear();
    carta.avanti->click();
    EXPECT_EQ(carta.cliente->text(), "Rossi Maria");
    EXPECT_EQ(carta.posizione->text(), "1");
}

// Each of the four buttons runs its own command: on two records, from a new
// card and from each record.
TEST_F(SchedaCliente, TheFourButtonsAreTiedByTheirNames) {
    for (const char* nome : {"Primo", "Secondo"}) {
        TSchedaCliente r;
        r[TSchedaCliente::Cliente] = nome;
        ASSERT_TRUE(archivio.aggiungi(r).has_value());
    }
    struct Caso {
        QPushButton* pulsante;
        QString da;
        QString a;
    };
    // Each case starts from the position text 'da', where an empty text stands for a new card.
    // From a new card Ultimo goes to 2 and Indietro to 1; Avanti on the last record stays at 2.
    const Caso casi[] = {
        {carta.ultimo, "", "2"},    {carta.primo, "2", "1"},   {carta.avanti, "1", "2"},
        {carta.indietro, "2", "1"}, {carta.indietro, "", "1"}, {carta.avanti, "2", "2"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.pulsante->objectName().toStdString());
        carta.posizione->setText(c.da);
        c.pulsante->click();
        EXPECT_EQ(carta.posizione->text(), c.a);
    }
    // No button shows any message while the archive can be read.
    EXPECT_TRUE(ui.eventi().isEmpty());
}

TEST_F(SchedaCliente, ArchiveFailuresShowTheAccessMessageInTheBoxOfTheCard) {
    ASSERT_TRUE(archivio.aggiungi(TSchedaCliente{}).has_value());
    // A record is added first so the archive is not empty; the file is then made read-only so the
    // browse and the save both report a failure, as the checks expect.
    SolaLettura bloccato(file("Contatti.qdv"));
    SALTA_SE_SCRIVIBILE(bloccato);
    // A failed browse is an error on every card; a failed save takes the card's own box.
    struct Caso {
        Riquadro salvataggio;
        Tipo atteso;
    };
    for (const Caso& c :
         {Caso{Riquadro::Errore, Tipo::Errore}, Caso{Riquadro::Avviso, Tipo::Avviso}}) {
        // A fresh window for each case, given the save box under test.
        FinestraScheda<TSchedaCliente> s(&carta, carta.posizione, carta.campi, c.salvataggio,
                                         quale);
        ui.svuota();
        s.cmdUltimoClick();
        EXPECT_FALSE(s.salva(carta.campi.record()));

        // Two messages are expected: the failed browse always as an error, and the failed save in
        // the window's save box. The last one carries the archive access text, and the position
        // stays empty.
        ASSERT_EQ(ui.eventi().size(), 2);
        EXPECT_EQ(ui.eventi()[0].tipo, Tipo::Errore);
        EXPECT_EQ(ui.eventi()[1].tipo, c.atteso);
        EXPECT_EQ(ui.ultimo().testo, MessaggioAccessoArchivio);
        EXPECT_EQ(carta.posizione->text(), "");
    }
}

} // namespace
