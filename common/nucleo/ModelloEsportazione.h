// The grid of an archive export: one row per record, the record's number in
// column 0 and the exported cells after it, held compactly (one text for all
// the cells and the end of each), so that an archive of 100,000 records fills
// it at once. It writes itself as a spreadsheet file.
#pragma once

#include "common/nucleo/Archivio.h"
#include "common/nucleo/FoglioElettronico.h"

#include <QAbstractTableModel>
#include <QStringView>
#include <span>
#include <vector>

// A column of the grid after the number: its header on screen and how the
// file carries it.
struct ColonnaGriglia {
    QStringView intestazione;
    ColonnaFoglio esportata;
};

// A cell of a row as views into the record it comes from: one text, or two
// joined by a character ("08", ':', "05"). Nothing is copied until the cell
// goes into the grid.
struct CellaGriglia {
    CellaGriglia(QStringView testo) : testo(testo) {}
    CellaGriglia(QStringView testo, QChar unione, QStringView seguito)
        : testo(testo), unione(unione), seguito(seguito) {}

    QStringView testo;
    QChar unione; // none for a single text
    QStringView seguito;
};

// What an export is: the sheet's name, the file's name in the program folder
// and the grid's columns after "N.".
struct DefinizioneEsportazione {
    QStringView nomeFoglio;
    QStringView nomeFile;
    std::span<const ColonnaGriglia> colonne;
};

// The full path of an export's file in the program folder.
QString PercorsoEsportazione(const DefinizioneEsportazione& definizione);

class ModelloEsportazione : public QAbstractTableModel {
    Q_OBJECT

public:
    // The definition must outlive the model.
    explicit ModelloEsportazione(const DefinizioneEsportazione& definizione,
                                 QObject* proprietario = nullptr);

    int rowCount(const QModelIndex& proprietario = {}) const override;
    int columnCount(const QModelIndex& proprietario = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento,
                        int ruolo = Qt::DisplayRole) const override;

    // Fills the grid with every record of an archive, in file order, each
    // turned into its cells by `celle` (one per column after "N.").
    // False when the archive could not be read; the rows read until then stay.
    template <typename Record, typename Celle>
    bool carica(const Archivio<Record>& archivio, Celle celle) {
        beginResetModel();
        svuotaRighe(archivio.conta().value_or(0));
        const bool ok = archivio.scorri([this, &celle](qint64, const Record& record) {
            aggiungiRiga(celle(record));
            return true;
        });
        endResetModel();
        return ok;
    }

    // The text of a cell after the number: colonna from 0 for the first
    // exported column.
    QStringView cella(qsizetype riga, qsizetype colonna) const;

    // Writes the grid as a spreadsheet: the exported columns of every row.
    bool esporta(QIODevice& uscita) const;
    // The same into a file, whole or not at all (ScriviFoglioSuFile).
    bool esportaSuFile(const QString& percorso) const;

private:
    // Empties the grid, keeping room for the rows to come.
    void svuotaRighe(qsizetype righePreviste);
    void aggiungiRiga(std::span<const CellaGriglia> celle);
    CellaFoglio lettore() const;

    DefinizioneEsportazione definizione_;
    std::vector<ColonnaFoglio> esportate_;
    QString testo_;
    // Where each cell ends in testo_; the cells of row r are
    // fini_[r * colonne .. (r + 1) * colonne - 1].
    std::vector<qsizetype> fini_;
    qsizetype righe_ = 0;
};
