// The report layer: a layout loaded from the program's data, its objects
// found by name and filled, prepared into pages, then printed through the
// print dialog, shown in a preview or written to a PDF file.
#pragma once

#include "common/interfaccia/DisegnoReport.h"
#include "common/interfaccia/LayoutReport.h"

#include <functional>

class QPagedPaintDevice;
class QWidget;

class Report {
public:
    // The layout shipped with the program under this report name; throws
    // ErroreReport when there is none.
    static Report perNome(const QString& nomeReport);

    explicit Report(LayoutReport layout);

    const QString& nome() const { return layout_.nome; }

    // A page of the layout, from 0; throws ErroreReport when missing.
    PaginaReport& pagina(qsizetype indice);

    // An object of any page or band by name; nullptr when missing.
    OggettoReport* trovaOggetto(const QString& nome);
    // The same; throws ErroreReport when missing.
    OggettoReport& oggetto(const QString& nome);
    // A band by name; throws ErroreReport when missing.
    BandaReport& banda(const QString& nome);

    // The text of a text object (lines separated by '\n'); throws
    // ErroreReport when the object is missing or holds no text.
    void impostaTesto(const QString& nome, const QString& testo);
    // The picture of a picture object; throws like impostaTesto.
    void impostaImmagine(const QString& nome, const QImage& immagine);

    // Prepares the pages anew from the layout as it stands, discarding the
    // pages prepared before; "[DATE]" takes today's date.
    void prepara();
    const QList<PaginaPronta>& pagine() const { return pagine_; }

    // The outputs print the prepared pages (preparing them first when none
    // are). Each throws ErroreReport when the output cannot be written.
    // The print dialog: printer and copies; false when cancelled, and then
    // nothing is printed.
    bool stampa(QWidget* finestra);
    // A modal preview.
    void anteprima(QWidget* finestra);
    // A PDF file with a document title and subject, replacing the file.
    void esportaPdf(const QString& percorso, const QString& titolo, const QString& soggetto);

private:
    void disegna(QPagedPaintDevice& dispositivo, int copie) const;
    OggettoReport& oggettoDi(const QString& nome, TipoOggetto tipo);

    LayoutReport layout_;
    QList<PaginaPronta> pagine_;
};

// Runs a report action; a failure of the report layer goes to the program's
// general error report over the window, and false comes back.
bool EseguiReport(QWidget* finestra, const std::function<void()>& azione);
