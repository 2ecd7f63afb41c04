/*
 * Tests the stay computations for receipts. CalcolaOre turns the start and end date and time
 * fields into a total-hours text, or into a warning that names the field at fault. CalcolaImporto
 * sets the total from hours, tariff and discount, and the exit rules normalise what is typed into
 * the hour, minute, hours and amount edits. Each test runs a table of cases under SCOPED_TRACE, so
 * a failure names its case.
 */
#include "receipts/CalcoloSosta.h"
#include "tests/support/AmbienteFile.h"

namespace {

class CalcoloSosta : public AmbienteFile {};

// Fills only the six date and time fields; every other field of the receipt keeps its default.
TRicevuta Sosta(const QString& dataInizio, const QString& daOre, const QString& daMin,
                const QString& dataFine, const QString& aOre, const QString& aMin) {
    TRicevuta r;
    r[TRicevuta::DataInizio] = dataInizio;
    r[TRicevuta::DaOre] = daOre;
    r[TRicevuta::DaMin] = daMin;
    r[TRicevuta::DataFine] = dataFine;
    r[TRicevuta::AOre] = aOre;
    r[TRicevuta::AMin] = aMin;
    return r;
}

TEST_F(CalcoloSosta, HoursOfStay) {
    struct Caso {
        const char* nome;
        TRicevuta sosta;
        QString ore; // empty when a warning is expected
        std::optional<TRicevuta::Campo> avviso;
        bool totaleAzzerato;
    };
    // Hours are shown with at most two decimals after a comma, and trailing zeros are dropped. 90
    // minutes gives "1,5", 20 minutes (0,333…) gives "0,33", 40 minutes gives "0,67" and 1 minute
    // gives "0,02". 25 days is 2,160,000,000 ms, which is above 2^31 = 2,147,483,648, so the
    // result must not go through a 32-bit millisecond count. A blank date counts as missing and
    // leaves the total alone. Any other warning, and every result, clears it. "10/03" with no year
    // is taken as the same day as the end date.
    const Caso casi[] = {
        {"across a month",
         Sosta("31/01/2026", "23", "00", "01/02/2026", "01", "00"),
         "2",
         {},
         true},
        {"across a year",
         Sosta("31/12/2025", "23", "30", "01/01/2026", "00", "00"),
         "0,5",
         {},
         true},
        {"start equal to end",
         Sosta("10/03/2026", "10", "00", "10/03/2026", "10", "00"),
         "0",
         {},
         true},
        {"90 minutes", Sosta("10/03/2026", "10", "00", "10/03/2026", "11", "30"), "1,5", {}, true},
        {"20 minutes", Sosta("10/03/2026", "10", "00", "10/03/2026", "10", "20"), "0,33", {}, true},
        {"40 minutes", Sosta("10/03/2026", "10", "00", "10/03/2026", "10", "40"), "0,67", {}, true},
        {"1 minute", Sosta("10/03/2026", "10", "00", "10/03/2026", "10", "01"), "0,02", {}, true},
        {"30 days", Sosta("01/03/2026", "08", "15", "31/03/2026", "08", "15"), "720", {}, true},
        {"25 days, above 2^31 ms",
         Sosta("01/03/2026", "08", "15", "26/03/2026", "08", "15"),
         "600",
         {},
         true},
        // Wall-clock hours: the night the clocks go forward still counts two hours.
        {"daylight saving night",
         Sosta("29/03/2026", "01", "00", "29/03/2026", "03", "00"),
         "2",
         {},
         true},
        {"one-digit hour and a two-number date",
         Sosta("10/03", "7", "05", "10/03/2026", "08", "35"),
         "1,5",
         {},
         true},
        {"start after end", Sosta("10/03/2026", "10", "00", "10/03/2026", "09", "00"), "",
         TRicevuta::AOre, true},
        {"no start date", Sosta("  ", "10", "00", "10/03/2026", "09", "00"), "",
         TRicevuta::DataInizio, false},
        {"no end date", Sosta("10/03/2026", "10", "00", "", "09", "00"), "", TRicevuta::DataFine,
         false},
        {"damaged start date", Sosta("31/02/2026", "10", "00", "10/03/2026", "09", "00"), "",
         TRicevuta::DataInizio, true},
        {"damaged end minute", Sosta("10/03/2026", "10", "00", "10/03/2026", "11", "6x"), "",
         TRicevuta::AMin, true},
        {"hour out of range", Sosta("10/03/2026", "24", "00", "11/03/2026", "11", "00"), "",
         TRicevuta::DaOre, true},
        {"empty hour", Sosta("10/03/2026", "", "00", "11/03/2026", "11", "00"), "",
         TRicevuta::DaOre, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const EsitoOre esito = CalcolaOre(c.sosta);
        EXPECT_EQ(esito.totaleAzzerato, c.totaleAzzerato);
        // A warning excludes any hours value, so a case expects one or the other.
        if (c.avviso) {
            ASSERT_TRUE(esito.avviso.has_value());
            EXPECT_EQ(esito.avviso->campo, *c.avviso);
            EXPECT_TRUE(esito.avviso->testo.startsWith("Attenzione: "));
            EXPECT_FALSE(esito.ore.has_value());
        } else {
            EXPECT_FALSE(esito.avviso.has_value());
            EXPECT_EQ(esito.ore, c.ore);
        }
    }
}

// A missing date is reported before the start-after-end check: in the first two calls the start is
// also later than the end, yet the warning names the missing date.
TEST_F(CalcoloSosta, TheWarningsOfTheHoursComputation) {
    EXPECT_EQ(CalcolaOre(Sosta("", "10", "00", "10/03/2026", "09", "00")).avviso->testo,
              "Attenzione: per poter calcolare il totale delle ore è necessario indicare la data "
              "di inizio sosta.");
    EXPECT_EQ(CalcolaOre(Sosta("10/03/2026", "10", "00", "", "09", "00")).avviso->testo,
              "Attenzione: per poter calcolare il totale delle ore è necessario indicare la data "
              "di fine sosta.");
    EXPECT_EQ(CalcolaOre(Sosta("10/03/2026", "10", "00", "10/03/2026", "09", "00")).avviso->testo,
              "Attenzione: l'ora di inizio sosta non può essere posteriore a quella di fine "
              "sosta.");
}

// Total is hours times tariff minus discount, shown with two decimals. 1,5 × 2,35 − 0,10 = 3,425
// gives "3,42", and 0,33 × 1,50 = 0,495 gives "0,49". A discount larger than the product gives a
// negative total, as in "-5,00". If any of the three texts cannot be read (blank, "abc", "1,2,3",
// or a point as in "1.5"), all three are reset to zero and the total becomes "0,00".
TEST_F(CalcoloSosta, AmountDue) {
    struct Caso {
        QString ore, tariffa, sconto;
        QString totale;
        // The three texts after the computation.
        QString oreDopo, tariffaDopo, scontoDopo;
    };
    const Caso casi[] = {
        {"0,33", "1,50", "0,00", "0,49", "0,33", "1,50", "0,00"},
        {"0,67", "1,50", "0,00", "1,00", "0,67", "1,50", "0,00"},
        {"1,5", "2,35", "0,10", "3,42", "1,5", "2,35", "0,10"},
        {"24", "1,15", "0,00", "27,60", "24", "1,15", "0,00"},
        {"0", "0,00", "5,00", "-5,00", "0", "0,00", "5,00"},
        {"2", "1,5", "0", "3,00", "2", "1,5", "0"},
        {"", " ", "", "0,00", "0", "0,00", "0,00"},
        {"1,5", "abc", "0,00", "0,00", "0", "0,00", "0,00"},
        {"1,5", "2,00", "1,2,3", "0,00", "0", "0,00", "0,00"},
        {"1.5", "2,00", "0,00", "0,00", "0", "0,00", "0,00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE((c.ore + " x " + c.tariffa + " - " + c.sconto).toStdString());
        TRicevuta scheda;
        scheda[TRicevuta::TotOre] = c.ore;
        scheda[TRicevuta::Tariffa] = c.tariffa;
        scheda[TRicevuta::Sconto] = c.sconto;
        // The total is preset to a non-zero value, so a case in which CalcolaImporto left it
        // untouched would fail.
        scheda[TRicevuta::Totale] = "12,00";
        CalcolaImporto(scheda);
        EXPECT_EQ(scheda[TRicevuta::Totale], c.totale);
        EXPECT_EQ(scheda[TRicevuta::TotOre], c.oreDopo);
        EXPECT_EQ(scheda[TRicevuta::Tariffa], c.tariffaDopo);
        EXPECT_EQ(scheda[TRicevuta::Sconto], c.scontoDopo);
    }
}

// The hour and minute rule trims, pads to two digits and turns anything above the given maximum,
// or unreadable, into "00": "24" with 23 and "60" with 59. The hours rule keeps up to two decimals
// without padding, so "1,567" gives "1,57" and "2" stays "2". The amount rule always gives two
// decimals, so "2" becomes "2,00". Both give zero for blank or unreadable text.
TEST_F(CalcoloSosta, ExitRulesOfTheNumericFields) {
    const auto ore = [](const QString& t) {
        return UscitaOraMinuti(t, 23);
    };
    const auto minuti = [](const QString& t) {
        return UscitaOraMinuti(t, 59);
    };
    struct Caso {
        const char* campo;
        std::function<QString(const QString&)> regola;
        QString testo;
        QString atteso;
    };
    const Caso casi[] = {
        {"hour", ore, "7", "07"},
        {"hour", ore, "", "00"},
        {"hour", ore, " 9 ", "09"},
        {"hour", ore, "23", "23"},
        {"hour", ore, "24", "00"},
        {"minute", minuti, "59", "59"},
        {"minute", minuti, "60", "00"},
        {"minute", minuti, "5", "05"},
        {"minute", minuti, "x", "00"},
        {"hours", UscitaTotOre, ",5", "0,5"},
        {"hours", UscitaTotOre, "1,567", "1,57"},
        {"hours", UscitaTotOre, "2", "2"},
        {"hours", UscitaTotOre, "1,5", "1,5"},
        {"hours", UscitaTotOre, "", "0"},
        {"hours", UscitaTotOre, "1,2,3", "0"},
        {"amount", UscitaImporto, ",5", "0,50"},
        {"amount", UscitaImporto, "2", "2,00"},
        {"amount", UscitaImporto, "1,234", "1,23"},
        {"amount", UscitaImporto, "", "0,00"},
        {"amount", UscitaImporto, "1,2,3", "0,00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.campo) + " '" + c.testo.toStdString() + "'");
        EXPECT_EQ(c.regola(c.testo), c.atteso);
    }
}

} // namespace
