// The launcher, the program's home window after the access check: image
// buttons lead to the working areas, the information, credits and help
// windows and the maker's web page, and end the program.
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TfrmAvvio;
}

class TfrmAvvio : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget* proprietario = nullptr);
    ~TfrmAvvio() override;

    void imgRicevuteClick();
    void imgClientiClick();
    void imgRiepilogoClick();
    void imgInfoClick();
    void imgCopyrightClick();
    void imgGuidaClick();
    void imgSitoClick();
    void imgEsciClick();

protected:
    void closeEvent(QCloseEvent* evento) override; // FormClose: ends the program

private:
    std::unique_ptr<Ui::TfrmAvvio> ui;
};

extern TfrmAvvio* frmAvvio;
