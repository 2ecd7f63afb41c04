/*
 * Measures report texts and draws prepared pages with QPainter, with every size given in
 * millimetres. Scala turns millimetres into the dots of whatever device is painted. Line breaks
 * and line pitch are measured on one fixed 1200 dpi image, so RigheTesto and PassoRiga give the
 * same results on screen and on paper. DisegnaPagina draws a page's elements in order. Each
 * element is either a line, or a fill followed by its text or picture and then its frame. Each
 * element is drawn between save and restore, so its clip and pen do not carry over to the next.
 */
#include "common/interfaccia/DisegnoReport.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextLayout>
#include <cmath>

namespace {

// The gap between a text and the left or right side of its box, mm.
constexpr double rientro = 0.25;

// Texts are measured at the resolution of the PDF writer, so that the lines
// are broken the same way on every device.
const QPaintDevice& DispositivoMisura() {
    // Built once on first use and then shared. A 1×1 image is enough, because only its resolution
    // is read.
    static const QImage immagine = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        // 1200 dots per inch expressed per metre: 1200 / 0.0254 ≈ 47244.
        const int puntiMetro = qRound(1200 / 0.0254);
        i.setDotsPerMeterX(puntiMetro);
        i.setDotsPerMeterY(puntiMetro);
        return i;
    }();
    return immagine;
}

// Millimetres to the device's dots and back.
class Scala {
public:
    explicit Scala(const QPaintDevice& dispositivo)
        : x_(dispositivo.logicalDpiX() / 25.4), y_(dispositivo.logicalDpiY() / 25.4) {}
    QPointF punto(const QPointF& mm) const { return {mm.x() * x_, mm.y() * y_}; }
    QRectF rettangolo(const QRectF& mm) const {
        return {punto(mm.topLeft()), QSizeF(mm.width() * x_, mm.height() * y_)};
    }
    double x(double mm) const { return mm * x_; }
    double y(double mm) const { return mm * y_; }
    double daY(double punti) const { return punti / y_; }

private:
    double x_;
    double y_;
};

void Riempi(QPainter& pittore, const OggettoReport& o, const QRectF& box) {
    // An invalid colour means no fill.
    if (o.sfondo.isValid()) {
        pittore.fillRect(box, o.sfondo);
    }
}

void Incornicia(QPainter& pittore, const OggettoReport& o, const QRectF& box, const Scala& scala) {
    if (o.cornice.isValid()) {
        // The pen width in millimetres is scaled on the x axis.
        pittore.setPen(QPen(o.cornice, scala.x(o.spessore)));
        pittore.setBrush(Qt::NoBrush);
        pittore.drawRect(box);
    }
}

void DisegnaTesto(QPainter& pittore, const ElementoPronto& e, const QRectF& box,
                  const Scala& scala) {
    const OggettoReport& o = e.oggetto;
    const QFont carattere = CarattereOggetto(o);
    const QFontMetricsF metriche(carattere, pittore.device());
    const double passo = scala.y(e.passo);
    const auto righe = e.righe.size();
    // The block is one font height plus one pitch for each further line. Three lines at a 5 mm
    // pitch in a 6 mm-high font take 2 × 5 + 6 = 16 mm. No lines take no height.
    const double blocco =
        righe == 0 ? 0 : static_cast<double>(righe - 1) * passo + metriche.height();
    double alto = box.top();
    if (o.verticale == Allineamento::Centro) {
        // A block taller than its box starts above the box's top when centred or aligned to the
        // end, and the clip then cuts it.
        alto += (box.height() - blocco) / 2;
    } else if (o.verticale == Allineamento::Fine) {
        alto += box.height() - blocco;
    }

    pittore.save();
    // IntersectClip narrows any clip set by DisegnaElemento instead of replacing it.
    pittore.setClipRect(box, Qt::IntersectClip);
    pittore.setFont(carattere);
    pittore.setPen(o.colore);
    const double margine = scala.x(rientro);
    for (qsizetype i = 0; i < righe; ++i) {
        const QString& riga = e.righe[i];
        const double larghezza = metriche.horizontalAdvance(riga);
        double x = box.left() + margine;
        if (o.orizzontale == Allineamento::Centro) {
            // Centred text ignores the side gap.
            x = box.left() + (box.width() - larghezza) / 2;
        } else if (o.orizzontale == Allineamento::Fine) {
            x = box.right() - margine - larghezza;
        }
        // drawText places text on its baseline, so the font's ascent is added to the line's top.
        const double base = alto + static_cast<double>(i) * passo + metriche.ascent();
        pittore.drawText(QPointF(x, base), riga);
    }
    pittore.restore();
}

// A wrapped line without the blanks at which it was broken.
QString SenzaSpaziFinali(QString riga) {
    // isSpace also removes Unicode blanks, not just the space.
    while (!riga.isEmpty() && riga.back().isSpace()) {
        riga.chop(1);
    }
    return riga;
}

// A picture scaled into its box with its proportions kept, from the box's
// top-left corner or centred.
void DisegnaImmagine(QPainter& pittore, const OggettoReport& o, const QRectF& box) {
    QSvgRenderer vettoriale;
    QSizeF misura;
    // The SVG is tried first. If it is empty or fails to load, the bitmap is used.
    if (!o.svg.isEmpty() && vettoriale.load(o.svg)) {
        misura = vettoriale.viewBoxF().size();
    } else if (!o.immagine.isNull()) {
        misura = o.immagine.size();
    }
    // Nothing is drawn when neither source gives a width and a height.
    if (misura.isEmpty()) {
        return;
    }
    // A 200×100 picture in a 50×50 box becomes 50×25, placed at the top-left unless centrata is
    // set.
    const QSizeF scalata = misura.scaled(box.size(), Qt::KeepAspectRatio);
    QRectF destinazione(box.topLeft(), scalata);
    if (o.centrata) {
        destinazione.moveCenter(box.center());
    }
    // isValid is true only when the SVG loaded above.
    if (vettoriale.isValid()) {
        vettoriale.render(&pittore, destinazione);
    } else {
        pittore.drawImage(destinazione, o.immagine);
    }
}

void DisegnaElemento(QPainter& pittore, const ElementoPronto& e, const Scala& scala) {
    const OggettoReport& o = e.oggetto;
    const QRectF box = scala.rettangolo(o.posizione);
    pittore.save();
    // A null ritaglio leaves the painter's clip unchanged.
    if (!e.ritaglio.isNull()) {
        pittore.setClipRect(scala.rettangolo(e.ritaglio));
    }
    // A line runs from the box's top-left to its bottom-right corner, so a box of zero height
    // gives a horizontal line. Lines get no fill and no frame.
    if (o.tipo == TipoOggetto::Linea) {
        if (o.cornice.isValid()) {
            pittore.setPen(QPen(o.cornice, scala.x(o.spessore)));
            pittore.drawLine(box.topLeft(), box.bottomRight());
        }
        pittore.restore();
        return;
    }
    Riempi(pittore, o, box);
    if (o.tipo == TipoOggetto::Testo) {
        DisegnaTesto(pittore, e, box, scala);
    } else if (o.tipo == TipoOggetto::Immagine) {
        DisegnaImmagine(pittore, o, box);
    }
    // The frame is drawn last, so it lies over the fill and the content.
    Incornicia(pittore, o, box, scala);
    pittore.restore();
}

} // namespace

QFont CarattereOggetto(const OggettoReport& oggetto) {
    QFont carattere(oggetto.carattere);
    carattere.setPointSizeF(oggetto.punti);
    carattere.setBold(oggetto.grassetto);
    // Hinting is off, so glyph outlines are not snapped to each device's pixel grid.
    carattere.setHintingPreference(QFont::PreferNoHinting);
    return carattere;
}

double PassoRiga(const OggettoReport& oggetto) {
    // A given line spacing, in millimetres, takes priority over the font's.
    if (oggetto.interlinea) {
        return *oggetto.interlinea;
    }
    const QPaintDevice& misura = DispositivoMisura();
    // The font's line spacing in dots of the measure image, converted back to millimetres.
    return Scala(misura).daY(QFontMetricsF(CarattereOggetto(oggetto), &misura).lineSpacing());
}

QStringList RigheTesto(const OggettoReport& oggetto, const QString& testo) {
    QString pulito = testo;
    // Windows line ends become single breaks, so each one counts as one paragraph break.
    pulito.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList paragrafi = pulito.split(u'\n');
    if (!oggetto.aCapo) {
        // Without wrapping, each paragraph is one line, however wide it is.
        return paragrafi;
    }
    const QPaintDevice& misura = DispositivoMisura();
    // The wrap width is the box's width less the gap on both sides: a 50 mm box wraps at 49.5 mm.
    const double larghezza = Scala(misura).x(oggetto.posizione.width() - 2 * rientro);
    QTextOption opzioni;
    // A word wider than the line is broken at any character.
    opzioni.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList righe;
    for (const QString& paragrafo : paragrafi) {
        QTextLayout impaginato(paragrafo, CarattereOggetto(oggetto), &misura);
        impaginato.setTextOption(opzioni);
        impaginato.beginLayout();
        const auto prima = righe.size();
        for (QTextLine riga = impaginato.createLine(); riga.isValid();
             riga = impaginato.createLine()) {
            riga.setLineWidth(larghezza);
            righe << SenzaSpaziFinali(paragrafo.mid(riga.textStart(), riga.textLength()));
        }
        impaginato.endLayout();
        // A paragraph that produced no line still keeps its place as an empty line, so blank lines
        // between paragraphs are not lost.
        if (righe.size() == prima) {
            righe << QString();
        }
    }
    return righe;
}

void DisegnaPagina(QPainter& pittore, const PaginaPronta& pagina) {
    const Scala scala(*pittore.device());
    // Antialiasing and smooth scaling apply to every element of the page.
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const ElementoPronto& e : pagina.elementi) {
        DisegnaElemento(pittore, e, scala);
    }
}
