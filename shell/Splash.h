// The credits window: the maker's credits picture and a link to the maker's
// web page.
#pragma once

#include "common/interfaccia/FinestraBase.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TfrmSplash;
}

class TfrmSplash : public FinestraBase<QDialog> {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* proprietario = nullptr);
    ~TfrmSplash() override;

    void lnkWebClick();
    void btnChiudiClick();

private:
    void CostruisciDisegno() override;

    std::unique_ptr<Ui::TfrmSplash> ui;
};

extern TfrmSplash* frmSplash;
