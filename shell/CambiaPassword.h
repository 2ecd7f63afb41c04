// The password change window: shown in place of the access window, it
// replaces the stored password and, whenever it closes, brings the access
// window back empty.
#pragma once

#include <QWidget>
#include <memory>

class QKeyEvent;
class QLineEdit;

namespace Ui {
class TfrmCambiaPassword;
}

class TfrmCambiaPassword : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget* proprietario = nullptr);
    ~TfrmCambiaPassword() override;

    // The Change and KeyUp handlers of the three edits share one rule.
    void txtPasswordChange();
    // Enter moves the focus in a ring: old, new, confirmation, old.
    bool txtKeyDown(QKeyEvent* evento, QLineEdit* prossimo);
    void cmdOKClick();
    void cmdEsciClick();

protected:
    void showEvent(QShowEvent* evento) override;   // FormShow
    void closeEvent(QCloseEvent* evento) override; // FormClose

private:
    void FormClose();
    std::unique_ptr<Ui::TfrmCambiaPassword> ui;
};

extern TfrmCambiaPassword* frmCambiaPassword;
