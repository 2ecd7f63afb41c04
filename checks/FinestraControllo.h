// What the four identifier check windows share: a fixed dialog without
// title-bar buttons, centred on the screen, with one edit, a check button and
// a close button. Each window builds its own design, lists the entry rule of
// its edit and runs its own check.
#pragma once

#include "checks/EsitoControllo.h"
#include "common/interfaccia/FinestraBase.h"

#include <QDialog>

class QKeyEvent;
class QLineEdit;
class QPushButton;

class FinestraControllo : public FinestraBase<QDialog> {
    Q_OBJECT

public:
    // Presets the edit with the value to check, before the window is shown:
    // whole, however long, so that the check answers for the value itself.
    void ImpostaValore(const QString& valore);

    // Centres the window on the screen and puts the focus in the edit.
    void FormShow() override;
    // Closes the window.
    void btnChiudiClick();
    // Runs the window's check.
    virtual void btnControllaClick() = 0;

protected:
    explicit FinestraControllo(QWidget* proprietario);

    // Ties the frame to the controls of the window's design, once it is
    // built (in CostruisciDisegno).
    void collega(QLineEdit* campo, QPushButton* controlla, QPushButton* chiudi);

    // Shows the outcome's message, puts the focus back in the edit and
    // closes the window when the outcome says so.
    void mostra(const EsitoControllo& esito);

    // Escape does not close the window: only the buttons do.
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QLineEdit* campo_ = nullptr;
};
