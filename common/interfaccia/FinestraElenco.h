// The windows that show a result list of fixed-width lines: the find-next
// over the list with the text of txtTrova (Enter there only moves to
// "Trova"), the list print, and the choice of a line by double-click, which
// reaches the record the line was built from and closes the window. Their
// designs name these controls alike: lstRecords (a ListaRisultati),
// txtTrova, btnTrova, btnStampa and btnChiudi. Each window is a small
// subclass that fills the list and says what a choice does.
#pragma once

#include "common/interfaccia/FinestraBase.h"
#include "common/nucleo/TrovaElenco.h"
#include "common/nucleo/VociElenco.h"

#include <QDialog>
#include <QString>

class ListaRisultati;
class QLineEdit;

class FinestraElenco : public FinestraBase<QDialog> {
    Q_OBJECT

public:
    ~FinestraElenco() override;
    FinestraElenco(const FinestraElenco&) = delete;
    FinestraElenco& operator=(const FinestraElenco&) = delete;

    // Empties the last key of this kind of list and the key to find.
    void FormShow() override;
    // Empties the list.
    void FormClose() override;

    // The row double-clicked, -1 when none is selected.
    void lstRecordsDblClick(qsizetype riga);
    void btnTrovaClick();
    void btnStampaClick();
    void btnChiudiClick();

protected:
    // tipo: the kind of list, for its find-next and its width; titoloStampa:
    // the title of the printed list.
    FinestraElenco(QWidget* proprietario, TipoElenco tipo, QString titoloStampa);

    // Ties the list's controls to the handlers; the subclass calls it once
    // its design is set up (in CostruisciDisegno).
    void collegaElenco();

    ListaRisultati* lista() const { return lista_; }
    QLineEdit* chiave() const { return chiave_; }

    // Shows the lines, each with its record number, as wide as this kind of
    // list wants them.
    void mostraVoci(VociElenco voci);

    // A double-click on the line of record numero (from 1): the subclass
    // reads the record it gives back to its caller (Risultato). Not called
    // for a double-click on no line.
    virtual void scegli(qint64 numero) = 0;

private:
    TipoElenco tipo_;
    QString titoloStampa_;
    ListaRisultati* lista_ = nullptr;
    QLineEdit* chiave_ = nullptr;
};

// A control of a window's design by its object name: a design that lacks it
// is a programming error.
template <typename T> T* ControlloDisegno(const QWidget* finestra, const QByteArray& nome) {
    T* trovato = finestra->findChild<T*>(QString::fromLatin1(nome));
    Q_ASSERT_X(trovato, "ControlloDisegno", nome.constData());
    return trovato;
}
