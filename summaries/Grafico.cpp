#include "summaries/Grafico.h"

#include "common/nucleo/Numeri.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double margine = 8;
constexpr double spazio = 6;
// The room between two value marks, and between a mark and the pie.
constexpr double distaccoMarche = 2;
constexpr double distaccoTorta = 4;
// The pie's height and thickness as parts of its width: the tilt of the view.
constexpr double schiacciamento = 0.6;
constexpr double spessoreTorta = 0.1;
// The width of the page in drawing pixels when printing.
constexpr double larghezzaStampa = 1100;

const QColor coloreBordo(0x40, 0x40, 0x40);
const QColor coloreMarca(0xFF, 0xFF, 0xE1);

// A font whose point size is turned into pixels of 1/96 inch, so that the
// drawing scales as one piece on every device.
QFont InPixel(QFont font) {
    if (font.pointSizeF() > 0) {
        font.setPixelSize(std::max(1, qRound(font.pointSizeF() * 96.0 / 72.0)));
    }
    return font;
}

QFont FontTesto(bool grassetto = false) {
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(12);
    font.setBold(grassetto);
    return font;
}

// A step of 1, 2 or 5 times a power of ten near the rough step.
double PassoTondo(double grezzo) {
    const double potenza = std::pow(10.0, std::floor(std::log10(grezzo)));
    for (const double fattore : {1.0, 2.0, 5.0}) {
        if (fattore * potenza >= grezzo) {
            return fattore * potenza;
        }
    }
    return 10.0 * potenza;
}

// The point of an ellipse at an angle in degrees, counter-clockwise from
// three o'clock as QPainterPath::arcTo counts them.
QPointF PuntoEllisse(const QRectF& ellisse, double gradi) {
    const double radianti = gradi * std::numbers::pi / 180.0;
    return {ellisse.center().x() + ellisse.width() / 2 * std::cos(radianti),
            ellisse.center().y() - ellisse.height() / 2 * std::sin(radianti)};
}

// A value mark: the value in a small pale yellow box.
void DisegnaMarca(QPainter& pittore, const QRectF& riquadro, const QString& testo) {
    pittore.setPen(QPen(Qt::gray, 1));
    pittore.setBrush(coloreMarca);
    pittore.drawRect(riquadro);
    pittore.setPen(Qt::black);
    // Never cut by its box, should the printer's font be a little wider.
    pittore.drawText(riquadro, Qt::AlignCenter | Qt::TextDontClip, testo);
}

QRectF RiquadroMarca(const QFontMetricsF& metrica, const QString& testo) {
    return {0, 0, metrica.horizontalAdvance(testo) + 8, metrica.height() + 2};
}

// The top of a slice of the pie.
QPainterPath SopraSpicchio(const QRectF& ellisse, double inizio, double ampiezza) {
    QPainterPath sopra;
    sopra.moveTo(ellisse.center());
    sopra.arcTo(ellisse, inizio, ampiezza);
    sopra.closeSubpath();
    return sopra;
}

// The part of the pie's rim under a slice that shows in front, between 180
// and 360 degrees (the slices lie between -270 and 90); empty for a slice at
// the back.
QPainterPath BordoSpicchio(const QRectF& ellisse, double spessore, double inizio, double ampiezza) {
    QPainterPath bordo;
    const double da = std::min(inizio, 0.0);
    const double a = std::max(inizio + ampiezza, -180.0);
    if (da > a) {
        const QRectF sotto = ellisse.translated(0, spessore);
        bordo.moveTo(PuntoEllisse(ellisse, da));
        bordo.arcTo(ellisse, da, a - da);
        bordo.lineTo(PuntoEllisse(sotto, a));
        bordo.arcTo(sotto, a, da - a);
        bordo.closeSubpath();
    }
    return bordo;
}

// The point of a rectangle nearest to a point: where a mark's line ends.
QPointF PuntoPiuVicino(const QRectF& riquadro, const QPointF& punto) {
    return {std::clamp(punto.x(), riquadro.left(), riquadro.right()),
            std::clamp(punto.y(), riquadro.top(), riquadro.bottom())};
}

// How far the pie, seen from the front (top ellipse, rim, bottom ellipse),
// reaches sideways from its centre at the heights of a band; negative when
// the band passes above or below it.
double SporgenzaTorta(const QRectF& ellisse, double spessore, double alto, double basso) {
    const double centro = ellisse.center().y();
    double distanza = 0; // from the band to the rim, where the pie is widest
    if (basso < centro) {
        distanza = centro - basso;
    } else if (alto > centro + spessore) {
        distanza = alto - centro - spessore;
    }
    const double semiasse = ellisse.height() / 2;
    if (distanza >= semiasse) {
        return -1;
    }
    return ellisse.width() / 2 * std::sqrt(1 - distanza * distanza / (semiasse * semiasse));
}

// Spreads the boxes of one column of marks (sorted by the heights they
// wish for) so that none overlaps the next: boxes that would overlap form a
// group, stacked one under the other where its boxes wish to be on average,
// inside the heights of the zone.
void SeparaColonna(const QList<QRectF*>& colonna, const QRectF& zona) {
    struct Gruppo {
        qsizetype primo, ultimo;
        double altezza; // of the stacked boxes
        double somma;   // of the group's tops that each box wishes for
        double alto = 0;
        void colloca(const QRectF& zona) {
            const double voluto = somma / static_cast<double>(ultimo - primo + 1);
            alto = std::max(zona.top(), std::min(voluto, zona.bottom() - altezza));
        }
    };
    QList<Gruppo> gruppi;
    for (qsizetype i = 0; i < colonna.size(); ++i) {
        gruppi.append({i, i, colonna[i]->height(), colonna[i]->top()});
        gruppi.last().colloca(zona);
        while (gruppi.size() > 1) {
            Gruppo& sopra = gruppi[gruppi.size() - 2];
            const Gruppo& sotto = gruppi.last();
            if (sopra.alto + sopra.altezza + distaccoMarche <= sotto.alto) {
                break;
            }
            const double spostamento = sopra.altezza + distaccoMarche;
            sopra.somma +=
                sotto.somma - spostamento * static_cast<double>(sotto.ultimo - sotto.primo + 1);
            sopra.altezza = spostamento + sotto.altezza;
            sopra.ultimo = sotto.ultimo;
            sopra.colloca(zona);
            gruppi.removeLast();
        }
    }
    for (const Gruppo& gruppo : gruppi) {
        double y = gruppo.alto;
        for (qsizetype i = gruppo.primo; i <= gruppo.ultimo; ++i) {
            colonna[i]->moveTop(y);
            y += colonna[i]->height() + distaccoMarche;
        }
    }
}

// Whether the pie, seen from the front, covers a point (its outline left
// aside).
bool SullaTorta(const QRectF& ellisse, double spessore, const QPointF& punto) {
    const double a = ellisse.width() / 2 - 1;
    const double b = ellisse.height() / 2 - 1;
    if (a <= 0 || b <= 0) {
        return false;
    }
    const QPointF c = ellisse.center();
    const auto dentro = [&](double y) {
        const double dx = (punto.x() - c.x()) / a;
        const double dy = (punto.y() - y) / b;
        return dx * dx + dy * dy < 1;
    };
    const bool fianco =
        std::abs(punto.x() - c.x()) < a && punto.y() > c.y() && punto.y() < c.y() + spessore;
    return dentro(c.y()) || dentro(c.y() + spessore) || fianco;
}

// Whether a mark's line, from the rim of its slice to its box, runs across
// the pie.
bool LineaSullaTorta(const Grafico::Marca& marca, const QRectF& ellisse, double spessore) {
    const QPointF fine = PuntoPiuVicino(marca.riquadro, marca.attacco);
    for (int passo = 1; passo <= 20; ++passo) {
        const double t = passo / 20.0;
        if (SullaTorta(ellisse, spessore, marca.attacco + (fine - marca.attacco) * t)) {
            return true;
        }
    }
    return false;
}

// Places one column of marks (the right or the left half's): marks that
// crowd move away from the pie, those of the upper half upwards and those of
// the lower half downwards, so that each line still leaves its slice
// outwards; what still overlaps is spread apart inside the zone; then each
// mark keeps off the pie at the heights it ended at, on its own half.
void CollocaColonna(QList<Grafico::Marca*> colonna, const QRectF& ellisse, double spessore,
                    const QRectF& zona, bool destra) {
    std::stable_sort(colonna.begin(), colonna.end(),
                     [](const Grafico::Marca* a, const Grafico::Marca* b) {
                         return a->riquadro.center().y() < b->riquadro.center().y();
                     });
    const auto primaInBasso =
        std::partition_point(colonna.begin(), colonna.end(), [&ellisse](const auto* marca) {
            return marca->attacco.y() <= ellisse.center().y();
        });
    double limite = std::numeric_limits<double>::max();
    for (auto m = std::make_reverse_iterator(primaInBasso); m != colonna.rend(); ++m) {
        (*m)->riquadro.moveBottom(std::min((*m)->riquadro.bottom(), limite));
        limite = (*m)->riquadro.top() - distaccoMarche;
    }
    limite = std::numeric_limits<double>::lowest();
    for (auto m = primaInBasso; m != colonna.end(); ++m) {
        (*m)->riquadro.moveTop(std::max((*m)->riquadro.top(), limite));
        limite = (*m)->riquadro.bottom() + distaccoMarche;
    }

    QList<QRectF*> riquadri;
    for (Grafico::Marca* marca : colonna) {
        riquadri.append(&marca->riquadro);
    }
    SeparaColonna(riquadri, zona);

    const double centro = ellisse.center().x();
    for (QRectF* riquadro : riquadri) {
        const double sporgenza =
            SporgenzaTorta(ellisse, spessore, riquadro->top(), riquadro->bottom());
        const double margine = sporgenza < 0 ? distaccoMarche / 2 : sporgenza + distaccoTorta;
        if (destra) {
            riquadro->moveLeft(std::max(riquadro->left(), centro + margine));
            riquadro->moveRight(std::min(riquadro->right(), zona.right()));
        } else {
            riquadro->moveRight(std::min(riquadro->right(), centro - margine));
            riquadro->moveLeft(std::max(riquadro->left(), zona.left()));
        }
    }
}

// The value marks of the pie, one for each slice that has a size. A mark
// starts just outside its slice's rim, in the direction of the slice's
// middle, and is joined to the rim there; the marks of the right and of the
// left half then form two columns (CollocaColonna).
QList<Grafico::Marca> MarcheTorta(const QRectF& ellisse, double spessore,
                                  const QList<std::pair<double, double>>& spicchi,
                                  const QStringList& testi, const QFontMetricsF& metrica,
                                  const QRectF& zona) {
    QRectF esterna = ellisse.adjusted(-16, 0, 16, 0);
    esterna.setHeight(ellisse.height() * esterna.width() / std::max(ellisse.width(), 1.0));
    esterna.moveCenter(ellisse.center());

    QList<Grafico::Marca> marche;
    for (qsizetype i = 0; i < spicchi.size(); ++i) {
        const auto& [inizio, ampiezza] = spicchi[i];
        if (ampiezza == 0) {
            continue;
        }
        const double mezzo = inizio + ampiezza / 2;
        const double radianti = mezzo * std::numbers::pi / 180;
        // On the lower half the rim in front shows below the top.
        const QPointF giu(0, std::sin(radianti) < 0 ? spessore : 0);
        QRectF riquadro = RiquadroMarca(metrica, testi[i]);
        riquadro.moveCenter(PuntoEllisse(esterna, mezzo) + giu);
        riquadro.translate(std::cos(radianti) * riquadro.width() / 2,
                           -std::sin(radianti) * riquadro.height() / 2);
        marche.append(
            {static_cast<int>(i), testi[i], riquadro, PuntoEllisse(ellisse, mezzo) + giu});
    }
    QList<Grafico::Marca*> destra;
    QList<Grafico::Marca*> sinistra;
    for (Grafico::Marca& marca : marche) {
        (marca.attacco.x() >= ellisse.center().x() ? destra : sinistra).append(&marca);
    }
    CollocaColonna(destra, ellisse, spessore, zona, true);
    CollocaColonna(sinistra, ellisse, spessore, zona, false);
    return marche;
}

} // namespace

struct Grafico::Geometria {
    QFont fontTitolo, fontPiede, fontTesto, fontTitoloLegenda, fontEtichette;
    QRectF titolo, piede, corpo;
    // The legend: its box, its title and one entry per point (the colour
    // sample at the entry's left).
    QRectF legenda, voceTitolo;
    QList<QRectF> voci;
    // Bars: the front plane of the plot, from the axis' lowest value at its
    // bottom to its highest at its top; the depth as the offset of the back
    // plane; the front face of each bar.
    QRectF fronte;
    QPointF profondita;
    double minimo = 0, massimo = 0, passo = 1;
    QList<QRectF> barre;
    // Pie: the top ellipse, the thickness and each slice as start angle and
    // sweep (negative: clockwise), the first starting at twelve o'clock.
    QRectF ellisse;
    double spessore = 0;
    QList<std::pair<double, double>> spicchi;
    // The value marks, placed.
    QList<Marca> marche;

    double y(double valore) const {
        return fronte.bottom() - (valore - minimo) / (massimo - minimo) * fronte.height();
    }
};

Grafico::Grafico(QWidget* proprietario) : QWidget(proprietario) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Grafico::svuota() {
    punti_.clear();
    indica(-1);
    update();
}

void Grafico::aggiungi(double valore, const QString& etichetta, const QColor& colore) {
    punti_.append({valore, etichetta, colore});
    update();
}

void Grafico::impostaTipo(Tipo tipo) {
    if (tipo_ != tipo) {
        tipo_ = tipo;
        update();
    }
}

void Grafico::impostaTitolo(const Testo& titolo) {
    titolo_ = titolo;
    update();
}

void Grafico::impostaPiede(const Testo& piede) {
    piede_ = piede;
    update();
}

void Grafico::impostaTitoloLegenda(const QString& titolo) {
    titoloLegenda_ = titolo;
    update();
}

Grafico::Geometria Grafico::geometria(const QRectF& area) const {
    Geometria g;
    g.fontTitolo = InPixel(titolo_.font);
    g.fontPiede = InPixel(piede_.font);
    g.fontTesto = FontTesto();
    g.fontTitoloLegenda = FontTesto(true);
    g.fontEtichette = g.fontTesto;
    const QFontMetricsF metrica(g.fontTesto);
    const double altezzaTesto = metrica.height();

    QRectF resto = area.adjusted(margine, margine, -margine, -margine);
    if (!titolo_.testo.isEmpty()) {
        const double h = QFontMetricsF(g.fontTitolo).height();
        g.titolo = QRectF(resto.left(), resto.top(), resto.width(), h);
        resto.setTop(resto.top() + h + spazio);
    }
    if (!piede_.testo.isEmpty()) {
        const double h = QFontMetricsF(g.fontPiede).height();
        g.piede = QRectF(resto.left(), resto.bottom() - h, resto.width(), h);
        resto.setBottom(resto.bottom() - h - spazio);
    }

    // The legend: entries in rows as wide as the chart allows, the title
    // first, the box centred under the plot.
    {
        const double campione = altezzaTesto * 0.8;
        const double interno = 6;
        const double larghezzaMassima = resto.width() - 2 * interno;
        QList<QSizeF> misure;
        misure.append(
            {QFontMetricsF(g.fontTitoloLegenda).horizontalAdvance(titoloLegenda_), altezzaTesto});
        for (const Punto& punto : punti_) {
            misure.append(
                {campione + 4 + metrica.horizontalAdvance(punto.etichetta), altezzaTesto});
        }
        QList<QRectF> posti;
        double x = 0;
        double y = 0;
        double larghezza = 0;
        for (const QSizeF& misura : misure) {
            if (x > 0 && x + misura.width() > larghezzaMassima) {
                x = 0;
                y += altezzaTesto + 2;
            }
            posti.append(QRectF(QPointF(x, y), misura));
            x += misura.width() + 14;
            larghezza = std::max(larghezza, x - 14);
        }
        const QSizeF dimensione(larghezza + 2 * interno, y + altezzaTesto + 2 * interno);
        g.legenda =
            QRectF(resto.center().x() - dimensione.width() / 2,
                   resto.bottom() - dimensione.height(), dimensione.width(), dimensione.height());
        for (QRectF& posto : posti) {
            posto.translate(g.legenda.topLeft() + QPointF(interno, interno));
        }
        g.voceTitolo = posti.takeFirst();
        g.voci = posti;
        resto.setBottom(g.legenda.top() - spazio);
    }
    g.corpo = resto;

    const qsizetype n = punti_.size();
    if (tipo_ == Tipo::Barre) {
        double basso = 0;
        double alto = 0;
        for (const Punto& punto : punti_) {
            basso = std::min(basso, punto.valore);
            alto = std::max(alto, punto.valore);
        }
        if (alto - basso <= 0) {
            alto = basso + 10;
        }
        g.passo = PassoTondo((alto - basso) / 8);
        g.minimo = std::floor(basso / g.passo) * g.passo;
        g.massimo = std::ceil(alto / g.passo) * g.passo;
        double larghezzaValori = 0;
        for (double v = g.minimo; v <= g.massimo + g.passo / 2; v += g.passo) {
            larghezzaValori = std::max(larghezzaValori, metrica.horizontalAdvance(ScriviNumero(v)));
        }
        const double asse = larghezzaValori + 8;
        const double utile = resto.width() - asse;
        const double posto = utile / std::max<qsizetype>(n, 1);
        const double d = std::clamp(posto * 0.25, 3.0, 20.0);
        g.profondita = QPointF(d, -d);
        g.fronte = QRectF(resto.left() + asse, resto.top() + altezzaTesto + 6 + d, utile - d,
                          resto.height() - 2 * (altezzaTesto + 6) - d);
        const double slot = g.fronte.width() / std::max<qsizetype>(n, 1);
        for (qsizetype i = 0; i < n; ++i) {
            const double v = punti_[i].valore;
            const double sopra = g.y(std::max(v, 0.0));
            const double sotto = g.y(std::min(v, 0.0));
            g.barre.append(
                QRectF(g.fronte.left() + slot * i + slot * 0.2, sopra, slot * 0.6, sotto - sopra));
        }
        // Month labels that do not fit their place get a smaller font.
        double piuLarga = 0;
        for (const Punto& punto : punti_) {
            piuLarga = std::max(piuLarga, metrica.horizontalAdvance(punto.etichetta));
        }
        if (piuLarga > slot - 2) {
            g.fontEtichette.setPixelSize(std::max(7, static_cast<int>(12 * (slot - 2) / piuLarga)));
        }
        // Each bar's mark above its top face.
        for (qsizetype i = 0; i < n; ++i) {
            const QRectF& b = g.barre[i];
            const QString testo = ScriviNumero(punti_[i].valore);
            QRectF marca = RiquadroMarca(metrica, testo);
            marca.moveCenter(QPointF(b.center().x() + g.profondita.x() / 2, 0));
            marca.moveBottom(b.top() + g.profondita.y() - 3);
            g.marche.append({static_cast<int>(i), testo, marca, marca.center()});
        }
    } else {
        double piuLarga = 0;
        double totale = 0;
        for (const Punto& punto : punti_) {
            piuLarga =
                std::max(piuLarga, RiquadroMarca(metrica, ScriviNumero(punto.valore)).width());
            totale += std::abs(punto.valore);
        }
        const QRectF dentro = resto.adjusted(piuLarga + 24, altezzaTesto + 16, -(piuLarga + 24),
                                             -(altezzaTesto + 16));
        double angolo = 90;
        for (const Punto& punto : punti_) {
            const double ampiezza = totale > 0 ? -std::abs(punto.valore) / totale * 360 : 0;
            g.spicchi.append({angolo, ampiezza});
            angolo += ampiezza;
        }
        QStringList testi;
        for (const Punto& punto : punti_) {
            testi << ScriviNumero(punto.valore);
        }
        // As large as the place allows and in its middle, unless the marks of
        // thin slices side by side need more room on one side than that
        // leaves: then smaller, or nearer the other side, so that no mark's
        // line has to run across the pie.
        const double massima = std::max(
            0.0, std::min(dentro.width(), dentro.height() / (schiacciamento + spessoreTorta)));
        const auto colloca = [&](double parte, double posizione) {
            const double larghezza = massima * parte;
            g.spessore = larghezza * spessoreTorta;
            const double altezza = larghezza * schiacciamento;
            const double libero = dentro.height() - altezza - g.spessore;
            g.ellisse = QRectF(dentro.center().x() - larghezza / 2,
                               dentro.top() + libero * posizione, larghezza, altezza);
            g.marche = MarcheTorta(g.ellisse, g.spessore, g.spicchi, testi, metrica, g.corpo);
            return std::none_of(g.marche.begin(), g.marche.end(), [&g](const Marca& marca) {
                return LineaSullaTorta(marca, g.ellisse, g.spessore);
            });
        };
        bool riuscita = false;
        for (double parte = 1.0; parte > 0.45 && !riuscita; parte -= 0.1) {
            for (const double posizione : {0.5, 0.75, 0.25, 1.0, 0.0}) {
                if (colloca(parte, posizione)) {
                    riuscita = true;
                    break;
                }
            }
        }
        if (!riuscita) {
            colloca(1.0, 0.5);
        }
    }
    return g;
}

// The outline of each point as drawn: a bar with its top and side faces, or
// a slice with the part of the rim in front of it.
QList<QPainterPath> Grafico::forme(const Geometria& g) const {
    QList<QPainterPath> forme;
    if (tipo_ == Tipo::Barre) {
        for (const QRectF& barra : g.barre) {
            QPainterPath forma;
            forma.addPolygon(QPolygonF(
                {barra.topLeft(), barra.topLeft() + g.profondita, barra.topRight() + g.profondita,
                 barra.bottomRight() + g.profondita, barra.bottomRight(), barra.bottomLeft()}));
            forma.closeSubpath();
            forme.append(forma);
        }
        return forme;
    }
    for (const auto& [inizio, ampiezza] : g.spicchi) {
        QPainterPath forma;
        if (ampiezza != 0) {
            forma = SopraSpicchio(g.ellisse, inizio, ampiezza);
            forma.addPath(BordoSpicchio(g.ellisse, g.spessore, inizio, ampiezza));
        }
        forme.append(forma);
    }
    return forme;
}

void Grafico::disegnaBarre(QPainter& pittore, const Geometria& g) const {
    const QRectF& f = g.fronte;
    const QPointF d = g.profondita;
    // The walls: back, left and floor, with the value grid.
    pittore.setPen(QPen(Qt::gray, 1));
    pittore.setBrush(QColor(0xF4, 0xF4, 0xF4));
    pittore.drawRect(f.translated(d));
    pittore.setBrush(QColor(0xE6, 0xE6, 0xE6));
    pittore.drawPolygon(
        QPolygonF({f.topLeft(), f.topLeft() + d, f.bottomLeft() + d, f.bottomLeft()}));
    pittore.setBrush(QColor(0xD8, 0xD8, 0xD8));
    pittore.drawPolygon(
        QPolygonF({f.bottomLeft(), f.bottomLeft() + d, f.bottomRight() + d, f.bottomRight()}));
    pittore.setFont(g.fontTesto);
    const QFontMetricsF metrica(g.fontTesto);
    for (double v = g.minimo; v <= g.massimo + g.passo / 2; v += g.passo) {
        const double y = g.y(v);
        pittore.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        pittore.drawLine(QPointF(f.left(), y), QPointF(f.left(), y) + d);
        pittore.drawLine(QPointF(f.left(), y) + d, QPointF(f.right(), y) + d);
        pittore.setPen(Qt::black);
        pittore.drawText(QRectF(g.corpo.left(), y - metrica.height() / 2,
                                f.left() - g.corpo.left() - 6, metrica.height()),
                         Qt::AlignRight | Qt::AlignVCenter, ScriviNumero(v));
    }

    for (qsizetype i = 0; i < g.barre.size(); ++i) {
        const QRectF& b = g.barre[i];
        const QColor& colore = punti_[i].colore;
        pittore.setPen(QPen(coloreBordo, 1));
        pittore.setBrush(colore.darker(140));
        pittore.drawPolygon(
            QPolygonF({b.topRight(), b.topRight() + d, b.bottomRight() + d, b.bottomRight()}));
        pittore.setBrush(colore.darker(112));
        pittore.drawPolygon(
            QPolygonF({b.topLeft(), b.topLeft() + d, b.topRight() + d, b.topRight()}));
        pittore.setBrush(colore);
        pittore.drawRect(b);
    }

    for (const Marca& marca : g.marche) {
        DisegnaMarca(pittore, marca.riquadro, marca.testo);
    }

    pittore.setFont(g.fontEtichette);
    pittore.setPen(Qt::black);
    const double slot = f.width() / std::max<qsizetype>(g.barre.size(), 1);
    for (qsizetype i = 0; i < g.barre.size(); ++i) {
        pittore.drawText(QRectF(f.left() + slot * i, f.bottom() + 4, slot, metrica.height()),
                         Qt::AlignHCenter | Qt::AlignTop, punti_[i].etichetta);
    }
}

void Grafico::disegnaTorta(QPainter& pittore, const Geometria& g) const {
    // The rim first, then the top of each slice over it.
    pittore.setPen(QPen(coloreBordo, 1));
    if (std::all_of(g.spicchi.begin(), g.spicchi.end(),
                    [](const auto& spicchio) { return spicchio.second == 0; })) {
        // Nothing to share out: the empty pie, so that the chart is not blank.
        pittore.setPen(QPen(Qt::gray, 1));
        pittore.setBrush(QColor(0xEE, 0xEE, 0xEE));
        pittore.drawPath(BordoSpicchio(g.ellisse, g.spessore, 90, -360));
        pittore.drawEllipse(g.ellisse);
        return;
    }
    for (qsizetype i = 0; i < g.spicchi.size(); ++i) {
        const auto& [inizio, ampiezza] = g.spicchi[i];
        pittore.setBrush(punti_[i].colore.darker(140));
        pittore.drawPath(BordoSpicchio(g.ellisse, g.spessore, inizio, ampiezza));
    }
    for (qsizetype i = 0; i < g.spicchi.size(); ++i) {
        const auto& [inizio, ampiezza] = g.spicchi[i];
        if (ampiezza != 0) {
            pittore.setBrush(punti_[i].colore);
            pittore.drawPath(SopraSpicchio(g.ellisse, inizio, ampiezza));
        }
    }

    // A mark beside each slice, joined to its rim by a line.
    pittore.setFont(g.fontTesto);
    for (const Marca& marca : g.marche) {
        pittore.setPen(QPen(Qt::gray, 1));
        pittore.drawLine(marca.attacco, PuntoPiuVicino(marca.riquadro, marca.attacco));
        DisegnaMarca(pittore, marca.riquadro, marca.testo);
    }
}

void Grafico::disegnaLegenda(QPainter& pittore, const Geometria& g) const {
    pittore.setPen(QPen(Qt::gray, 1));
    pittore.setBrush(Qt::white);
    pittore.drawRect(g.legenda);
    pittore.setPen(Qt::black);
    pittore.setFont(g.fontTitoloLegenda);
    pittore.drawText(g.voceTitolo, Qt::AlignLeft | Qt::AlignVCenter, titoloLegenda_);
    pittore.setFont(g.fontTesto);
    for (qsizetype i = 0; i < g.voci.size(); ++i) {
        const QRectF& voce = g.voci[i];
        const double lato = voce.height() * 0.8;
        const QRectF campione(voce.left(), voce.center().y() - lato / 2, lato, lato);
        pittore.setPen(QPen(coloreBordo, 1));
        pittore.setBrush(punti_[i].colore);
        pittore.drawRect(campione);
        pittore.setPen(Qt::black);
        pittore.drawText(voce.adjusted(lato + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         punti_[i].etichetta);
    }
}

void Grafico::disegna(QPainter& pittore, const QRectF& area) const {
    pittore.save();
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setRenderHint(QPainter::TextAntialiasing);
    const Geometria g = geometria(area);
    const auto testo = [&pittore](const Testo& t, const QFont& font, const QRectF& dove) {
        pittore.setFont(font);
        pittore.setPen(t.colore);
        pittore.drawText(dove, Qt::AlignCenter, t.testo);
    };
    testo(titolo_, g.fontTitolo, g.titolo);
    if (tipo_ == Tipo::Barre) {
        disegnaBarre(pittore, g);
    } else {
        disegnaTorta(pittore, g);
    }
    disegnaLegenda(pittore, g);
    testo(piede_, g.fontPiede, g.piede);
    pittore.restore();
}

QRectF Grafico::corpo(const QRectF& area) const {
    return geometria(area).corpo;
}

QList<Grafico::Marca> Grafico::marche(const QRectF& area) const {
    return geometria(area).marche;
}

QImage Grafico::immagine(const QSize& dimensione) const {
    QImage immagine(dimensione, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::white);
    QPainter pittore(&immagine);
    disegna(pittore, QRectF(QPointF(0, 0), dimensione));
    return immagine;
}

bool Grafico::stampa(QPrinter& stampante) const {
    const int copie = std::max(1, stampante.copyCount());
    stampante.setCopyCount(1);
    stampante.setPageOrientation(QPageLayout::Landscape);
    QPainter pittore;
    if (!pittore.begin(&stampante)) {
        return false;
    }
    const QSizeF pagina = stampante.pageRect(QPrinter::DevicePixel).size();
    const double scala = pagina.width() / larghezzaStampa;
    for (int copia = 0; copia < copie; ++copia) {
        if (copia > 0 && !stampante.newPage()) {
            pittore.end();
            return false;
        }
        pittore.save();
        pittore.scale(scala, scala);
        disegna(pittore, QRectF(0, 0, larghezzaStampa, pagina.height() / scala));
        pittore.restore();
    }
    return pittore.end();
}

int Grafico::puntoIn(const QPointF& posizione) const {
    const QList<QPainterPath> tutte = forme(geometria(rect()));
    // The last drawn lies on top.
    for (qsizetype i = tutte.size() - 1; i >= 0; --i) {
        if (tutte[i].contains(posizione)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Grafico::paintEvent(QPaintEvent*) {
    QPainter pittore(this);
    pittore.fillRect(rect(), Qt::white);
    disegna(pittore, rect());
}

void Grafico::indica(int indice) {
    if (indicato_ != indice) {
        indicato_ = indice;
        emit puntoIndicato(indice);
    }
}

void Grafico::mouseMoveEvent(QMouseEvent* evento) {
    indica(puntoIn(evento->position()));
    QWidget::mouseMoveEvent(evento);
}

void Grafico::leaveEvent(QEvent* evento) {
    indica(-1);
    QWidget::leaveEvent(evento);
}

bool Grafico::event(QEvent* evento) {
    if (evento->type() == QEvent::ToolTip) {
        const auto* aiuto = static_cast<QHelpEvent*>(evento);
        const int indice = puntoIn(aiuto->pos());
        if (indice < 0) {
            QToolTip::hideText();
            evento->ignore();
        } else {
            const Punto& punto = punti_[indice];
            QToolTip::showText(aiuto->globalPos(),
                               punto.etichetta + QStringLiteral(": ") + ScriviNumero(punto.valore),
                               this);
        }
        return true;
    }
    return QWidget::event(evento);
}
