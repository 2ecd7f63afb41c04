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
    Launcher() { frmAvvio->show(); }
};

TEST_F(Launcher, IsMaximised) {
    EXPECT_TRUE(frmAvvio->isMaximized());
}

TEST_F(Launcher, HelpShowsTheOverviewAndItsLinkOpensTheManual) {
    QString titolo, testo, didascalia;
    bool solaLettura = false;
    allaFinestraModale([] { clic(frmAvvio, "imgGuida"); },
                       [&](QWidget* guida) {
                           EXPECT_NE(qobject_cast<TfrmGuida*>(guida), nullptr);
                           didascalia = guida->windowTitle();
                           titolo = controllo<QLabel>(guida, "lblTitolo")->text();
                           auto* txtGuida = controllo<QPlainTextEdit>(guida, "txtGuida");
                           testo = txtGuida->toPlainText();
                           solaLettura = txtGuida->isReadOnly();
                           clic(guida, "lnkWeb");
                           clic(guida, "imgPDF");
                           clic(guida, "btnChiudi");
                       });

    EXPECT_EQ(didascalia, QStringLiteral(" Guida all'utilizzo del software"));
    EXPECT_EQ(titolo, QStringLiteral("Uno sguardo a Quadrivello."));
    EXPECT_TRUE(solaLettura);
    const QStringList paragrafi = testo.split(QStringLiteral("\n\n"));
    EXPECT_EQ(paragrafi.size(), 38);
    EXPECT_FALSE(paragrafi.last().isEmpty());
    EXPECT_TRUE(testo.contains(QString::fromUtf8(configurazione::primaPassword)));
    const QUrl manuale = QUrl::fromLocalFile(CartellaProgramma::file("Guida.pdf"));
    EXPECT_EQ(ui.aperti(), (QList<QUrl>{manuale, manuale}));
    EXPECT_TRUE(frmAvvio->findChildren<TfrmGuida*>().isEmpty());
}

TEST_F(Launcher, EachHelpIsAFreshWindowWithItsOwnText) {
    QStringList visti;
    for (const QString& argomento : {QStringLiteral("Primo."), QStringLiteral("Secondo.")}) {
        allaFinestraModale(
            [&] {
                MostraGuida(frmAvvio, argomento, {argomento + " uno", argomento + " due"});
            },
            [&](QWidget* guida) {
                auto* txtGuida = controllo<QPlainTextEdit>(guida, "txtGuida");
                QTest::keyClicks(txtGuida, "scritto");
                visti << controllo<QLabel>(guida, "lblTitolo")->text() + u'|' +
                             txtGuida->toPlainText();
            });
    }

    EXPECT_EQ(visti, (QStringList{"Primo.|Primo. uno\n\nPrimo. due",
                                  "Secondo.|Secondo. uno\n\nSecondo. due"}));
    EXPECT_TRUE(frmAvvio->findChildren<TfrmGuida*>().isEmpty());
}

TEST_F(Launcher, SiteInformationAndCreditsOpenTheMakersAddresses) {
    const QUrl sito(QStringLiteral("https://www.quadrivello.it"));

    clic(frmAvvio, "imgSito");
    EXPECT_EQ(ui.aperti(), QList<QUrl>{sito});

    ui.svuota();
    allaFinestraModale([] { clic(frmAvvio, "imgCopyright"); },
                       [&](QWidget* crediti) {
                           EXPECT_NE(qobject_cast<TfrmSplash*>(crediti), nullptr);
                           EXPECT_EQ(controllo<QLabel>(crediti, "lnkWeb")->text(),
                                     "www.quadrivello.it");
                           clic(crediti, "lnkWeb");
                           clic(crediti, "imgWeb");
                           clic(crediti, "btnChiudi");
                       });
    EXPECT_EQ(ui.aperti(), (QList<QUrl>{sito, sito}));

    ui.svuota();
    bool apertaDopoIlLink = false;
    allaFinestraModale([] { clic(frmAvvio, "imgInfo"); },
                       [&](QWidget* info) {
                           EXPECT_NE(qobject_cast<TfrmInfo*>(info), nullptr);
                           EXPECT_EQ(info->windowTitle(),
                                     QStringLiteral(" Informazioni su Quadrivello"));
                           clic(info, "lnkWeb");
                           clic(info, "imgEmail");
                           apertaDopoIlLink = info->isVisible();
                           clic(info, "btnChiudi");
                       });

    EXPECT_TRUE(apertaDopoIlLink);
    ASSERT_EQ(ui.aperti().size(), 2);
    EXPECT_EQ(ui.aperti()[0], ui.aperti()[1]);
    const QUrl posta = ui.aperti()[0];
    const QUrlQuery domanda(posta);
    EXPECT_EQ(posta.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(posta.path(), QStringLiteral("info@quadrivello.it"));
    EXPECT_EQ(domanda.queryItemValue("subject", QUrl::FullyDecoded), "Software Quadrivello");
    EXPECT_EQ(domanda.queryItemValue("body", QUrl::FullyDecoded),
              "Salve, desidererei avere le seguenti informazioni sul software in oggetto:");
    EXPECT_TRUE(ui.eventi().isEmpty());
}

} // namespace
