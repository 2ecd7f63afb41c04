// What a window test does to the windows, as a user would: find a control by
// its name, type into it, click it, click a row of a list, act on a modal
// window while it runs, and ask where the focus is.
#pragma once

#include "tests/support/TestoLeggibile.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <source_location>

class QAbstractItemView;
class QDialog;

// A control of a window by its object name; fails the test when it is missing.
template <typename T = QWidget> T* ControlloDi(const QWidget* finestra, const QString& nome) {
    T* trovato = finestra->findChild<T*>(nome);
    EXPECT_NE(trovato, nullptr) << nome.toStdString();
    return trovato;
}

// Clicks a control of a window (a button, a picture, a link) with the mouse.
void Clic(QWidget* finestra, const QString& nome);

// Types a text into a widget, one key event per character: a character of
// the ASCII set with its key code, as a keyboard gives it, any other with
// its text only.
void Digita(QWidget* campo, const QString& testo);

// Clicks, or double-clicks, a row of a list or table view with the mouse on
// its viewport, after scrolling the row into view; fails the test when the
// row does not exist.
void ClicRiga(QAbstractItemView* vista, int riga);
void DoppioClicRiga(QAbstractItemView* vista, int riga);

// Waits until a window on screen is exposed and makes it the active one.
void Attiva(QWidget* finestra);

// The object name of the widget that has the keyboard focus; "" when none has.
QString Fuoco();
// Whether the widget has the keyboard focus; names the one that has it when not.
::testing::AssertionResult HaIlFuoco(const QWidget* widget);

// Runs apertura, which opens a modal window; while that window runs, the
// action acts on it, and the window is closed if the action left it open.
// When apertura ends without having opened a new modal window the action
// never runs and the test fails at the caller's line. Nothing outlives the
// call: a later window, of this test or another, is never acted on.
//
//   AlDialogo([] { Clic(frmClienti, "cmdFile"); },
//             [&](QDialog* d) { Clic(d, "btnChiudi"); });
void AllaFinestraModale(const std::function<void()>& apertura,
                        const std::function<void(QWidget*)>& azione,
                        std::source_location luogo = std::source_location::current());
// The same for a modal dialog; fails the test when the modal window is not one.
void AlDialogo(const std::function<void()>& apertura, const std::function<void(QDialog*)>& azione,
               std::source_location luogo = std::source_location::current());
// The same, once the dialog is the active window (the offscreen platform
// does not make a modal window active by itself, as a window manager does).
void AlDialogoAttivo(const std::function<void()>& apertura,
                     const std::function<void(QDialog*)>& azione,
                     std::source_location luogo = std::source_location::current());
// The same when apertura may rightly open nothing (a request that is
// refused): true when a modal window opened and the action ran on it.
bool SeSiApreUnaFinestraModale(const std::function<void()>& apertura,
                               const std::function<void(QWidget*)>& azione);
