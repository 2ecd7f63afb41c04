// The fixture of the receipts area's window tests: the program's windows
// created as at start, in a fresh program folder with the fixed clock.
#pragma once

#include "common/nucleo/Record.h"
#include "tests/support/Finestre.h"

#include <QLabel>
#include <QLineEdit>

class FinestreRicevute : public Finestre {
protected:
    // Points the card at the archive of a year and shows it, as the year
    // chooser does.
    void apriScheda(const QString& anno = QStringLiteral("2026"));

    // A control of the card by name; fails the test when it is missing.
    QLineEdit* campo(const char* nome) const;
    QLabel* etichetta(const char* nome) const;
    QString testo(const char* nome) const;
    // Clicks a control of the card, or of another window, with the mouse.
    void Clic(const char* nome) const;
    static void Clic(QWidget* finestra, const QString& nome) { ::Clic(finestra, nome); }
    // Puts the focus into an edit of the card and types into it.
    void Digita(const char* nome, const QString& testo) const;

    // Appends records to the archive of a year.
    void archivia(const QList<TRicevuta>& ricevute, const QString& anno = QStringLiteral("2026"));

    // A complete card as the operator saves it.
    static TRicevuta ricevutaDiProva(const QString& targa);
};
