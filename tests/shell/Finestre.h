// Fixture and helpers of the start-up, access and launcher tests.
#pragma once

#include "tests/support/Ambiente.h"

#include <QString>
#include <QWidget>
#include <functional>

// A fresh program folder with every window of the program created, as at
// start, and destroyed again at the end.
class Finestre : public Ambiente {
protected:
    Finestre();
    ~Finestre() override;
};

// Writes the password store holding the given password, enciphered.
void memorizzaPassword(const QString& password);

// The stored password, deciphered; "<damaged>" when it cannot be read.
QString passwordMemorizzata();

// Types a text into a widget, one key event per character.
void digita(QWidget* campo, const QString& testo);

// Runs the action on the modal window that the next statement opens, then
// closes that window if the action left it open.
void allaFinestraModale(std::function<void(QWidget*)> azione);

// The object name of the widget that has the focus, or "" when none.
QString fuoco();

// Finds a control by name inside a window; fails the test when missing.
template <typename T> T* controllo(const QWidget* finestra, const char* nome) {
    T* trovato = finestra->findChild<T*>(QString::fromLatin1(nome));
    EXPECT_NE(trovato, nullptr) << nome;
    return trovato;
}
