// The company name and logo window: the name with the contact details goes
// into "Logo.ini" at every close, the logo into "Logo.bmp" on "Applica e
// chiudi".
#pragma once

#include "common/interfaccia/FinestraBase.h"

#include <QDialog>
#include <QImage>
#include <memory>

namespace Ui {
class TfrmLogo;
}

class TfrmLogo : public FinestraBase<QDialog> {
    Q_OBJECT

public:
    explicit TfrmLogo(QWidget* proprietario = nullptr);
    ~TfrmLogo() override;

    // The picture shown in imgLogo, at its own size.
    const QImage& logo() const {
        PreparaDisegno();
        return logo_;
    }

    // Reads the stored name and logo.
    void FormShow() override;
    // Every way of closing the window passes here: stores the name.
    void FormClose() override;

private:
    void CostruisciDisegno() override;
    void FormCreate();
    void btnSfogliaClick();
    void btnCancLogoClick();
    void imgEuroClick();
    void btnApplicaClick();
    void btnAnnullaClick();

    void mostraLogo(const QImage& immagine);

    std::unique_ptr<Ui::TfrmLogo> ui;
    QImage logo_;
};

extern TfrmLogo* frmLogo;
