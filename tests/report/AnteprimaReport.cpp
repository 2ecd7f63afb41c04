// Writes every report layout of the program as a PDF file into a folder,
// as designed and filled with sample values, and the two printing windows
// as pictures, to look at them as they print and show.
//   anteprima_report <folder>
#include "common/interfaccia/Report.h"
#include "common/interfaccia/StampaElenco.h"
#include "common/nucleo/CartellaProgramma.h"
#include "customers/SchedaInformativa.h"
#include "receipts/ImmagineLogo.h"
#include "receipts/StampaRic.h"
#include "receipts/StampaTagliando.h"
#include "receipts/StampeScheda.h"
#include "tests/report/SchedaProva.h"
#include "tests/support/VociProva.h"

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <cstdio>

namespace {

// The report is prepared before export, and the path written goes to standard output, so the files
// can be found.
void Esporta(Report& report, const QString& cartella, const QString& nomeFile) {
    report.prepara();
    report.esportaPdf(QDir(cartella).filePath(nomeFile), report.nome(), report.nome());
    std::printf("%s\n", qPrintable(QDir(cartella).filePath(nomeFile)));
}

void Elenco(const QString& cartella) {
    // Seventy sample lines, numbered with five zero-padded digits that also make each plate
    // differ: i = 7 gives "00007" and "AB00007CD".
    Report report = Report::perNome(QStringLiteral("Riepilogo dati"));
    QStringList righe;
    for (int i = 1; i <= 70; ++i) {
        righe << QStringLiteral(
                     "%1  |  14/12/2026  |  FIAT PANDA          |  AB%1CD  |  ROSSI MARIO")
                     .arg(i, 5, 10, QLatin1Char('0'));
    }
    // The last list holds the closing lines written after the entries, a rule and a total.
    CompilaElenco(
        report, QStringLiteral("Riepilogo ricevute e tagliandi"), Voci(righe),
        {QStringLiteral("--------------------------"), QStringLiteral("TOTALE:       1.234,50")});
    Esporta(report, cartella, QStringLiteral("riepilogo.pdf"));
}

const QString ditta =
    QStringLiteral("AUTORIMESSA CENTRALE S.R.L. - Via Roma 12, 40121 Bologna - Tel. 051 123456 - "
                   "P. IVA 01234567890");

void Moduli(const QString& cartella) {
    // Each form is exported twice into separate files, first as designed and then filled with the
    // sample card.
    Report tagliando = Report::perNome(QStringLiteral("Tagliando Parcheggio"));
    Esporta(tagliando, cartella, QStringLiteral("tagliando-modello.pdf"));
    CompilaTagliando(tagliando, SchedaCompilata(), ditta);
    Esporta(tagliando, cartella, QStringLiteral("tagliando.pdf"));

    Report ricevuta = Report::perNome(QStringLiteral("Ricevuta Parcheggio"));
    Esporta(ricevuta, cartella, QStringLiteral("ricevuta-modello.pdf"));
    // Unlike the ticket, the receipt also takes a logo, here LogoPredefinito.
    CompilaRicevuta(ricevuta, SchedaCompilata(), ditta, LogoPredefinito());
    Esporta(ricevuta, cartella, QStringLiteral("ricevuta.pdf"));

    Report scheda = Report::perNome(QStringLiteral("Scheda informativa"));
    Esporta(scheda, cartella, QStringLiteral("scheda-cliente-modello.pdf"));
    CompilaSchedaInformativa(scheda, SchedaClienteCompilata(), UscitaScheda::Pdf);
    Esporta(scheda, cartella, QStringLiteral("scheda-cliente.pdf"));
}

// The two printing windows as they show on screen.
void Finestre(const QString& cartella) {
    // Each window is shown before it is grabbed, so the picture has its on-screen layout and size.
    TfrmStampaTagliando tagliando;
    tagliando.show();
    tagliando.grab().save(QDir(cartella).filePath(QStringLiteral("finestra-tagliando.png")));
    TfrmStampaRic ricevuta;
    ricevuta.show();
    ricevuta.grab().save(QDir(cartella).filePath(QStringLiteral("finestra-ricevuta.png")));
}

} // namespace

int main(int argc, char** argv) {
    QApplication applicazione(argc, argv);
    // Without an argument the files go to the current folder.
    const QString cartella = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    // mkpath also creates any missing parent folders, and succeeds if the folder exists.
    QDir().mkpath(cartella);
    // The PDF files are written only in the program folder.
    CartellaProgramma::Imposta(cartella);
    // The first ErroreReport stops the run with exit code 1 and its text on standard error; files
    // already written stay.
    try {
        Elenco(cartella);
        Moduli(cartella);
        Finestre(cartella);
    } catch (const ErroreReport& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.testo()));
        return 1;
    }
    return 0;
}
