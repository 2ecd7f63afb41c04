/*
 * Fills the "Riepilogo dati" report from a list and prints it. CompilaElenco joins the lines into
 * one memo and sizes the memo and the MasterData band to the line count. PreparaElenco loads,
 * fills and prepares the report; StampaElenco runs that under EseguiReport; StampaLista can first
 * refuse an empty list and ask for confirmation.
 */
#include "common/interfaccia/StampaElenco.h"

#include "common/interfaccia/Interazione.h"
#include "common/interfaccia/ListaRisultati.h"
#include "common/interfaccia/Report.h"

namespace {
// The height of one memo line, in units of 1/96 inch.
constexpr double altezzaRiga = 12.822;
// What the band adds below the memo, in the same units.
constexpr double spazioBanda = 10;
} // namespace

void CompilaElenco(Report& report, const QString& titolo, const VociElenco& righe,
                   const QStringList& righeAggiunte) {
    report.impostaTesto(QStringLiteral("txtTitolo"), titolo);
    QString memo;
    QString riga;
    for (qsizetype i = 0; i < righe.size(); ++i) {
        righe.riga(i, riga);
        memo += riga;
        memo += u'\n';
    }
    memo += righeAggiunte.join(u'\n');
    // For lines a, b, c and no extra lines, the memo "a\nb\nc\n" loses its last newline to give
    // "a\nb\nc"; with extra line x it is "a\nb\nc\nx". With nothing at all, chop on the empty text
    // changes nothing.
    if (righeAggiunte.isEmpty()) {
        memo.chop(1); // no line after the last
    }
    report.impostaTesto(QStringLiteral("txtRiepilogo"), memo);
    // For 3 list lines and 1 extra line the memo is 4 × 12.822 = 51.288 units tall and the band
    // 61.288, both converted to millimetres.
    const double altezza = static_cast<double>(righe.size() + righeAggiunte.size()) * altezzaRiga;
    report.oggetto(QStringLiteral("txtRiepilogo")).posizione.setHeight(UnitaInMm(altezza));
    report.banda(QStringLiteral("MasterData")).altezza = UnitaInMm(altezza + spazioBanda);
}

Report PreparaElenco(const QString& titolo, const VociElenco& righe,
                     const QStringList& righeAggiunte) {
    Report report = Report::perNome(QStringLiteral("Riepilogo dati"));
    CompilaElenco(report, titolo, righe, righeAggiunte);
    report.prepara();
    return report;
}

void StampaElenco(QWidget* finestra, const QString& titolo, const VociElenco& righe,
                  const QStringList& righeAggiunte) {
    // stampa's result is dropped, so a cancelled dialog and a finished print look the same to the
    // caller; errors from loading, filling or printing go to the error report.
    EseguiReport(finestra, [&] { PreparaElenco(titolo, righe, righeAggiunte).stampa(finestra); });
}

void StampaLista(const ListaRisultati& lista, const QString& titolo,
                 const QStringList& righeAggiunte, PrimaDellaStampa prima) {
    QWidget* finestra = lista.window();
    // Only this mode checks anything; Niente prints even an empty list.
    if (prima == PrimaDellaStampa::RifiutaVuotoEChiedi) {
        if (lista.conta() == 0) {
            InterazioneCorrente().avviso(finestra, AvvisoRiepilogoVuoto);
            return;
        }
        if (!InterazioneCorrente().domanda(finestra, DomandaStampaRiepilogo)) {
            return;
        }
    }
    StampaElenco(finestra, titolo, lista.voci(), righeAggiunte);
}
