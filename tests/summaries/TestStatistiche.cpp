/*
 * Tests the yearly receipts statistics window. It covers the year panel it starts on, and how Apri
 * either reads the year's archive into twelve monthly points on the chart panel or stays with a
 * warning. It also covers the chart kind kept across showings, the ways of closing that bring back
 * the launcher, printing with its question, copies box and print dialog, and the help and hint
 * line. The window and the launcher outlive each case, so the loops hide, show and clear the
 * recorded interactions before each one. Controls are found by object name.
 */
#include "shell/Avvio.h"
#include "summaries/Grafico.h"
#include "summaries/Statistiche.h"
#include "tests/report/LetturaPdf.h"
#include "tests/summaries/RicevuteProva.h"
#include "tests/support/Finestre.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>

namespace {

using Tipo = InterazioneProva::Tipo;

class Statistiche : public Finestre {
protected:
    // Showing again after a hide puts the window back on the year panel, as later tests rely on.
    void mostra() {
        frmStatistiche->show();
        Attiva(frmStatistiche);
    }
    // Types the year over the proposed one and presses Apri.
    void apri(const QString& anno) {
        // Cleared first because the proposed year is already there and the field holds at most
        // four characters.
        anno_()->clear();
        Digita(anno_(), anno);
        Clic(frmStatistiche, "btnApri");
    }
    QLineEdit* anno_() const { return ControlloDi<QLineEdit>(frmStatistiche, "txtAnno"); }
    Grafico* grafico() const { return ControlloDi<Grafico>(frmStatistiche, "ChartStats"); }
    QString testo(const char* nome) const {
        return ControlloDi<QLabel>(frmStatistiche, nome)->text();
    }
    // True only once Apri has moved from the year panel to the chart panel.
    bool suGrafico() const {
        return ControlloDi(frmStatistiche, "panContainer")->isVisible() &&
               !ControlloDi(frmStatistiche, "panAvvio")->isVisible();
    }
    static QList<double> valori(const Grafico* g) {
        QList<double> v;
        for (const Grafico::Punto& p : g->punti()) {
            v << p.valore;
        }
        return v;
    }
};

// The proposed year is the one of the fixture's fixed clock. The field is already full at four
// characters, so typing "x" changes nothing. Return only moves the focus to Apri, and no archive
// is created because nothing was opened.
TEST_F(Statistiche, ShowingStartsOnTheYearPanelAndEnterOnlyMovesToApri) {
    mostra();
    EXPECT_EQ(anno_()->text(), "2026");
    EXPECT_EQ(anno_()->maxLength(), 4);
    EXPECT_TRUE(HaIlFuoco(anno_()));
    EXPECT_FALSE(suGrafico());

    Digita(anno_(), "x");
    QTest::keyClick(anno_(), Qt::Key_Return);

    EXPECT_EQ(anno_()->text(), "2026");
    EXPECT_TRUE(HaIlFuoco(ControlloDi(frmStatistiche, "btnApri")));
    EXPECT_FALSE(suGrafico());
    EXPECT_FALSE(QFile::exists(file("2026.ric")));
}

// The reading itself is tested on its own; here what the window makes of it.
TEST_F(Statistiche, ApriShowsTheYearsTwelvePointsOrStaysOnTheYearPanel) {
    struct Caso {
        const char* nome;
        QString anno;
        std::vector<VoceProva> ricevute; // into 2024.ric; none: no archive
        bool avviso;
        bool grafico; // moved to the chart panel
        std::map<QString, QString> totali;
        QList<double> punti;
    };
    const QList<double> zeri(12, 0);
    // Three digits give the warning, put the focus back on the year and create no archive. With no
    // archive, Apri creates one and shows twelve zeros. March sums 0,40 + 0,40 = 0,80 and then
    // rounds to 1, where rounding each receipt would give 0; June's 1234,5 rounds to 1235, and
    // another year's receipt is left out. An amount that is not a number stops the reading:
    // February shows 0,4 unrounded, May stays 0 because its 9,00 comes after the bad amount, and
    // the window stays on the year panel with an empty chart.
    const Caso casi[] = {
        {"three digits", "202", {}, true, false, {}, {}},
        {"no archive: twelve zeros", "2024", {}, false, true, {{"memMarzo", "0"}}, zeri},
        {"sums rounded once, another year skipped",
         "2024",
         {{"01/03/2024", "Rossi", "0,40"},
          {"31/03/2024", "Rossi", "0,40"},
          {"15/06/2024", "Bianchi", "1234,5"},
          {"20/06/2023", "Verdi", "99,00"}},
         false,
         true,
         {{"memMarzo", "1"}, {"memGiugno", "1235"}},
         {0, 0, 1, 0, 0, 1235, 0, 0, 0, 0, 0, 0}},
        {"an amount that is not a number: the sums so far",
         "2024",
         {{"15/02/2024", "Rossi", "0,40"},
          {"16/04/2024", "Rossi", "abc"},
          {"17/05/2024", "Rossi", "9,00"}},
         false,
         false,
         {{"memFebbraio", "0,4"}, {"memMaggio", "0"}},
         {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Removed first, so a case without receipts really has no archive, whatever the previous
        // case wrote.
        QFile::remove(file("2024.ric"));
        if (!c.ricevute.empty()) {
            scriviFile("2024.ric", ArchivioProva(c.ricevute));
        }
        // svuota drops the previous case's events, and hiding then showing returns the window to
        // the year panel.
        ui.svuota();
        frmStatistiche->hide();
        mostra();

        apri(c.anno);

        EXPECT_EQ(ui.testi(), c.avviso ? QStringList{"Attenzione: indicare l'anno solare "
                                                     "utilizzando quattro cifre."}
                                       : QStringList{});
        EXPECT_EQ(HaIlFuoco(anno_()), c.avviso);
        EXPECT_EQ(suGrafico(), c.grafico);
        // The archive exists after each valid year even with no receipts, and is not created for a
        // refused year.
        EXPECT_EQ(QFile::exists(file("2024.ric")), !c.avviso);
        if (!c.avviso) {
            EXPECT_EQ(testo("lblFile"), file("2024.ric"));
            EXPECT_EQ(testo("lblTitolo"),
                      "Rappresentazione grafica degli incassi percepiti nell'anno 2024.");
        }
        for (const auto& [etichetta, totale] : c.totali) {
            EXPECT_EQ(testo(qPrintable(etichetta)), totale) << etichetta.toStdString();
        }
        EXPECT_EQ(valori(grafico()), c.punti);
        // Labels and colour are checked only when the chart has points.
        if (!c.punti.isEmpty()) {
            QStringList etichette;
            for (const Grafico::Punto& p : grafico()->punti()) {
                etichette << p.etichetta;
            }
            EXPECT_EQ(etichette, QStringList({"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio",
                                              "Giugno", "Luglio", "Agosto", "Settembre", "Ottobre",
                                              "Novembre", "Dicembre"}));
            EXPECT_EQ(grafico()->punti()[2].colore.rgba(), 0xFFFFE4C4);
        }
    }
}

// The kind chosen with Torta survives Esci and a new showing, which starts again on the year panel
// with an empty chart. Switching kind keeps all twelve points.
TEST_F(Statistiche, TheKindChosenStaysAfterClosingAndShowingAgain) {
    mostra();
    apri("2024");
    EXPECT_EQ(grafico()->tipo(), Grafico::Tipo::Barre);
    Clic(frmStatistiche, "btnTorta");
    ASSERT_EQ(grafico()->tipo(), Grafico::Tipo::Torta);
    EXPECT_EQ(grafico()->punti().size(), 12);
    Clic(frmStatistiche, "btnEsci");

    mostra();
    EXPECT_FALSE(suGrafico());
    EXPECT_TRUE(grafico()->punti().isEmpty());
    apri("2024");
    EXPECT_EQ(grafico()->tipo(), Grafico::Tipo::Torta);
    EXPECT_EQ(grafico()->punti().size(), 12);

    Clic(frmStatistiche, "btnBarre");
    EXPECT_EQ(grafico()->tipo(), Grafico::Tipo::Barre);
    EXPECT_EQ(grafico()->punti().size(), 12);
}

// The launcher is hidden first, so its being visible afterwards shows that each way of closing,
// from either panel, brings it back.
TEST_F(Statistiche, ClosingShowsTheLauncher) {
    const std::pair<const char*, std::function<void()>> chiusure[] = {
        {"Esci",
         [this] {
             apri("2024");
             Clic(frmStatistiche, "btnEsci");
         }},
        {"exit picture of the year panel",
         [] {
             Clic(frmStatistiche, "imgEsci");
         }},
        {"title bar",
         [] {
             frmStatistiche->close();
         }},
    };
    for (const auto& [nome, chiudi] : chiusure) {
        SCOPED_TRACE(nome);
        mostra();
        frmAvvio->hide();
        chiudi();
        EXPECT_FALSE(frmStatistiche->isVisible());
        EXPECT_TRUE(frmAvvio->isVisible());
    }
}

// Answers are scripted only for the steps that will be reached: the copies box after yes, and the
// print dialog only after a count is given. A count that is not a number, is blank or has a
// leading blank prints one page, while "3" prints three. An output in a folder that does not exist
// ends with a general error and no file.
TEST_F(Statistiche, PrintingAsksThenPrintsTheDialogsCopyCountOnLandscapePages) {
    struct Caso {
        const char* nome;
        bool stampa;
        std::optional<QString> copie; // nothing: the copies box is cancelled
        QString uscita;               // the PDF the print dialog prints to; empty: cancelled
        QList<Tipo> passi;
        int pagine; // 0: nothing printed
    };
    const QList<Tipo> tutti = {Tipo::Domanda, Tipo::ChiediValore, Tipo::DialogoStampa};
    const Caso casi[] = {
        {"No to the question", false, "3", "no.pdf", {Tipo::Domanda}, 0},
        {"copies box cancelled",
         true,
         std::nullopt,
         "annullata.pdf",
         {Tipo::Domanda, Tipo::ChiediValore},
         0},
        {"print dialog cancelled", true, "3", "", tutti, 0},
        {"abc", true, "abc", "abc.pdf", tutti, 1},
        {"blank", true, "", "vuota.pdf", tutti, 1},
        {"2 with a leading blank", true, " 2", "due.pdf", tutti, 1},
        {"3", true, "3", "tre.pdf", tutti, 3},
        {"a printer that cannot be opened",
         true,
         "1",
         "manca/grafico.pdf",
         {Tipo::Domanda, Tipo::ChiediValore, Tipo::DialogoStampa, Tipo::ErroreGenerale},
         0},
    };
    mostra();
    apri("2024");
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ui.svuota();
        // No path is built when the dialog is cancelled, so the file check below sees an empty
        // path.
        const QString pdf = c.uscita.isEmpty() ? QString() : file(c.uscita);
        ui.rispondiDomanda(c.stampa);
        if (c.stampa) {
            ui.rispondiValore(c.copie);
        }
        if (c.stampa && c.copie) {
            ui.rispondiStampa(pdf);
        }

        Clic(frmStatistiche, "btnStampa");

        QList<Tipo> passi;
        for (const InterazioneProva::Evento& e : ui.eventi()) {
            passi << e.tipo;
        }
        EXPECT_EQ(passi, c.passi);
        // The question comes first in every case, so the first event always exists.
        EXPECT_EQ(ui.eventi()[0].testo, "Si vuole stampare il presente grafico statistico?");
        if (passi.size() > 1) {
            EXPECT_EQ(ui.eventi()[1].testo, "Numero copie da stampare");
            EXPECT_EQ(ui.eventi()[1].dettaglio, "Copie:");
        }
        if (passi.last() == Tipo::ErroreGenerale) {
            EXPECT_EQ(ui.ultimo().testo, "Impossibile stampare il grafico.");
        }
        // A PDF file exists exactly when pages are expected.
        EXPECT_EQ(!pdf.isEmpty() && QFile::exists(pdf), c.pagine > 0);
        if (c.pagine > 0) {
            const LetturaPdf letto(pdf);
            EXPECT_EQ(letto.pagine(), c.pagine);
            // Only the last page is rendered, to check that it is wider than it is tall.
            const QImage pagina = letto.pagina(letto.pagine(), 20);
            EXPECT_GT(pagina.width(), pagina.height()) << "landscape";
        }
    }
}

// Both help buttons, the picture on the year panel and the button on the chart panel, open the
// same help. Hovering a button puts its hint in panInfo, and moving onto the chart empties the
// line, so each hint is checked starting from an empty line.
TEST_F(Statistiche, TheHintLineAndTheHelp) {
    QStringList guide;
    const auto guida = [&](const char* pulsante) {
        AlDialogo([&] { Clic(frmStatistiche, pulsante); },
                  [&](QDialog* g) { guide << g->findChild<QLabel*>("lblTitolo")->text(); });
    };
    mostra();
    guida("imgGuida");
    apri("2024");
    guida("cmdGuida");
    EXPECT_EQ(guide, QStringList(2, "Applicazione Statistiche Incassi"));

    const std::pair<const char*, QString> suggerimenti[] = {
        {"btnBarre", "Visualizza le statistiche degli incassi percepiti sotto forma di grafico a "
                     "barre tridimensionali."},
        {"btnTorta", "Visualizza le statistiche degli incassi percepiti sotto forma di grafico a "
                     "torta tridimensionale."},
        {"btnStampa", "Stampa il grafico corrente."},
        {"btnEsci", "Esci da questo ambiente di lavoro."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
    };
    // Before any hover, the line holds the window's general caption.
    EXPECT_EQ(testo("panInfo"), "Grafico statistico degli incassi annuali.");
    for (const auto& [nome, atteso] : suggerimenti) {
        QTest::mouseMove(ControlloDi(frmStatistiche, nome));
        EXPECT_EQ(testo("panInfo"), atteso) << nome;
        QTest::mouseMove(grafico(), QPoint(3, 3));
        EXPECT_EQ(testo("panInfo"), "") << "the chart empties the line";
    }
}

} // namespace
