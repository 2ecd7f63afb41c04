// Keyboard and event helpers shared by the windows: what a key is, and
// handlers run on a widget's events before the widget sees them. The entry
// rules of the fields built on them are common/interfaccia/RegoleCampi.h.
#pragma once

#include <QObject>
#include <functional>

class QEvent;
class QKeyEvent;
class QWidget;

namespace Tasti {

// Enter or the keypad's Enter.
bool Invio(const QKeyEvent* evento);

// Backspace, Delete, Left and Right: the keys numeric fields let through by code.
bool PassaPerCodice(const QKeyEvent* evento);

// Tab and Backtab, which move the focus and are never filtered.
bool Tabulazione(const QKeyEvent* evento);

// Keys that only change the state of others: Shift, Control, Alt, AltGr,
// Meta, Caps Lock and Num Lock.
bool Modificatore(const QKeyEvent* evento);

// True when a numeric field lets the key through: the four keys above, a
// typed digit, and a typed comma when the field takes decimals.
bool AmmessoNumerico(const QKeyEvent* evento, bool virgola);

} // namespace Tasti

// Enter on a focused command button of the window (a push or picture button,
// not a check box) presses it, as Space does, once however long the key is
// held: a held Enter that has just moved the focus onto a button along an
// Enter chain does not go on to press it. No push button of the window is a
// dialog's default button, so Enter anywhere else does only what that
// control or its entry rule makes of it. Every window's design passes here
// (Disegno).
void InvioPremeIPulsanti(QWidget* finestra);

// Runs the handler on every event of the object, before the object sees it;
// a handler that returns true swallows the event.
void SuEvento(QObject* oggetto, std::function<bool(QEvent*)> gestore);

// Runs the handler on every key pressed in the widget, before the widget
// sees it; a handler that returns true swallows the key.
void SuTasto(QWidget* campo, std::function<bool(QKeyEvent*)> gestore);

// Runs the handler on every key released in the widget.
void SuRilascio(QWidget* campo, std::function<void(QKeyEvent*)> gestore);
