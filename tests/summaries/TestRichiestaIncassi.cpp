/*
 * Checks the validation that turns the seven typed texts of the receipts summary request (year,
 * start day and month, end day and month, customer, plate) into either a refusal or a request for
 * the year's archive. The first test gives each check just enough valid input to pass the checks
 * before it, so each case shows both which check fires and that the earlier ones let it through.
 * The second covers accepted intervals and the keys, and the last covers the month-name lookup and
 * the day-list test.
 */
#include "summaries/RichiestaIncassi.h"

#include "common/nucleo/Archivio.h"
#include "common/nucleo/Formati.h"
#include "tests/support/AmbienteFile.h"

namespace {

using Tipo = RifiutoRichiesta::Tipo;

// Second half of both "date does not exist" refusals, joined straight after the sentence that
// names the date; it begins with two "\n\r" pairs, not "\r\n".
const QString dataValida = QStringLiteral(
    "\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare una data valida.");

// AmbienteFile's constructor runs first and sets '/', so this one overrides it with '.'; any '/'
// in the expected dates then comes from the request code, not from the system setting.
class Richiesta : public AmbienteFile {
protected:
    // The request's dates are built with '/' and must read so whatever the
    // system's separator is.
    Richiesta() { Formati::ImpostaSeparatoreData(u'.'); }
};

// The cases follow the order of the checks: year, start day, start month, end day, end month, then
// whether each date exists, then their order. Only the first failing check is reported, which is
// why later fields may stay empty. "2024 " fails although the rest is valid, because the year's
// four digits are counted before trimming, and a blank start day counts as missing.
TEST_F(Richiesta, TheFirstFailingCheckIsReportedWithItsTextAndFocus) {
    const QString anno =
        QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
    // Fills %1 with the field phrase, so the four missing-choice prompts differ only there.
    const auto scegli = [](const char* cosa) {
        return QStringLiteral(
                   "Attenzione: indicare %1 intervallo selezionandolo dall'elenco a cascata.")
            .arg(QLatin1String(cosa));
    };
    // dataInizio and dataFine are reported even on refusal. A failing start date leaves the end
    // empty because the end is not built, while an end or order failure carries both. An unknown
    // month name such as "Marzolino" builds no date text, hence the double space in its message. A
    // start after the end is a Messaggio that names the end date first and gives no control the
    // focus.
    const struct {
        const char* nome;
        TestiRichiestaIncassi testi;
        RifiutoRichiesta rifiuto;
        QString dataInizio;
        QString dataFine;
    } casi[] = {
        {"a three-digit year comes before everything",
         {"202", "", "", "", "", "", ""},
         {Tipo::Avviso, anno, "txtAnno"},
         "",
         ""},
        {"the year is counted untrimmed",
         {"2024 ", "05", "Marzo", "06", "Marzo", "", ""},
         {Tipo::Avviso, anno, "txtAnno"},
         "",
         ""},
        {"no start day",
         {"2024", " ", "", "", "", "", ""},
         {Tipo::Avviso, scegli("il giorno di inizio"), "txtGiornoInizio"},
         "",
         ""},
        {"no start month",
         {"2024", "05", "", "", "", "", ""},
         {Tipo::Avviso, scegli("il mese di inizio"), "txtMeseInizio"},
         "",
         ""},
        {"no end day",
         {"2024", "05", "Marzo", "", "", "", ""},
         {Tipo::Avviso, scegli("il giorno di fine"), "txtGiornoFine"},
         "",
         ""},
        {"no end month",
         {"2024", "05", "Marzo", "06", "", "", ""},
         {Tipo::Avviso, scegli("il mese di fine"), "txtMeseFine"},
         "",
         ""},
        {"31 February does not exist",
         {"2024", "31", "Febbraio", "10", "Marzo", "", ""},
         {Tipo::Messaggio,
          "Attenzione: la data 31/02/2024 di inizio intervallo non esiste." + dataValida,
          "txtGiornoInizio"},
         "31/02/2024",
         ""},
        {"29 February outside a leap year",
         {"2026", "29", "Febbraio", "10", "Marzo", "", ""},
         {Tipo::Messaggio,
          "Attenzione: la data 29/02/2026 di inizio intervallo non esiste." + dataValida,
          "txtGiornoInizio"},
         "29/02/2026",
         ""},
        {"a month text that is no month builds no date",
         {"2024", "05", "Marzolino", "10", "Marzo", "", ""},
         {Tipo::Messaggio, "Attenzione: la data  di inizio intervallo non esiste." + dataValida,
          "txtGiornoInizio"},
         "",
         ""},
        {"31 April as the end",
         {"2024", "01", "Aprile", "31", "Aprile", "", ""},
         {Tipo::Messaggio,
          "Attenzione: la data 31/04/2024 di fine intervallo non esiste." + dataValida,
          "txtGiornoFine"},
         "01/04/2024",
         "31/04/2024"},
        {"a start after the end names the end date first",
         {"2024", "10", "Aprile", "09", "Aprile", "", ""},
         {Tipo::Messaggio,
          "Attenzione: la data di fine intervallo (09/04/2024) non può essere anteriore a quella "
          "di inizio intervallo (10/04/2024).\n\r\n\rPer poter visualizzare il riepilogo è "
          "necessario indicare un intervallo di tempo valido.",
          ""},
         "10/04/2024",
         "09/04/2024"},
    };
    // ASSERT_TRUE returns from the whole test body, so a case with no refusal stops the later
    // cases, and the dereference on the next line is never reached on an empty refusal.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const EsitoRichiestaIncassi esito = ControllaRichiestaIncassi(c.testi);
        ASSERT_TRUE(esito.rifiuto);
        EXPECT_EQ(*esito.rifiuto, c.rifiuto);
        // A refusal never comes together with a request.
        EXPECT_FALSE(esito.richiesta);
        EXPECT_EQ(esito.dataInizio, c.dataInizio);
        EXPECT_EQ(esito.dataFine, c.dataFine);
    }
}

// With '.' as the system separator, the dates still come out as day/month/year with '/' and the
// month name turned into its two-digit number. The archive is the year's .ric file in the fixture
// folder. Equal start and end dates pass the order check.
TEST_F(Richiesta, AValidIntervalGivesTheRequestOfTheYearsArchive) {
    const struct {
        const char* nome;
        TestiRichiestaIncassi testi;
        QString dataInizio;
        QString dataFine;
    } casi[] = {
        {"29 February in a leap year",
         {"2024", "29", "Febbraio", "10", "Marzo", "", ""},
         "29/02/2024",
         "10/03/2024"},
        {"equal dates", {"2024", "05", "Marzo", "05", "Marzo", "", ""}, "05/03/2024", "05/03/2024"},
        {"month and day texts trimmed, the month in any case",
         {"2024", " 05 ", " MARZO ", "31", "dicembre", "", ""},
         "05/03/2024",
         "31/12/2024"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const EsitoRichiestaIncassi esito = ControllaRichiestaIncassi(c.testi);
        // The streamed text is built only when the assertion fails, that is when rifiuto is set,
        // so it is dereferenced only then.
        ASSERT_FALSE(esito.rifiuto) << esito.rifiuto->testo.toStdString();
        ASSERT_TRUE(esito.richiesta);
        EXPECT_EQ(esito.dataInizio, c.dataInizio);
        EXPECT_EQ(esito.dataFine, c.dataFine);
        EXPECT_EQ(esito.richiesta->dataInizio, c.dataInizio);
        EXPECT_EQ(esito.richiesta->dataFine, c.dataFine);
        EXPECT_EQ(esito.richiesta->archivio, file("2024.ric"));
    }

    // Day, month and year are trimmed, but the customer and plate keys reach the request
    // unchanged, with their surrounding blanks.
    TestiRichiestaIncassi testi{"2026", "01", "Gennaio", "31", "Dicembre", " Rossi ", " AB1"};
    const EsitoRichiestaIncassi esito = ControllaRichiestaIncassi(testi);
    ASSERT_TRUE(esito.richiesta);
    EXPECT_EQ(esito.richiesta->cliente, " Rossi ") << "the keys go on as typed";
    EXPECT_EQ(esito.richiesta->targa, " AB1");
}

// In these cases, NumeroMese accepts a full month name in any case and with surrounding blanks,
// and gives 0 for a prefix, an empty text or a number. GiornoInElenco accepts the two-digit days
// 01 to 31 after trimming, so "1" and "+1" are refused.
TEST(ComboRichiesta, DaysAndMonthsStayOnlyWhenTheyAreInTheList) {
    const std::pair<QString, int> mesi[] = {
        {"Gennaio", 1}, {" dicembre ", 12}, {"MARZO", 3}, {"Marz", 0}, {"", 0}, {"03", 0},
    };
    for (const auto& [testo, numero] : mesi) {
        EXPECT_EQ(NumeroMese(testo), numero) << testo.toStdString();
    }
    const std::pair<QString, bool> giorni[] = {
        {"01", true}, {" 31 ", true}, {"00", false}, {"32", false}, {"1", false}, {"+1", false},
    };
    for (const auto& [testo, valido] : giorni) {
        EXPECT_EQ(GiornoInElenco(testo), valido) << testo.toStdString();
    }
}

} // namespace
