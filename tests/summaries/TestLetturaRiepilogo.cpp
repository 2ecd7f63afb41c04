/*
 * Checks LeggiRiepilogo, which lists one year's receipts in archive order, optionally narrowed to
 * a month or a quarter. It sums their amounts into a euro total and builds the summary title. The
 * fixture's leggi writes 2026.ric with ArchivioProva before each reading. Other tests overwrite
 * single fields with ScriviCampoGrezzo, make the archive read-only, or check the period tables
 * Periodi, VociSelezione and NomePeriodo that a selection is matched against.
 */
#include "summaries/LetturaRiepilogo.h"
#include "tests/summaries/RicevuteProva.h"
#include "tests/support/AmbienteFile.h"
#include "tests/support/CampoGrezzo.h"
#include "tests/support/VociProva.h"

#include <QFileInfo>

namespace {

using Fine = EsitoRiepilogo::Fine;

// Default title passed in by the caller. The cases show it survives only while no dated record has
// been read: a blank date keeps it, a dated record of another year replaces it.
const QString titoloAnnuale = QStringLiteral("Ricevute emesse nell'anno solare.");

class Riepilogo : public AmbienteFile {
protected:
    // With the defaults the whole year is read with no period selection.
    EsitoRiepilogo leggi(const std::vector<VoceProva>& voci,
                         std::optional<Periodicita> periodicita = std::nullopt,
                         const QString& selezione = {}) {
        scriviFile("2026.ric", ArchivioProva(voci));
        // Path and year carry blanks at both ends, yet every case expects the results of 2026.ric
        // and 2026, so both are read without those blanks.
        return LeggiRiepilogo({u' ' + file("2026.ric") + u' ', QStringLiteral(" 2026 "),
                               periodicita, selezione, titoloAnnuale});
    }

    // Customer names of the listed lines, in their order, for comparison with the case tables.
    static QStringList clienti(const EsitoRiepilogo& esito) {
        QStringList nomi;
        for (const QString& riga : Righe(esito.voci)) {
            nomi.append(ClienteDellaRiga(riga));
        }
        return nomi;
    }
};

// Another year or a blank date drops a record from both list and total: 10,00 + 1 = 11,00. Amounts
// keep up to four decimals, and 12,34567 rounds to 12,3457. The sum 12,50+7,00+0,30 shows "19,80",
// and 1234,5 - 4,5 gives "1230,00". The year is taken from fixed positions, so "05-03-2026" counts
// while "5/3/2026" does not.
TEST_F(Riepilogo, TheAnnualReadingListsTheYearAndSumsItsAmounts) {
    const struct {
        const char* nome;
        std::vector<VoceProva> voci;
        QStringList clienti;
        QString totale;
        QString titolo;
    } casi[] = {
        {"another year is neither listed nor counted",
         {{"05/03/2026", "A", "10,00"}, {"05/03/2025", "B", "7,00"}, {"31/12/2026", "C", "1"}},
         {"A", "C"},
         QStringLiteral("€ 11,00"),
         "Ricevute emesse nell'anno 2026"},
        {"a blank date is neither listed nor counted",
         {{"", "A", "10,00"}, {"05/03/2026", "B", "7,00"}},
         {"B"},
         QStringLiteral("€ 7,00"),
         "Ricevute emesse nell'anno 2026"},
        {"a blank date does not set the title",
         {{"", "A", "10,00"}},
         {},
         QStringLiteral("€ 0,00"),
         titoloAnnuale},
        {"a dated record of another year sets the title",
         {{"05/03/2025", "A", "10,00"}},
         {},
         QStringLiteral("€ 0,00"),
         "Ricevute emesse nell'anno 2026"},
        {"four decimals are kept",
         {{"05/03/2026", "A", "12,3456"}},
         {"A"},
         QStringLiteral("€ 12,3456"),
         "Ricevute emesse nell'anno 2026"},
        {"further decimals are rounded away",
         {{"05/03/2026", "A", "12,34567"}},
         {"A"},
         QStringLiteral("€ 12,3457"),
         "Ricevute emesse nell'anno 2026"},
        {"a sum with binary noise shows two decimals",
         {{"05/03/2026", "A", "12,50"}, {"06/03/2026", "B", "7,00"}, {"07/03/2026", "C", "0,30"}},
         {"A", "B", "C"},
         QStringLiteral("€ 19,80"),
         "Ricevute emesse nell'anno 2026"},
        {"negative amounts count",
         {{"05/03/2026", "A", "1234,5"}, {"06/03/2026", "B", "-4,5"}},
         {"A", "B"},
         QStringLiteral("€ 1230,00"),
         "Ricevute emesse nell'anno 2026"},
        {"the year is read by position, not by separator",
         {{"05-03-2026", "A", "1,00"}, {"5/3/2026", "B", "1,00"}},
         {"A"},
         QStringLiteral("€ 1,00"),
         "Ricevute emesse nell'anno 2026"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const EsitoRiepilogo esito = leggi(c.voci);
        EXPECT_EQ(esito.fine, Fine::Completa);
        EXPECT_EQ(clienti(esito), c.clienti);
        EXPECT_EQ(esito.testoTotale, c.totale);
        EXPECT_EQ(esito.titolo, c.titolo);
        // The count sentence follows the number of listed lines.
        EXPECT_EQ(
            esito.testoConteggio(),
            QStringLiteral("Il presente riepilogo contiene %1 ricevute.").arg(c.clienti.size()));
    }
}

// Lines keep archive order, not calendar order, so 31/12 stays before 01/01. The expected first
// line is RigaRicevuta of that record decoded alone.
TEST_F(Riepilogo, TheLinesAreTheReceiptLinesInArchiveOrder) {
    const EsitoRiepilogo esito = leggi({{"31/12/2026", "Z", "1,00"}, {"01/01/2026", "A", "2,00"}});
    ASSERT_EQ(esito.voci.size(), 2);
    TRicevuta r = Decodifica<TRicevuta>(ArchivioProva({{"31/12/2026", "Z", "1,00"}}));
    EXPECT_EQ(esito.voci.riga(0), RigaRicevuta(r));
    EXPECT_EQ(ClienteDellaRiga(esito.voci.riga(1)), "A");
}

TEST_F(Riepilogo, LineAndTotalReadTheFieldsAsTheWholeRecordDecodesThem) {
    // Blanks around the texts and length bytes above the width, as another
    // program or a damaged file may leave them, in fields of the line, of
    // the total and of neither.
    QByteArray archivio = ArchivioProva({{"05/03/2026", "A", "1,00"}, {"06/03/2026", "B", "2,00"}});
    // 255 'c' bytes overrun the customer field of record 1; the line shows 45 of them after the
    // date, as the startsWith check below expects.
    ScriviCampoGrezzo(archivio, 1, TRicevuta::Cliente, QByteArray(255, 'c'));
    ScriviCampoGrezzo(archivio, 1, TRicevuta::DaOre, QByteArray(" 8 ", 3));
    // A blank after record 2's date and blanks around its amount affect neither the year check nor
    // the sum: 1,00 + 2,50 gives "€ 3,50".
    ScriviCampoGrezzo(archivio, 2, TRicevuta::Data, "06/03/2026 ");
    ScriviCampoGrezzo(archivio, 2, TRicevuta::Totale, " 2,50 ");
    ScriviCampoGrezzo(archivio, 2, TRicevuta::Pagamento, QByteArray(255, 'p'));
    scriviFile("2026.ric", archivio);

    const EsitoRiepilogo esito =
        LeggiRiepilogo({file("2026.ric"), "2026", std::nullopt, {}, titoloAnnuale});
    ASSERT_EQ(esito.fine, Fine::Completa);
    ASSERT_EQ(esito.voci.size(), 2);
    // Slice i, of TRicevuta::dimensione bytes, is record i + 1. Its line must equal what
    // RigaRicevuta makes of the whole record decoded from the same damaged bytes.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(esito.voci.riga(i), RigaRicevuta(Decodifica<TRicevuta>(archivio.sliced(
                                          i * TRicevuta::dimensione, TRicevuta::dimensione))))
            << i;
    }
    EXPECT_TRUE(
        esito.voci.riga(0).startsWith(QStringLiteral("Data: 05/03/2026  ") + QString(45, u'c')));
    EXPECT_EQ(esito.testoTotale, QStringLiteral("€ 3,50"));
}

// A non-numeric amount still lists its line, and the reading stops at that record's 1-based
// number. The total then shows the sum so far as a plain number ("12,5"), or "0,00" when nothing
// was summed. Records skipped for a blank date or another year do not stop the reading even with
// amount "x". An empty amount counts as not a number.
TEST_F(Riepilogo, AnAmountThatIsNotANumberStopsTheReadingAfterItsLine) {
    const struct {
        const char* nome;
        std::vector<VoceProva> voci;
        QStringList clienti;
        qint64 record;
        QString totale;
    } casi[] = {
        {"after a summed amount the sum shows as a plain number",
         {{"05/03/2026", "A", "12,50"},
          {"", "blank", "x"},
          {"06/03/2026", "B", "dodici"},
          {"07/03/2026", "C", "3,00"}},
         {"A", "B"},
         3,
         "12,5"},
        {"before any summed amount the total stays 0,00",
         {{"05/03/2025", "other year", "x"}, {"05/03/2026", "A", ""}, {"06/03/2026", "B", "1"}},
         {"A"},
         2,
         "0,00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const EsitoRiepilogo esito = leggi(c.voci);
        EXPECT_EQ(esito.fine, Fine::ImportoNonNumerico);
        EXPECT_EQ(esito.recordArresto, c.record);
        EXPECT_EQ(clienti(esito), c.clienti);
        EXPECT_EQ(esito.testoTotale, c.totale);
        EXPECT_EQ(esito.titolo, "Ricevute emesse nell'anno 2026");
    }
}

// A missing archive is created as an empty file: nothing is listed, the total is "€ 0,00" and the
// given title stays.
TEST_F(Riepilogo, AMissingArchiveIsCreatedEmpty) {
    const QString percorso = file("2031.ric");
    const EsitoRiepilogo esito = LeggiRiepilogo({percorso, "2031", std::nullopt, {}, "titolo"});
    EXPECT_TRUE(esito.completa());
    EXPECT_TRUE(esito.voci.isEmpty());
    EXPECT_EQ(esito.testoTotale, QStringLiteral("€ 0,00"));
    EXPECT_EQ(esito.titolo, "titolo");
    EXPECT_TRUE(QFileInfo::exists(percorso));
    EXPECT_EQ(QFileInfo(percorso).size(), 0);
}

// With the archive made read-only through SolaLettura, the reading ends as ErroreArchivio. The
// list is empty, the total is the plain "0,00" without the euro sign, and the default title stays.
TEST_F(Riepilogo, AnArchiveThatCannotBeOpenedStopsTheReading) {
    scriviFile("2026.ric", ArchivioProva({{"05/03/2026", "A", "1,00"}}));
    const SolaLettura protetto(file("2026.ric"));
    SALTA_SE_SCRIVIBILE(protetto);
    const EsitoRiepilogo esito =
        LeggiRiepilogo({file("2026.ric"), "2026", std::nullopt, {}, titoloAnnuale});
    EXPECT_EQ(esito.fine, Fine::ErroreArchivio);
    EXPECT_TRUE(esito.voci.isEmpty());
    EXPECT_EQ(esito.testoTotale, "0,00");
    EXPECT_EQ(esito.titolo, titoloAnnuale);
}

// A month or quarter keeps only 2026 records whose month falls in the period. March sums 2,00 +
// 32,00 = 34,00, since the dotted date is read by position as March. The first quarter adds
// January: 35,00. "05/13/2026" enters no period but is listed by the whole year. The title names
// the chosen period in lower case, followed by the year.
TEST_F(Riepilogo, AMonthOrAQuarterListsOnlyItsOwnMonths) {
    const std::vector<VoceProva> voci = {
        {"15/01/2026", "gennaio", "1,00"},  {"31/03/2026", "marzo", "2,00"},
        {"01/04/2026", "aprile", "4,00"},   {"31/03/2025", "marzo prima", "8,00"},
        {"05/13/2026", "mese 13", "16,00"}, {"05.03.2026", "marzo a punti", "32,00"},
    };
    const struct {
        Periodicita periodicita;
        QString selezione;
        QStringList clienti;
        QString totale;
        QString titolo;
    } casi[] = {
        {Periodicita::Mensile,
         "MARZO",
         {"marzo", "marzo a punti"},
         QStringLiteral("€ 34,00"),
         "Ricevute emesse nel mese di marzo 2026"},
        {Periodicita::Mensile,
         "APRILE",
         {"aprile"},
         QStringLiteral("€ 4,00"),
         "Ricevute emesse nel mese di aprile 2026"},
        {Periodicita::Mensile,
         "GIUGNO",
         {},
         QStringLiteral("€ 0,00"),
         "Ricevute emesse nel mese di giugno 2026"},
        {Periodicita::Trimestrale,
         "GENNAIO, FEBBRAIO, MARZO",
         {"gennaio", "marzo", "marzo a punti"},
         QStringLiteral("€ 35,00"),
         "Ricevute emesse nel trimestre di gennaio, febbraio, marzo 2026"},
        {Periodicita::Trimestrale,
         "OTTOBRE, NOVEMBRE, DICEMBRE",
         {},
         QStringLiteral("€ 0,00"),
         "Ricevute emesse nel trimestre di ottobre, novembre, dicembre 2026"},
        // The first item, as the window proposes it untouched.
        {Periodicita::Mensile,
         VociSelezione(Periodicita::Mensile).first(),
         {"gennaio"},
         QStringLiteral("€ 1,00"),
         "Ricevute emesse nel mese di gennaio 2026"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.selezione.toStdString());
        const EsitoRiepilogo esito = leggi(voci, c.periodicita, c.selezione);
        EXPECT_TRUE(esito.completa());
        EXPECT_EQ(clienti(esito), c.clienti);
        EXPECT_EQ(esito.testoTotale, c.totale);
        EXPECT_EQ(esito.titolo, c.titolo);
    }
    EXPECT_EQ(clienti(leggi(voci)),
              QStringList({"gennaio", "marzo", "aprile", "mese 13", "marzo a punti"}))
        << "the whole year takes any month piece";
}

// With no dated record the title stays the one passed in, even with a quarter selected.
TEST_F(Riepilogo, AnArchiveWithoutDatesKeepsThePeriodWindowsTitle) {
    scriviFile("2026.ric", ArchivioProva({{"", "A", "1,00"}}));
    const EsitoRiepilogo esito =
        LeggiRiepilogo({file("2026.ric"), "2026", Periodicita::Trimestrale,
                        "GENNAIO, FEBBRAIO, MARZO", "Ricevute emesse nel trimestre."});
    EXPECT_EQ(esito.titolo, "Ricevute emesse nel trimestre.");
}

// For each periodicity, Periodi covers months 1 to 12 in order with no gap or overlap, so prossimo
// must end at 13. Each period's name comes back from PeriodoScelto of its own item text.
// NomePeriodo names the April quarter for "05", and returns an unmatched month text as given.
TEST(PeriodiRiepilogo, TheTablesNameTheirItemsAndCoverTheYearInOrder) {
    for (const Periodicita p : {Periodicita::Mensile, Periodicita::Trimestrale}) {
        int prossimo = 1;
        for (const Periodo& periodo : Periodi(p)) {
            EXPECT_EQ(periodo.nome, PeriodoScelto(periodo.voce.toString()));
            EXPECT_EQ(periodo.primoMese, prossimo);
            prossimo = periodo.ultimoMese + 1;
        }
        EXPECT_EQ(prossimo, 13);
    }
    EXPECT_EQ(VociSelezione(Periodicita::Mensile).size(), 12);
    EXPECT_EQ(VociSelezione(Periodicita::Trimestrale),
              QStringList({"GENNAIO, FEBBRAIO, MARZO", "APRILE, MAGGIO, GIUGNO",
                           "LUGLIO, AGOSTO, SETTEMBRE", "OTTOBRE, NOVEMBRE, DICEMBRE"}));
    EXPECT_EQ(NomePeriodo(Periodicita::Trimestrale, u"05"), "aprile, maggio, giugno");
    EXPECT_EQ(NomePeriodo(Periodicita::Mensile, u"5/"), "5/");
    EXPECT_EQ(NomePeriodo(Periodicita::Mensile, u" 3"), " 3") << "compared without trimming";
}

} // namespace
