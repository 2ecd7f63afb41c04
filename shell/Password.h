// The access window, the program's main window: asks for the access password
// and, when it matches the stored one, shows the launcher in its place.
#pragma once

#include <QWidget>
#include <memory>

class QKeyEvent;

namespace Ui {
class TfrmPassword;
}

class TfrmPassword : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget* proprietario = nullptr);
    ~TfrmPassword() override;

    void txtPasswordChange();
    bool txtPasswordKeyDown(QKeyEvent* evento);
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

    // Back from the password change: shows the window again with the typed
    // and the stored password emptied and the focus in the password edit.
    void Riapri();

protected:
    void showEvent(QShowEvent* evento) override;   // FormShow
    void closeEvent(QCloseEvent* evento) override; // closing the main window ends the program

private:
    std::unique_ptr<Ui::TfrmPassword> ui;
};

extern TfrmPassword* frmPassword;
