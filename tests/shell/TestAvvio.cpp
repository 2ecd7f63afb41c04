/*
 * Tests the launcher window, shown by this fixture's constructor. It opens maximised, and its help
 * icon shows a read-only guide whose link and PDF icon open the manual. Each help call builds a
 * new window that is gone once closed. The site, credits and information icons are checked for the
 * web and mail URLs they open, which ui records instead of passing them to the desktop.
 */
#include "Configurazione.h"
#include "common/interfaccia/Guida.h"
#include "common/nucleo/CartellaProgramma.h"
#include "shell/Avvio.h"
#include "shell/Info.h"
#include "shell/Splash.h"
#include "tests/shell/Finestre.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QUrlQuery>
#include <QtTest>

namespace {

class Launcher : public Finestre {
protected:
    // Shown here so that every test starts with the launcher visible.
    Launcher() { frmAvvio->show(); }
};

TEST_F(Launcher, IsMaximised) {
    EXPECT_TRUE(frmAvvio->isMaximized());
}

TEST_F(Launcher, HelpShowsTheOverviewAndItsLinkOpensTheManual) {
    QString titolo, testo, didascalia;
    bool solaLettura = false;
    // AllaFinestraModale runs the first function and hands the modal window it opens to the second
    // function.
    AllaFinestraModale([] { Clic(frmAvvio, "imgGuida"); },
                       [&](QWidget* guida) {
                           EXPECT_NE(qobject_cast<TfrmGuida*>(guida), nullptr);
                           didascalia = guida->windowTitle();
                           titolo = ControlloDi<QLabel>(guida, "lblTitolo")->text();
                           auto* txtGuida = ControlloDi<QPlainTextEdit>(guida, "txtGuida");
                           testo = txtGuida->toPlainText();
                           solaLettura = txtGuida->isReadOnly();
                           // The link and the PDF icon both open the same manual, which gives the
                           // two equal URLs checked below.
                           Clic(guida, "lnkWeb");
                           Clic(guida, "imgPDF");
                           Clic(guida, "btnChiudi");
                       });

    EXPECT_EQ(didascalia, QStringLiteral(" Guida all'utilizzo del software"));
    EXPECT_EQ(titolo, QStringLiteral("Uno sguardo a Quadrivello."));
    EXPECT_TRUE(solaLettura);
    // Paragraphs are separated by a blank line. Exactly 38 of them, with a non-empty last one,
    // means there is no trailing separator.
    const QStringList paragrafi = testo.split(QStringLiteral("\n\n"));
    EXPECT_EQ(paragrafi.size(), 38);
    EXPECT_FALSE(paragrafi.last().isEmpty());
    // The guide text quotes the first password from the configuration.
    EXPECT_TRUE(testo.contains(QString::fromUtf8(configurazione::primaPassword)));
    const QUrl manuale = QUrl::fromLocalFile(CartellaProgramma::File("Guida.pdf"));
    EXPECT_EQ(ui.aperti(), (QList<QUrl>{manuale, manuale}));
    // No guide is left as a child of the launcher once closed.
    EXPECT_TRUE(frmAvvio->findChildren<TfrmGuida*>().isEmpty());
}

TEST_F(Launcher, EachHelpIsAFreshWindowWithItsOwnText) {
    QStringList visti;
    for (const QString& argomento : {QStringLiteral("Primo."), QStringLiteral("Secondo.")}) {
        AllaFinestraModale(
            [&] {
                MostraGuida(frmAvvio, argomento, {argomento + " uno", argomento + " due"});
            },
            [&](QWidget* guida) {
                auto* txtGuida = ControlloDi<QPlainTextEdit>(guida, "txtGuida");
                // The typed keys must leave no trace in the text checked below, and each call must
                // show its own title and its paragraphs joined by a blank line.
                QTest::keyClicks(txtGuida, "scritto");
                visti << ControlloDi<QLabel>(guida, "lblTitolo")->text() + u'|' +
                             txtGuida->toPlainText();
            });
    }

    EXPECT_EQ(visti, (QStringList{"Primo.|Primo. uno\n\nPrimo. due",
                                  "Secondo.|Secondo. uno\n\nSecondo. due"}));
    EXPECT_TRUE(frmAvvio->findChildren<TfrmGuida*>().isEmpty());
}

TEST_F(Launcher, SiteInformationAndCreditsOpenTheMakersAddresses) {
    const QUrl sito(QStringLiteral("https://www.quadrivello.it"));

    // Opened URLs are recorded by ui; svuota clears them between the three checks.
    Clic(frmAvvio, "imgSito");
    EXPECT_EQ(ui.aperti(), QList<QUrl>{sito});

    ui.svuota();
    AllaFinestraModale([] { Clic(frmAvvio, "imgCopyright"); },
                       [&](QWidget* crediti) {
                           EXPECT_NE(qobject_cast<TfrmSplash*>(crediti), nullptr);
                           EXPECT_EQ(ControlloDi<QLabel>(crediti, "lnkWeb")->text(),
                                     "www.quadrivello.it");
                           Clic(crediti, "lnkWeb");
                           Clic(crediti, "imgWeb");
                           Clic(crediti, "btnChiudi");
                       });
    // The credits link and web icon both open the site.
    EXPECT_EQ(ui.aperti(), (QList<QUrl>{sito, sito}));

    ui.svuota();
    bool apertaDopoIlLink = false;
    AllaFinestraModale([] { Clic(frmAvvio, "imgInfo"); },
                       [&](QWidget* info) {
                           EXPECT_NE(qobject_cast<TfrmInfo*>(info), nullptr);
                           EXPECT_EQ(info->windowTitle(),
                                     QStringLiteral(" Informazioni su Quadrivello"));
                           Clic(info, "lnkWeb");
                           Clic(info, "imgEmail");
                           // Taken after the link is clicked, to show the information window does
                           // not close on it.
                           apertaDopoIlLink = info->isVisible();
                           Clic(info, "btnChiudi");
                       });

    EXPECT_TRUE(apertaDopoIlLink);
    ASSERT_EQ(ui.aperti().size(), 2);
    // The link and the mail icon open the same mailto URL.
    EXPECT_EQ(ui.aperti()[0], ui.aperti()[1]);
    const QUrl posta = ui.aperti()[0];
    const QUrlQuery domanda(posta);
    EXPECT_EQ(posta.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(posta.path(), QStringLiteral("info@quadrivello.it"));
    // FullyDecoded compares the subject and body with their percent-encoding removed.
    EXPECT_EQ(domanda.queryItemValue("subject", QUrl::FullyDecoded), "Software Quadrivello");
    EXPECT_EQ(domanda.queryItemValue("body", QUrl::FullyDecoded),
              "Salve, desidererei avere le seguenti informazioni sul software in oggetto:");
    // Opened URLs are not among the recorded events, and no other event was recorded.
    EXPECT_TRUE(ui.eventi().isEmpty());
}

} // namespace
