// The one way back to the launcher: the working windows of every area show
// it when they close, without knowing the launcher's class. The program's
// start registers the launcher once.
#pragma once

class QWidget;

namespace Navigazione {

// The window that MostraAvvio shows; nullptr forgets it.
void RegistraAvvio(QWidget* avvio);

// Shows the launcher, when one is registered.
void MostraAvvio();

} // namespace Navigazione
