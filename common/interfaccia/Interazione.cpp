#include "common/interfaccia/Interazione.h"

#include "common/interfaccia/InterazioneQt.h"

namespace {
Interazione*& inUso() {
    static Interazione* attuale = nullptr;
    return attuale;
}
} // namespace

Interazione& interazione() {
    static InterazioneQt qt;
    return inUso() ? *inUso() : qt;
}

void impostaInterazione(Interazione* nuova) {
    inUso() = nuova;
}
