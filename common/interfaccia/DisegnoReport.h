// A report prepared into pages, and the drawing of one page with QPainter
// on a printer, a PDF writer or an image.
#pragma once

#include "common/interfaccia/LayoutReport.h"

#include <QFont>
#include <QPageLayout>
#include <QStringList>

class QPainter;

// One object placed on a prepared page.
struct ElementoPronto {
    OggettoReport oggetto; // its position in mm from the paper's top-left corner
    QStringList righe;     // a text: the lines to print, already broken
    double passo = 0;      // a text: the distance of two lines, mm
    QRectF ritaglio;       // the part of the page it may draw on; null for all of it
};

struct PaginaPronta {
    QPageLayout impaginazione;
    QList<ElementoPronto> elementi;
};

// The font of a text object.
QFont CarattereOggetto(const OggettoReport& oggetto);

// The distance of two lines of a text object, mm.
double PassoRiga(const OggettoReport& oggetto);

// A text broken into the lines that its object prints: one line a paragraph,
// or, with word wrap, as many as the object's width asks.
QStringList RigheTesto(const OggettoReport& oggetto, const QString& testo);

// Draws a page on a painter whose origin is the paper's top-left corner.
void DisegnaPagina(QPainter& pittore, const PaginaPronta& pagina);
