/*
 * Checks LeggiIncassiMensili, which reads the receipt archive of a year given as text and returns
 * an outcome, the archive path, a chart title and twelve monthly totals as text. The table-driven
 * test rewrites 2024.ric through ArchivioRicevute before each call, so every case reads only its
 * own receipts. The second test leaves a directory where the archive should be. After a complete
 * reading each month's sum is rounded to whole units; when the reading stops, the sums so far are
 * kept as summed ("0,4").
 */
#include "common/nucleo/Archivio.h"
#include "summaries/IncassiMensili.h"
#include "tests/support/AmbienteFile.h"

#include <QDir>
#include <QFile>
#include <map>

namespace {

// Fixture on AmbienteFile; its file() names the 2024.ric that the reading must report as its path.
class IncassiMensili : public AmbienteFile {};

struct Ricevuta {
    const char* data;
    const char* totale;
};

TEST_F(IncassiMensili, EachMonthSumsItsReceiptsOfTheYearAndRoundsTheSum) {
    using Esito = IncassiAnno::Esito;
    struct Caso {
        const char* nome;
        QString anno;
        std::vector<Ricevuta> ricevute; // into 2024.ric; none: no archive
        Esito esito;
        std::map<int, QString> totali; // month from 1; the others "0"
    };
    // In the mixed case January sums 10,00 and -2,50 to 7,50, which rounds to 8, and December's
    // 0,49 rounds to "0". The March case shows that rounding applies to the month's sum: 0,80
    // gives 1, where each 0,40 alone would give 0.
    const Caso casi[] = {
        {"three digits", "202", {{"10/03/2024", "5,00"}}, Esito::AnnoNonValido, {}},
        {"a year with a blank is five characters",
         " 2024",
         {{"10/03/2024", "5,00"}},
         Esito::AnnoNonValido,
         {}},
        {"no archive: twelve zeros", "2024", {}, Esito::Completa, {}},
        {"two receipts of 0,40 in March give 1, not 0",
         "2024",
         {{"01/03/2024", "0,40"}, {"31/03/2024", "0,40"}},
         Esito::Completa,
         {{3, "1"}}},
        {"half a euro rounds up",
         "2024",
         {{"15/06/2024", "1234,5"}},
         Esito::Completa,
         {{6, "1235"}}},
        {"receipts of another year, with no month or with a damaged date are skipped",
         "2024",
         {{"15/01/2023", "100,00"},
          {"15/13/2024", "100,00"},
          {"2024", "100,00"},
          {"", "100,00"},
          {"15/01/2024", "10,00"},
          {"16/01/2024", "-2,50"},
          {"17/12/2024", "0,49"}},
         Esito::Completa,
         {{1, "8"}}},
        {"an amount that is not a number stops the reading with the sums so far",
         "2024",
         {{"15/02/2024", "0,40"}, {"16/04/2024", "abc"}, {"17/05/2024", "9,00"}},
         Esito::Interrotta,
         {{2, "0,4"}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Removing the file first keeps receipts of earlier cases out of this one.
        QFile::remove(file(QStringLiteral("2024.ric")));
        const ArchivioRicevute archivio(file(QStringLiteral("2024.ric")));
        for (const Ricevuta& r : c.ricevute) {
            TRicevuta ricevuta;
            ricevuta[TRicevuta::Data] = r.data;
            ricevuta[TRicevuta::Totale] = r.totale;
            // A failed write aborts the whole test, not just this case.
            ASSERT_TRUE(archivio.aggiungi(ricevuta));
        }

        const IncassiAnno lettura = LeggiIncassiMensili(c.anno);

        EXPECT_EQ(lettura.esito, c.esito);
        // Both "202" and " 2024" end here with an empty path, so the blank counts toward the
        // year's length and is not trimmed.
        if (c.esito == Esito::AnnoNonValido) {
            EXPECT_TRUE(lettura.percorso.isEmpty());
            continue;
        }
        EXPECT_EQ(lettura.percorso, file(QStringLiteral("2024.ric")));
        EXPECT_EQ(lettura.titolo,
                  "Rappresentazione grafica degli incassi percepiti nell'anno 2024.");
        // The archive exists after the reading, even in the case where no receipt was written.
        EXPECT_TRUE(QFile::exists(lettura.percorso));
        // Months are 1-based in the case table and 0-based in totali; a month absent from the
        // table must read exactly "0".
        for (int m = 1; m <= 12; ++m) {
            const auto atteso = c.totali.find(m);
            EXPECT_EQ(lettura.totali[m - 1], atteso == c.totali.end() ? "0" : atteso->second)
                << "month " << m;
        }
    }
}

// A directory named 2024.ric cannot be read as the archive. The reading stops as Interrotta but
// still builds the title from the valid year.
TEST_F(IncassiMensili, AnArchiveThatCannotBeOpenedStopsTheReading) {
    QFile::remove(file(QStringLiteral("2024.ric")));
    ASSERT_TRUE(QDir(cartella.path()).mkdir(QStringLiteral("2024.ric")));

    const IncassiAnno lettura = LeggiIncassiMensili(QStringLiteral("2024"));

    EXPECT_EQ(lettura.esito, IncassiAnno::Esito::Interrotta);
    EXPECT_EQ(lettura.titolo, "Rappresentazione grafica degli incassi percepiti nell'anno 2024.");
}

} // namespace
