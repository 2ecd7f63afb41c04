// The fixture of the summary and income statement window tests: the
// program's windows as at start, small receipt archives, and what the tests
// read back from a list window and from printed output.
#pragma once

#include "common/interfaccia/ListaRisultati.h"
#include "tests/receipts/FinestreRicevute.h"
#include "tests/summaries/RicevuteProva.h"
#include "tests/support/VociProva.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QStringList>

class FinestreRiepiloghi : public FinestreRicevute {
protected:
    // Writes a receipt archive of a year into the program folder.
    void scriviArchivio(const std::vector<VoceProva>& voci,
                        const QString& anno = QStringLiteral("2026")) {
        scriviFile(anno + QStringLiteral(".ric"), ArchivioProva(voci));
    }

    static QString testoDi(const QWidget* finestra, const char* nome) {
        const QLabel* etichetta = ControlloDi<QLabel>(finestra, nome);
        return etichetta ? etichetta->text() : QString();
    }

    static ListaRisultati* lista(const QWidget* finestra) {
        return ControlloDi<ListaRisultati>(finestra, "lstRecords");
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
        auto* txtTrova = ControlloDi<QLineEdit>(finestra, "txtTrova");
        txtTrova->clear();
        ::Digita(txtTrova, chiave);
        Clic(finestra, "btnTrova");
    }

    // The help window that a button of a window opens: its title and the
    // number of its paragraphs.
    struct Guida {
        QString titolo;
        qsizetype paragrafi = 0;
    };
    static Guida guidaDi(QWidget* finestra, const char* pulsante,
                         std::source_location luogo = std::source_location::current()) {
        Guida guida;
        AllaFinestraModale([&] { Clic(finestra, pulsante); },
                           [&](QWidget* aiuto) {
                               guida.titolo = testoDi(aiuto, "lblTitolo");
                               guida.paragrafi = ControlloDi<QPlainTextEdit>(aiuto, "txtGuida")
                                                     ->toPlainText()
                                                     .split(QStringLiteral("\n\n"))
                                                     .size();
                           },
                           luogo);
        return guida;
    }

    // The lines of a printed PDF file, top to bottom and page after page,
    // with the words of a line joined by one blank.
    static QStringList righeStampate(const QString& pdf);
    // A memo line as it reads back from a PDF: runs of blanks are one blank.
    static QStringList comeStampate(const QStringList& righe);
};
