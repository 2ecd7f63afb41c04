#include "common/Collegamento.h"
#include "common/OpenURL.h"
#include "tests/support/Ambiente.h"

#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

class Apertura : public Ambiente {};

TEST_F(Apertura, HandsEachKindOfTargetToTheDesktopAsAUrl) {
    const struct {
        QString bersaglio;
        QUrl atteso;
    } casi[] = {
        {"/cartella con spazi/Guida.pdf", QUrl::fromLocalFile("/cartella con spazi/Guida.pdf")},
        {"\"/cartella con spazi/Guida.pdf\"", QUrl::fromLocalFile("/cartella con spazi/Guida.pdf")},
        {"/prog/Documenti_Allegati/", QUrl::fromLocalFile("/prog/Documenti_Allegati/")},
        {"/prog/#1 100%.xls", QUrl::fromLocalFile("/prog/#1 100%.xls")},
        {"https://www.quadrivello.it", QUrl("https://www.quadrivello.it")},
        {"HTTP://www.quadrivello.it/a b", QUrl("http://www.quadrivello.it/a%20b")},
        {"\"mailto:cliente@esempio.it\"", QUrl("mailto:cliente@esempio.it")},
        {"mailto:a@b.it?subject=Oggetto con spazi&body=Salve, testo:",
         QUrl("mailto:a@b.it?subject=Oggetto%20con%20spazi&body=Salve,%20testo:")},
    };
    for (const auto& c : casi) {
        ui.svuota();
        TMisc::Open(c.bersaglio);
        ASSERT_EQ(ui.aperti().size(), 1);
        EXPECT_EQ(ui.aperti()[0], c.atteso) << c.bersaglio.toStdString();
    }
    EXPECT_EQ(QUrl::fromLocalFile("/cartella con spazi/Guida.pdf").toLocalFile(),
              "/cartella con spazi/Guida.pdf");
}

TEST(Collegamento, IsOrangeWhileHeldAndClicksFromTextOrPicture) {
    QWidget finestra;
    auto* link = new Collegamento(&finestra);
    auto* immagine = new QToolButton(&finestra);
    link->setText("Visualizza guida in formato PDF");
    link->resize(200, 30);
    link->lega(immagine);
    QSignalSpy clic(link, &Collegamento::cliccato);
    EXPECT_EQ(link->colore(), Collegamento::bluScuro);

    for (QWidget* bersaglio : {static_cast<QWidget*>(link), static_cast<QWidget*>(immagine)}) {
        QTest::mousePress(bersaglio, Qt::LeftButton);
        EXPECT_EQ(link->colore(), Collegamento::arancio);
        QTest::mouseRelease(bersaglio, Qt::LeftButton);
        EXPECT_EQ(link->colore(), Collegamento::bluScuro);
    }
    EXPECT_EQ(clic.count(), 2);
}

} // namespace
