// The window of an archive export: every record of an archive in a grid, one
// row per record, written on request to a spreadsheet file in the program
// folder and opened with the desktop. The receipt and customer exports differ
// only in their archive, their columns, their file and their texts; each is a
// small subclass that says those.
#pragma once

#include "common/interfaccia/FinestraBase.h"
#include "common/nucleo/ModelloEsportazione.h"

#include <QDialog>
#include <QString>
#include <memory>

namespace Ui {
class FinestraEsportazione;
}

// The texts of an export window: its caption, the title of its help and
// what the file holds, as the help names it ("i dati anagrafici di tutti i
// clienti").
struct TestiEsportazione {
    QString titolo;
    QString titoloGuida;
    QString contenuto;
};

class FinestraEsportazione : public FinestraBase<QDialog> {
    Q_OBJECT

public:
    ~FinestraEsportazione() override;
    FinestraEsportazione(const FinestraEsportazione&) = delete;
    FinestraEsportazione& operator=(const FinestraEsportazione&) = delete;

    // Fills the grid from the archive; a reading that stops keeps the rows
    // read until then, without a message.
    void FormShow() override;

    // Asks, writes the grid to the file whole or not at all, reports a
    // failure, and offers to open the file.
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    // The definition must outlive the window.
    FinestraEsportazione(QWidget* proprietario, const DefinizioneEsportazione& definizione,
                         const TestiEsportazione& testi);

    // Fills the model with every record of the archive; false when the
    // reading stopped.
    virtual bool carica(ModelloEsportazione& modello) const = 0;

private:
    void CostruisciDisegno() override;
    void preparaGriglia();

    std::unique_ptr<Ui::FinestraEsportazione> ui;
    const DefinizioneEsportazione& definizione_;
    TestiEsportazione testi_;
    ModelloEsportazione modello_;
};
