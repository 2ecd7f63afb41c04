// The one way back to the launcher: the working windows of every area show
// it when they close, without knowing the launcher's class. The program's
// start registers the launcher's global instance once.
#pragma once

class IstanzaFinestra;

namespace Navigazione {

// The instance whose window MostraAvvio shows; nullptr forgets it.
void RegistraAvvio(const IstanzaFinestra* avvio);

// Shows the launcher, when one is registered (creating it if it does not
// exist yet).
void MostraAvvio();

} // namespace Navigazione
