/*
 * Checks LeggiIncassi, which filters a year's receipts by a customer key, a plate key and a date
 * interval. It returns the matching records' lines and numbers in calendar order, a formatted
 * total, the count of keys in use and a title. Each test first writes 2026.ric with ArchivioProva,
 * through the fixture's leggi or scriviFile, so no case sees records of another. The expectations
 * cover how keys meet stored fields, how lines of one day are ordered, how the total is formatted,
 * and how a broken record stops the reading and empties the summary fields.
 */
#include "summaries/LetturaIncassi.h"
#include "tests/summaries/RicevuteProva.h"
#include "tests/support/AmbienteFile.h"
#include "tests/support/CampoGrezzo.h"
#include "tests/support/VociProva.h"

#include <QFileInfo>

namespace {

using Fine = EsitoIncassi::Fine;

// Record 1 comes first in the archive and in text order ("01/03" before
// "02/01"), but last but one in calendar order; record 5 shares its day and
// comes before it only when letters are compared without regard to case.
const std::vector<VoceProva> ricevute = {
    {"01/03/2026", "DE ROSSI", "2,25", "XY999ZZ"},
    {"02/01/2026", "Rossi Mario", "10,50", "AB123CD"},
    {"15/02/2026", "Bianchi Ross", "5,00", "AB123CD"},
    {"10/03/2026", "Ross Anna", "1,00", "GH456IJ"},
    {"01/03/2026", "abete", "0,50", "KK111KK"},
};

// Fixture on AmbienteFile; file() places the archive in the test folder.
class Incassi : public AmbienteFile {
protected:
    // Rewrites 2026.ric from voci on every call and hands LeggiIncassi the path, keys and interval
    // in that order.
    EsitoIncassi leggi(const QString& cliente, const QString& targa, const QString& inizio,
                       const QString& fine, const std::vector<VoceProva>& voci = ricevute) {
        scriviFile("2026.ric", ArchivioProva(voci));
        return LeggiIncassi({file("2026.ric"), cliente, targa, inizio, fine});
    }

    // The numbers Numeri reports for the listed lines, copied into a std::vector so they compare
    // directly with the case tables.
    static std::vector<qint64> numeri(const EsitoIncassi& esito) {
        const QList<qint64> n = Numeri(esito.voci);
        return {n.begin(), n.end()};
    }
};

// Keys match anywhere inside a field and without regard to case. For example "ross" finds records
// 2, 3, 1 and 4 but not "abete". With no keys the total is 2,25+10,50+5,00+1,00+0,50 = 19,25.
// "rossi" gives 10,50+2,25 = 12,75, with record 2 (02/01) listed before record 1 (01/03). The
// title is the customer key without its trailing blank, or "- - -" when that key is blank. A key
// of blanks adds nothing to criteri, so " " with "GH4" counts 1.
TEST_F(Incassi, TheKeysInUseMustAllOccurAndTheLinesStandInCalendarOrder) {
    const struct {
        const char* nome;
        QString cliente;
        QString targa;
        QString inizio;
        QString fine;
        std::vector<qint64> numeri;
        QString totale;
        int criteri;
        QString titolo;
    } casi[] = {
        {"no keys: every receipt, by date, then by the line",
         "",
         "",
         "01/01/2026",
         "31/12/2026",
         {2, 3, 5, 1, 4},
         "19,25",
         0,
         "- - -"},
        {"ross in any case",
         "ross",
         "",
         "01/01/2026",
         "31/12/2026",
         {2, 3, 1, 4},
         "18,75",
         1,
         "ross"},
        {"a trailing blank belongs to the key",
         "ross ",
         "",
         "01/01/2026",
         "31/12/2026",
         {4},
         "1,00",
         1,
         "ross"},
        {"10,50 and 2,25", "rossi", "", "01/01/2026", "31/12/2026", {2, 1}, "12,75", 1, "rossi"},
        {"customer and plate both required",
         "rossi",
         "AB123",
         "01/01/2026",
         "31/12/2026",
         {2},
         "10,50",
         2,
         "rossi"},
        {"only a plate, typed in lower case",
         "",
         "ab123",
         "01/01/2026",
         "31/12/2026",
         {2, 3},
         "15,50",
         1,
         "- - -"},
        {"a key of blanks is not in use and scores nothing",
         " ",
         "GH4",
         "01/01/2026",
         "31/12/2026",
         {4},
         "1,00",
         1,
         "- - -"},
        {"both ends of the interval are included",
         "",
         "",
         "02/01/2026",
         "01/03/2026",
         {2, 3, 5, 1},
         "18,25",
         0,
         "- - -"},
        {"a one-day interval", "", "", "01/03/2026", "01/03/2026", {5, 1}, "2,75", 0, "- - -"},
        {"no receipt", "verdi", "", "01/01/2026", "31/12/2026", {}, "0,00", 1, "verdi"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const EsitoIncassi esito = leggi(c.cliente, c.targa, c.inizio, c.fine);
        EXPECT_EQ(esito.fine, Fine::Completa);
        EXPECT_EQ(numeri(esito), c.numeri);
        EXPECT_EQ(esito.testoTotale, c.totale);
        EXPECT_EQ(esito.criteri, c.criteri);
        EXPECT_EQ(esito.titolo, c.titolo);
        // The interval text joins the start and end strings exactly as they were passed.
        EXPECT_EQ(esito.intervallo, "Dal   " + c.inizio + "   al   " + c.fine);
    }
}

// Within one day the order follows the text after the date, whether it is written "05/03" or
// "5/3", so Rossini precedes Zanetti either way. When that text is equal without regard to case,
// the archive order is kept.
TEST_F(Incassi, LinesOfOneDayGoByWhatFollowsTheDateHoweverTheDateIsWritten) {
    const struct {
        const char* nome;
        std::vector<VoceProva> voci;
        std::vector<qint64> numeri;
    } casi[] = {
        {"the short date of a later name",
         {{"05/03/2026", "Zanetti", "1,00"}, {"5/3/2026", "Rossini", "1,00"}},
         {2, 1}},
        {"the long date of a later name",
         {{"5/3/2026", "Zanetti", "1,00"}, {"05/03/2026", "Rossini", "1,00"}},
         {2, 1}},
        {"the same rest without regard to case keeps the archive order",
         {{"5/03/2026", "rossini", "1,00"}, {"05/03/2026", "ROSSINI", "1,00"}},
         {1, 2}},
        {"another day goes by the calendar",
         {{"06/03/2026", "Abete", "1,00"}, {"5/3/2026", "Zanetti", "1,00"}},
         {2, 1}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(numeri(leggi("", "", "01/01/2026", "31/12/2026", c.voci)), c.numeri);
    }
}

// Blanks written straight into stored fields take part in matching. "anna rossi " needs record 1's
// trailing blank, and " xy" finds record 2 only because its plate begins with a blank. "cd " finds
// nothing, since AB123CD has no blank after it.
TEST_F(Incassi, KeysMeetTheFieldAsStoredBlanksIncluded) {
    // Blanks at the ends of fields, as another program may store them.
    QByteArray archivio = ArchivioProva({{"05/03/2026", "Anna Rossi", "1,00", "AB123CD"},
                                         {"06/03/2026", "Rossi Mario", "2,00", "XY999ZZ"}});
    ScriviCampoGrezzo(archivio, 1, TRicevuta::Cliente, "Anna Rossi ");
    ScriviCampoGrezzo(archivio, 2, TRicevuta::Targa, " XY999ZZ ");
    scriviFile("2026.ric", archivio);

    const struct {
        QString cliente;
        QString targa;
        std::vector<qint64> numeri;
    } casi[] = {
        {"rossi ", "", {1, 2}}, {"anna rossi ", "", {1}}, {"", "zz ", {2}},
        {"", " xy", {2}},       {"rossi ", "zz ", {2}},   {"", "cd ", {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cliente.toStdString() + "/" + c.targa.toStdString());
        const EsitoIncassi esito =
            LeggiIncassi({file("2026.ric"), c.cliente, c.targa, "01/01/2026", "31/12/2026"});
        EXPECT_EQ(numeri(esito), c.numeri);
    }
    // The lines show the fields trimmed.
    const EsitoIncassi tutte = LeggiIncassi({file("2026.ric"), "", "", "01/01/2026", "31/12/2026"});
    ASSERT_EQ(tutte.voci.size(), 2);
    EXPECT_EQ(ClienteDellaRiga(tutte.voci.riga(0)), "Anna Rossi");
    // The leading blank of " XY999ZZ " is gone after "Targa: "; the three blanks that follow
    // belong to the line layout, not to the field.
    EXPECT_TRUE(tutte.voci.riga(1).contains(u"Targa: XY999ZZ   "));
}

// Only record 2 holds "mario". The expected line is rebuilt by skipping one record of
// TRicevuta::dimensione bytes, decoding the second record and passing it to RigaRicevuta.
TEST_F(Incassi, EachLineIsTheReceiptLineOfItsRecord) {
    const EsitoIncassi esito = leggi("mario", "", "01/01/2026", "31/12/2026");
    ASSERT_EQ(esito.voci.size(), 1);
    const QByteArray archivio = ArchivioProva(ricevute);
    const TRicevuta r =
        Decodifica<TRicevuta>(QByteArrayView(archivio).sliced(TRicevuta::dimensione));
    EXPECT_EQ(esito.voci.riga(0), RigaRicevuta(r));
    EXPECT_EQ(esito.voci.numero(0), 2);
}

// The total shows at least two and up to four decimals: 10+5 becomes "15,00", 12,3456 stays whole,
// and 0,1+0,2 shows "0,30" with no binary tail.
TEST_F(Incassi, TheTotalKeepsUpToFourDecimals) {
    const struct {
        std::vector<VoceProva> voci;
        QString totale;
    } casi[] = {
        {{{"05/03/2026", "A", "10"}, {"06/03/2026", "B", "5"}}, "15,00"},
        {{{"05/03/2026", "A", "12,3456"}}, "12,3456"},
        {{{"05/03/2026", "A", "0,1"}, {"06/03/2026", "B", "0,2"}}, "0,30"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(leggi("", "", "01/01/2026", "31/12/2026", c.voci).testoTotale, c.totale);
    }
}

// A broken record among the listed ones ends the reading with its kind and its 1-based number,
// here 2. Lines collected so far stay, but total, interval, key count and title return to their
// empty values. The amount "uno" still lists its own line, which sorts first because 04/03 comes
// before 05/03. The unreadable date leaves only record 1.
TEST_F(Incassi, ABrokenListedReceiptStopsTheReading) {
    const struct {
        const char* nome;
        std::vector<VoceProva> voci;
        Fine fine;
        qint64 record;
        std::vector<qint64> numeri;
    } casi[] = {
        {"an amount that is not a number keeps its line",
         {{"05/03/2026", "A", "1,00"}, {"04/03/2026", "B", "uno"}, {"06/03/2026", "C", "1,00"}},
         Fine::ImportoNonNumerico,
         2,
         {2, 1}},
        {"an issue date that does not read",
         {{"05/03/2026", "A", "1,00"}, {"", "B", "1,00"}, {"06/03/2026", "C", "1,00"}},
         Fine::DataNonValida,
         2,
         {1}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const EsitoIncassi esito = leggi("", "", "01/01/2026", "31/12/2026", c.voci);
        EXPECT_EQ(esito.fine, c.fine);
        EXPECT_EQ(esito.recordArresto, c.record);
        EXPECT_EQ(numeri(esito), c.numeri);
        EXPECT_EQ(esito.testoTotale, "0,00");
        EXPECT_TRUE(esito.intervallo.isEmpty());
        EXPECT_EQ(esito.criteri, 0);
        EXPECT_EQ(esito.titolo, "- - -");
    }
}

// Record 1 fails the customer key "a", and its unreadable date "xx" is not reported.
TEST_F(Incassi, ABrokenDateOfAReceiptThatMissesTheKeysDoesNoHarm) {
    const EsitoIncassi esito = leggi("a", "", "01/01/2026", "31/12/2026",
                                     {{"xx", "B", "1,00"}, {"05/03/2026", "A", "2,00"}});
    EXPECT_TRUE(esito.completa());
    EXPECT_EQ(numeri(esito), std::vector<qint64>{2});
}

// A missing archive is created as an empty file and read as no receipts with a total of "0,00".
TEST_F(Incassi, AMissingArchiveIsCreatedEmpty) {
    const QString percorso = file("2031.ric");
    const EsitoIncassi esito = LeggiIncassi({percorso, "", "", "01/01/2031", "31/12/2031"});
    EXPECT_TRUE(esito.completa());
    EXPECT_TRUE(esito.voci.isEmpty());
    EXPECT_EQ(esito.testoTotale, "0,00");
    EXPECT_EQ(QFileInfo(percorso).size(), 0);
    EXPECT_TRUE(QFileInfo::exists(percorso));
}

} // namespace
