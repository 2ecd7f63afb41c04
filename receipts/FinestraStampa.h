// What the ticket and the receipt printing windows share: the card's values
// to print, a fixed dialog with the buttons Stampa and Annulla, the company
// name read when the window is shown, and the printing of a layout.
#pragma once

#include "common/interfaccia/FinestraBase.h"
#include "receipts/DatiScheda.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;
class Report;

class FinestraStampa : public FinestraBase<QDialog> {
    Q_OBJECT

public:
    // The card's values to print.
    void impostaScheda(const DatiScheda& dati) { scheda_ = dati; }

    // Reads what the window prints besides the card (the company name, the logo).
    void FormShow() override = 0;
    virtual void btnStampaClick() = 0;
    void btnAnnullaClick();

protected:
    using FinestraBase::FinestraBase;

    // After setupUi (in CostruisciDisegno): the fixed size, the two
    // buttons, the hidden name edit.
    void collega(QPushButton* btnStampa, QPushButton* btnAnnulla, QLineEdit* txtDenominazioneDitta);

    // Reads the company name into the hidden edit; false, and the edit keeps
    // its text, when "Logo.ini" cannot be read.
    bool leggiDitta();

    // Loads the layout, sets its page upright, fills it, prepares it anew and
    // prints it through the print dialog; then the window closes, whether the
    // operator printed or cancelled. When the report layer fails, the failure
    // goes to the general error report and the window stays open.
    void stampaModulo(const QString& nomeReport, const std::function<void(Report&)>& compila);

    DatiScheda scheda_;
    QLineEdit* ditta_ = nullptr;
};
