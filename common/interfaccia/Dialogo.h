// The one way to run a dialog window: a fresh instance owned by its caller,
// preset, shown modally and freed when it closes. The instance created at
// start is never shown. A dialog builds its design when first needed
// (FinestraBase<QDialog>): the fresh instance builds it here, before the
// preset.
//
//   EseguiDialogo<TfrmLogo>(this);
//   EseguiDialogo<TfrmCalendario>(this, [&](TfrmCalendario& c) { c.ImpostaModo(modo); });
//
// The dialog writes its result into the caller through the caller's typed
// public methods; the value returned is exec()'s (QDialog::Accepted or
// QDialog::Rejected) for the callers that want it.
#pragma once

#include <memory>
#include <utility>

class QWidget;

template <typename Dialogo, typename Prepara>
int EseguiDialogo(QWidget* proprietario, Prepara&& prepara) {
    const auto dialogo = std::make_unique<Dialogo>(proprietario);
    dialogo->PreparaDisegno();
    std::forward<Prepara>(prepara)(*dialogo);
    return dialogo->exec();
}

template <typename Dialogo> int EseguiDialogo(QWidget* proprietario) {
    return EseguiDialogo<Dialogo>(proprietario, [](Dialogo&) {});
}
