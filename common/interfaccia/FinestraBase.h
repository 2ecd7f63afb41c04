// How a window holds its generated design, and the base of the windows that
// run FormShow when they are shown and FormClose when they close.
//
// The rule for the design: every window keeps it as a private member
//
//   std::unique_ptr<Ui::TfrmX> ui;
//
// A window that the program shows through its global instance builds it with
// Disegno in the member initializer, so that the members declared after it
// can already use the controls:
//
//   TfrmX::TfrmX(QWidget* proprietario)
//       : FinestraBase(proprietario), ui(Disegno<Ui::TfrmX>(this)), campi_(this) {}
//
// A dialog (FinestraBase<QDialog>) builds it, with its wiring, in
// CostruisciDisegno, which runs once: when EseguiDialogo creates the dialog,
// before the caller's preset, or else at the first showing or at the first
// call of a typed method that reaches the controls (each such method starts
// with PreparaDisegno()):
//
//   void TfrmX::CostruisciDisegno() {
//       ui = Disegno<Ui::TfrmX>(this);
//       connect(ui->btnChiudi, ...);
//   }
//
// Other windows never reach ui: they use the window's small typed public
// methods (TfrmRicevute::ApriArchivio, TfrmTrovaRicevute::ImpostaArchivio, ...).
#pragma once

#include "common/interfaccia/Tasti.h"

#include <QCloseEvent>
#include <QDialog>
#include <QShowEvent>
#include <QWidget>
#include <memory>

// Makes each caption label "tit" + name the label of the entry field "txt" +
// name of the same window, so that a screen reader names the field by its
// caption.
void LegaEtichetteAiCampi(QWidget* finestra);

// Creates the generated design and sets it up on the window: captions tied
// to their fields, and Enter pressing the focused button (common/interfaccia/Tasti.h).
template <typename Ui, typename Widget> std::unique_ptr<Ui> Disegno(Widget* finestra) {
    auto ui = std::make_unique<Ui>();
    ui->setupUi(finestra);
    LegaEtichetteAiCampi(finestra);
    InvioPremeIPulsanti(finestra);
    return ui;
}

namespace dettaglio {

// FormShow on every showing by the program, and the two handlers.
template <typename Base> class ConFormShow : public Base {
public:
    virtual void FormShow() {}
    virtual void FormClose() {}

protected:
    using Base::Base;

    void showEvent(QShowEvent* evento) override {
        Base::showEvent(evento);
        if (!evento->spontaneous()) {
            FormShow();
        }
    }
};

} // namespace dettaglio

// A window (Base = QWidget) whose FormShow runs every time the program shows
// it (not when the window system shows it again after a minimise) and whose
// FormClose runs every time it closes: its close box or close().
template <typename Base> class FinestraBase : public dettaglio::ConFormShow<Base> {
protected:
    using dettaglio::ConFormShow<Base>::ConFormShow;

    void closeEvent(QCloseEvent* evento) override {
        this->FormClose();
        evento->accept();
    }
};

// The same for a dialog: FormClose runs on every way a dialog ends (accept,
// reject, Escape, close()), all of which pass through done().
//
// A dialog's design is built when it is first needed, not when the dialog is
// created: every use of a dialog creates a fresh instance, and its global
// instance, when something asks for it, is never shown, so it never pays for
// its controls.
template <> class FinestraBase<QDialog> : public dettaglio::ConFormShow<QDialog> {
public:
    // Builds the design and its wiring the first time it is called; later
    // calls do nothing. EseguiDialogo calls it before the caller's preset;
    // the first showing and every typed method that reaches the controls
    // call it too.
    void PreparaDisegno() const;

    // Whether the design has been built.
    bool DisegnoPronto() const { return disegnoPronto_; }

    void setVisible(bool visibile) override {
        if (visibile) {
            PreparaDisegno();
        }
        QDialog::setVisible(visibile);
    }

    void done(int esito) override {
        PreparaDisegno();
        FormClose();
        QDialog::done(esito);
    }

protected:
    using ConFormShow::ConFormShow;

    // The generated design and the wiring of its controls: what the
    // constructor of a window built at once does after Disegno.
    virtual void CostruisciDisegno() = 0;

private:
    mutable bool disegnoPronto_ = false;
};
