/*
 * Ties each field of a record table to the control named after it, reading and writing its value
 * as text. The constructor resolves every control once, in the table's order, and records the
 * control's kind in legami_. testo and imposta switch on that kind. carica and leggi walk all
 * bindings by position, so value i always belongs to field i.
 */
#include "common/interfaccia/CampiLegati.h"

#include "common/interfaccia/ControlliPerNome.h"
#include "common/interfaccia/TestoIntero.h"
#include "common/nucleo/Testo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

LegameCampi::LegameCampi(const QWidget* finestra, std::span<const DefinizioneCampo> campi) {
    const ControlliPerNome controlli(finestra);
    legami_.reserve(campi.size());
    for (const DefinizioneCampo& campo : campi) {
        const QString nome = QString::fromLatin1(campo.nome);
        Legame legame;
        // A txt control takes priority over chk and lbl. If a txt control is found but is of
        // another kind, such as a combo that is not editable, the field stays unbound, and chk and
        // lbl are not looked for.
        if (auto* w = controlli.trova<QWidget>(QStringLiteral("txt") + nome)) {
            if (auto* riga = qobject_cast<QLineEdit*>(w)) {
                legame = {Tipo::Riga, riga};
                // Typing stops at the field's width from the table.
                riga->setMaxLength(campo.larghezza);
            } else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable()) {
                legame = {Tipo::Combo, combo};
                // The combo is editable here, so it has a line edit to limit.
                combo->lineEdit()->setMaxLength(campo.larghezza);
            } else if (qobject_cast<QLabel*>(w)) {
                legame = {Tipo::Etichetta, w};
            }
        } else if (auto* casella = controlli.trova<QCheckBox>(QStringLiteral("chk") + nome)) {
            legame = {Tipo::Casella, casella};
        } else if (auto* etichetta = controlli.trova<QLabel>(QStringLiteral("lbl") + nome)) {
            legame = {Tipo::Etichetta, etichetta};
        }
        legami_.push_back(legame);
    }
}

QWidget* LegameCampi::controllo(int i) const {
    // Nothing checks the bounds: i must be a position in the field table.
    return legami_[i].controllo;
}

QString LegameCampi::testo(int i) const {
    const Legame& l = legami_[i];
    switch (l.tipo) {
    case Tipo::Riga:
        return static_cast<QLineEdit*>(l.controllo)->text();
    case Tipo::Combo:
        return static_cast<QComboBox*>(l.controllo)->currentText();
    case Tipo::Etichetta:
        return static_cast<QLabel*>(l.controllo)->text();
    case Tipo::Casella:
        // A check box reads as the same "Sì"/"No" text that imposta accepts back through
        // LeggiSiNo.
        return TestoSiNo(static_cast<QCheckBox*>(l.controllo)->isChecked());
    case Tipo::Nessuno:
        break;
    }
    return {};
}

void LegameCampi::imposta(int i, const QString& valore) {
    const Legame& l = legami_[i];
    switch (l.tipo) {
    case Tipo::Riga:
        ScriviTestoIntero(static_cast<QLineEdit*>(l.controllo), valore);
        break;
    case Tipo::Combo:
        // The text itself, not a choice from the list.
        ScriviTestoIntero(static_cast<QComboBox*>(l.controllo)->lineEdit(), valore);
        break;
    case Tipo::Etichetta:
        static_cast<QLabel*>(l.controllo)->setText(valore);
        break;
    case Tipo::Casella:
        if (const auto si = LeggiSiNo(valore)) {
            static_cast<QCheckBox*>(l.controllo)->setChecked(*si);
        }
        break;
    case Tipo::Nessuno:
        break;
    }
}

void LegameCampi::carica(std::span<const QString> valori) {
    // The loop runs over the bindings, so valori must hold at least one value per field.
    for (std::size_t i = 0; i < legami_.size(); ++i) {
        // Values are trimmed when loaded, but leggi returns the texts untrimmed. A load followed
        // by a read therefore gives back the trimmed text.
        imposta(static_cast<int>(i), Taglia(valori[i]));
    }
}

void LegameCampi::leggi(std::span<QString> valori) const {
    for (std::size_t i = 0; i < legami_.size(); ++i) {
        valori[i] = testo(static_cast<int>(i));
    }
}
