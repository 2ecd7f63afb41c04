// The information window: the program's picture and a mail link to the maker
// with a prepared subject and greeting.
#pragma once

#include "common/interfaccia/FinestraBase.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TfrmInfo;
}

class TfrmInfo : public FinestraBase<QDialog> {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* proprietario = nullptr);
    ~TfrmInfo() override;

    void lnkWebClick();
    void btnChiudiClick();

private:
    void CostruisciDisegno() override;

    std::unique_ptr<Ui::TfrmInfo> ui;
};

extern TfrmInfo* frmInfo;
