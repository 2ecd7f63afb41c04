// Fixture and helpers of the start-up, access and launcher tests.
#pragma once

#include "tests/support/Finestre.h"

#include <QString>
#include <QWidget>
#include <functional>

// Writes the password store holding the given password, enciphered.
void memorizzaPassword(const QString& password);

// The stored password, deciphered; "<damaged>" when it cannot be read.
QString passwordMemorizzata();

// Types a text into a widget, one key event per character.
void digita(QWidget* campo, const QString& testo);

// The object name of the widget that has the focus, or "" when none.
QString fuoco();

// Finds a control by name inside a window; fails the test when missing.
template <typename T> T* controllo(const QWidget* finestra, const char* nome) {
    T* trovato = finestra->findChild<T*>(QString::fromLatin1(nome));
    EXPECT_NE(trovato, nullptr) << nome;
    return trovato;
}
