// Fields bound by name: the fields of a record type tied to the controls of a
// window that carry the field's name.
//
// For the field "Targa" the binding looks, in this order, for
//   txtTarga  a QLineEdit, an editable QComboBox (its edit text) or a QLabel;
//   chkTarga  a QCheckBox holding "Sì" (checked) or "No" (unchecked);
//   lblTarga  a QLabel, usually hidden (the customer card's lblFile01).
// A field without such a control is allowed: it reads as the empty text and
// loading a value into it does nothing.
//
// Creating the binding limits every line edit and combo edit to its field's
// width, as the windows do when they are created:
//
//   CampiLegati<TRicevuta> campi_{this};          // after setupUi
//   campi_.carica(record);                        // every value trimmed
//   TRicevuta scheda = campi_.record();           // the texts as on screen
//   campi_.controllo(TRicevuta::Targa)->setFocus();
#pragma once

#include "common/nucleo/Record.h"

#include <QString>
#include <span>
#include <vector>

class QWidget;

// The binding over a field table; CampiLegati below gives it the record's types.
class LegameCampi {
public:
    LegameCampi(const QWidget* finestra, std::span<const DefinizioneCampo> campi);

    // The control of field i; nullptr when the window has none.
    QWidget* controllo(int i) const;
    // The text of field i as the control holds it, untrimmed; a check box
    // gives "Sì" or "No".
    QString testo(int i) const;
    // Writes a text into the control of field i as it is, whole even when it
    // is longer than the edit's limit (common/interfaccia/TestoIntero.h). A check box
    // takes "Sì" and "No" and keeps its state for any other text.
    void imposta(int i, const QString& valore);

    // Every field's control gets its value trimmed.
    void carica(std::span<const QString> valori);
    // Every field's text as on screen.
    void leggi(std::span<QString> valori) const;

private:
    enum class Tipo { Nessuno, Riga, Combo, Etichetta, Casella };
    struct Legame {
        Tipo tipo = Tipo::Nessuno;
        QWidget* controllo = nullptr;
    };
    std::vector<Legame> legami_;
};

template <typename Record> class CampiLegati {
public:
    using Campo = typename Record::Campo;

    // Finds the controls under the window and sets the maximum lengths.
    explicit CampiLegati(const QWidget* finestra) : legame_(finestra, Record::campi) {}

    // The record built from the controls, each text as on screen (the record
    // codec trims and cuts it when it is stored).
    Record record() const {
        Record r;
        legame_.leggi(r.valori);
        return r;
    }

    // Shows a record: every value trimmed into its control.
    void carica(const Record& r) { legame_.carica(r.valori); }

    QWidget* controllo(Campo c) const { return legame_.controllo(c); }
    QString testo(Campo c) const { return legame_.testo(c); }
    void imposta(Campo c, const QString& valore) { legame_.imposta(c, valore); }

private:
    LegameCampi legame_;
};
