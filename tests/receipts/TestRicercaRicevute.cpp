/*
 * Tests for `CercaRicevute`, which filters one year's archive by a set of text criteria. The
 * fixture writes six receipts, numbered 1 to 6 in archive order, and builds criteria field by
 * field. Each test checks what the search returns: whether the archive could be opened, how many
 * criteria were in use, and the record numbers and display lines of the matches. As the tests
 * show, the matching ignores letter case and compares against each field as stored, blanks
 * included, while the lines shown have their fields trimmed.
 */
#include "receipts/RicercaRicevute.h"

#include "common/nucleo/Archivio.h"
#include "common/nucleo/RigheElenco.h"
#include "tests/support/AmbienteFile.h"
#include "tests/support/CampoGrezzo.h"
#include "tests/support/VociProva.h"

#include <QDir>
#include <QFileInfo>

namespace {

class RicercaRicevute : public AmbienteFile {
protected:
    // Every receipt in the fixture goes into this one archive file, inside the test folder.
    QString percorso = file("2026.ric");
    // A copy of each receipt as written, in archive order, so that `scritte[n - 1]` is record n.
    QList<TRicevuta> scritte;

    // Builds a receipt whose issue, start and end dates all equal `data`, with fixed times,
    // discount and amount, and appends it to the archive.
    void aggiungi(const QString& data, const QString& cliente, const QString& veicolo,
                  const QString& targa, const QString& tariffa, const QString& pagamento) {
        TRicevuta r;
        r[TRicevuta::Data] = data;
        r[TRicevuta::Cliente] = cliente;
        r[TRicevuta::Veicolo] = veicolo;
        r[TRicevuta::Targa] = targa;
        r[TRicevuta::DataInizio] = data;
        r[TRicevuta::DataFine] = data;
        r[TRicevuta::DaOre] = "08";
        r[TRicevuta::DaMin] = "30";
        r[TRicevuta::AOre] = "10";
        r[TRicevuta::AMin] = "30";
        r[TRicevuta::Tariffa] = tariffa;
        r[TRicevuta::Sconto] = "0,00";
        r[TRicevuta::Totale] = "5,00";
        r[TRicevuta::Pagamento] = pagamento;
        // Adding a receipt returns its 1-based record number, so the n-th addition must return n.
        // A failure here ends only this helper; it does not end the test.
        ASSERT_EQ(ArchivioRicevute(percorso).aggiungi(r), scritte.size() + 1);
        scritte.append(r);
    }

    void SetUp() override {
        // The six receipts are built so that the cases below can tell fields apart. Two customers
        // contain "nord" in different cases, two tariffs contain "2,5", and two plates contain
        // "12".
        aggiungi("15/03/2026", "GARAGE NORD", "Fiat Panda", "AB123CD", "2,50", "Contanti");
        aggiungi("16/03/2026", "Nordauto srl", "Ford Ka", "XY512ZZ", "12,50", "Bancomat");
        aggiungi("15/03/2026", "Rossi Mario", "Opel", "CD999EF", "1,00", "Contanti");
        aggiungi("01/04/2026", "Bianchi", "Lancia Y", "EF000GH", "2,00", "Contanti");
        // Two receipts that give the same line.
        aggiungi("02/04/2026", "Verdi Luca", "Smart", "GH111JK", "3,00", "Contanti");
        aggiungi("02/04/2026", "Verdi Luca", "Smart", "GH111JK", "3,00", "Carta di credito");
    }

    // Turns field/text pairs into criteria. Each field is placed at its own slot in
    // `CampiCriteriRicevute`, and any field not named stays blank.
    static CriteriRicevute
    criteri(std::initializer_list<std::pair<TRicevuta::Campo, QString>> dati) {
        CriteriRicevute c;
        for (const auto& [campo, testo] : dati) {
            const auto dove =
                std::find(CampiCriteriRicevute.begin(), CampiCriteriRicevute.end(), campo);
            // The slot is the field's position in `CampiCriteriRicevute`, found with `std::find`.
            c[dove - CampiCriteriRicevute.begin()] = testo;
        }
        return c;
    }
};

TEST_F(RicercaRicevute, ListsTheReceiptsHoldingEveryCriterionInUse) {
    using R = TRicevuta;
    struct Caso {
        const char* nome;
        CriteriRicevute criteri;
        int inUso;
        QList<qint64> numeri;
    };
    // Each case gives the criteria, the number of criteria expected in use, and the record numbers
    // expected in archive order.
    const Caso casi[] = {
        {"all blank lists every receipt in archive order", {}, 0, {1, 2, 3, 4, 5, 6}},
        {"nord in the customer", criteri({{R::Cliente, "nord"}}), 1, {1, 2}},
        {"capitals find small letters", criteri({{R::Cliente, "NORDAUTO"}}), 1, {2}},
        {"15/03 in the issue date", criteri({{R::Data, "15/03"}}), 1, {1, 3}},
        {"2,5 in the tariff", criteri({{R::Tariffa, "2,5"}}), 1, {1, 2}},
        {"12 in the plate is a piece, not a word", criteri({{R::Targa, "12"}}), 1, {1, 2}},
        {"a trailing blank is sought", criteri({{R::Cliente, "rossi "}}), 1, {3}},
        {"a trailing blank after the last word finds nothing",
         criteri({{R::Cliente, "mario "}}),
         1,
         {}},
        {"every criterion in use must occur",
         criteri({{R::Cliente, "nord"}, {R::Targa, "123"}}),
         2,
         {1}},
        {"a criterion of blanks only is not in use",
         criteri({{R::Veicolo, " "}}),
         0,
         {1, 2, 3, 4, 5, 6}},
        {"nor does it stand in for a failed criterion",
         criteri({{R::Cliente, "xyz"}, {R::Veicolo, " "}}),
         1,
         {}},
        {"the last criterion, payment", criteri({{R::Pagamento, "carta"}}), 1, {6}},
        {"start and end dates", criteri({{R::DataInizio, "/04/"}, {R::DataFine, "01/04"}}), 2, {4}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const EsitoRicercaRicevute esito = CercaRicevute(percorso, c.criteri);
        EXPECT_TRUE(esito.accesso);
        EXPECT_EQ(esito.criteriInUso, c.inUso);
        EXPECT_EQ(Numeri(esito.voci), c.numeri);
        ASSERT_EQ(esito.voci.size(), c.numeri.size());
        for (qsizetype i = 0; i < c.numeri.size(); ++i) {
            // Each match's line must equal the line built from the receipt as it was written. This
            // checks that the line and the record number belong to the same receipt.
            EXPECT_EQ(esito.voci.riga(i), RigaRicevuta(scritte[c.numeri[i] - 1]));
        }
    }
}

TEST_F(RicercaRicevute, CriteriaMeetTheFieldAsStoredBlanksIncluded) {
    using R = TRicevuta;
    // Blanks at the ends of fields, as another program may store them.
    QByteArray archivio = leggiFile("2026.ric");
    // The blanks are written straight into the archive bytes, around the fields of records 4, 1
    // and 2, in a form the card window could not produce.
    ScriviCampoGrezzo(archivio, 4, R::Cliente, "Bianchi ");
    ScriviCampoGrezzo(archivio, 1, R::Targa, " AB123CD");
    ScriviCampoGrezzo(archivio, 2, R::Pagamento, "Bancomat  ");
    scriviFile("2026.ric", archivio);

    struct Caso {
        const char* nome;
        CriteriRicevute criteri;
        QList<qint64> numeri;
    };
    const Caso casi[] = {
        {"a trailing blank stored", criteri({{R::Cliente, "bianchi "}}), {4}},
        {"a leading blank stored", criteri({{R::Targa, " ab1"}}), {1}},
        {"two trailing blanks stored", criteri({{R::Pagamento, "bancomat  "}}), {2}},
        {"but not three", criteri({{R::Pagamento, "bancomat   "}}), {}},
        {"the text without its blanks", criteri({{R::Cliente, "bianchi"}}), {4}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Numeri(CercaRicevute(percorso, c.criteri).voci), c.numeri);
    }
    // The lines show the fields trimmed.
    const EsitoRicercaRicevute tutte = CercaRicevute(percorso, {});
    // Even records stored with blanks give their trimmed line, equal to the line of the receipt as
    // written in the fixture.
    for (qsizetype i = 0; i < scritte.size(); ++i) {
        EXPECT_EQ(tutte.voci.riga(i), RigaRicevuta(scritte[i]));
    }
}

TEST_F(RicercaRicevute, TwoReceiptsWithTheSameLineKeepTheirOwnNumbers) {
    const EsitoRicercaRicevute esito =
        CercaRicevute(percorso, criteri({{TRicevuta::Cliente, "verdi"}}));
    ASSERT_EQ(Numeri(esito.voci), (QList<qint64>{5, 6}));
    // Receipts 5 and 6 differ only in payment, which the line does not show. The lines are equal,
    // but the numbers still tell the two receipts apart.
    EXPECT_EQ(esito.voci.riga(0), esito.voci.riga(1));
}

TEST_F(RicercaRicevute, AYearWithoutArchiveCreatesItEmpty) {
    const QString nuovo = file("2031.ric");
    // The search creates the missing archive as an empty file and counts it as a success with no
    // matches.
    const EsitoRicercaRicevute esito = CercaRicevute(nuovo, criteri({{TRicevuta::Cliente, "a"}}));
    EXPECT_TRUE(esito.accesso);
    EXPECT_EQ(esito.voci.size(), 0);
    EXPECT_TRUE(QFileInfo(nuovo).isFile());
    EXPECT_EQ(QFileInfo(nuovo).size(), 0);
}

TEST_F(RicercaRicevute, AnArchiveThatCannotBeOpenedIsAnAccessFailure) {
    // A folder with the archive's name makes the file impossible to open as an archive.
    ASSERT_TRUE(QDir(cartella.path()).mkdir("2032.ric"));
    const EsitoRicercaRicevute esito = CercaRicevute(
        file("2032.ric"), criteri({{TRicevuta::Cliente, "a"}, {TRicevuta::Targa, "  "}}));
    EXPECT_FALSE(esito.accesso);
    // The criteria are counted even when access fails: "a" is in use and the two-blank plate
    // criterion is not, which gives 1.
    EXPECT_EQ(esito.criteriInUso, 1);
    EXPECT_EQ(esito.voci.size(), 0);
}

} // namespace
