/*
 * Keeps an export grid in two flat stores: carica resets the model, svuotaRighe empties the
 * stores, and aggiungiRiga appends each cell's text to testo_ and its end offset to fini_. cella
 * slices a cell back out using those offsets. data and headerData show the cells behind a
 * numbering column, and esporta and esportaSuFile give the spreadsheet writer the same slicing
 * reader. righe_ counts the rows added.
 */
#include "common/nucleo/ModelloEsportazione.h"

#include "common/nucleo/CartellaProgramma.h"

QString PercorsoEsportazione(const DefinizioneEsportazione& definizione) {
    return CartellaProgramma::File(definizione.nomeFile.toString());
}

ModelloEsportazione::ModelloEsportazione(const DefinizioneEsportazione& definizione,
                                         QObject* proprietario)
    : QAbstractTableModel(proprietario), definizione_(definizione) {
    // esportate_ keeps the definition's column order; its size is the row stride in cella and the
    // number of cells each row must bring.
    for (const ColonnaGriglia& colonna : definizione_.colonne) {
        esportate_.push_back(colonna.esportata);
    }
}

int ModelloEsportazione::rowCount(const QModelIndex& proprietario) const {
    return proprietario.isValid() ? 0 : static_cast<int>(righe_);
}

int ModelloEsportazione::columnCount(const QModelIndex& proprietario) const {
    return proprietario.isValid() ? 0 : static_cast<int>(definizione_.colonne.size()) + 1;
}

QVariant ModelloEsportazione::data(const QModelIndex& indice, int ruolo) const {
    if (ruolo != Qt::DisplayRole || !indice.isValid()) {
        return {};
    }
    if (indice.column() == 0) {
        // Numbers start at 1: row 0 shows "1".
        return QString::number(indice.row() + 1);
    }
    return cella(indice.row(), indice.column() - 1).toString();
}

QVariant ModelloEsportazione::headerData(int sezione, Qt::Orientation orientamento,
                                         int ruolo) const {
    if (ruolo != Qt::DisplayRole || orientamento != Qt::Horizontal) {
        return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
    }
    if (sezione == 0) {
        return QStringLiteral("N.");
    }
    return definizione_.colonne[sezione - 1].intestazione.toString();
}

QStringView ModelloEsportazione::cella(qsizetype riga, qsizetype colonna) const {
    // Cells sit row after row: with 3 columns, row 2 column 1 gives i = 7, spanning fini_[6] to
    // fini_[7]; the first cell starts at 0.
    const qsizetype i = riga * static_cast<qsizetype>(esportate_.size()) + colonna;
    const qsizetype inizio = i == 0 ? 0 : fini_[i - 1];
    return QStringView(testo_).mid(inizio, fini_[i] - inizio);
}

void ModelloEsportazione::svuotaRighe(qsizetype righePreviste) {
    testo_.clear();
    fini_.clear();
    fini_.reserve(righePreviste * esportate_.size());
    righe_ = 0;
}

void ModelloEsportazione::aggiungiRiga(std::span<const CellaGriglia> celle) {
    Q_ASSERT(celle.size() == esportate_.size());
    for (const CellaGriglia& cella : celle) {
        testo_ += cella.testo;
        // A null unione marks a single text; otherwise "08", ':', "05" goes in as "08:05".
        if (!cella.unione.isNull()) {
            testo_ += cella.unione;
            testo_ += cella.seguito;
        }
        fini_.push_back(testo_.size());
    }
    ++righe_;
}

CellaFoglio ModelloEsportazione::lettore() const {
    // Captures this, so the reader is valid only while the model lives.
    return [this](qsizetype riga, qsizetype colonna) {
        return cella(riga, colonna);
    };
}

bool ModelloEsportazione::esporta(QIODevice& uscita) const {
    return ScriviFoglio(uscita, definizione_.nomeFoglio, esportate_, righe_, lettore());
}

bool ModelloEsportazione::esportaSuFile(const QString& percorso) const {
    return ScriviFoglioSuFile(percorso, definizione_.nomeFoglio, esportate_, righe_, lettore());
}
