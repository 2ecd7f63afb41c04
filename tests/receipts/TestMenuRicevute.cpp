/*
 * Tests the year chooser frmMenuRicevute that comes before the receipts window. It covers the year
 * proposed, which keys and pasted text reach the year field, the warning for a year that is not
 * four digits, and opening a year in frmRicevute. It also checks where each way of closing and
 * each link leads: the launcher frmAvvio, the chart window frmStatistiche or the logo dialog. The
 * FinestreRicevute fixture provides these windows and the ui recorder, and the expected proposed
 * year is 2026.
 */
#include "receipts/MenuRicevute.h"
#include "receipts/Ricevute.h"
#include "shell/Avvio.h"
#include "summaries/Statistiche.h"
#include "tests/receipts/FinestreRicevute.h"

#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

namespace {

using Tipo = InterazioneProva::Tipo;

class SceltaAnno : public FinestreRicevute {
protected:
    // The chooser is shown and made active, so focus checks through HaIlFuoco see its field.
    void mostra() {
        frmMenuRicevute->show();
        Attiva(frmMenuRicevute);
    }
    QLineEdit* anno() const { return frmMenuRicevute->findChild<QLineEdit*>("txtAnnoPreventivi"); }
    // Closes the chooser by its title bar: the window it shows then.
    static QWidget* mostrataAllaChiusura() {
        // The three possible targets are hidden first, so any window visible afterwards was shown
        // by the close itself.
        const QList<QWidget*> finestre = {frmAvvio, frmRicevute, frmStatistiche};
        for (QWidget* finestra : finestre) {
            finestra->hide();
        }
        frmMenuRicevute->close();
        EXPECT_FALSE(frmMenuRicevute->isVisible());
        QWidget* mostrata = nullptr;
        for (QWidget* finestra : finestre) {
            if (finestra->isVisible()) {
                // A second visible window fails here; the one found last is returned.
                EXPECT_EQ(mostrata, nullptr) << "one window only";
                mostrata = finestra;
            }
        }
        return mostrata;
    }
};

TEST_F(SceltaAnno, ProposesTheCurrentYear) {
    mostra();
    EXPECT_EQ(anno()->text(), "2026");
    EXPECT_EQ(anno()->maxLength(), 4);
    EXPECT_TRUE(HaIlFuoco(anno()));
    EXPECT_EQ(mostrataAllaChiusura(), frmAvvio);
}

TEST_F(SceltaAnno, OnlyDigitsAndTheEditingKeysReachTheYear) {
    mostra();
    struct Caso {
        QString digitato;
        std::optional<Qt::Key> tasto;
        QString atteso;
    };
    const Caso casi[] = {
        {"a1-b2. 3", {}, "123"},
        {"205", Qt::Key_Backspace, "20"},
        {"205", Qt::Key_Left, "205"},
        {"25", Qt::Key_Home, "25"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.digitato.toStdString());
        anno()->clear();
        QTest::keyClicks(anno(), c.digitato);
        if (c.tasto) {
            QTest::keyClick(anno(), *c.tasto);
        }
        EXPECT_EQ(anno()->text(), c.atteso);
    }
    // Left then a digit: the arrow really moved the cursor.
    anno()->setText("206");
    // With the cursor at the end of "206", Left puts it before the 6, so typing 2 gives "2026".
    QTest::keyClick(anno(), Qt::Key_Left);
    QTest::keyClicks(anno(), "2");
    EXPECT_EQ(anno()->text(), "2026");
}

TEST_F(SceltaAnno, TextFromTheClipboardNeverNamesAFile) {
    mostra();
    const QString avviso = "Attenzione: indicare l'anno solare utilizzando quattro cifre.";
    for (const QString& incollato :
         {QString("../x"), QString("20 26"), QString::fromUtf8("２０２６")}) {
        SCOPED_TRACE(incollato.toStdString());
        anno()->clear();
        QGuiApplication::clipboard()->setText(incollato);
        anno()->paste();
        EXPECT_EQ(anno()->text(), "");

        // Apri with the empty field gives the four-digit warning instead of opening anything.
        Clic(frmMenuRicevute, "btnApriPreventivi");
        EXPECT_EQ(ui.ultimo().testo, avviso);
    }
    // Four characters that are not all digits never become a file name either.
    anno()->setText("../x");
    Clic(frmMenuRicevute, "btnApriPreventivi");
    EXPECT_EQ(ui.ultimo().testo, avviso);
    // Three pastes and the set text give four warnings and no other event.
    EXPECT_EQ(ui.eventi().size(), 4);
    EXPECT_EQ(etichetta("lblFile")->text(), "");
    // No file is created beside the folder from the "../x" text.
    EXPECT_FALSE(QFile::exists(file("../x.ric")));
    EXPECT_TRUE(frmMenuRicevute->isVisible());
}

TEST_F(SceltaAnno, AYearOfThreeDigitsIsRefused) {
    mostra();
    anno()->setText("202");
    Clic(frmMenuRicevute, "btnApriPreventivi");

    ASSERT_EQ(ui.eventi().size(), 1);
    EXPECT_EQ(ui.ultimo().tipo, Tipo::Avviso);
    EXPECT_EQ(ui.ultimo().testo, "Attenzione: indicare l'anno solare utilizzando quattro cifre.");
    EXPECT_TRUE(frmMenuRicevute->isVisible());
    EXPECT_TRUE(HaIlFuoco(anno()));
    EXPECT_FALSE(frmRicevute->isVisible());
    EXPECT_EQ(etichetta("lblFile")->text(), "");
    // A refused year leaves the chooser in its first state: closing still leads to the launcher.
    EXPECT_EQ(mostrataAllaChiusura(), frmAvvio);
}

TEST_F(SceltaAnno, EnterThenApriOpensTheYear) {
    mostra();
    anno()->setText("2025");
    // Return in the field only moves focus to Apri; the chooser stays open until Return is pressed
    // on the button.
    QTest::keyClick(anno(), Qt::Key_Return);
    auto* apri = frmMenuRicevute->findChild<QPushButton*>("btnApriPreventivi");
    ASSERT_TRUE(HaIlFuoco(apri));
    EXPECT_TRUE(frmMenuRicevute->isVisible());

    QTest::keyClick(apri, Qt::Key_Return);

    // The file opened is the year followed by .ric in the test folder, and the title names the
    // year.
    EXPECT_EQ(etichetta("lblFile")->text(), file("2025.ric"));
    EXPECT_EQ(etichetta("txtAnno")->text(), "2025");
    EXPECT_EQ(frmRicevute->windowTitle(),
              " Quadrivello - Emissione ricevute e tagliandi anno 2025");
    EXPECT_FALSE(frmMenuRicevute->isVisible());
    EXPECT_TRUE(frmRicevute->isVisible());
}

TEST_F(SceltaAnno, ClosingWithoutAYearShowsTheLauncher) {
    const std::pair<const char*, std::function<void()>> chiusure[] = {
        {"title bar",
         [] {
             frmMenuRicevute->close();
         }},
        {"exit picture",
         [] {
             Clic(frmMenuRicevute, "imgEsci");
         }},
    };
    for (const auto& [nome, chiudi] : chiusure) {
        SCOPED_TRACE(nome);
        mostra();
        frmAvvio->hide();
        // A refused Apri first, so closing happens after a warning has been shown.
        anno()->setText("202");
        Clic(frmMenuRicevute, "btnApriPreventivi");

        chiudi();

        EXPECT_FALSE(frmMenuRicevute->isVisible());
        EXPECT_TRUE(frmAvvio->isVisible());
        EXPECT_FALSE(frmRicevute->isVisible());
    }
}

TEST_F(SceltaAnno, TheChartLinkAndItsPictureShowTheChartWindow) {
    for (const char* sorgente : {"lnkStatistiche", "imgStatistiche"}) {
        SCOPED_TRACE(sorgente);
        mostra();
        frmAvvio->hide();
        // A failed Apri first: the link still leads to the chart.
        anno()->setText("202");
        Clic(frmMenuRicevute, "btnApriPreventivi");

        QTest::mouseClick(frmMenuRicevute->findChild<QWidget*>(sorgente), Qt::LeftButton);

        EXPECT_FALSE(frmMenuRicevute->isVisible());
        EXPECT_TRUE(frmStatistiche->isVisible());
        EXPECT_FALSE(frmAvvio->isVisible());
        EXPECT_FALSE(frmRicevute->isVisible());
        // Hidden so that the next source starts with no window left showing.
        frmStatistiche->hide();
    }
}

TEST_F(SceltaAnno, ShowingAgainResetsTheYearAndTheMode) {
    mostra();
    anno()->setText("1999");
    // 1999 opens the receipts window and hides the chooser. When the chooser is shown again, it
    // must propose 2026 again and close to the launcher, not to the receipts window.
    Clic(frmMenuRicevute, "btnApriPreventivi");
    frmRicevute->hide();

    mostra();
    EXPECT_EQ(anno()->text(), "2026");
    EXPECT_EQ(mostrataAllaChiusura(), frmAvvio);
}

TEST_F(SceltaAnno, TheLogoLinkAndItsPictureOpenTheLogoWindow) {
    mostra();
    for (const char* sorgente : {"lnkWeb", "imgEmail"}) {
        SCOPED_TRACE(sorgente);
        QString aperta;
        QWidget* proprietario = nullptr;
        // AlDialogo performs the click and hands over the dialog while it is open, so its class
        // and owner can be read before it closes.
        AlDialogo([&] { Clic(frmMenuRicevute, sorgente); },
                  [&](QDialog* dialogo) {
                      aperta = dialogo->metaObject()->className();
                      proprietario = dialogo->parentWidget();
                  });

        EXPECT_EQ(aperta, "TfrmLogo");
        EXPECT_EQ(proprietario, frmMenuRicevute);
        // Once closed, no dialog is left among the chooser's children, so repeated openings do not
        // pile up.
        EXPECT_TRUE(frmMenuRicevute->findChildren<QDialog*>().isEmpty());
        // The chooser is made active again, so the second source is clicked as it was the first
        // time.
        Attiva(frmMenuRicevute);
    }
    EXPECT_EQ(mostrataAllaChiusura(), frmAvvio);
}

} // namespace
