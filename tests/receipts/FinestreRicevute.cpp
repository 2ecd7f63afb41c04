#include "tests/receipts/FinestreRicevute.h"

#include "common/Archivio.h"
#include "receipts/Ricevute.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>

void FinestreRicevute::apriScheda(const QString& anno) {
    etichetta("lblFile")->setText(file(anno + ".ric"));
    etichetta("txtAnno")->setText(anno);
    frmRicevute->show();
    attiva(frmRicevute);
}

void FinestreRicevute::attiva(QWidget* finestra) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra));
    // The offscreen platform does not give the activation back to a window
    // shown again or left by a dialog, as a window manager does.
    QApplication::setActiveWindow(finestra);
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra));
}

QLineEdit* FinestreRicevute::campo(const char* nome) const {
    auto* c = frmRicevute->findChild<QLineEdit*>(nome);
    EXPECT_NE(c, nullptr) << nome;
    return c;
}

QLabel* FinestreRicevute::etichetta(const char* nome) const {
    auto* c = frmRicevute->findChild<QLabel*>(nome);
    EXPECT_NE(c, nullptr) << nome;
    return c;
}

QString FinestreRicevute::testo(const char* nome) const {
    if (auto* e = frmRicevute->findChild<QLineEdit*>(nome)) {
        return e->text();
    }
    return etichetta(nome)->text();
}

void FinestreRicevute::clic(QWidget* finestra, const char* nome) {
    auto* pulsante = finestra->findChild<QAbstractButton*>(nome);
    ASSERT_NE(pulsante, nullptr) << nome;
    QTest::mouseClick(pulsante, Qt::LeftButton);
}

void FinestreRicevute::clic(const char* nome) const {
    clic(frmRicevute, nome);
}

void FinestreRicevute::digita(const char* nome, const QString& testo) const {
    QLineEdit* c = campo(nome);
    c->setFocus();
    QTest::keyClicks(c, testo);
}

void FinestreRicevute::alDialogo(std::function<void(QDialog*)> azione) {
    allaFinestraModale([azione = std::move(azione)](QWidget* finestra) {
        auto* dialogo = qobject_cast<QDialog*>(finestra);
        ASSERT_NE(dialogo, nullptr);
        azione(dialogo);
    });
}

void FinestreRicevute::archivia(const QList<TRicevuta>& ricevute, const QString& anno) {
    const ArchivioRicevute archivio(file(anno + ".ric"));
    for (const TRicevuta& r : ricevute) {
        ASSERT_TRUE(archivio.aggiungi(r).has_value());
    }
}

TRicevuta FinestreRicevute::ricevutaDiProva(const QString& targa) {
    TRicevuta r;
    r.valori = {"02/03/2026", "Autovettura", targa,        "Mario Rossi", "02/03/2026",
                "08",         "00",          "02/03/2026", "10",          "30",
                "2,5",        "1,50",        "0,00",       "3,75",        "Contanti"};
    return r;
}

::testing::AssertionResult haIlFuoco(const QWidget* widget) {
    if (QApplication::focusWidget() == widget) {
        return ::testing::AssertionSuccess();
    }
    const QWidget* f = QApplication::focusWidget();
    return ::testing::AssertionFailure()
           << "the focus is on " << (f ? f->objectName().toStdString() : std::string("nothing"))
           << ", not on " << widget->objectName().toStdString();
}
