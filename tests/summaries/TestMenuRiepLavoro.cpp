/*
 * Drives the frmMenuRiepLavoro request window through the helpers of FinestreRichiesta, used here
 * as Richiesta. ui records each message the window shows, with its kind and text. The tests cover
 * the hand-over with the frmAvvio launcher, the values proposed on each show, how the year labels
 * and the layout follow typing, how keys and leaving a combo treat its text, the order of refusals
 * with their messages and focus, and an accepted request that opens a TfrmRiepLavoro statement
 * while lblAttendere is visible.
 */
#include "common/interfaccia/ListaRisultati.h"
#include "common/nucleo/Archivio.h"
#include "shell/Avvio.h"
#include "summaries/MenuRiepLavoro.h"
#include "summaries/RiepLavoro.h"
#include "tests/customers/ClientiProva.h"
#include "tests/summaries/FinestreRichiesta.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>

namespace {

using Tipo = InterazioneProva::Tipo;

using Richiesta = FinestreRichiesta;

// Tail shared by the messages for a start or end date that does not exist.
const QString dataValida = QStringLiteral(
    "\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare una data valida.");

// Showing the request hides the launcher and maximises the window; btnEsci hides it and shows the
// launcher again.
TEST_F(Richiesta, TheLauncherShowsItAndClosingItShowsTheLauncherAgain) {
    mostraRichiesta();
    EXPECT_TRUE(frmMenuRiepLavoro->isVisible());
    EXPECT_FALSE(frmAvvio->isVisible());
    EXPECT_TRUE(frmMenuRiepLavoro->isMaximized());
    EXPECT_EQ(frmMenuRiepLavoro->windowTitle(), " Quadrivello - Riepilogo Incassi");

    Clic(frmMenuRiepLavoro, "btnEsci");
    EXPECT_FALSE(frmMenuRiepLavoro->isVisible());
    EXPECT_TRUE(frmAvvio->isVisible());
}

// Values from an earlier show must not survive. The year returns to 2026 in the edit and both
// labels, the filters are empty, each combo is empty with index -1, and focus is on the customer
// field.
TEST_F(Richiesta, EveryShowProposesTheCurrentYearAndEmptyFiltersAndDates) {
    mostraRichiesta();
    compila({"2024", "05", "Marzo", "10", "Aprile"});
    filtri("rossi", "ab12");
    frmMenuRiepLavoro->close();

    mostraRichiesta();
    EXPECT_EQ(campoRichiesta("txtAnno")->text(), "2026");
    EXPECT_EQ(testoDi(frmMenuRiepLavoro, "lblAnnoInizio"), "2026");
    EXPECT_EQ(testoDi(frmMenuRiepLavoro, "lblAnnoFine"), "2026");
    EXPECT_EQ(campoRichiesta("txtCliente")->text(), "");
    EXPECT_EQ(campoRichiesta("txtTarga")->text(), "");
    for (const char* nome : combo) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(comboRichiesta(nome)->currentText(), "");
        EXPECT_EQ(comboRichiesta(nome)->currentIndex(), -1);
    }
    EXPECT_TRUE(HaIlFuoco(campoRichiesta("txtCliente")));
}

TEST_F(Richiesta, TheYearLabelsFollowTheYearEdit) {
    mostraRichiesta();
    QLineEdit* anno = campoRichiesta("txtAnno");
    anno->setFocus();
    // Each key press is checked on the edit and on both labels: Backspace shortens, a letter is
    // refused and a fifth digit is not taken.
    const std::pair<Qt::Key, QString> passi[] = {
        {Qt::Key_Backspace, "202"},
        {Qt::Key_X, "202"},
        {Qt::Key_5, "2025"},
        {Qt::Key_7, "2025"}, // four digits at most
    };
    for (const auto& [tasto, atteso] : passi) {
        QTest::keyClick(anno, tasto);
        EXPECT_EQ(anno->text(), atteso);
        EXPECT_EQ(testoDi(frmMenuRiepLavoro, "lblAnnoInizio"), atteso);
        EXPECT_EQ(testoDi(frmMenuRiepLavoro, "lblAnnoFine"), atteso);
    }
}

// The panel and its lines keep their place and size whatever the year edit
// holds, from nothing to four digits.
TEST_F(Richiesta, ThePanelStaysPutWhileTheYearIsTyped) {
    mostraRichiesta();
    QWidget* pannello = ControlloDi(frmMenuRiepLavoro, "panCentrale");
    // Snapshot of the name and geometry of every visible widget in the panel, the panel included,
    // so any move or resize shows up as a changed string.
    const auto posto = [pannello] {
        // The layout settles at the next turn of the event loop.
        QCoreApplication::processEvents();
        QStringList geometrie;
        QList<QWidget*> parti = pannello->findChildren<QWidget*>();
        parti << pannello;
        for (const QWidget* w : parti) {
            if (w->isVisible()) {
                const QRect r = w->geometry();
                geometrie << QStringLiteral("%1 %2,%3 %4x%5")
                                 .arg(w->objectName())
                                 .arg(r.x())
                                 .arg(r.y())
                                 .arg(r.width())
                                 .arg(r.height());
            }
        }
        return geometrie;
    };
    QLineEdit* anno = campoRichiesta("txtAnno");
    anno->setFocus();
    anno->selectAll();
    // The empty edit gives the reference layout that each digit count is compared with.
    QTest::keyClick(anno, Qt::Key_Backspace);
    const QStringList vuoto = posto();
    for (const char* cifre : {"2", "20", "202", "2026"}) {
        SCOPED_TRACE(cifre);
        anno->clear();
        ::Digita(anno, cifre);
        EXPECT_EQ(posto(), vuoto);
    }
}

// Enter moves focus along catena and ends on btnVisualizza. On the way the plate edit turns "ab12
// " into "AB12", upper case and without the blank, and each combo refuses the typed "1a" and stays
// empty.
TEST_F(Richiesta, EnterMovesAlongTheFieldsAndTheCombosTakeNoTypedText) {
    mostraRichiesta();
    const char* catena[] = {"txtAnno",       "txtCliente",    "txtTarga",    "txtGiornoInizio",
                            "txtMeseInizio", "txtGiornoFine", "txtMeseFine", "btnVisualizza"};
    QWidget* attuale = ControlloDi(frmMenuRiepLavoro, catena[0]);
    attuale->setFocus();
    for (std::size_t i = 1; i < std::size(catena); ++i) {
        if (std::string_view(catena[i - 1]) == "txtTarga") {
            ::Digita(attuale, "ab12 ");
            EXPECT_EQ(campoRichiesta("txtTarga")->text(), "AB12");
        } else if (auto* c = qobject_cast<QComboBox*>(attuale)) {
            ::Digita(c, "1a");
            EXPECT_EQ(c->currentText(), "") << catena[i - 1];
        }
        QTest::keyClick(attuale, Qt::Key_Return);
        attuale = ControlloDi(frmMenuRiepLavoro, catena[i]);
        ASSERT_TRUE(HaIlFuoco(attuale)) << "after Enter in " << catena[i - 1];
    }
}

// Left arrow leaves the chosen month in place; Backspace, then Delete in the next pass, each clear
// it at once.
TEST_F(Richiesta, BackspaceAndDeleteEmptyACombo) {
    mostraRichiesta();
    for (const Qt::Key tasto : {Qt::Key_Backspace, Qt::Key_Delete}) {
        scegli("txtMeseInizio", "Settembre");
        QComboBox* mese = comboRichiesta("txtMeseInizio");
        QTest::keyClick(mese, Qt::Key_Left);
        EXPECT_EQ(mese->currentText(), "Settembre");
        QTest::keyClick(mese, tasto);
        EXPECT_EQ(mese->currentText(), "");
    }
}

// Pasted text stays while the combo has focus. On Tab, "09" and "marzo " remain, while "32", "7",
// "Marzo2" and "Dic" are emptied.
TEST_F(Richiesta, TextThatIsNoDayOrMonthOfTheListIsEmptiedOnLeaving) {
    mostraRichiesta();
    const struct {
        const char* combo;
        QString incollato;
        QString rimasto;
    } casi[] = {
        {"txtGiornoInizio", "32", ""}, {"txtGiornoInizio", "7", ""},
        {"txtGiornoFine", "09", "09"}, {"txtMeseInizio", "marzo ", "marzo "},
        {"txtMeseFine", "Marzo2", ""}, {"txtMeseFine", "Dic", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.incollato.toStdString());
        QComboBox* scelta = comboRichiesta(c.combo);
        scelta->setFocus();
        scelta->clearEditText();
        QApplication::clipboard()->setText(c.incollato);
        scelta->lineEdit()->paste();
        EXPECT_EQ(scelta->currentText(), c.incollato);
        QTest::keyClick(scelta, Qt::Key_Tab);
        EXPECT_EQ(scelta->currentText(), c.rimasto);
    }
}

// Checks run in a fixed order, and only the first failure produces a message. A three-digit year
// is reported even though 31 February also fails. Missing fields come in the order start day,
// start month, end day, end month. A start date that does not exist is reported before the end
// date is looked at, and start after end comes last with focus on btnVisualizza. Missing fields
// give Avviso; impossible dates and intervals give Messaggio.
TEST_F(Richiesta, EachRefusalInItsOrderWithItsMessageAndFocus) {
    const struct {
        const char* nome;
        Date date;
        Tipo tipo;
        QString testo;
        const char* fuoco;
    } casi[] = {
        {"a year of three digits comes first",
         {"202", "31", "Febbraio", "", ""},
         Tipo::Avviso,
         "Attenzione: indicare l'anno solare utilizzando quattro cifre.",
         "txtAnno"},
        {"no start day",
         {"2024", "", "", "", ""},
         Tipo::Avviso,
         "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a "
         "cascata.",
         "txtGiornoInizio"},
        {"no start month",
         {"2024", "01", "", "01", "Marzo"},
         Tipo::Avviso,
         "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata.",
         "txtMeseInizio"},
        {"no end day",
         {"2024", "01", "Marzo", "", "Marzo"},
         Tipo::Avviso,
         "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a "
         "cascata.",
         "txtGiornoFine"},
        {"no end month",
         {"2024", "01", "Marzo", "02", ""},
         Tipo::Avviso,
         "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata.",
         "txtMeseFine"},
        {"31 February, before the end date is looked at",
         {"2024", "31", "Febbraio", "31", "Aprile"},
         Tipo::Messaggio,
         "Attenzione: la data 31/02/2024 di inizio intervallo non esiste." + dataValida,
         "txtGiornoInizio"},
        {"29 February of a common year",
         {"2023", "29", "Febbraio", "10", "Marzo"},
         Tipo::Messaggio,
         "Attenzione: la data 29/02/2023 di inizio intervallo non esiste." + dataValida,
         "txtGiornoInizio"},
        {"an end date that does not exist",
         {"2024", "01", "Gennaio", "31", "Giugno"},
         Tipo::Messaggio,
         "Attenzione: la data 31/06/2024 di fine intervallo non esiste." + dataValida,
         "txtGiornoFine"},
        {"start after end, the end named first",
         {"2024", "10", "Aprile", "09", "Aprile"},
         Tipo::Messaggio,
         "Attenzione: la data di fine intervallo (09/04/2024) non può essere anteriore a quella "
         "di inizio intervallo (10/04/2024).\n\r\n\rPer poter visualizzare il riepilogo è "
         "necessario indicare un intervallo di tempo valido.",
         "btnVisualizza"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        mostraRichiesta();
        compila(c.date);
        // Clearing after filling leaves only the messages raised by visualizza to be counted.
        ui.svuota();
        EXPECT_FALSE(visualizza()) << "a statement was shown";

        ASSERT_EQ(ui.eventi().size(), 1);
        EXPECT_EQ(ui.ultimo().tipo, c.tipo);
        EXPECT_EQ(ui.ultimo().testo, c.testo);
        EXPECT_TRUE(HaIlFuoco(ControlloDi(frmMenuRiepLavoro, c.fuoco)));
        // A refused request leaves the wait label hidden and lblFile empty.
        EXPECT_FALSE(ControlloDi(frmMenuRiepLavoro, "lblAttendere")->isVisible());
        EXPECT_EQ(testoDi(frmMenuRiepLavoro, "lblFile"), "");
        ui.svuota();
        frmMenuRiepLavoro->close();
    }
}

// The callback runs while the statement is shown. lblAttendere is visible then, and lblIntervallo
// shows the dates with two-digit day and month; 29 February of a leap year is accepted. Afterwards
// the window shows both dates, lblFile names the archive of the chosen year, the wait label is
// hidden again and no TfrmRiepLavoro child remains.
TEST_F(Richiesta, AnAcceptedRequestShowsTheStatementOfTheYearsArchive) {
    const struct {
        const char* nome;
        Date date;
        QString inizio;
        QString fine;
    } casi[] = {
        {"one day, 29 February of a leap year",
         {"2024", "29", "Febbraio", "29", "Febbraio"},
         "29/02/2024",
         "29/02/2024"},
        {"the whole year", {"2026", "01", "Gennaio", "31", "Dicembre"}, "01/01/2026", "31/12/2026"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        mostraRichiesta();
        compila(c.date);
        bool statement = false;
        EXPECT_TRUE(visualizza([&](QWidget* f) {
            statement = qobject_cast<TfrmRiepLavoro*>(f) != nullptr;
            EXPECT_TRUE(ControlloDi(frmMenuRiepLavoro, "lblAttendere")->isVisible());
            EXPECT_EQ(testoDi(f, "lblIntervallo"),
                      QStringLiteral("Dal   %1   al   %2").arg(c.inizio, c.fine));
        }));

        EXPECT_TRUE(statement);
        EXPECT_TRUE(ui.eventi().isEmpty());
        EXPECT_EQ(testoDi(frmMenuRiepLavoro, "lblDataInizio"), c.inizio);
        EXPECT_EQ(testoDi(frmMenuRiepLavoro, "lblDataFine"), c.fine);
        EXPECT_EQ(testoDi(frmMenuRiepLavoro, "lblFile"), file(c.date.anno + ".ric"));
        EXPECT_FALSE(ControlloDi(frmMenuRiepLavoro, "lblAttendere")->isVisible());
        EXPECT_TRUE(frmMenuRiepLavoro->findChildren<TfrmRiepLavoro*>().isEmpty());
        frmMenuRiepLavoro->close();
    }
}

// A contact stored with blanks around name and plate is added first. The second lambda acts on the
// search dialog opened by impCodTariffa: it searches and double-clicks the first result. The
// request fields then receive the name and plate without those blanks.
TEST_F(Richiesta, ACustomerFromTheSearchFillsNameAndPlateTrimmed) {
    using C = TSchedaCliente;
    ASSERT_TRUE(ArchivioContatti(PercorsoArchivioContatti())
                    .aggiungi(ClienteProva({{C::Cliente, "  Rossi Mario "},
                                            {C::Targa, " AB123CD "},
                                            {C::Veicolo, "Fiat Panda"}})));
    mostraRichiesta();
    AlDialogo([] { Clic(frmMenuRiepLavoro, "impCodTariffa"); },
              [](QDialog* dialogo) {
                  Clic(dialogo, "btnCerca");
                  DoppioClicRiga(dialogo->findChild<ListaRisultati*>("lstRecords"), 0);
              });
    EXPECT_EQ(campoRichiesta("txtCliente")->text(), "Rossi Mario");
    EXPECT_EQ(campoRichiesta("txtTarga")->text(), "AB123CD");
}

} // namespace
