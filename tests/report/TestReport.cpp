/*
 * Tests the report engine on small layouts built from JSON: date expansion, preparing twice,
 * picture scaling, layout errors, lookup errors, printing, preview and PDF export. Piccolo wraps
 * objects into a one-page 60 x 40 mm layout, and ConTesto adds one text box to it. Each test then
 * prepares, prints or exports the report and reads the result back from the prepared pages or
 * through LetturaPdf. Previews run both through the test UI and, via NellaVeraAnteprima, in the
 * real preview window; AnteprimaProva checks that window's zoom, full screen and printing on a
 * bare printer.
 */
#include "common/interfaccia/AnteprimaStampa.h"
#include "common/interfaccia/MetadatiPdf.h"
#include "common/interfaccia/Report.h"
#include "tests/report/LetturaPdf.h"
#include "tests/support/Ambiente.h"
#include "tests/support/Azioni.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTest>
#include <QToolBar>
#include <QWidget>
#include <functional>

namespace {

// A layout of one small page, no margins, holding the given objects.
Report Piccolo(const QString& oggetti) {
    // The %1 slot takes a comma-separated list of object JSONs, so callers pass objects without
    // the surrounding brackets.
    return Report(LeggiLayoutReport(QStringLiteral(R"({"report": "Prova", "pagine": [{
        "formato": [60, 40], "orientamento": "verticale", "margini": [0, 0, 0, 0],
        "oggetti": [%1]}]})")
                                        .arg(oggetti)
                                        .toUtf8()));
}

// Text box at 2, 2 mm, 56 x 6 mm on the small page, with its expression switch set as asked.
Report ConTesto(const QString& testo, bool espressioni) {
    Report report =
        Piccolo(QStringLiteral(R"({"nome": "txtProva", "tipo": "testo", "pos": [2, 2, 56, 6]})"));
    report.oggetto(QStringLiteral("txtProva")).espressioni = espressioni;
    report.impostaTesto(QStringLiteral("txtProva"), testo);
    return report;
}

class ReportProva : public Ambiente {};

struct CasoEspressione {
    bool espressioni;
    const char* testo;
    const char* stampato;
};

TEST_F(ReportProva, OnlyDateIsExpandedAndOnlyWhereExpressionsAreOn) {
    // Only the exact uppercase [DATE] is replaced. [abc] and [date] stay, an unclosed [DATE at the
    // end stays, and a box with expressions off prints [DATE] as written.
    const CasoEspressione casi[] = {
        {true, "Stampa eseguita in data [DATE]", "Stampa eseguita in data 14/12/2026"},
        {true, "[abc] [date] [DATE]", "[abc] [date] 14/12/2026"},
        {true, "[DATE][DATE", "14/12/2026[DATE"},
        {false, "Stampa eseguita in data [DATE]", "Stampa eseguita in data [DATE]"},
    };
    for (const auto& c : casi) {
        Report report = ConTesto(QString::fromUtf8(c.testo), c.espressioni);
        report.prepara();
        ASSERT_EQ(report.pagine().size(), 1);
        EXPECT_EQ(report.pagine()[0].elementi[0].righe.join(u'\n'), QString::fromUtf8(c.stampato))
            << c.testo;
    }
}

// The second prepara must give one page with the new text, not keep the earlier page as well.
TEST_F(ReportProva, PreparingAgainDiscardsThePagesPreparedBefore) {
    Report report = ConTesto(QStringLiteral("primo"), false);
    report.prepara();
    report.impostaTesto(QStringLiteral("txtProva"), QStringLiteral("secondo"));
    report.prepara();
    ASSERT_EQ(report.pagine().size(), 1);
    EXPECT_EQ(report.pagine()[0].elementi[0].righe, QStringList{QStringLiteral("secondo")});
}

struct CasoImmagine {
    QSize pixel;
    bool centrata;
    QRectF rosso; // mm on the page
};

// The box of the red pixels of a page rendered at 5 dots a millimetre, in mm.
QRectF AreaRossa(const QImage& pagina) {
    QRect rossa;
    for (int y = 0; y < pagina.height(); ++y) {
        for (int x = 0; x < pagina.width(); ++x) {
            const QColor c = pagina.pixelColor(x, y);
            // Thresholds rather than exact red, so edge pixels blended by rendering still count
            // while the white page does not.
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
                rossa = rossa.united(QRect(x, y, 1, 1));
            }
        }
    }
    // Turns the pixel box into mm at 5 dots a millimetre; with no red pixel the rectangle stays
    // empty.
    return QRectF(rossa.x() / 5.0, rossa.y() / 5.0, rossa.width() / 5.0, rossa.height() / 5.0);
}

// In the 40 x 20 mm box, a square picture fits as 20 x 20 at the left, or at x = 10 + (40 - 20) /
// 2 = 20 when centred. A 400 x 100 picture fits the width as 40 x 10, and a 10 x 100 one fits the
// height as 2 x 20.
TEST_F(ReportProva, PictureIsScaledIntoItsBoxKeepingItsProportions) {
    // The box: 10, 10; 40 x 20 mm.
    const CasoImmagine casi[] = {
        {{100, 100}, false, {10, 10, 20, 20}},
        {{100, 100}, true, {20, 10, 20, 20}},
        {{400, 100}, false, {10, 10, 40, 10}},
        {{10, 100}, false, {10, 10, 2, 20}},
    };
    for (const auto& c : casi) {
        Report report = Piccolo(
            QStringLiteral(R"({"nome": "imgProva", "tipo": "immagine", "pos": [10, 10, 40, 20]})"));
        report.oggetto(QStringLiteral("imgProva")).centrata = c.centrata;
        QImage rossa(c.pixel, QImage::Format_RGB32);
        rossa.fill(Qt::red);
        report.impostaImmagine(QStringLiteral("imgProva"), rossa);
        const QString pdf = file(QStringLiteral("immagine.pdf"));
        report.esportaPdf(pdf, QStringLiteral("Prova"), QStringLiteral("Prova"));
        // 127 dpi is 127 / 25.4 = 5 dots a millimetre, the scale AreaRossa expects.
        const QRectF area = AreaRossa(LetturaPdf(pdf).pagina(1, 127));
        EXPECT_NEAR(area.left(), c.rosso.left(), 0.5) << c.pixel.width() << c.centrata;
        EXPECT_NEAR(area.top(), c.rosso.top(), 0.5) << c.pixel.width() << c.centrata;
        EXPECT_NEAR(area.right(), c.rosso.right(), 0.5) << c.pixel.width() << c.centrata;
        EXPECT_NEAR(area.bottom(), c.rosso.bottom(), 0.5) << c.pixel.width() << c.centrata;
    }
}

struct CasoLayoutErrato {
    const char* json;
    const char* motivo;
};

TEST_F(ReportProva, InvalidLayoutIsReportedWithItsReason) {
    const QString pagina = QStringLiteral(R"({"report": "Prova", "pagine": [{"formato": [60, 40],
        "orientamento": "verticale", "margini": [0, 0, 0, 0], "oggetti": [%1]}]})");
    // Each reason is a piece the error text must contain: bad JSON, no pages, an unknown kind, a
    // pos without 4 numbers, an unknown colour, an unknown alignment, a name used twice and a
    // missing picture file.
    const CasoLayoutErrato casi[] = {
        {"{\"report\": ", "Layout di report non valido"},
        {R"({"report": "Prova", "pagine": []})", "non ha pagine"},
        {R"({"nome": "a", "tipo": "cerchio", "pos": [0, 0, 1, 1]})", "cerchio"},
        {R"({"nome": "a", "tipo": "testo", "pos": [0, 0, 1]})", "4 numeri"},
        {R"({"nome": "a", "tipo": "testo", "pos": [0, 0, 1, 1], "colore": "verdolino"})",
         "verdolino"},
        {R"({"nome": "a", "tipo": "testo", "pos": [0, 0, 1, 1], "allineamento": "centro"})",
         "allineamento"},
        {R"({"nome": "a", "tipo": "testo", "pos": [0, 0, 1, 1]},
            {"nome": "a", "tipo": "linea", "pos": [0, 0, 1, 0]})",
         "ripetuto"},
        {R"({"nome": "a", "tipo": "immagine", "pos": [0, 0, 1, 1], "immagine": "manca.svg"})",
         "manca.svg"},
    };
    for (const auto& c : casi) {
        QString json = QString::fromUtf8(c.json);
        // An object case is placed into the page; a whole document, such as the truncated JSON or
        // the empty page list, is parsed as it is.
        if (json.startsWith(QLatin1String("{\"nome\""))) {
            json = pagina.arg(json);
        }
        try {
            LeggiLayoutReport(json.toUtf8());
            // Reached only if the layout was accepted, which no case here may be.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const ErroreReport& e) {
            EXPECT_TRUE(e.testo().contains(QString::fromUtf8(c.motivo))) << e.what();
        }
    }
}

TEST_F(ReportProva, MissingObjectsAndWrongKindsAreReportedByName) {
    Report report = ConTesto(QStringLiteral("x"), false);
    // An unknown name gives null from trovaOggetto, while impostaTesto throws an error whose text
    // names it.
    EXPECT_EQ(report.trovaOggetto(QStringLiteral("txtAssente")), nullptr);
    EXPECT_THROW(
        {
            try {
                report.impostaTesto(QStringLiteral("txtAssente"), QStringLiteral("x"));
            } catch (const ErroreReport& e) {
                EXPECT_TRUE(e.testo().contains(QLatin1String("txtAssente")));
                // Rethrown so that EXPECT_THROW still sees the ErroreReport after its text was
                // checked.
                throw;
            }
        },
        ErroreReport);
    // Setting a picture on a text object, asking for a band the small layout lacks, calling
    // pagina(1) and asking for an unknown report name all throw.
    EXPECT_THROW(report.impostaImmagine(QStringLiteral("txtProva"), QImage()), ErroreReport);
    EXPECT_THROW(report.banda(QStringLiteral("MasterData")), ErroreReport);
    EXPECT_THROW(report.pagina(1), ErroreReport);
    EXPECT_THROW(Report::perNome(QStringLiteral("Nessun report")), ErroreReport);
}

TEST_F(ReportProva, PrintDialogPrintsOrCancelsWithoutPrinting) {
    Report report = ConTesto(QStringLiteral("Pagina stampata"), false);
    report.prepara();
    const QString pdf = file(QStringLiteral("stampa.pdf"));

    // An empty path cancels the dialog, so stampa returns false and writes no file.
    ui.rispondiStampa(QString());
    EXPECT_FALSE(report.stampa(nullptr));
    EXPECT_FALSE(QFile::exists(pdf));

    ui.rispondiStampa(pdf);
    EXPECT_TRUE(report.stampa(nullptr));
    const LetturaPdf letto(pdf);
    EXPECT_EQ(letto.pagine(), 1);
    EXPECT_EQ(LetturaPdf::unisci(letto.parole()), QStringLiteral("Pagina stampata"));

    // Both calls open the print dialog, so there are two events, the first a DialogoStampa.
    ASSERT_EQ(ui.eventi().size(), 2);
    EXPECT_EQ(ui.eventi()[0].tipo, InterazioneProva::Tipo::DialogoStampa);
}

TEST_F(ReportProva, PreviewDrawsThePreparedPages) {
    Report report = ConTesto(QStringLiteral("Anteprima"), false);
    const QString pdf = file(QStringLiteral("anteprima.pdf"));
    // The test UI turns the preview into a PDF; the text is there even though the test never calls
    // prepara.
    ui.anteprimaInPdf(pdf);
    report.anteprima(nullptr);
    EXPECT_EQ(ui.ultimo().tipo, InterazioneProva::Tipo::Anteprima);
    EXPECT_EQ(LetturaPdf::unisci(LetturaPdf(pdf).parole()), QStringLiteral("Anteprima"));
}

// Shows the report in the real preview window and runs the check on it and
// its pages while it is open; then closes it.
void NellaVeraAnteprima(Report& report, InterazioneProva& ui,
                        const std::function<void(QWidget*, QPrintPreviewWidget*)>& verifica) {
    // A null interaction selects the real dialogs; the test UI is set back once the preview has
    // closed.
    ImpostaInterazione(nullptr); // the real dialogs
    AllaFinestraModale([&] { report.anteprima(nullptr); },
                       [&](QWidget* anteprima) {
                           auto* pagine = anteprima->findChild<QPrintPreviewWidget*>();
                           ASSERT_NE(pagine, nullptr);
                           verifica(anteprima, pagine);
                       });
    ImpostaInterazione(&ui);
}

TEST_F(ReportProva, RealPreviewWindowShowsEveryPreparedPage) {
    Report report = Report::perNome(QStringLiteral("Riepilogo dati"));
    // 200 lines in a box 201 line heights of 3.4 mm tall, far taller than one landscape page, so
    // preparing gives several pages and the preview must show all of them.
    report.impostaTesto(QStringLiteral("txtRiepilogo"), QStringLiteral("riga\n").repeated(200));
    report.oggetto(QStringLiteral("txtRiepilogo")).posizione.setHeight(201 * 3.4);
    report.prepara();
    ASSERT_GT(report.pagine().size(), 1);
    NellaVeraAnteprima(report, ui, [&](QWidget*, QPrintPreviewWidget* pagine) {
        EXPECT_EQ(pagine->pageCount(), report.pagine().size());
        EXPECT_EQ(pagine->orientation(), QPageLayout::Landscape);
    });
}

// The commands a preview shows: the texts of its bar, and any other control
// a user could act on.
QStringList ComandiAnteprima(const QWidget* anteprima) {
    QStringList comandi;
    for (const QToolBar* barra : anteprima->findChildren<QToolBar*>()) {
        for (const QAction* azione : barra->actions()) {
            if (!azione->isSeparator() && azione->isVisible()) {
                comandi << azione->text();
            }
        }
    }
    // Buttons, combo boxes and line edits whose parent is not a toolbar count as extra commands; a
    // bar's tool buttons are its children and are already listed through its actions.
    for (const QWidget* controllo : anteprima->findChildren<QWidget*>()) {
        const bool comando = qobject_cast<const QAbstractButton*>(controllo) ||
                             qobject_cast<const QComboBox*>(controllo) ||
                             qobject_cast<const QLineEdit*>(controllo);
        if (comando && !qobject_cast<const QToolBar*>(controllo->parentWidget())) {
            // Listed by class name, so an unexpected control makes the comparison fail with a
            // readable entry.
            comandi << QStringLiteral("(other) ") + controllo->metaObject()->className();
        }
    }
    return comandi;
}

TEST_F(ReportProva, RealPreviewOffersPrintZoomFullScreenAndCloseOnlyAt100Percent) {
    Report report = ConTesto(QStringLiteral("Anteprima"), false);
    // The list must hold exactly these five commands, in bar order, and no other control; the page
    // opens at a custom zoom of 1.0 in a maximized window.
    NellaVeraAnteprima(report, ui, [](QWidget* anteprima, QPrintPreviewWidget* pagine) {
        EXPECT_EQ(ComandiAnteprima(anteprima),
                  QStringList({"Stampa", "Ingrandisci", "Riduci", "Schermo intero", "Chiudi"}));
        EXPECT_EQ(pagine->zoomMode(), QPrintPreviewWidget::CustomZoom);
        EXPECT_EQ(pagine->zoomFactor(), 1.0);
        EXPECT_TRUE(anteprima->isMaximized());
    });
}

// A preview of a 60 x 40 mm page that writes one line.
class AnteprimaProva : public Ambiente {
protected:
    // A 60 x 40 mm sheet without margins, so the paper width alone gives the page's width on
    // screen.
    AnteprimaProva() {
        stampante.setPageSize(QPageSize(QSizeF(60, 40), QPageSize::Millimeter));
        stampante.setPageMargins(QMarginsF(0, 0, 0, 0));
    }

    static void disegna(QPrinter* dispositivo) {
        QPainter pittore(dispositivo);
        pittore.drawText(QRectF(0, 0, dispositivo->width(), dispositivo->height()), Qt::AlignCenter,
                         QStringLiteral("Pagina di prova"));
    }

    // The width of the page on screen, in pixels.
    static double larghezzaPagina(const AnteprimaStampa& anteprima, const QPrinter& stampante) {
        const auto* vista = anteprima.pagine()->findChild<QGraphicsView*>();
        EXPECT_NE(vista, nullptr);
        // The view's horizontal scale times the paper width in device pixels gives the page's
        // width in screen pixels; with no view, the EXPECT fails and 0 is returned.
        return vista ? vista->transform().m11() * stampante.paperRect(QPrinter::DevicePixel).width()
                     : 0;
    }

    QPrinter stampante{QPrinter::HighResolution};
};

TEST_F(AnteprimaProva, TheTitleNamesTheDocument) {
    // An empty document name leaves the title without its colon and name.
    const std::pair<QString, QString> casi[] = {
        {"Scheda informativa", "Anteprima di stampa: Scheda informativa"},
        {"", "Anteprima di stampa"},
    };
    for (const auto& [documento, titolo] : casi) {
        stampante.setDocName(documento);
        const AnteprimaStampa anteprima(stampante, disegna);
        EXPECT_EQ(anteprima.windowTitle(), titolo);
    }
}

TEST_F(AnteprimaProva, ShowsThePageAtItsRealSizeAndZoomsByAQuarter) {
    AnteprimaStampa anteprima(stampante, disegna);
    anteprima.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&anteprima));
    // 60 mm is 60 / 25.4 inches, and at the view's logical dpi that many pixels is the page's real
    // size.
    const double realeMm = 60.0 / 25.4 * anteprima.pagine()->logicalDpiX();
    EXPECT_NEAR(larghezzaPagina(anteprima, stampante), realeMm, 1);

    anteprima.azioneIngrandisci()->trigger();
    EXPECT_NEAR(anteprima.pagine()->zoomFactor(), 1.25, 1e-9);
    EXPECT_NEAR(larghezzaPagina(anteprima, stampante), realeMm * 1.25, 1);
    // Each step is a factor of 1.25: zooming in gives 1.25, and two steps out give 1.25 / 1.25 /
    // 1.25 = 0.8.
    anteprima.azioneRiduci()->trigger();
    anteprima.azioneRiduci()->trigger();
    EXPECT_NEAR(anteprima.pagine()->zoomFactor(), 0.8, 1e-9);
}

TEST_F(AnteprimaProva, FullScreenComesAndGoesAndCloseEndsThePreview) {
    AnteprimaStampa anteprima(stampante, disegna);
    anteprima.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&anteprima));
    anteprima.azioneSchermoIntero()->trigger();
    EXPECT_TRUE(anteprima.isFullScreen());
    anteprima.azioneSchermoIntero()->trigger();
    // Leaving full screen goes back to the maximized state, and closing uses no interaction of the
    // test UI.
    EXPECT_FALSE(anteprima.isFullScreen());
    EXPECT_TRUE(anteprima.isMaximized());

    anteprima.azioneChiudi()->trigger();
    EXPECT_FALSE(anteprima.isVisible());
    EXPECT_TRUE(ui.eventi().isEmpty());
}

TEST_F(AnteprimaProva, PrintGoesThroughThePrintDialogAndPrintsThePages) {
    const QString pdf = file(QStringLiteral("dall-anteprima.pdf"));
    AnteprimaStampa anteprima(stampante, disegna);
    anteprima.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&anteprima));

    ui.rispondiStampa(QString()); // cancelled: nothing printed, the preview stays
    anteprima.azioneStampa()->trigger();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(anteprima.isVisible());

    // The second trigger prints the page, then closes and accepts the preview; its dialog is the
    // second event.
    ui.rispondiStampa(pdf);
    anteprima.azioneStampa()->trigger();
    ASSERT_EQ(ui.eventi().size(), 2);
    EXPECT_EQ(ui.eventi()[1].tipo, InterazioneProva::Tipo::DialogoStampa);
    EXPECT_EQ(LetturaPdf::unisci(LetturaPdf(pdf).parole()), QStringLiteral("Pagina di prova"));
    EXPECT_FALSE(anteprima.isVisible());
    EXPECT_EQ(anteprima.result(), QDialog::Accepted);
}

TEST_F(ReportProva, PdfCarriesTitleAndSubjectAndReplacesTheFile) {
    const QString pdf = file(QStringLiteral("scheda.pdf"));
    // An existing file with other content must be replaced.
    scriviFile(QStringLiteral("scheda.pdf"), "vecchio contenuto");
    Report report = ConTesto(QStringLiteral("Contenuto"), false);
    report.esportaPdf(pdf, QStringLiteral("Scheda informativa"),
                      QStringLiteral("Scheda è informativa"));
    const LetturaPdf letto(pdf);
    EXPECT_EQ(letto.info(QStringLiteral("Title")), QStringLiteral("Scheda informativa"));
    // The subject has a non-ASCII letter, which must come back unchanged from the PDF info.
    EXPECT_EQ(letto.info(QStringLiteral("Subject")), QStringLiteral("Scheda è informativa"));
    EXPECT_EQ(letto.info(QStringLiteral("Creator")), QStringLiteral("Quadrivello"));
    EXPECT_EQ(LetturaPdf::unisci(letto.parole()), QStringLiteral("Contenuto"));
    // ConSoggettoPdf refuses bytes that are not a PDF.
    EXPECT_FALSE(ConSoggettoPdf("non un pdf", QStringLiteral("x")));
}

TEST_F(ReportProva, OutputThatCannotBeWrittenIsAFailureThatReachesTheErrorReport) {
    // A path in folders the test never creates, so the PDF cannot be written.
    const QString inaccessibile = file(QStringLiteral("manca/cartella/stampa.pdf"));
    Report report = ConTesto(QStringLiteral("x"), false);
    EXPECT_THROW(report.esportaPdf(inaccessibile, QStringLiteral("t"), QStringLiteral("s")),
                 ErroreReport);

    QWidget finestra;
    ui.rispondiStampa(inaccessibile);
    // EseguiReport catches the failure, returns false and shows the general error, which names the
    // layout's report, Prova.
    EXPECT_FALSE(EseguiReport(&finestra, [&] { report.stampa(&finestra); }));
    EXPECT_EQ(ui.ultimo().tipo, InterazioneProva::Tipo::ErroreGenerale);
    EXPECT_EQ(ui.ultimo().testo, QStringLiteral("Impossibile stampare il report \"Prova\"."));
    EXPECT_FALSE(QFile::exists(inaccessibile));
}

} // namespace
