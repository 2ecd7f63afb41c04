/*
 * Tests the income chart filled by RiempiGraficoIncassi. It checks the point data, the drawn bars
 * and pie slices, pointer hit-testing and tooltips, where value marks are placed, and PDF
 * printing. MacchiaMaggiore flood-fills an image to find the largest patch of one exact colour.
 * mesi runs it for each colour in ColoriMesi, which lets tests locate every month on a rendered
 * picture. The fixture prepares a 1000 x 640 chart; each test fills it and may change its kind
 * before rendering.
 */
#include "summaries/GraficoIncassi.h"
#include "tests/report/LetturaPdf.h"
#include "tests/support/AmbienteFile.h"

#include <QDir>
#include <QHelpEvent>
#include <QPrinter>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The largest patch of pixels of one exact colour.
struct Macchia {
    // The number of pixels in the patch.
    qsizetype area = 0;
    // The mean of the patch's pixel coordinates, so it can fall between pixels.
    QPointF centro;
    // The smallest rectangle that holds every pixel of the patch.
    QRect ingombro;
};

// Scans the image row by row and flood-fills each unvisited pixel of the colour with an explicit
// stack, using four neighbours. Each pixel joins at most one patch. Ties keep the patch found
// first, because the comparison is strict. If the colour is absent, the result has area 0, a
// default centre and a null rectangle.
Macchia MacchiaMaggiore(const QImage& immagine, QRgb colore) {
    const int w = immagine.width();
    const int h = immagine.height();
    // One flag per pixel, at index y * w + x.
    std::vector<bool> visto(static_cast<std::size_t>(w) * h);
    Macchia migliore;
    for (int y0 = 0; y0 < h; ++y0) {
        for (int x0 = 0; x0 < w; ++x0) {
            if (visto[y0 * w + x0] || immagine.pixel(x0, y0) != colore) {
                continue;
            }
            Macchia m;
            double sx = 0;
            double sy = 0;
            std::vector<QPoint> pila{{x0, y0}};
            // Pixels are marked when pushed, not when popped, so no pixel enters the stack twice.
            visto[y0 * w + x0] = true;
            while (!pila.empty()) {
                const QPoint p = pila.back();
                pila.pop_back();
                ++m.area;
                sx += p.x();
                sy += p.y();
                // Uniting with the pixel's 1 x 1 rectangle grows the bounds. Uniting with the
                // initial null rectangle yields the pixel's own rectangle.
                m.ingombro |= QRect(p, QSize(1, 1));
                for (const QPoint q :
                     {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                    if (q.x() >= 0 && q.y() >= 0 && q.x() < w && q.y() < h &&
                        !visto[q.y() * w + q.x()] && immagine.pixel(q) == colore) {
                        visto[q.y() * w + q.x()] = true;
                        pila.push_back(q);
                    }
                }
            }
            if (m.area > migliore.area) {
                // The centre is computed only for a new best. Pixels (0,0), (1,0) and (2,0) give
                // area 3, centre (1,0) and a 3 x 1 rectangle.
                m.centro = QPointF(sx / m.area, sy / m.area);
                migliore = m;
            }
        }
    }
    return migliore;
}

class GraficoIncassi : public AmbienteFile {
protected:
    GraficoIncassi() {
        PreparaGraficoIncassi(grafico);
        grafico.resize(1000, 640);
    }

    // The chart as a PNG file read back; kept in $QUADRIVELLO_IMMAGINI when set.
    QImage png(const QString& nome) const {
        const QString percorso = file(nome);
        // Renders at the widget's size, so the pixel positions match the widget's own coordinates.
        EXPECT_TRUE(grafico.immagine(grafico.size()).save(percorso, "PNG"));
        const QString copia = qEnvironmentVariable("QUADRIVELLO_IMMAGINI");
        if (!copia.isEmpty()) {
            // QFile::copy does not overwrite an existing file, so any earlier copy is removed
            // first.
            QFile::remove(QDir(copia).filePath(nome));
            QFile::copy(percorso, QDir(copia).filePath(nome));
        }
        // Converting to RGB32 gives opaque pixel values to compare exactly with the month colours.
        return QImage(percorso).convertToFormat(QImage::Format_RGB32);
    }

    // The month patches of the drawing (the legend's samples are smaller).
    std::vector<Macchia> mesi(const QImage& immagine) const {
        std::vector<Macchia> macchie;
        for (const QRgb colore : ColoriMesi) {
            // The result has one patch per month, in ColoriMesi order, and index m is month m.
            macchie.push_back(MacchiaMaggiore(immagine, colore));
        }
        return macchie;
    }

    Grafico grafico;
};

// Each value becomes its decimal text: 1200 gives "1200", and Totali({}) gives twelve "0".
std::array<QString, 12> Totali(const std::array<int, 12>& valori) {
    std::array<QString, 12> testi;
    for (std::size_t m = 0; m < valori.size(); ++m) {
        testi[m] = QString::number(valori[m]);
    }
    return testi;
}

constexpr std::array<int, 12> crescenti = {100, 200, 300, 400,  500,  600,
                                           700, 800, 900, 1000, 1100, 1200};

TEST_F(GraficoIncassi, TwelvePointsInOrderWithTheirLabelsAndColours) {
    const std::pair<const char*, QRgb> attesi[] = {
        {"Gennaio", 0xFFFF0000}, {"Febbraio", 0xFF0000FF}, {"Marzo", 0xFFFFE4C4},
        {"Aprile", 0xFFFF00FF},  {"Maggio", 0xFFC0DCC0},   {"Giugno", 0xFFFFFF00},
        {"Luglio", 0xFF00FF00},  {"Agosto", 0xFFC0C0C0},   {"Settembre", 0xFFF0FBFF},
        {"Ottobre", 0xFF87CEEB}, {"Novembre", 0xFF800000}, {"Dicembre", 0xFF008000},
    };
    // Filling with zeros, switching to the pie and filling again checks that a refill replaces the
    // points and keeps the kind.
    RiempiGraficoIncassi(grafico, Totali({}));
    grafico.impostaTipo(Grafico::Tipo::Torta);
    RiempiGraficoIncassi(grafico, Totali(crescenti));

    ASSERT_EQ(grafico.punti().size(), 12) << "a new filling replaces the points";
    EXPECT_EQ(grafico.tipo(), Grafico::Tipo::Torta) << "and keeps the kind";
    for (int m = 0; m < 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(grafico.punti()[m].etichetta, attesi[m].first);
        EXPECT_EQ(grafico.punti()[m].colore.rgba(), attesi[m].second);
        EXPECT_EQ(grafico.punti()[m].valore, crescenti[m]);
    }
    EXPECT_EQ(grafico.titolo().testo, "Statistiche incassi percepiti");
    EXPECT_EQ(grafico.titolo().colore.rgba(), 0xFFD04498);
    EXPECT_EQ(grafico.piede().testo, "Tutti gli importi sono arrotondati all'euro");
    EXPECT_EQ(grafico.piede().colore.rgba(), 0xFF7294F9);
    EXPECT_EQ(grafico.titoloLegenda(), "Incassi:");
}

TEST_F(GraficoIncassi, BarsStandLeftToRightInMonthOrderAsTallAsTheirValues) {
    RiempiGraficoIncassi(grafico, Totali(crescenti));
    // The bars are found in the PNG by their month colours.
    const std::vector<Macchia> barre = mesi(png(QStringLiteral("grafico-barre.png")));

    for (std::size_t m = 1; m < barre.size(); ++m) {
        SCOPED_TRACE(m);
        // Each bar's centre lies more than 40 pixels right of the previous one.
        EXPECT_GT(barre[m].centro.x(), barre[m - 1].centro.x() + 40);
        EXPECT_GT(barre[m].ingombro.height(), barre[m - 1].ingombro.height());
        EXPECT_EQ(barre[m].ingombro.bottom(), barre[0].ingombro.bottom()) << "one floor";
    }
    // As tall as the values from one floor: twelve times the first, within
    // the pixels of the outline, which count twelve times over.
    EXPECT_NEAR(barre[11].ingombro.height(), 12.0 * barre[0].ingombro.height(), 24);
}

TEST_F(GraficoIncassi, PieSlicesFollowOneAnotherClockwiseInMonthOrder) {
    // Twelve equal values make twelve slices of 30 degrees each.
    RiempiGraficoIncassi(grafico,
                         Totali({100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}));
    grafico.impostaTipo(Grafico::Tipo::Torta);
    const std::vector<Macchia> spicchi = mesi(png(QStringLiteral("grafico-torta.png")));

    QRect torta;
    for (const Macchia& m : spicchi) {
        // Each slice must be a real patch of over 2000 pixels. The union of the slices' bounds
        // gives the pie's box.
        ASSERT_GT(m.area, 2000);
        torta |= m.ingombro;
    }
    EXPECT_LT(torta.height(), torta.width() * 0.8) << "the pie is seen tilted";
    // Angles on the pie made round again, counter-clockwise as on paper.
    const QPointF centro = QRectF(torta).center();
    // The width over height ratio stretches vertical offsets so the tilted ellipse reads as a
    // circle. The offset is negated because image y grows downwards.
    const double schiacciamento = double(torta.width()) / torta.height();
    const auto angolo = [&](const Macchia& m) {
        return std::atan2(-(m.centro.y() - centro.y()) * schiacciamento,
                          m.centro.x() - centro.x()) *
               180 / std::numbers::pi;
    };
    for (std::size_t m = 0; m < spicchi.size(); ++m) {
        SCOPED_TRACE(m);
        // remainder brings the step into [-180, 180], so going from -170 to 160 gives 330 - 360 =
        // -30. A clockwise step of one slice is about -30 degrees.
        const double passo =
            std::remainder(angolo(spicchi[(m + 1) % 12]) - angolo(spicchi[m]), 360);
        EXPECT_NEAR(passo, -30, 6);
    }
}

TEST_F(GraficoIncassi, ThePointerOverAPointNamesItAndShowsItsValue) {
    RiempiGraficoIncassi(grafico, Totali(crescenti));
    grafico.show();
    // The window has to be exposed before mouse moves reach it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grafico));
    QSignalSpy indicati(&grafico, &Grafico::puntoIndicato);
    for (const Grafico::Tipo tipo : {Grafico::Tipo::Barre, Grafico::Tipo::Torta}) {
        SCOPED_TRACE(static_cast<int>(tipo));
        grafico.impostaTipo(tipo);
        // March is index 2. Its patch centre is taken from an in-memory rendering of the current
        // kind.
        const QPoint marzo = mesi(grafico.immagine(grafico.size()))[2].centro.toPoint();

        QTest::mouseMove(&grafico, marzo);
        ASSERT_FALSE(indicati.isEmpty());
        EXPECT_EQ(indicati.takeLast().at(0).toInt(), 2);
        // A tooltip help event is sent at the same point so the chart can set its tooltip text.
        QHelpEvent aiuto(QEvent::ToolTip, marzo, grafico.mapToGlobal(marzo));
        QApplication::sendEvent(&grafico, &aiuto);
        EXPECT_EQ(QToolTip::text(), "Marzo: 300");

        // The corner at (2, 2) is expected to be on no point, which the signal reports as -1.
        QTest::mouseMove(&grafico, QPoint(2, 2));
        ASSERT_FALSE(indicati.isEmpty());
        EXPECT_EQ(indicati.takeLast().at(0).toInt(), -1);
    }
}

struct CasoMarche {
    const char* nome;
    std::array<int, 12> valori;
};

// The cases mix negative, zero, very large and equal values. Zero values get no pie mark.
const CasoMarche casiMarche[] = {
    {"small slices side by side", {-5, 7, 13, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"the same at the end of the year", {0, 0, 0, 0, 0, 0, 0, 0, -5, 7, 13, 1}},
    {"the same apart", {1, 0, 13, 0, 0, 7, 0, 0, 0, 0, -5, 0}},
    {"eleven thin slices beside a large one", {5000, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {"long values", {123456, 234567, 1, 2, 345678, 3, 4, 456789, 5, 6, 567890, 7}},
    {"twelve equal slices", {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
};

// The sizes a chart is drawn at: in its maximised window on screens of
// 1024 x 768, 1366 x 768 and 1920 x 1080, and on an A4 landscape page.
const QSize dimensioniGrafico[] = {{998, 585}, {1340, 585}, {1894, 897}, {1100, 740}};

// For each kind, case and size, the marks from marche(area) are checked. There is one mark per
// non-zero value on the pie and twelve on the bars. Each shows its own point's value, sits wholly
// inside corpo, and overlaps no earlier mark.
TEST_F(GraficoIncassi, ValueMarksNeitherOverlapNorLieOnThePieNorAreCut) {
    for (const Grafico::Tipo tipo : {Grafico::Tipo::Torta, Grafico::Tipo::Barre}) {
        grafico.impostaTipo(tipo);
        for (const CasoMarche& caso : casiMarche) {
            RiempiGraficoIncassi(grafico, Totali(caso.valori));
            for (const QSize& dimensione : dimensioniGrafico) {
                SCOPED_TRACE(testing::Message()
                             << caso.nome << ", " << dimensione.width() << "x"
                             << dimensione.height() << ", kind " << static_cast<int>(tipo));
                grafico.resize(dimensione);
                const QRectF area(grafico.rect());
                const QList<Grafico::Marca> marche = grafico.marche(area);
                const auto conValore = std::count_if(caso.valori.begin(), caso.valori.end(),
                                                     [](int v) { return v != 0; });
                EXPECT_EQ(marche.size(), tipo == Grafico::Tipo::Torta ? conValore : 12);
                const QRectF corpo = grafico.corpo(area);
                for (qsizetype i = 0; i < marche.size(); ++i) {
                    const Grafico::Marca& m = marche[i];
                    EXPECT_EQ(m.testo, QString::number(caso.valori[m.punto]));
                    EXPECT_TRUE(corpo.contains(m.riquadro)) << m.testo.toStdString() << " is cut";
                    for (qsizetype j = 0; j < i; ++j) {
                        EXPECT_FALSE(m.riquadro.intersects(marche[j].riquadro))
                            << m.testo.toStdString() << " overlaps "
                            << marche[j].testo.toStdString();
                    }
                    if (tipo == Grafico::Tipo::Torta) {
                        const QRectF& r = m.riquadro;
                        // The four corners and the centre of a pie mark must hit no point.
                        for (const QPointF p : {r.topLeft(), r.topRight(), r.bottomLeft(),
                                                r.bottomRight(), r.center()}) {
                            EXPECT_EQ(grafico.puntoIn(p), -1)
                                << m.testo.toStdString() << " lies on the pie";
                        }
                        // Its line leaves its own slice and runs outside the pie.
                        const QPointF fine(std::clamp(m.attacco.x(), r.left(), r.right()),
                                           std::clamp(m.attacco.y(), r.top(), r.bottom()));
                        // The segment is sampled at a quarter, a half, three quarters and its end.
                        for (double t = 0.25; t <= 1; t += 0.25) {
                            EXPECT_EQ(grafico.puntoIn(m.attacco + (fine - m.attacco) * t), -1)
                                << "the line of " << m.testo.toStdString()
                                << " runs across the pie";
                        }
                    }
                }
            }
        }
    }
}

TEST_F(GraficoIncassi, PrintedPieMarksAreWholeAndApart) {
    grafico.impostaTipo(Grafico::Tipo::Torta);
    // The cases are the adjacent small slices, including "-5", and the eleven thin slices beside a
    // large one.
    for (const CasoMarche& caso : {casiMarche[0], casiMarche[3]}) {
        SCOPED_TRACE(caso.nome);
        RiempiGraficoIncassi(grafico, Totali(caso.valori));
        const QString percorso = file(QStringLiteral("torta.pdf"));
        QPrinter stampante(QPrinter::HighResolution);
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(percorso);
        ASSERT_TRUE(grafico.stampa(stampante));

        QStringList attesi;
        for (const int valore : caso.valori) {
            if (valore != 0) {
                attesi << QString::number(valore);
            }
        }
        const LetturaPdf pdf(percorso);
        QList<ParolaPdf> valori;
        for (const ParolaPdf& parola : pdf.parole()) {
            // Only words whose whole text equals an expected value are kept, so a value split into
            // pieces matches nothing.
            if (attesi.contains(parola.testo)) {
                valori << parola;
            }
        }
        // The count would differ if a value were missing, split or printed twice.
        ASSERT_EQ(valori.size(), attesi.size()) << "each value printed whole, once";
        for (qsizetype i = 0; i < valori.size(); ++i) {
            for (qsizetype j = 0; j < i; ++j) {
                EXPECT_FALSE(valori[i].box.intersects(valori[j].box))
                    << valori[i].testo.toStdString() << " and " << valori[j].testo.toStdString();
            }
        }
    }
}

TEST_F(GraficoIncassi, PrintingGivesOneLandscapePagePerCopy) {
    RiempiGraficoIncassi(grafico, Totali(crescenti));
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(file(QStringLiteral("grafico.pdf")));
    // With 3 copies, the PDF must hold three pages, each with the title.
    stampante.setCopyCount(3);

    ASSERT_TRUE(grafico.stampa(stampante));

    const LetturaPdf pdf(file(QStringLiteral("grafico.pdf")));
    EXPECT_EQ(pdf.pagine(), 3);
    const QImage pagina = pdf.pagina(3, 20);
    // The third page is rendered, and being wider than tall shows landscape.
    EXPECT_GT(pagina.width(), pagina.height());
    const QString testo = LetturaPdf::unisci(pdf.parole());
    EXPECT_EQ(testo.count(QStringLiteral("Statistiche incassi percepiti")), 3);
    EXPECT_TRUE(testo.contains(QStringLiteral("Dicembre")));
}

} // namespace
