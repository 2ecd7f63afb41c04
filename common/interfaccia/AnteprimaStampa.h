// The print preview of the program: the pages at their real size (100 %) on
// the whole screen, with a bar of five commands only: print, zoom in, zoom
// out, full screen and close. No page setup, orientation, saving or export
// from here: the page is what the report laid out.
#pragma once

#include <QDialog>
#include <functional>

class QAction;
class QPrinter;
class QPrintPreviewWidget;

class AnteprimaStampa : public QDialog {
    Q_OBJECT

public:
    // The pages are drawn by the routine, on the printer's page layout.
    AnteprimaStampa(QPrinter& stampante, std::function<void(QPrinter*)> disegna,
                    QWidget* proprietario = nullptr);

    QPrintPreviewWidget* pagine() const { return pagine_; }
    QAction* azioneStampa() const { return stampa_; }
    QAction* azioneIngrandisci() const { return ingrandisci_; }
    QAction* azioneRiduci() const { return riduci_; }
    QAction* azioneSchermoIntero() const { return schermoIntero_; }
    QAction* azioneChiudi() const { return chiudi_; }

private:
    // The print dialog of the interaction layer; on confirmation the pages
    // go to the chosen printer and the preview closes.
    void stampaPagine();
    void impostaSchermoIntero(bool intero);

    QPrinter& stampante_;
    std::function<void(QPrinter*)> disegna_;
    QPrintPreviewWidget* pagine_;
    QAction* stampa_;
    QAction* ingrandisci_;
    QAction* riduci_;
    QAction* schermoIntero_;
    QAction* chiudi_;
};
