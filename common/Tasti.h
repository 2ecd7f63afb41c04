// Keyboard and focus helpers shared by the windows: key filters of numeric
// fields, Enter chains, Enter/Exit handlers and the yellow focus frames.
#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace Tasti {

// Enter or the keypad's Enter.
bool invio(const QKeyEvent* evento);

// Backspace, Delete, Left and Right: the keys numeric fields let through by code.
bool passaPerCodice(const QKeyEvent* evento);

// Tab and Backtab, which move the focus and are never filtered.
bool tabulazione(const QKeyEvent* evento);

// True when a numeric field lets the key through: the four keys above, a
// typed digit, and a typed comma when the field takes decimals.
bool ammessoNumerico(const QKeyEvent* evento, bool virgola);

} // namespace Tasti

// Runs the handler on every key pressed in the widget, before the widget
// sees it; a handler that returns true swallows the key.
void suTasto(QWidget* campo, std::function<bool(QKeyEvent*)> gestore);

// Runs the handler on every key released in the widget.
void suRilascio(QWidget* campo, std::function<void(QKeyEvent*)> gestore);

// Runs the handler when the widget gains (true) or loses (false) the focus.
void suFuoco(QWidget* campo, std::function<void(bool entrato)> gestore);

// Shows the frame while the field has the focus, hides it otherwise.
void collegaCornice(QWidget* campo, QWidget* cornice);
