/*
 * Keeps the layer in use in a static pointer; while it is null, a static Qt layer answers.
 */
#include "common/interfaccia/Interazione.h"

#include "common/interfaccia/InterazioneQt.h"

namespace {
Interazione*& InUso() {
    static Interazione* attuale = nullptr;
    return attuale;
}
} // namespace

Interazione& InterazioneCorrente() {
    static InterazioneQt qt;
    return InUso() ? *InUso() : qt;
}

void ImpostaInterazione(Interazione* nuova) {
    InUso() = nuova;
}
