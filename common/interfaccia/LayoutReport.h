// Report layouts as data: pages, bands and objects with positions in
// millimetres, read from the JSON files of layouts/reports/.
//
// A layout file:
//   {"report": name, "predefiniti": {keys every text object takes unless it
//    sets them}, "pagine": [page, ...]}
// A page:
//   {"nome", "formato": [width, height] of the paper upright, "orientamento":
//    "verticale" | "orizzontale", "margini": [left, top, right, bottom],
//    "oggetti": [object, ...] printed on every page, "bande": [band, ...]}
// A band:
//   {"nome", "tipo": "titolo" | "dati" | "piede", "altezza", "divisibile",
//    "oggetti": [...]}
// An object:
//   {"nome" (once in the layout), "tipo": "testo" | "rettangolo" | "linea" |
//    "immagine", "pos": [left, top, width, height], "testo": a text or a list
//    of lines, "carattere", "punti", "grassetto", "colore", "sfondo",
//    "cornice" (SVG colour names or #rrggbb), "spessore", "orizzontale":
//    "sinistra" | "centro" | "destra", "verticale": "alto" | "centro" |
//    "basso", "aCapo", "espressioni", "interlinea", "immagine": a file beside
//    the layout (SVG or bitmap), "centrata"}
// Rectangles and lines have a black frame unless "cornice" says otherwise;
// an unknown key, kind, colour or alignment makes the layout invalid.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <stdexcept>

// A failure of the report layer: a layout that cannot be read, an object
// that is missing, a printer or a file that cannot be written.
class ErroreReport : public std::runtime_error {
public:
    explicit ErroreReport(const QString& testo)
        : std::runtime_error(testo.toStdString()), testo_(testo) {}
    const QString& testo() const { return testo_; }

private:
    QString testo_;
};

enum class TipoOggetto { Testo, Rettangolo, Linea, Immagine };

// Horizontal (left, centre, right) or vertical (top, centre, bottom) alignment.
enum class Allineamento { Inizio, Centro, Fine };

struct OggettoReport {
    QString nome;
    TipoOggetto tipo = TipoOggetto::Testo;
    // Position and size in mm, from the top-left corner of the page's area
    // inside the margins (or of the band). A line runs from the top-left
    // corner to the bottom-right one: a width or a height of 0 makes it
    // vertical or horizontal.
    QRectF posizione;

    QString testo; // lines separated by '\n'
    QString carattere = QStringLiteral("Arial");
    double punti = 10;
    bool grassetto = false;
    QColor colore = Qt::black; // text
    QColor sfondo;             // fill; invalid for none
    QColor cornice;            // frame or line; invalid for none
    double spessore = 0.26;    // frame or line width, mm
    Allineamento orizzontale = Allineamento::Inizio;
    Allineamento verticale = Allineamento::Inizio;
    bool aCapo = false;               // word wrap
    bool espressioni = false;         // "[DATE]" is expanded
    std::optional<double> interlinea; // distance of two lines, mm; the font's when absent

    // A picture: a bitmap set by the program, or the layout's own vector artwork.
    QImage immagine;
    QByteArray svg;
    bool centrata = false; // centred in its box instead of from the top-left corner
};

enum class TipoBanda {
    Titolo, // printed once, at the top of the first page
    Dati,   // printed once, below the title
    Piede,  // printed once, after the data
};

struct BandaReport {
    QString nome;
    TipoBanda tipo = TipoBanda::Dati;
    double altezza = 0;      // mm
    bool divisibile = false; // may continue on the next page
    QList<OggettoReport> oggetti;
};

struct PaginaReport {
    QString nome;
    QSizeF formato{210, 297}; // the paper upright, mm
    QPageLayout::Orientation orientamento = QPageLayout::Portrait;
    QMarginsF margini;            // mm
    QList<OggettoReport> oggetti; // printed on every page
    QList<BandaReport> bande;

    // The paper as it lies for printing: width and height swapped in landscape.
    QSizeF carta() const;
    // The area inside the margins, from the paper's top-left corner, mm.
    QRectF area() const;
};

struct LayoutReport {
    QString nome; // the report name
    QList<PaginaReport> pagine;
};

// Reads a layout from its JSON text; throws ErroreReport when it is not a
// valid layout.
LayoutReport LeggiLayoutReport(const QByteArray& json);

// Reads a layout file (a resource path ":/..." or a file path); throws
// ErroreReport when it is missing or not a valid layout.
LayoutReport CaricaLayoutReport(const QString& percorso);

// The layout shipped with the program under this report name; throws
// ErroreReport when there is none.
LayoutReport LayoutPerNome(const QString& nomeReport);

// 1/96 inch, the unit of some layout measures, in millimetres.
double UnitaInMm(double unita);
