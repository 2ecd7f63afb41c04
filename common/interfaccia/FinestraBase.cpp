#include "common/interfaccia/FinestraBase.h"

#include "common/interfaccia/ControlliPerNome.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

void LegaEtichetteAiCampi(QWidget* finestra) {
    const ControlliPerNome controlli(finestra);
    for (QLabel* etichetta : finestra->findChildren<QLabel*>()) {
        const QString nome = etichetta->objectName();
        if (!nome.startsWith(QLatin1String("tit")) || etichetta->buddy() != nullptr) {
            continue;
        }
        const QString campo = QStringLiteral("txt") + nome.mid(3);
        QWidget* trovato = controlli.trova<QLineEdit>(campo);
        if (trovato == nullptr) {
            trovato = controlli.trova<QComboBox>(campo);
        }
        if (trovato != nullptr) {
            etichetta->setBuddy(trovato);
        }
    }
}

// The design belongs to the window from its creation and is only built late,
// so building it is no change that the callers of a const method could see.
void FinestraBase<QDialog>::PreparaDisegno() const {
    if (disegnoPronto_) {
        return;
    }
    disegnoPronto_ = true;
    const_cast<FinestraBase*>(this)->CostruisciDisegno();
}
