/*
 * Tests the deferred picture classes. ImmagineSvg labels draw their SVG only when shown, at the
 * size they show; IconaDifferita and IconaSvgDifferita icons are built at first use;
 * StileIconeDifferite is a style that puts off looking up arrow icons. The Immagini fixture writes
 * a two-colour test picture into the scratch folder. FinestreCreate checks every picture named by
 * the dialog designs that PreparaDisegniDialoghi builds.
 */
#include "common/interfaccia/IconaDifferita.h"
#include "common/interfaccia/ImmagineSvg.h"
#include "common/interfaccia/PulsanteSvg.h"
#include "common/interfaccia/StileIconeDifferite.h"
#include "tests/support/Finestre.h"

#include <QApplication>
#include <QImage>
#include <QLayout>
#include <QProxyStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace {

// 20 x 10: the left half red, the right half blue.
const QByteArray dueColori =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
    R"(<rect x="0" y="0" width="10" height="10" fill="#ff0000"/>)"
    R"(<rect x="10" y="0" width="10" height="10" fill="#0000ff"/></svg>)";

class Immagini : public Ambiente {
protected:
    Immagini() { scriviFile(QStringLiteral("due.svg"), dueColori); }
};

struct Misura {
    const char* caso;
    bool scalata;
    QSize etichetta;
    QSize disegno; // the picture's pixels once shown
};

TEST_F(Immagini, PictureDrawnOnlyWhenShownAtTheSizeItShows) {
    // Scaled, the picture is drawn at the label's 40 x 20; unscaled, at its own 20 x 10 even
    // inside a 60 x 60 label.
    const Misura casi[] = {
        {"scaled to the label", true, {40, 20}, {40, 20}},
        {"own size in a larger label", false, {60, 60}, {20, 10}},
    };
    for (const Misura& c : casi) {
        SCOPED_TRACE(c.caso);
        QWidget finestra;
        auto* immagine = new ImmagineSvg(&finestra);
        immagine->setScaledContents(c.scalata);
        immagine->setGeometry(QRect(QPoint(0, 0), c.etichetta));
        immagine->setProperty("disegno", file(QStringLiteral("due.svg")));
        // Setting the path through the 'disegno' property draws nothing until the window is shown.
        EXPECT_TRUE(immagine->pixmap().isNull());

        finestra.show();

        const QImage disegno = immagine->pixmap().toImage();
        ASSERT_EQ(disegno.size(), c.disegno);
        // Pixels three from each edge at mid height tell the two halves apart, so a flipped or
        // cropped drawing would fail.
        EXPECT_EQ(disegno.pixelColor(2, disegno.height() / 2), QColor(Qt::red));
        EXPECT_EQ(disegno.pixelColor(disegno.width() - 3, disegno.height() / 2), QColor(Qt::blue));
    }
}

TEST_F(Immagini, ScaledPictureFollowsTheLabelSize) {
    QWidget finestra;
    auto* immagine = new ImmagineSvg(&finestra);
    immagine->setScaledContents(true);
    immagine->setGeometry(0, 0, 40, 20);
    immagine->impostaDisegno(file(QStringLiteral("due.svg")));
    finestra.show();

    // Resizing a shown, scaled label redraws the picture at the new size.
    immagine->resize(80, 30);

    EXPECT_EQ(immagine->pixmap().size(), QSize(80, 30));
}

TEST_F(Immagini, UnreadablePictureLeavesTheLabelEmpty) {
    // Both an SVG cut off before its tag closes and a missing file must leave the pixmap null
    // rather than failing.
    scriviFile(QStringLiteral("rotta.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\"");
    for (const char* nome : {"rotta.svg", "manca.svg"}) {
        SCOPED_TRACE(nome);
        QWidget finestra;
        auto* immagine = new ImmagineSvg(&finestra);
        immagine->setScaledContents(true);
        immagine->setGeometry(0, 0, 40, 20);
        immagine->impostaDisegno(file(QString::fromLatin1(nome)));

        finestra.show();

        EXPECT_TRUE(immagine->pixmap().isNull());
    }
}

// What the designs showed when uic read the picture into a pixmap: a picture
// shown at its own size comes out the same, pixel for pixel.
TEST_F(Immagini, PictureAtItsOwnSizeIsTheOneThePictureReaderGives) {
    const QString titolo = QStringLiteral(":/shell/Titolo.svg");
    QWidget finestra;
    auto* immagine = new ImmagineSvg(&finestra);
    immagine->setGeometry(0, 0, 520, 90);
    immagine->impostaDisegno(titolo);
    finestra.show();

    // Both sides are converted to one pixel format, so only the pixels are compared.
    const QImage letta = QImage(titolo).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(immagine->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              letta);
}

TEST_F(Immagini, IconMadeWhenFirstNeededAndOnce) {
    int fatte = 0;
    const QIcon icona = IconaDifferita([&fatte, this] {
        ++fatte;
        return QIcon(file(QStringLiteral("due.svg")));
    });
    // Copying the icon does not build it: the count is still zero.
    const QIcon copia = icona;
    EXPECT_EQ(fatte, 0);

    EXPECT_FALSE(copia.isNull());
    const QImage disegno = icona.pixmap(QSize(20, 10), 1.0).toImage();

    // Copy and original share one build: after the copy's isNull and the original's pixmap, the
    // function has run exactly once.
    EXPECT_EQ(fatte, 1);
    ASSERT_EQ(disegno.size(), QSize(20, 10));
    EXPECT_EQ(disegno.pixelColor(2, 5), QColor(Qt::red));
    EXPECT_EQ(disegno.pixelColor(17, 5), QColor(Qt::blue));
}

// The deferred icon draws as the icon it stands for, at every pixel density.
TEST_F(Immagini, DeferredSvgIconDrawsAsTheIconItself) {
    const QString percorso = QStringLiteral(":/ricevute/cmdNuovo.svg");
    const QIcon differita = IconaSvgDifferita(percorso);
    const QIcon subito(percorso);
    // Pixmaps are compared at densities 1 and 2, and actualSize afterwards, so the deferred icon
    // matches the eager one in size as well as in pixels.
    for (const qreal densita : {1.0, 2.0}) {
        SCOPED_TRACE(densita);
        EXPECT_EQ(differita.pixmap(QSize(48, 48), densita).toImage(),
                  subito.pixmap(QSize(48, 48), densita).toImage());
    }
    EXPECT_EQ(differita.actualSize(QSize(48, 48)), subito.actualSize(QSize(48, 48)));
    // A missing file gives a null deferred icon.
    EXPECT_TRUE(IconaSvgDifferita(file(QStringLiteral("manca.svg"))).isNull());
}

class FinestreCreate : public Finestre {};

// Pictures are read only when shown, so a wrong path in a design would show
// only then: every picture named by the windows created at start reads.
TEST_F(FinestreCreate, EveryPictureOfTheDesignsReads) {
    // Builds the dialog designs, so their pictures and buttons exist to be listed.
    PreparaDisegniDialoghi();
    QStringList percorsi;
    for (const QWidget* finestra : QApplication::topLevelWidgets()) {
        for (const ImmagineSvg* immagine : finestra->findChildren<ImmagineSvg*>()) {
            percorsi << immagine->disegno();
        }
        for (const PulsanteSvg* pulsante : finestra->findChildren<PulsanteSvg*>()) {
            percorsi << pulsante->icona();
        }
    }
    // More than 50 paths guards against the search finding none, in which case the loop below
    // would pass without checking anything.
    EXPECT_GT(percorsi.size(), 50);
    for (const QString& percorso : percorsi) {
        EXPECT_TRUE(QSvgRenderer(percorso).isValid()) << percorso.toStdString();
    }
}

// Whether the layout, or one nested in it, places the widget.
bool Disposto(const QLayout* disposizione, const QWidget* widget) {
    for (int i = 0; i < disposizione->count(); ++i) {
        QLayoutItem* voce = disposizione->itemAt(i);
        // Recurses into nested layouts, so a picture inside a sub-layout of its parent's layout
        // also counts as placed.
        if (voce->widget() == widget || (voce->layout() && Disposto(voce->layout(), widget))) {
            return true;
        }
    }
    return false;
}

// A picture has nothing to measure by until it is first shown, so a layout
// must not size it by its contents.
TEST_F(FinestreCreate, PicturesPlacedByALayoutHaveAFixedSize) {
    PreparaDisegniDialoghi();
    int disposte = 0;
    for (const QWidget* finestra : QApplication::topLevelWidgets()) {
        for (const ImmagineSvg* immagine : finestra->findChildren<ImmagineSvg*>()) {
            const QLayout* disposizione = immagine->parentWidget()->layout();
            if (disposizione != nullptr && Disposto(disposizione, immagine)) {
                ++disposte;
                // Equal minimum and maximum sizes mean the layout cannot size the picture by
                // contents it does not yet have.
                EXPECT_EQ(immagine->minimumSize(), immagine->maximumSize())
                    << immagine->objectName().toStdString();
            }
        }
    }
    // At least one picture must be placed by a layout for the check to mean anything.
    EXPECT_GT(disposte, 0);
}

// The style the program's style follows here, counting the standard icons it
// is asked for.
class StileContato : public QProxyStyle {
public:
    // Counts each request, then answers as the base style does, so the test can tell whether and
    // when StileIconeDifferite asked it.
    QIcon standardIcon(StandardPixmap icona, const QStyleOption* opzione,
                       const QWidget* widget) const override {
        ++richieste;
        return QProxyStyle::standardIcon(icona, opzione, widget);
    }
    // Mutable because standardIcon is const.
    mutable int richieste = 0;
};

struct IconaStandard {
    const char* caso;
    QStyle::StandardPixmap icona;
    bool conOpzione;
    bool differita;
};

TEST_F(Immagini, ArrowsOfTheStyleLookedUpWhenFirstDrawn) {
    // Only arrows asked for without an option are deferred; an arrow asked for with an option, and
    // a non-arrow icon, are looked up at once.
    const IconaStandard casi[] = {
        {"arrow", QStyle::SP_ArrowLeft, false, true},
        {"other arrow", QStyle::SP_ArrowForward, false, true},
        {"arrow asked with an option", QStyle::SP_ArrowLeft, true, false},
        {"not an arrow", QStyle::SP_MessageBoxWarning, false, false},
    };
    for (const IconaStandard& c : casi) {
        SCOPED_TRACE(c.caso);
        auto* base = new StileContato;
        StileIconeDifferite stile(base);
        QWidget proprietario;
        const QStyleOption opzione;

        const QIcon icona =
            stile.standardIcon(c.icona, c.conOpzione ? &opzione : nullptr, &proprietario);
        EXPECT_FALSE(icona.isNull());
        // Deferred arrows have made no request yet; every other case has made exactly one.
        EXPECT_EQ(base->richieste, c.differita ? 0 : 1);

        const QImage disegno = icona.pixmap(QSize(16, 16), 1.0).toImage();
        // After drawing, every case has made exactly one request: a deferred icon looks its arrow
        // up once, and an icon looked up at once does not ask again.
        EXPECT_EQ(base->richieste, 1);
        // The drawn image must equal the base style's own icon at 16 x 16.
        EXPECT_EQ(disegno, base->standardIcon(c.icona, nullptr, &proprietario)
                               .pixmap(QSize(16, 16), 1.0)
                               .toImage());
    }
}

} // namespace
