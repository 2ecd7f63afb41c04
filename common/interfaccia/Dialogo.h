// The one way to run a dialog window: a fresh instance owned by its caller,
// preset, shown modally and freed when it closes. The instance created at
// start is never shown. A dialog builds its design when first needed
// (FinestraBase<QDialog>): the fresh instance builds it here, before the
// preset.
//
//   EseguiDialogo<TfrmLogo>(this);
//   if (const std::optional<QDate> data = EseguiDialogo<TfrmCalendario>(this)) {
//       ui->txtData->setText(Formati::ScriviData(*data));
//   }
//
// A dialog that gives something back declares it as a public method
//
//   std::optional<T> Risultato() const;
//
// read once the dialog has closed: what the operator chose, or nothing when
// the dialog was closed without a choice. EseguiDialogo returns it, and the
// caller writes its own controls; a dialog never reaches into its caller.
// For a dialog without Risultato it returns exec()'s code (QDialog::Accepted
// or QDialog::Rejected).
#pragma once

#include <memory>
#include <utility>

class QWidget;

template <typename Dialogo, typename Prepara>
auto EseguiDialogo(QWidget* proprietario, Prepara&& prepara) {
    const auto dialogo = std::make_unique<Dialogo>(proprietario);
    dialogo->PreparaDisegno();
    std::forward<Prepara>(prepara)(*dialogo);
    const int esito = dialogo->exec();
    if constexpr (requires { dialogo->Risultato(); }) {
        return dialogo->Risultato();
    } else {
        return esito;
    }
}

template <typename Dialogo> auto EseguiDialogo(QWidget* proprietario) {
    return EseguiDialogo<Dialogo>(proprietario, [](Dialogo&) {});
}
