/*
 * Serves result lines kept in a VociElenco as rows of one font, colour and size hint, for a list
 * view that sizes every item alike. Both imposta and aggiungi run misura so the shared size hint
 * follows the longest line: a reset measures from row 0, an append measures only the new row
 * against the longest length kept in caratteriMassimi_. ListaRisultati forwards filling to its
 * model, adds single-row selection helpers and a double-click signal, and TrovaInLista runs
 * find-next over its lines.
 */
#include "common/interfaccia/ListaRisultati.h"

#include "common/interfaccia/Interazione.h"
#include "common/nucleo/CodicePagina.h"

#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QMouseEvent>

namespace {
// Room around the text of an item, in pixels.
constexpr int marginiVoce = 8;
} // namespace

ModelloRisultati::ModelloRisultati(QObject* proprietario)
    : QAbstractListModel(proprietario), carattere_(QStringLiteral("Courier New"), 12),
      colore_(Qt::black) {
    carattere_.setStyleHint(QFont::TypeWriter);
    const QFontMetrics metriche(carattere_);
    // Two pixels of room over the font's height; this height is shared by every row.
    altezzaRiga_ = metriche.height() + 2;
    dimensioneVoce_ = QSize(larghezzaVoce_, altezzaRiga_);
}

int ModelloRisultati::rowCount(const QModelIndex& proprietario) const {
    // A flat list: any valid parent has no children.
    return proprietario.isValid() ? 0 : static_cast<int>(voci_.size());
}

QVariant ModelloRisultati::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid() || indice.row() >= voci_.size()) {
        return {};
    }
    switch (ruolo) {
    case Qt::DisplayRole:
        return voci_.riga(indice.row());
    case Qt::FontRole:
        return carattere_;
    case Qt::ForegroundRole:
        return colore_;
    case Qt::SizeHintRole:
        // The same size for every row, as setUniformItemSizes expects.
        return dimensioneVoce_;
    default:
        return {};
    }
}

void ModelloRisultati::imposta(VociElenco voci) {
    beginResetModel();
    voci_ = std::move(voci);
    // With -1 even an empty first line counts as the longest, and a width of 0 lets an empty list
    // fall back to larghezzaVoce_.
    caratteriMassimi_ = -1;
    larghezzaRighe_ = 0;
    misura(0);
    endResetModel();
}

bool ModelloRisultati::aggiungi(QStringView riga, qint64 numero) {
    // The lines are kept as Windows-1252 bytes: a text is taken only when
    // the code page holds every character of it.
    const std::optional<QByteArray> byte = CodicePagina::AWindows1252Esatto(riga);
    if (!byte) {
        return false;
    }
    const int n = static_cast<int>(voci_.size());
    beginInsertRows({}, n, n);
    voci_.aggiungi(QByteArrayView(*byte), numero);
    // Only the new row is measured: its length is compared with the longest kept so far.
    misura(n);
    endInsertRows();
    return true;
}

void ModelloRisultati::svuota() {
    imposta({});
}

void ModelloRisultati::impostaLarghezzaVoce(int larghezza) {
    larghezzaVoce_ = larghezza;
    // Starting past the last row measures nothing and only rebuilds the size hint, e.g. width 1500
    // with a 1700-pixel longest line gives 1700.
    misura(voci_.size());
    if (!voci_.isEmpty()) {
        // Tells the view that every row's size changed so it lays the items out again.
        emit dataChanged(index(0), index(static_cast<int>(voci_.size()) - 1), {Qt::SizeHintRole});
    }
}

// Measures the lines from a row on: only the longest one counts, and the
// font's metrics give its width once.
void ModelloRisultati::misura(qsizetype daRiga) {
    qsizetype piuLunga = -1;
    // One byte a character: a line's length in bytes is its length in
    // characters.
    for (qsizetype i = daRiga; i < voci_.size(); ++i) {
        // Strictly longer: of equal lengths the first row found keeps its place, so the font is
        // measured again only for a new maximum.
        if (voci_.byte(i).size() > caratteriMassimi_) {
            caratteriMassimi_ = voci_.byte(i).size();
            piuLunga = i;
        }
    }
    // Still -1 when no measured row beats the kept length, and the kept pixel width then stands.
    if (piuLunga >= 0) {
        larghezzaRighe_ =
            QFontMetrics(carattere_).horizontalAdvance(voci_.riga(piuLunga)) + marginiVoce;
    }
    dimensioneVoce_ = QSize(std::max(larghezzaVoce_, larghezzaRighe_), altezzaRiga_);
}

ListaRisultati::ListaRisultati(QWidget* proprietario)
    : QListView(proprietario), modello_(new ModelloRisultati(this)) {
    setModel(modello_);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void ListaRisultati::impostaVoci(VociElenco voci) {
    modello_->imposta(std::move(voci));
}

bool ListaRisultati::aggiungi(QStringView riga, qint64 numero) {
    return modello_->aggiungi(riga, numero);
}

void ListaRisultati::svuota() {
    modello_->svuota();
}

qsizetype ListaRisultati::rigaSelezionata() const {
    const QModelIndexList scelte = selectionModel()->selectedIndexes();
    return scelte.isEmpty() ? -1 : scelte.first().row();
}

void ListaRisultati::selezionaRiga(qsizetype riga) {
    if (riga < 0 || riga >= conta()) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex indice = modello_->index(static_cast<int>(riga));
    selectionModel()->setCurrentIndex(indice, QItemSelectionModel::ClearAndSelect);
    scrollTo(indice);
}

void ListaRisultati::impostaLarghezzaVoce(int larghezza) {
    modello_->impostaLarghezzaVoce(larghezza);
}

void ListaRisultati::mouseDoubleClickEvent(QMouseEvent* evento) {
    // The base class runs first so that the selection read afterwards reflects this click.
    QListView::mouseDoubleClickEvent(evento);
    if (evento->button() == Qt::LeftButton) {
        emit doppioClic(rigaSelezionata());
    }
}

void TrovaInLista(ListaRisultati& lista, const QString& testo, TipoElenco tipo) {
    const EsitoTrova esito =
        TrovaSuccessiva(lista.voci(), lista.rigaSelezionata(), testo, UltimaChiave(tipo));
    // On an empty list only the notice is shown and the selection stays as it was.
    if (esito.elencoVuoto) {
        if (Regole(tipo).avvisoInformazione) {
            InterazioneCorrente().informazione(lista.window(), AvvisoElencoVuoto);
        } else {
            InterazioneCorrente().messaggio(lista.window(), AvvisoElencoVuoto);
        }
        return;
    }
    // A row outside the list, such as -1, clears the selection through selezionaRiga.
    lista.selezionaRiga(esito.riga);
}
