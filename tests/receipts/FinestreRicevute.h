// The fixture of the receipts area's window tests: the program's windows
// created as at start, in a fresh program folder with the fixed clock.
#pragma once

#include "common/Record.h"
#include "tests/support/Finestre.h"

#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <ostream>

class QDialog;

// Readable QString values in the failures of the tests.
inline void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

class FinestreRicevute : public Finestre {
protected:
    // Points the card at the archive of a year and shows it, as the year
    // chooser does.
    void apriScheda(const QString& anno = QStringLiteral("2026"));

    // Makes a window on screen the active one.
    static void attiva(QWidget* finestra);

    // A control of the card by name; fails the test when it is missing.
    QLineEdit* campo(const char* nome) const;
    QLabel* etichetta(const char* nome) const;
    QString testo(const char* nome) const;
    // Clicks a button of a window with the mouse.
    static void clic(QWidget* finestra, const char* nome);
    void clic(const char* nome) const;
    // Puts the focus into an edit of the card and types into it.
    void digita(const char* nome, const QString& testo) const;

    // Runs the action on the next modal dialog once it is on screen.
    static void alDialogo(std::function<void(QDialog*)> azione);

    // Appends records to the archive of a year.
    void archivia(const QList<TRicevuta>& ricevute, const QString& anno = QStringLiteral("2026"));

    // A complete card as the operator saves it.
    static TRicevuta ricevutaDiProva(const QString& targa);
};

// Whether the widget has the keyboard focus.
::testing::AssertionResult haIlFuoco(const QWidget* widget);
