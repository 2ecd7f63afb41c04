// The fixture of the income statement tests: the request window shown from
// the launcher and filled as the operator does it.
#pragma once

#include "tests/summaries/FinestreRiepiloghi.h"

#include <QComboBox>
#include <QLineEdit>
#include <memory>

class FinestreRichiesta : public FinestreRiepiloghi {
protected:
    // The year and the interval, as the combos show them; an empty text
    // leaves its combo empty.
    struct Date {
        QString anno;
        QString giornoInizio;
        QString meseInizio;
        QString giornoFine;
        QString meseFine;
    };

    static constexpr const char* combo[] = {"txtGiornoInizio", "txtMeseInizio", "txtGiornoFine",
                                            "txtMeseFine"};

    // Shows the request window with the launcher's button.
    void mostraRichiesta();

    QLineEdit* campoRichiesta(const char* nome) const;
    QComboBox* comboRichiesta(const char* nome) const;

    // Chooses an item of a combo's drop-down list with the mouse.
    void scegli(const char* nome, const QString& voce) const;
    // Types the year and chooses the days and months.
    void compila(const Date& date) const;
    // Types into the customer and plate edits.
    void filtri(const QString& cliente, const QString& targa) const;

    // Presses the show button; whatever modal window it opens gets the
    // action, then is closed. True when one was opened.
    bool visualizza(const std::function<void(QWidget*)>& azione = {});
};
