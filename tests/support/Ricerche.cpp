/*
 * Checks shared by the search-dialog tests, finding the dialog's controls by object name through
 * ControlloDi.
 */
#include "tests/support/Ricerche.h"

#include "common/interfaccia/ListaRisultati.h"
#include "common/nucleo/Archivio.h"
#include "tests/support/Azioni.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>

void VerificaAperturaRicerca(QDialog* d, const QString& titolo, const char* primoCriterio) {
    EXPECT_EQ(d->windowTitle(), titolo);
    EXPECT_LE(d->frameGeometry().width(), 1024);
    EXPECT_LE(d->frameGeometry().height(), 768 - 40);
    EXPECT_EQ(d->minimumSize(), d->maximumSize()) << "a fixed border";
    EXPECT_FALSE(d->windowFlags().testFlag(Qt::WindowCloseButtonHint));

    auto* avvio = ControlloDi(d, "panAvvio");
    auto* risultati = ControlloDi(d, "panContainer");
    EXPECT_EQ(avvio->geometry(), risultati->geometry());
    EXPECT_TRUE(avvio->isVisible());
    EXPECT_FALSE(risultati->isVisible());
    for (const char* nascosto : {"lblAttendere", "lblConta"}) {
        EXPECT_FALSE(ControlloDi(d, nascosto)->isVisible()) << nascosto;
    }
    EXPECT_TRUE(HaIlFuoco(ControlloDi(d, primoCriterio)));
}

void VerificaCatenaCriteri(QDialog* d, std::span<const char* const> criteri) {
    // The loop runs one step more than there are criteria, so the index wraps and Enter on the
    // last criterion is checked to bring the focus back to the first. With three criteria it
    // visits 0, 1, 2, 0.
    for (std::size_t volta = 0; volta <= criteri.size(); ++volta) {
        const char* attuale = criteri[volta % criteri.size()];
        SCOPED_TRACE(attuale);
        auto* e = ControlloDi<QLineEdit>(d, attuale);
        ASSERT_TRUE(HaIlFuoco(e));
        for (const char* nome : criteri) {
            // nome + 3 drops the first three characters, so "txtNome" gives the frame "effNome".
            auto* f = ControlloDi(d, QStringLiteral("eff") + QString::fromLatin1(nome + 3));
            EXPECT_EQ(f->isVisible(), nome == attuale) << nome;
            if (nome == attuale) {
                // A criterion at (10,20) of 100 x 21 must have its frame at (6,16) of 108 x 29.
                EXPECT_EQ(f->geometry(), e->geometry().adjusted(-4, -4, 4, 4));
            }
        }
        QTest::keyClick(e, Qt::Key_Return);
        EXPECT_EQ(e->text(), "") << "Enter types nothing";
    }
}

void VerificaAccessoNegato(QDialog* d, const InterazioneProva& ui, const char* criterio,
                           const QString& testo, const std::function<void()>& sblocca,
                           qsizetype trovate) {
    auto* campo = ControlloDi<QLineEdit>(d, criterio);
    campo->setFocus();
    Digita(campo, testo);
    Clic(d, "btnCerca");

    // Exactly one interaction must have been recorded, the access message, before the panels are
    // checked.
    ASSERT_EQ(ui.eventi().size(), 1);
    EXPECT_EQ(ui.ultimo().tipo, InterazioneProva::Tipo::Messaggio);
    EXPECT_EQ(ui.ultimo().testo, MessaggioAccessoArchivio);
    EXPECT_TRUE(ControlloDi(d, "panAvvio")->isVisible());
    EXPECT_FALSE(ControlloDi(d, "panContainer")->isVisible());
    EXPECT_TRUE(ControlloDi(d, "lblAttendere")->isVisible());
    EXPECT_EQ(campo->text(), testo);

    // The second search reuses the text still in the field from the refused one.
    sblocca();
    Clic(d, "btnCerca");
    EXPECT_TRUE(ControlloDi(d, "panContainer")->isVisible());
    EXPECT_EQ(ControlloDi<ListaRisultati>(d, "lstRecords")->conta(), trovate);
}
