/*
 * Helpers for the receipts window tests, all working on frmRicevute by control name. apriScheda
 * sets the archive file and year labels and then shows and activates the card. campo, etichetta
 * and testo look up its controls, Clic and Digita drive them, and archivia and ricevutaDiProva
 * prepare the archive contents.
 */
#include "tests/receipts/FinestreRicevute.h"

#include "common/nucleo/Archivio.h"
#include "receipts/Ricevute.h"

#include <QTest>

void FinestreRicevute::apriScheda(const QString& anno) {
    etichetta("lblFile")->setText(file(anno + ".ric"));
    etichetta("txtAnno")->setText(anno);
    frmRicevute->show();
    Attiva(frmRicevute);
}

QLineEdit* FinestreRicevute::campo(const char* nome) const {
    return ControlloDi<QLineEdit>(frmRicevute, nome);
}

QLabel* FinestreRicevute::etichetta(const char* nome) const {
    return ControlloDi<QLabel>(frmRicevute, nome);
}

QString FinestreRicevute::testo(const char* nome) const {
    // Tries a line edit first and falls back to a label, so one call reads either kind of control.
    if (auto* e = frmRicevute->findChild<QLineEdit*>(nome)) {
        return e->text();
    }
    return etichetta(nome)->text();
}

void FinestreRicevute::Clic(const char* nome) const {
    ::Clic(frmRicevute, nome);
}

void FinestreRicevute::Digita(const char* nome, const QString& testo) const {
    QLineEdit* c = campo(nome);
    c->setFocus();
    // Keys are sent one at a time to the focused edit, so its edit handlers run just as they would
    // for typed input.
    QTest::keyClicks(c, testo);
}

void FinestreRicevute::archivia(const QList<TRicevuta>& ricevute, const QString& anno) {
    const ArchivioRicevute archivio(file(anno + ".ric"));
    for (const TRicevuta& r : ricevute) {
        // An ASSERT here returns only from this helper; the calling test keeps running after a
        // failed append.
        ASSERT_TRUE(archivio.aggiungi(r).has_value());
    }
}

TRicevuta FinestreRicevute::ricevutaDiProva(const QString& targa) {
    TRicevuta r;
    // Fifteen values in TRicevuta field order; the plate given is the third value.
    r.valori = {"02/03/2026", "Autovettura", targa,        "Mario Rossi", "02/03/2026",
                "08",         "00",          "02/03/2026", "10",          "30",
                "2,5",        "1,50",        "0,00",       "3,75",        "Contanti"};
    return r;
}
