// The fixture of the summary and income statement window tests: the
// program's windows as at start, small receipt archives, and what the tests
// read back from a list window and from printed output.
#pragma once

#include "common/ListaRisultati.h"
#include "tests/receipts/FinestreRicevute.h"
#include "tests/summaries/RicevuteProva.h"
#include "tests/support/VociProva.h"

#include <QComboBox>
#include <QStringList>

class FinestreRiepiloghi : public FinestreRicevute {
protected:
    // Writes a receipt archive of a year into the program folder.
    void scriviArchivio(const std::vector<VoceProva>& voci,
                        const QString& anno = QStringLiteral("2026")) {
        scriviFile(anno + QStringLiteral(".ric"), ArchivioProva(voci));
    }

    static QString testoDi(const QWidget* finestra, const char* nome) {
        const QLabel* etichetta = controllo<QLabel>(finestra, nome);
        return etichetta ? etichetta->text() : QString();
    }

    static ListaRisultati* lista(const QWidget* finestra) {
        return controllo<ListaRisultati>(finestra, "lstRecords");
    }

    // The customers of the listed lines, in the order shown.
    static QStringList clienti(const QWidget* finestra) {
        QStringList elenco;
        for (const QString& riga : Righe(lista(finestra)->voci())) {
            elenco << ClienteDellaRiga(riga);
        }
        return elenco;
    }

    // Types a key into a window's find box and presses Trova.
    static void trova(QWidget* finestra, const QString& chiave) {
        auto* txtTrova = controllo<QLineEdit>(finestra, "txtTrova");
        txtTrova->clear();
        ::digita(txtTrova, chiave);
        clic(finestra, "btnTrova");
    }

    // The lines of a printed PDF file, top to bottom and page after page,
    // with the words of a line joined by one blank.
    static QStringList righeStampate(const QString& pdf);
    // A memo line as it reads back from a PDF: runs of blanks are one blank.
    static QStringList comeStampate(const QStringList& righe);
};
