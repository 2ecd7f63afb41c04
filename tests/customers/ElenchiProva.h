// What the window tests of the two customer lists (the search and the
// customers to recontact) do alike.
#pragma once

#include "common/interfaccia/ListaRisultati.h"
#include "customers/Clienti.h"
#include "tests/support/Finestre.h"

#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <initializer_list>

// The windows as at start, with the customer card on screen.
class ElenchiClienti : public Finestre {
protected:
    // Writes the customer archive and shows the card as the launcher does.
    void mostraScheda(const QByteArray& archivio) const {
        scriviFile("Contatti.qdv", archivio);
        frmClienti->show();
        Attiva(frmClienti);
    }

    // Runs the dialog that a command of the card opens, with the action
    // acting on it while it is open; the dialog is freed when it closes.
    template <typename Dialogo>
    static void dallaScheda(const char* comando, const std::function<void(QDialog*)>& azione,
                            std::source_location luogo = std::source_location::current()) {
        AlDialogoAttivo([comando] { Clic(frmClienti, comando); }, azione, luogo);
        EXPECT_TRUE(frmClienti->findChildren<Dialogo*>().isEmpty())
            << "the window is freed when it closes";
    }
};

// The panel's background runs from black at the top to white at the
// bottom, whatever styles the window that owns the list has.
inline void VerificaSfondo(QWidget* pannello) {
    const QImage sfondo = pannello->grab().toImage();
    EXPECT_LT(qGray(sfondo.pixel(4, 70)), 64);
    EXPECT_GT(qGray(sfondo.pixel(4, sfondo.height() - 4)), 224);
}

// Types the key to find: Enter only moves to "Trova"; then each press
// selects the next of the rows expected. Then the list is printed and the
// window stays open.
inline void TrovaEStampa(QDialog* d, const QString& testo, std::initializer_list<qsizetype> righe) {
    auto* lista = ControlloDi<ListaRisultati>(d, "lstRecords");
    auto* chiave = ControlloDi<QLineEdit>(d, "txtTrova");
    Digita(chiave, testo);
    QTest::keyClick(chiave, Qt::Key_Return);
    EXPECT_TRUE(HaIlFuoco(ControlloDi(d, "btnTrova")));
    EXPECT_EQ(lista->rigaSelezionata(), -1) << "Enter does not search";

    for (const qsizetype attesa : righe) {
        Clic(d, "btnTrova");
        EXPECT_EQ(lista->rigaSelezionata(), attesa);
    }

    Clic(d, "btnStampa");
    EXPECT_TRUE(d->isVisible()) << "the window stays open after printing";
}
