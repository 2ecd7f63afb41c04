// Field-entry rules as data: each window lists its entry fields once in a
// table, after setupUi, and ApplicaRegole ties every rule to its field.
//
//   const auto tariffa = [](const QString& t) {
//       return FormattaImporto(t, 4).value_or(QStringLiteral("0,00"));
//   };
//   ApplicaRegole({
//       {.campo = ui->txtTarga, .invio = ui->txtPrezzo, .digitando = TagliaMaiuscolo},
//       {.campo = ui->txtPrezzo, .invio = ui->txtQuestioni, .filtro = Filtro::CifreVirgola,
//        .uscendo = tariffa},
//   });
//
// The members of a row come in the order of RegolaCampo (designated
// initialisers). A row names only what its field does; the rest keeps its
// default (every key passes, no change of the text). A field "txt" + name
// whose window holds a widget "eff" + name gets that widget as its focus
// frame (CorniceDi).
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>

class QEvent;
class QWidget;

// The keys a field lets through.
enum class Filtro {
    // Every key.
    Tutti,
    // The digits 0 to 9, Backspace, Delete, Left, Right and Tab; every other
    // key is swallowed. Pasted and dropped text that holds anything but
    // ASCII digits is refused, so the field never holds another character
    // that the operator put there.
    Cifre,
    // The same, and the comma.
    CifreVirgola,
    // A read-only date edit: Backspace and Delete empty it, Tab and the
    // modifier keys pass, every other key (Enter included) runs tastoData,
    // which opens the date picker.
    Data,
    // An editable combo box whose text is chosen from its drop-down list:
    // Enter moves on, Backspace and Delete empty the whole text, Left,
    // Right, Tab, the modifier keys and the keys that open the list (F4,
    // Alt+Down, Alt+Up) pass; every other key, digits and letters included,
    // is swallowed, and nothing is completed. Before the combo takes the
    // focus its list selection is cleared and its text stays. Text that
    // arrives otherwise is left to the field's rule on leaving (uscendo).
    Elenco,
};

// A change of a field's text: the text in, the new text out. TagliaMaiuscolo,
// Taglia and MaiuscoloAscii of common/nucleo/Testo.h serve as they are.
using RegolaTesto = std::function<QString(const QString&)>;

struct RegolaCampo {
    // The field: a QLineEdit or an editable QComboBox.
    QWidget* campo = nullptr;
    // Where Enter moves the focus, as Tab would (an edit comes with its text
    // selected). Enter never reaches the field itself, nor a dialog's
    // default button; without a target it does nothing.
    QWidget* invio = nullptr;
    Filtro filtro = Filtro::Tutti;
    // After every change the operator makes (typing, pasting, dropping, not
    // a change made by the program): the whole text is replaced by its new
    // form, and the cursor keeps its place among the characters that stay.
    // A combo box with this rule completes nothing inline.
    RegolaTesto digitando = {};
    // When the operator moves the focus away (UscitaDelCampo): the text is
    // replaced by its new form, whole, even when it is longer than the
    // field's length limit (common/interfaccia/TestoIntero.h).
    RegolaTesto uscendo = {};
    // Runs at every key pressed in the field, before anything else (the
    // receipt card sets its amount back to "----" here). Not for Data.
    std::function<void()> ogniTasto = {};
    // Filtro::Data: what any other key does.
    std::function<void()> tastoData = {};
};

// Ties every rule of the table to its field.
void ApplicaRegole(std::initializer_list<RegolaCampo> regole);

// The focus frame of the field "txt" + name: the widget "eff" + name of the
// field's window; nullptr when the window has none.
QWidget* CorniceDi(const QWidget* campo);

// The focus frame of a field: a sibling widget 4 units larger than the field
// on every side, lying behind it, that follows the field when it moves or
// is resized and shows only while the field has the focus.
void CollegaCornice(QWidget* campo, QWidget* cornice);

// A focus change of the operator's own (Tab, Enter, a click elsewhere), not
// another window coming to the front or a context menu opening: the moment
// a field's change on leaving runs.
bool UscitaDelCampo(const QEvent* evento);
