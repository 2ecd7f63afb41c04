/*
 * Drives the income statement request window as an operator would. mostraRichiesta shows the
 * launcher, clicks its summary image and activates frmMenuRiepLavoro. Every later helper looks its
 * controls up on that window, so mostraRichiesta has to come first. compila types the year and
 * picks the interval through scegli, which opens each drop-down with F4 and clicks a row. filtri
 * fills the customer and plate edits, and visualizza presses the show button and reports whether a
 * modal window opened.
 */
#include "tests/summaries/FinestreRichiesta.h"

#include "shell/Avvio.h"
#include "summaries/MenuRiepLavoro.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

void FinestreRichiesta::mostraRichiesta() {
    frmAvvio->show();
    // The launcher has to be shown before one of its controls can be clicked.
    Clic(frmAvvio, "imgRiepilogo");
    Attiva(frmMenuRiepLavoro);
}

QLineEdit* FinestreRichiesta::campoRichiesta(const char* nome) const {
    return ControlloDi<QLineEdit>(frmMenuRiepLavoro, nome);
}

QComboBox* FinestreRichiesta::comboRichiesta(const char* nome) const {
    return ControlloDi<QComboBox>(frmMenuRiepLavoro, nome);
}

void FinestreRichiesta::scegli(const char* nome, const QString& voce) const {
    QComboBox* scelta = comboRichiesta(nome);
    scelta->setFocus();
    // F4 opens a QComboBox's popup list. Because ASSERT_TRUE returns from this void helper, a list
    // that failed to open skips the click and the final check.
    QTest::keyClick(scelta, Qt::Key_F4);
    ASSERT_TRUE(scelta->view()->isVisible()) << nome;
    // findText gives -1 when voce is not among the items, and that index is passed on unchanged.
    ClicRiga(scelta->view(), scelta->findText(voce));
    // The list's own activation arrives later on the offscreen platform.
    QCoreApplication::processEvents();
    EXPECT_EQ(scelta->currentText(), voce) << nome;
}

void FinestreRichiesta::compila(const Date& date) const {
    QLineEdit* anno = campoRichiesta("txtAnno");
    anno->setFocus();
    // The old year is selected and removed with a Backspace key press before the new one is typed.
    anno->selectAll();
    QTest::keyClick(anno, Qt::Key_Backspace);
    ::Digita(anno, date.anno);
    // The order is start day, start month, end day, end month. A combo whose text is empty is
    // never opened, so it keeps what it already showed.
    const std::pair<const char*, QString> scelte[] = {
        {"txtGiornoInizio", date.giornoInizio},
        {"txtMeseInizio", date.meseInizio},
        {"txtGiornoFine", date.giornoFine},
        {"txtMeseFine", date.meseFine},
    };
    for (const auto& [nome, voce] : scelte) {
        if (!voce.isEmpty()) {
            scegli(nome, voce);
        }
    }
    // The offscreen platform does not give the activation back to the
    // window when a drop-down list closes, as a window manager does.
    Attiva(frmMenuRiepLavoro);
}

void FinestreRichiesta::filtri(const QString& cliente, const QString& targa) const {
    // The two edits are handled in turn: focus, empty, then type. An empty text leaves its edit
    // cleared.
    for (const auto& [nome, testo] : {std::pair{"txtCliente", cliente}, {"txtTarga", targa}}) {
        QLineEdit* campo = campoRichiesta(nome);
        campo->setFocus();
        campo->clear();
        ::Digita(campo, testo);
    }
}

// azione is captured by reference; it is only called inside SeSiApreUnaFinestraModale, while this
// call is still running.
bool FinestreRichiesta::visualizza(const std::function<void(QWidget*)>& azione) {
    // A refused request opens no window; one shown by mistake is closed.
    return SeSiApreUnaFinestraModale([] { Clic(frmMenuRiepLavoro, "btnVisualizza"); },
                                     [&azione](QWidget* finestra) {
                                         Attiva(finestra);
                                         // With the default empty azione, the opened window is
                                         // only activated.
                                         if (azione) {
                                             azione(finestra);
                                         }
                                     });
}
