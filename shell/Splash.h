// The credits window: the maker's credits picture and a link to the maker's
// web page.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TfrmSplash;
}

class TfrmSplash : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* parent = nullptr);
    ~TfrmSplash() override;

    void lnkWebClick();
    void btnChiudiClick();

private:
    std::unique_ptr<Ui::TfrmSplash> ui;
};

extern TfrmSplash* frmSplash;
