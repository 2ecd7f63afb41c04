// What the four identifier check windows share: a fixed dialog without
// title-bar buttons, centred on the screen, with one edit, a check button and
// a close button. Each window builds its own design and runs its own check.
#pragma once

#include "checks/EsitoControllo.h"

#include <QDialog>

class QKeyEvent;
class QLineEdit;
class QPushButton;

class FinestraControllo : public QDialog {
    Q_OBJECT

public:
    // Puts the focus in the edit.
    void FormShow();
    // Closes the window.
    void btnChiudiClick();
    // Runs the window's check.
    virtual void btnControllaClick() = 0;

protected:
    explicit FinestraControllo(QWidget* parent);

    // Ties the frame to the controls of the window's design, once it is built.
    void collega(QLineEdit* campo, QPushButton* controlla, QPushButton* chiudi);

    // Enter moves the focus to the check button; true when the key was Enter.
    bool invioAlControllo(const QKeyEvent* evento);

    // The rule for typed text: cut of leading and trailing blanks and control
    // characters, and upper-cased. The cursor keeps its place in the text.
    void regolaTestoDigitato();

    // Shows the outcome's message, puts the focus back in the edit and
    // closes the window when the outcome says so.
    void mostra(const EsitoControllo& esito);

    void showEvent(QShowEvent* evento) override;
    // Escape does not close the window: only the buttons do.
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QLineEdit* campo_ = nullptr;
    QPushButton* controlla_ = nullptr;
};
