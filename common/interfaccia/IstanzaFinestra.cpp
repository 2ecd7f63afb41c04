#include "common/interfaccia/IstanzaFinestra.h"

#include <QWidget>
#include <vector>

namespace {

// The instances whose window exists, in the order their windows were created.
std::vector<const IstanzaFinestra*>& Create() {
    static std::vector<const IstanzaFinestra*> elenco;
    return elenco;
}

} // namespace

QWidget* IstanzaFinestra::finestra() const {
    if (finestra_ == nullptr) {
        // Listed once the constructor is done: a window that it created on
        // the way is listed before it, and so destroyed after it.
        finestra_ = crea_();
        Create().push_back(this);
    }
    return finestra_;
}

void DistruggiFinestreCreate() {
    auto& elenco = Create();
    while (!elenco.empty()) {
        const IstanzaFinestra* istanza = elenco.back();
        elenco.pop_back();
        delete istanza->finestra_;
        istanza->finestra_ = nullptr;
    }
}
