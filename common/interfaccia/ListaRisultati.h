// The list control of the result lists: a list view over a model of text
// lines, each with the number of the record it came from. One row height
// for every line, so that a list of a hundred thousand lines opens at once
// and scrolls smoothly. The lines stay in their block of bytes (VociElenco)
// and become text only for the rows the view shows, exactly as built, in
// "Courier New" 12 black; they scroll sideways.
//
// In a window design it is a QListView promoted to ListaRisultati, header
// "common/interfaccia/ListaRisultati.h".
#pragma once

#include "common/nucleo/TrovaElenco.h"
#include "common/nucleo/VociElenco.h"

#include <QAbstractListModel>
#include <QBrush>
#include <QFont>
#include <QListView>

// The model behind the control: the lines and their record numbers.
class ModelloRisultati : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ModelloRisultati(QObject* proprietario = nullptr);

    int rowCount(const QModelIndex& proprietario = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;

    void imposta(VociElenco voci);
    // False, adding nothing, for a line with a character that Windows-1252
    // cannot hold.
    bool aggiungi(QStringView riga, qint64 numero);
    void svuota();

    const VociElenco& voci() const { return voci_; }

    // The width of every item; widened to the longest line so that no line
    // is cut.
    void impostaLarghezzaVoce(int larghezza);

private:
    void misura(qsizetype daRiga);

    VociElenco voci_;
    QFont carattere_;
    QBrush colore_;
    int larghezzaVoce_ = 1600;
    int altezzaRiga_ = 0;
    int larghezzaRighe_ = 0; // of the longest line, in pixels
    qsizetype caratteriMassimi_ = -1;
    QSize dimensioneVoce_;
};

class ListaRisultati : public QListView {
    Q_OBJECT
public:
    explicit ListaRisultati(QWidget* proprietario = nullptr);

    // Sets every line in one go, with its record number. The lines replaced,
    // like those of svuota(), leave their memory to the next list filled
    // (VociElenco): empty the list before a new reading to have it written
    // there.
    void impostaVoci(VociElenco voci);
    // Adds one line at the end; false, adding nothing, for a line with a
    // character that Windows-1252 cannot hold.
    bool aggiungi(QStringView riga, qint64 numero = 0);
    void svuota();

    // The lines with their record numbers, as the find-next and the print
    // read them.
    const VociElenco& voci() const { return modello_->voci(); }
    qsizetype conta() const { return voci().size(); }
    // A row as text, as it is shown.
    QString riga(qsizetype i) const { return voci().riga(i); }
    // The record number of a row; 0 when there is no such row.
    qint64 numeroRecord(qsizetype riga) const { return voci().numero(riga); }

    // The selected row; -1 when none.
    qsizetype rigaSelezionata() const;
    // Selects a row and scrolls to it; -1 clears the selection.
    void selezionaRiga(qsizetype riga);

    // The width of the items (1600, 1500 in the summaries).
    void impostaLarghezzaVoce(int larghezza);

signals:
    // A double-click in the list, with the row selected after it; -1 when
    // no row is selected (a double-click below the last line of a list
    // without selection).
    void doppioClic(qsizetype riga);

protected:
    void mouseDoubleClickEvent(QMouseEvent* evento) override;

private:
    ModelloRisultati* modello_;
};

// Find-next of a list window: one press over the control's lines with the
// text typed and the window's last key. On an empty list it shows the
// notice (a plain box, or an information box where the kind's rule says)
// and changes nothing; otherwise it selects the row found.
void TrovaInLista(ListaRisultati& lista, const QString& testo, TipoElenco tipo);
