// The monthly income chart: the income of each month of a year that the
// operator types, as 3D bars or a 3D pie, and its print. The year chooser
// shows it; closing it shows the launcher again. The kind of chart chosen
// stays while the program runs.
#pragma once

#include "common/interfaccia/FinestraBase.h"

#include <QLabel>
#include <QWidget>
#include <array>
#include <memory>

namespace Ui {
class TfrmStatistiche;
}

class TfrmStatistiche : public FinestraBase<QWidget> {
    Q_OBJECT

public:
    explicit TfrmStatistiche(QWidget* proprietario = nullptr);
    ~TfrmStatistiche() override;
    TfrmStatistiche(const TfrmStatistiche&) = delete;
    TfrmStatistiche& operator=(const TfrmStatistiche&) = delete;

    // Back on the year panel with the current year and an empty chart.
    void FormShow() override;
    void FormClose() override;

    void btnApriClick();
    void btnBarreClick();
    void btnTortaClick();
    void btnStampaClick();
    void imgGuidaClick();
    void btnEsciClick();

private:
    void suggerimenti();

    std::unique_ptr<Ui::TfrmStatistiche> ui;
    // memGennaio to memDicembre: each month's total as number text.
    std::array<QLabel*, 12> totali_{};
};

extern TfrmStatistiche* frmStatistiche;
