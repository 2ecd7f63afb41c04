/*
 * Drives the logo window TfrmLogo as an operator does, through its buttons, keys and file-dialog
 * answers, and checks what it shows and what ends up in Logo.ini and Logo.bmp in the test folder.
 * The Logo fixture opens windows, types the name and reads back the stored name and bitmap.
 * CambioLogo adds pictures to choose from and turns each expected Figura into an image. The ui
 * recorder logs every message and file dialog and hands out queued answers, so most tests also
 * check that nothing unexpected was shown.
 */
#include "common/nucleo/Ini.h"
#include "receipts/ImmagineLogo.h"
#include "receipts/Logo.h"
#include "tests/support/Ambiente.h"
#include "tests/support/Azioni.h"
#include "tests/support/FileNonOrdinari.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// Logo.ini laid out with CRLF line ends and one Denominazione key, the same layout the first test
// expects the window to write; it holds the name Vecchia Ditta.
const QByteArray vecchiaDitta = "[Ditta Emittente]\r\nDenominazione=Vecchia Ditta\r\n";

// Serves both as a picture written to disk and as the expected picture, so a saved and reloaded
// copy matches it through StessaFigura.
QImage Tinta(int larghezza, int altezza, Qt::GlobalColor colore) {
    QImage immagine(larghezza, altezza, QImage::Format_RGB32);
    immagine.fill(colore);
    return immagine;
}

// Pixels compared as plain colour, whatever format each picture came in.
bool StessaFigura(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

class Logo : public Ambiente {
protected:
    // A fresh window shown, as its openers create it.
    static std::unique_ptr<TfrmLogo> apri() {
        // Shown without exec(), so the call returns at once and the test drives the open window
        // directly; the exec() path is covered by the first test.
        auto finestra = std::make_unique<TfrmLogo>();
        finestra->show();
        return finestra;
    }

    // Forwards to the global Clic, which this member of the same name would otherwise hide inside
    // the fixture.
    static void Clic(TfrmLogo& finestra, const QString& nome) { ::Clic(&finestra, nome); }

    static QLineEdit* denominazione(TfrmLogo& finestra) {
        return finestra.findChild<QLineEdit*>("txtDenominazioneDitta");
    }

    static void scrivi(TfrmLogo& finestra, const QString& testo) {
        denominazione(finestra)->clear();
        // Typed key by key rather than set, so that the edit's own limits apply as they would for
        // an operator (260 typed characters are stored as 250 in a later test).
        QTest::keyClicks(denominazione(finestra), testo);
    }

    QString nomeSalvato() const {
        // A missing file or key gives a marker text that no expected name equals, so an unreadable
        // Logo.ini fails the comparison instead of passing as an empty name.
        return LeggiIni(file("Logo.ini"), "Ditta Emittente", "Denominazione")
            .value_or("<illeggibile>");
    }

    // "Logo.bmp" as stored; a null picture when it is missing or not a Windows bitmap.
    QImage bitmapSalvata() const {
        const QByteArray contenuto = leggiFile("Logo.bmp");
        // A file that lacks the bitmap signature, or is missing (leggiFile then gives no bytes),
        // gives a null picture, which never matches an expected image.
        if (!contenuto.startsWith("BM")) {
            return {};
        }
        return QImage::fromData(contenuto, "BMP");
    }

    void salvaFigura(const QString& nome, const QImage& figura, const char* formato) const {
        // An ASSERT in this void helper only returns from the helper; the caller goes on, but
        // gtest still marks the test as failed.
        ASSERT_TRUE(figura.save(file(nome), formato));
    }
};

TEST_F(Logo, FirstUseShowsTheDefaultPictureAndApplyWritesBothFiles) {
    TfrmLogo finestra;
    QString nomeMostrato = "<non mostrato>";
    QImage figuraMostrata;
    // exec() blocks in its modal loop, so the reads and the Apply click happen in the callback
    // that AllaFinestraModale hands the open modal widget.
    AllaFinestraModale([&] { finestra.exec(); },
                       [&](QWidget* modale) {
                           auto* aperta = qobject_cast<TfrmLogo*>(modale);
                           ASSERT_NE(aperta, nullptr);
                           nomeMostrato = denominazione(*aperta)->text();
                           figuraMostrata = aperta->logo();
                           Clic(*aperta, "btnApplica");
                       });

    EXPECT_EQ(finestra.windowTitle(), " Impostazione logo Ditta");
    EXPECT_EQ(nomeMostrato, "");
    EXPECT_TRUE(StessaFigura(figuraMostrata, LogoPredefinito()));
    EXPECT_TRUE(StessaFigura(bitmapSalvata(), LogoPredefinito()));
    // Even an empty name is written, as an empty Denominazione key.
    EXPECT_EQ(leggiFile("Logo.ini"), "[Ditta Emittente]\r\nDenominazione=\r\n");
    EXPECT_TRUE(ui.eventi().isEmpty());
}

// What an opening shows, and that opening and leaving with "Annulla" keeps both files.
TEST_F(Logo, OpeningShowsTheStoredNameAndLogoAndAnnullaKeepsThem) {
    // The exact bytes of a red 30 by 20 bitmap. The cases that have a logo store them, and they
    // are compared byte for byte after Annulla.
    QByteArray rossa;
    {
        const QString percorso = cartella.filePath("rossa.bmp");
        ASSERT_TRUE(Tinta(30, 20, Qt::red).save(percorso, "BMP"));
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        rossa = f.readAll();
    }
    struct Caso {
        const char* caso;
        QByteArray ini; // empty: no file
        QByteArray bmp; // empty: no file
        QString nome;
        QImage figura;
    };
    // "logo that is no picture" has the bitmap signature but cannot be decoded, so the default is
    // shown while the file stays as it was; "logo without a name" has a Logo.ini that lacks the
    // section.
    const Caso casi[] = {
        {"neither file", {}, {}, "", LogoPredefinito()},
        {"name without a logo", vecchiaDitta, {}, "Vecchia Ditta", LogoPredefinito()},
        {"name and logo", vecchiaDitta, rossa, "Vecchia Ditta", Tinta(30, 20, Qt::red)},
        {"logo that is no picture", vecchiaDitta, "BM not a picture", "Vecchia Ditta",
         LogoPredefinito()},
        {"logo without a name", "[Altro]\r\nK=1\r\n", rossa, "", Tinta(30, 20, Qt::red)},
        // Written by hand or by another program: longer than the edit's 250.
        {"long name",
         "[Ditta Emittente]\r\nDenominazione=" + QByteArray(300, 'n') + "\r\n",
         {},
         QString(300, u'n'),
         LogoPredefinito()},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        QFile::remove(file("Logo.ini"));
        QFile::remove(file("Logo.bmp"));
        // An empty field means that the file is removed and not written, so these cases also cover
        // missing files.
        if (!c.ini.isEmpty()) {
            scriviFile("Logo.ini", c.ini);
        }
        if (!c.bmp.isEmpty()) {
            scriviFile("Logo.bmp", c.bmp);
        }

        auto finestra = apri();
        EXPECT_EQ(denominazione(*finestra)->text(), c.nome);
        EXPECT_TRUE(StessaFigura(finestra->logo(), c.figura));
        Clic(*finestra, "btnAnnulla");

        EXPECT_FALSE(finestra->isVisible());
        // Annulla still leaves the name stored as it was shown. For "neither file" this means that
        // Logo.ini now exists with an empty name; for "long name", all 300 characters survive
        // because nothing was typed.
        EXPECT_EQ(nomeSalvato(), c.nome);
        EXPECT_EQ(leggiFile("Logo.bmp"), c.bmp);
    }
    EXPECT_TRUE(ui.eventi().isEmpty());
}

// The name, trimmed, is stored however the window is closed.
TEST_F(Logo, TheNameIsStoredTrimmedAtEveryClose) {
    // Four ways to close the window; each case pairs one of them with the text typed and the name
    // expected in the file.
    const std::function<void(TfrmLogo&)> annulla = [](TfrmLogo& f) {
        Clic(f, "btnAnnulla");
    };
    const std::function<void(TfrmLogo&)> applica = [](TfrmLogo& f) {
        Clic(f, "btnApplica");
    };
    const std::function<void(TfrmLogo&)> esc = [](TfrmLogo& f) {
        QTest::keyClick(denominazione(f), Qt::Key_Escape);
    };
    const std::function<void(TfrmLogo&)> chiudi = [](TfrmLogo& f) {
        f.close();
    };
    struct Caso {
        QString scritto;
        std::function<void(TfrmLogo&)> chiusura;
        QString salvato;
    };
    // 260 x's typed come back as 250; leading and trailing spaces are dropped, and a name of only
    // spaces is stored empty.
    const Caso casi[] = {
        {"  Rossi Parcheggi, Via Po 3 - Tel. 011 5550123  ", annulla,
         "Rossi Parcheggi, Via Po 3 - Tel. 011 5550123"},
        {"   ", applica, ""},
        {QString(260, u'x'), esc, QString(250, u'x')},
        {"Nuova Ditta ", chiudi, "Nuova Ditta"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.scritto.toStdString());
        scriviFile("Logo.ini", vecchiaDitta);
        auto finestra = apri();
        scrivi(*finestra, c.scritto);
        c.chiusura(*finestra);

        EXPECT_FALSE(finestra->isVisible());
        // The file is rewritten with this one section, replacing Vecchia Ditta. toLatin1 is enough
        // because every case text is ASCII.
        EXPECT_EQ(leggiFile("Logo.ini"),
                  "[Ditta Emittente]\r\nDenominazione=" + c.salvato.toLatin1() + "\r\n");
    }
    EXPECT_TRUE(ui.eventi().isEmpty());
}

// Picture expected on screen or on disk; CambioLogo::attesa turns each value into an image.
enum class Figura { Rossa, Predefinita, Bianca, Foto, Disegno };

// One scenario of picture changes: answers queued before opening, buttons pressed in order, the
// closing button, and the picture expected in the window and then in Logo.bmp.
struct Modifica {
    const char* caso;
    QStringList scelti; // answers of the file dialog, in order; empty cancels
    QStringList clic;   // the buttons pressed, in order
    const char* chiusura;
    Figura mostrata;
    Figura salvata;
};

// Lets gtest name each parameter by its case text when it reports a failure.
void PrintTo(const Modifica& m, std::ostream* os) {
    *os << m.caso;
}

// Changes of the picture live in the window until "Applica e chiudi" stores them.
class CambioLogo : public Logo, public ::testing::WithParamInterface<Modifica> {
protected:
    // Every test starts with a red logo stored, a JPEG and a bitmap to choose, and a .jpg file
    // whose content is plain text.
    void SetUp() override {
        QImage foto(60, 40, QImage::Format_RGB32);
        for (int y = 0; y < foto.height(); ++y) {
            for (int x = 0; x < foto.width(); ++x) {
                // A gradient rather than a flat colour, so that the JPEG case really depends on
                // the picture that was chosen.
                foto.setPixelColor(x, y, QColor(x * 4, y * 6, 120));
            }
        }
        salvaFigura("foto.jpg", foto, "JPG");
        salvaFigura("disegno.bmp", Tinta(5, 3, Qt::darkGreen), "BMP");
        salvaFigura("Logo.bmp", Tinta(30, 20, Qt::red), "BMP");
        scriviFile("rotto.jpg", "this is not a picture");
    }

    QImage attesa(Figura figura) const {
        switch (figura) {
        case Figura::Rossa:
            return Tinta(30, 20, Qt::red);
        case Figura::Predefinita:
            return LogoPredefinito();
        case Figura::Bianca:
            // A cleared logo is expected to be a 2 by 2 white picture, both in the window and once
            // applied.
            return Tinta(2, 2, Qt::white);
        case Figura::Foto:
            // Read back from the JPEG file rather than taken from the gradient drawn in SetUp,
            // because JPEG compression changes the pixels.
            return QImage(file("foto.jpg"));
        case Figura::Disegno:
            return Tinta(5, 3, Qt::darkGreen);
        }
        // Reached only for a value outside the enum; the null picture it returns matches nothing.
        return {};
    }
};

TEST_P(CambioLogo, OnlyApplyStoresThePictureShown) {
    const Modifica& m = GetParam();
    for (const QString& scelto : m.scelti) {
        // An empty entry queues a null QString, the answer of a cancelled dialog.
        ui.rispondiFile(scelto.isEmpty() ? QString() : file(scelto));
    }

    auto finestra = apri();
    for (const QString& pulsante : m.clic) {
        Clic(*finestra, pulsante);
    }
    EXPECT_TRUE(StessaFigura(finestra->logo(), attesa(m.mostrata)));
    Clic(*finestra, m.chiusura);

    EXPECT_FALSE(finestra->isVisible());
    EXPECT_TRUE(StessaFigura(bitmapSalvata(), attesa(m.salvata)));
    // Only file dialogs may appear: an unreadable choice falls back to the default without any
    // message, and every dialog carries the same prompt and filter.
    for (const InterazioneProva::Evento& e : ui.eventi()) {
        EXPECT_EQ(e.tipo, InterazioneProva::Tipo::ScegliFile);
        EXPECT_EQ(e.testo, "Selezionare il logo della Ditta in formato Jpeg o Bitmap.");
        EXPECT_EQ(e.dettaglio,
                  "Immagine JPEG (*.jpg; *.jpeg)|*.jpg;*.jpeg|Immagine Bitmap (*.bmp)|*.bmp");
    }
    // One dialog per queued answer, so each answer was consumed.
    EXPECT_EQ(ui.eventi().size(), m.scelti.size());
}

// The two Annulla cases show the new or cleared picture but keep the red one on disk; the dialog
// cancelled case keeps red both in the window and on disk.
INSTANTIATE_TEST_SUITE_P(
    Logo, CambioLogo,
    ::testing::Values(
        Modifica{"JPEG chosen, applied",
                 {"foto.jpg"},
                 {"btnSfoglia"},
                 "btnApplica",
                 Figura::Foto,
                 Figura::Foto},
        Modifica{"bitmap chosen, applied",
                 {"disegno.bmp"},
                 {"btnSfoglia"},
                 "btnApplica",
                 Figura::Disegno,
                 Figura::Disegno},
        Modifica{
            "cleared, applied", {}, {"btnCancLogo"}, "btnApplica", Figura::Bianca, Figura::Bianca},
        Modifica{"unreadable picture chosen",
                 {"rotto.jpg"},
                 {"btnSfoglia"},
                 "btnApplica",
                 Figura::Predefinita,
                 Figura::Predefinita},
        Modifica{"cleared, default put back",
                 {},
                 {"btnCancLogo", "imgEuro"},
                 "btnApplica",
                 Figura::Predefinita,
                 Figura::Predefinita},
        Modifica{
            "dialog cancelled", {""}, {"btnSfoglia"}, "btnApplica", Figura::Rossa, Figura::Rossa},
        Modifica{"two pictures chosen, the second kept",
                 {"foto.jpg", "disegno.bmp"},
                 {"btnSfoglia", "btnSfoglia"},
                 "btnApplica",
                 Figura::Disegno,
                 Figura::Disegno},
        Modifica{"JPEG chosen, Annulla",
                 {"foto.jpg"},
                 {"btnSfoglia"},
                 "btnAnnulla",
                 Figura::Foto,
                 Figura::Rossa},
        Modifica{
            "cleared, Annulla", {}, {"btnCancLogo"}, "btnAnnulla", Figura::Bianca, Figura::Rossa}));

TEST_F(Logo, SettingsThatCannotBeWrittenGiveAClearErrorAndTheWindowStillCloses) {
    scriviFile("Logo.ini", vecchiaDitta);
    salvaFigura("Logo.bmp", Tinta(30, 20, Qt::red), "BMP");
    const QByteArray logo = leggiFile("Logo.bmp");
    {
        // Both the file and the folder are made read-only for this block only, so neither an
        // in-place write nor a new file beside it can succeed.
        SolaLettura fileIni(file("Logo.ini"));
        SolaLettura programma(cartella.path());
        // Skips the test where the files stay writable despite the read-only setting, since
        // nothing could fail there.
        SALTA_SE_SCRIVIBILE(fileIni);
        SALTA_SE_SCRIVIBILE(programma);

        auto finestra = apri();
        scrivi(*finestra, "Nuova Ditta");
        // The logo is cleared as well. That change is not stored either, as the last check shows,
        // and it adds no message of its own, so exactly one event is expected.
        Clic(*finestra, "btnCancLogo");
        Clic(*finestra, "btnApplica");

        EXPECT_FALSE(finestra->isVisible());
        ASSERT_EQ(ui.eventi().size(), 1);
        EXPECT_EQ(ui.ultimo().tipo, InterazioneProva::Tipo::ErroreGenerale);
        EXPECT_EQ(ui.ultimo().testo,
                  "Impossibile salvare la denominazione della Ditta: il file \"" +
                      file("Logo.ini") + "\" non può essere scritto.");
    }
    // Read after the block ends, once write access is back.
    EXPECT_EQ(nomeSalvato(), "Vecchia Ditta");
    EXPECT_EQ(leggiFile("Logo.bmp"), logo);
}

// Settings that cannot be read leave the stored logo unread as well.
TEST_F(Logo, UnreadableSettingsShowTheDefaultPictureAndReportTheFailureOnClosing) {
    // A folder named Logo.ini: the settings path exists but cannot be read or written as a file.
    ASSERT_TRUE(QDir(cartella.path()).mkdir("Logo.ini"));
    salvaFigura("Logo.bmp", Tinta(30, 20, Qt::red), "BMP");

    auto finestra = apri();
    EXPECT_EQ(denominazione(*finestra)->text(), "");
    // The red bitmap on disk is not shown: the default is shown because the settings could not be
    // read.
    EXPECT_TRUE(StessaFigura(finestra->logo(), LogoPredefinito()));
    Clic(*finestra, "btnAnnulla");

    EXPECT_FALSE(finestra->isVisible());
    // Nothing is reported while the window is open; the single error appears on closing, when the
    // name cannot be written over the folder.
    ASSERT_EQ(ui.eventi().size(), 1);
    EXPECT_EQ(ui.ultimo().tipo, InterazioneProva::Tipo::ErroreGenerale);
}

// A FIFO, or a link "zero.pdf" to /dev/zero, chosen as the logo would block
// the window for ever or read without end: it is refused with a message that
// names it, and the picture shown stays.
TEST_F(Logo, AChosenFileThatIsNotARegularFileIsRefusedAndThePictureStays) {
    salvaFigura("Logo.bmp", Tinta(30, 20, Qt::red), "BMP");
    const QByteArray logo = leggiFile("Logo.bmp");
    // The special files are created in a separate temporary folder, away from the program folder
    // that is compared elsewhere.
    QTemporaryDir altrove;
    auto finestra = apri();
    // The same window stays open across all cases, so each refusal must leave the red picture in
    // place for the next one.
    for (const FileNonOrdinario& nonOrdinario : FileNonOrdinari()) {
        SCOPED_TRACE(nonOrdinario.caso);
        const QString scelto = altrove.filePath(nonOrdinario.nome);
        ASSERT_TRUE(nonOrdinario.crea(scelto));
        // Answer for the next press of the browse button.
        ui.rispondiFile(scelto);

        Clic(*finestra, "btnSfoglia");
        EXPECT_EQ(ui.ultimo().tipo, InterazioneProva::Tipo::Errore);
        EXPECT_EQ(ui.ultimo().testo,
                  QStringLiteral("Attenzione: il file \"%1\" non può essere usato come logo: non "
                                 "è un file ordinario, ma %2.")
                      .arg(scelto, QString::fromUtf8(nonOrdinario.natura)));
        EXPECT_TRUE(StessaFigura(finestra->logo(), Tinta(30, 20, Qt::red)));
    }
    // After every refusal, Apply still stores the red picture it kept showing.
    Clic(*finestra, "btnApplica");
    EXPECT_TRUE(StessaFigura(bitmapSalvata(), Tinta(30, 20, Qt::red)));
}

} // namespace
