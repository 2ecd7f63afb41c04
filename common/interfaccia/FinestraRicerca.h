// The search windows over an archive: on the first panel (panAvvio) the
// operator types words into criteria and presses Cerca (btnCerca); the
// second panel (panContainer) lists what was found, with the count
// (lblTrovate), and offers the find-next, the print and the choice of a line
// of every result list (FinestraElenco). While the search runs the wait
// notice lblAttendere is on screen; the hidden labels hold the number of
// criteria in use (lblConta). Both panels close the window (btnAnnulla,
// btnChiudi). Each window is a small subclass that gives its criteria, its
// search and what a choice gives back to its caller.
#pragma once

#include "common/interfaccia/FinestraElenco.h"

#include <QLineEdit>
#include <array>
#include <initializer_list>
#include <vector>

class QLabel;
class QWidget;

class FinestraRicerca : public FinestraElenco {
    Q_OBJECT

public:
    ~FinestraRicerca() override;

    // The criteria panel with the focus in the first criterion.
    void FormShow() override;
    // Empties the list and hides the wait notice.
    void FormClose() override;

    void btnCercaMouseDown();
    // Runs the search; on success shows the result panel with the focus in
    // the key to find, on an archive failure the access message, and the
    // criteria stay for another search.
    void btnCercaClick();
    void btnAnnullaClick();

protected:
    // testoTrovate: the count line of a search that found n records.
    FinestraRicerca(QWidget* proprietario, TipoElenco tipo, QString titoloStampa,
                    QString (*testoTrovate)(qsizetype n));

    // Ties the controls of both panels to the handlers; the subclass calls
    // it once its design is set up (in CostruisciDisegno). criteri: the criteria edits in the order
    // of the search. Enter goes round them, from the last back to the first;
    // each shows its focus frame, named "eff" followed by the edit's name
    // without "txt" (RegoleCampi.h), while it has the focus; the first has
    // the focus when the window is shown.
    void collegaRicerca(std::initializer_list<QLineEdit*> criteri);

    // The texts of the N criteria as typed, in their order.
    template <std::size_t N> std::array<QString, N> testiCriteri() const {
        Q_ASSERT(criteri_.size() == N);
        std::array<QString, N> testi;
        for (std::size_t i = 0; i < N; ++i) {
            testi[i] = criteri_[i]->text();
        }
        return testi;
    }

    // Reads the criteria and searches the archive.
    virtual EsitoRicerca cerca() const = 0;

private:
    QString (*testoTrovate_)(qsizetype);
    std::vector<QLineEdit*> criteri_;
    QWidget* panAvvio_ = nullptr;
    QWidget* panContainer_ = nullptr;
    QLabel* lblAttendere_ = nullptr;
    QLabel* lblConta_ = nullptr;
    QLabel* lblTrovate_ = nullptr;
};
