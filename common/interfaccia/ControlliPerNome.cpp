#include "common/interfaccia/ControlliPerNome.h"

ControlliPerNome::ControlliPerNome(const QWidget* finestra) {
    const QList<QWidget*> controlli = finestra->findChildren<QWidget*>();
    controlli_.reserve(controlli.size());
    for (QWidget* controllo : controlli) {
        // Of two controls of the same name, the first found stays.
        if (const QString nome = controllo->objectName();
            !nome.isEmpty() && !controlli_.contains(nome)) {
            controlli_.insert(nome, controllo);
        }
    }
}
