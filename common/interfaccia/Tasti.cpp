/*
 * Simple tests on key events, plus event hooks built on one private filter class. SuEvento creates
 * a Filtro parented to the watched object, and the filter installs itself, so it is deleted
 * together with the object. SuTasto and SuRilascio narrow the hook to key presses or key releases.
 * InvioPremeIPulsanti hooks every command button of a window through SuTasto.
 */
#include "common/interfaccia/Tasti.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace {

// A child of the object it watches, so it lives exactly as long as that object; the handler's
// return value decides whether the event is swallowed.
class Filtro : public QObject {
public:
    Filtro(QObject* oggetto, std::function<bool(QEvent*)> gestore)
        : QObject(oggetto), gestore_(std::move(gestore)) {
        oggetto->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override { return gestore_(evento); }

private:
    std::function<bool(QEvent*)> gestore_;
};

} // namespace

namespace Tasti {

bool Invio(const QKeyEvent* evento) {
    return evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
}

bool PassaPerCodice(const QKeyEvent* evento) {
    switch (evento->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        return false;
    }
}

bool Tabulazione(const QKeyEvent* evento) {
    return evento->key() == Qt::Key_Tab || evento->key() == Qt::Key_Backtab;
}

bool Modificatore(const QKeyEvent* evento) {
    switch (evento->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

bool AmmessoNumerico(const QKeyEvent* evento, bool virgola) {
    if (PassaPerCodice(evento) || Tabulazione(evento)) {
        return true;
    }
    const QString testo = evento->text();
    // Exactly one typed character is required: keys with no text, such as function keys, and text
    // of several characters are refused. "5" passes; "," passes only when virgola is set.
    if (testo.size() != 1) {
        return false;
    }
    const QChar c = testo.front();
    return (c >= u'0' && c <= u'9') || (virgola && c == u',');
}

} // namespace Tasti

void InvioPremeIPulsanti(QWidget* finestra) {
    for (QAbstractButton* pulsante : finestra->findChildren<QAbstractButton*>()) {
        // Check boxes and radio buttons are left alone, so Enter never toggles them.
        if (qobject_cast<QCheckBox*>(pulsante) != nullptr ||
            qobject_cast<QRadioButton*>(pulsante) != nullptr) {
            continue;
        }
        if (auto* spinta = qobject_cast<QPushButton*>(pulsante)) {
            // Both flags are cleared so that no push button takes Enter as a dialog's default.
            spinta->setAutoDefault(false);
            spinta->setDefault(false);
        }
        SuTasto(pulsante, [pulsante](QKeyEvent* evento) {
            if (!Tasti::Invio(evento)) {
                return false;
            }
            // Repeats are still swallowed, so a held Enter never reaches the button in any form.
            if (!evento->isAutoRepeat()) {
                pulsante->click();
            }
            return true;
        });
    }
}

void SuEvento(QObject* oggetto, std::function<bool(QEvent*)> gestore) {
    // No pointer is kept: the filter's parent owns it.
    new Filtro(oggetto, std::move(gestore));
}

void SuTasto(QWidget* campo, std::function<bool(QKeyEvent*)> gestore) {
    SuEvento(campo, [gestore = std::move(gestore)](QEvent* evento) {
        if (evento->type() != QEvent::KeyPress) {
            return false;
        }
        return gestore(static_cast<QKeyEvent*>(evento));
    });
}

void SuRilascio(QWidget* campo, std::function<void(QKeyEvent*)> gestore) {
    SuEvento(campo, [gestore = std::move(gestore)](QEvent* evento) {
        // The return is always false, so a release is seen but never swallowed.
        if (evento->type() == QEvent::KeyRelease) {
            gestore(static_cast<QKeyEvent*>(evento));
        }
        return false;
    });
}
