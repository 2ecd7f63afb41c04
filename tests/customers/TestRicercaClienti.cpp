/*
 * Tests CercaClienti, the filtered search over the customer archive. Each case writes an archive,
 * runs the search with a set of filters, and compares the returned record numbers and lines and
 * how many filters counted as in use. The helper filtri maps a field to its slot in FiltriClienti
 * through CampiFiltriClienti, so cases name fields instead of slot numbers. The cases pin down the
 * matching rules: case folding only for A to Z, blanks kept as typed, every non-blank filter
 * required, the sorting of lines, equal lines kept apart, and a missing or unopenable archive.
 */
#include "customers/RicercaClienti.h"

#include "common/nucleo/Archivio.h"
#include "customers/ElencoClienti.h"
#include "tests/customers/ClientiProva.h"
#include "tests/support/AmbienteFile.h"
#include "tests/support/VociProva.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

using C = TSchedaCliente;

class RicercaClienti : public AmbienteFile {
protected:
    QString percorso = file("Contatti.qdv");

    static FiltriClienti filtri(std::initializer_list<std::pair<C::Campo, QString>> dati) {
        FiltriClienti f;
        for (const auto& [campo, testo] : dati) {
            const auto dove =
                std::find(CampiFiltriClienti.begin(), CampiFiltriClienti.end(), campo);
            // The slot index is the field's offset in CampiFiltriClienti; the first field listed
            // there fills f[0].
            f[dove - CampiFiltriClienti.begin()] = testo;
        }
        return f;
    }
};

TEST_F(RicercaClienti, ListsTheCustomersHoldingEveryFilterInUseSorted) {
    scriviFile("Contatti.qdv",
               ArchivioClienti({
                   ClienteProva({{C::Cliente, "Rossi Mario"}, {C::ComuneRes, "Bologna"}}),
                   ClienteProva({{C::Cliente, "Mario Rossi"}, {C::ComuneRes, "Modena"}}),
                   ClienteProva({{C::Cliente, "bianchi anna"}, {C::ComuneRes, "Bologna"}}),
                   ClienteProva({{C::Cliente, QString::fromUtf8("Èrica Verdi")},
                                 {C::Questioni, "da   pagare"}}),
                   ClienteProva({{C::Cliente, "Zanetti Ugo"}, {C::Targa, "AB123CD"}}),
               }));
    struct Caso {
        const char* nome;
        FiltriClienti filtri;
        int inUso;
        QList<qint64> numeri; // in the order listed
    };
    // The records are 1 Rossi Mario, 2 Mario Rossi, 3 bianchi anna, 4 Èrica Verdi and 5 Zanetti
    // Ugo. The full list {3, 2, 1, 5, 4} sorts small letters among capitals and puts the accented
    // capital after Z. " rossi" finds only record 2, and "ross " finds none, since in both names
    // "Ross" is followed by "i".
    const Caso casi[] = {
        {"all blank lists everyone, small letters sorted among capitals", {}, 0, {3, 2, 1, 5, 4}},
        {"a filter of blanks only is not in use",
         filtri({{C::Cliente, "   "}}),
         0,
         {3, 2, 1, 5, 4}},
        {"capitals find small letters", filtri({{C::Cliente, "ROSSI"}}), 1, {2, 1}},
        {"small letters find capitals", filtri({{C::Targa, "ab1"}}), 1, {5}},
        {"a leading blank is sought", filtri({{C::Cliente, " rossi"}}), 1, {2}},
        {"a trailing blank is sought", filtri({{C::Cliente, "ross "}}), 1, {}},
        {"inner blanks are sought as typed", filtri({{C::Questioni, "da   pag"}}), 1, {4}},
        {"a small accented letter does not find its capital",
         filtri({{C::Cliente, QString::fromUtf8("è")}}),
         1,
         {}},
        {"letters other than A to Z keep their case",
         filtri({{C::Cliente, QString::fromUtf8("ÈRICA")}}),
         1,
         {4}},
        {"every filter in use must occur",
         filtri({{C::Cliente, "rossi"}, {C::ComuneRes, "bologna"}}),
         2,
         {1}},
        // Card 4 holds a run of three blanks, yet does not count as a hit.
        {"a blank filter beside one in use scores nothing",
         filtri({{C::Cliente, "rossi"}, {C::Questioni, "   "}}),
         1,
         {2, 1}},
        {"a character the archive cannot hold occurs nowhere",
         filtri({{C::Cliente, QString::fromUtf8("Rossił")}}),
         1,
         {}},
    };
    for (const Caso& c : casi) {
        const EsitoRicercaClienti esito = CercaClienti(percorso, c.filtri);
        EXPECT_TRUE(esito.accesso) << c.nome;
        EXPECT_EQ(esito.criteriInUso, c.inUso) << c.nome;
        EXPECT_EQ(Numeri(esito.voci), c.numeri) << c.nome;
        ASSERT_EQ(esito.voci.size(), Numeri(esito.voci).size()) << c.nome;
    }
}

TEST_F(RicercaClienti, EachFilterLooksInItsOwnField) {
    // Card i holds the key in the field of filter i only.
    QByteArray archivio;
    // Card i holds "chiave" in the field of filter slot i, so searching for CHIAVE in slot i must
    // return record i + 1 only, which also shows that capitals find small letters in every
    // filtered field.
    for (const C::Campo campo : CampiFiltriClienti) {
        archivio += Codifica(ClienteProva({{campo, "chiave"}}));
    }
    scriviFile("Contatti.qdv", archivio);
    for (int i = 0; i < NumeroFiltriClienti; ++i) {
        FiltriClienti f;
        f[i] = "CHIAVE";
        EXPECT_EQ(Numeri(CercaClienti(percorso, f).voci), QList<qint64>{i + 1})
            << C::campi[CampiFiltriClienti[i]].nome;
    }
}

TEST_F(RicercaClienti, FilterMeetsTheFieldAsStoredBlanksIncluded) {
    QByteArray archivio = ArchivioClienti(
        {ClienteProva({{C::Cliente, "x"}}), ClienteProva({{C::Cliente, "Mario Rossi"}})});
    // The raw write keeps a trailing blank in record 1's stored name, so "rossi " finds it there
    // and not in "Mario Rossi".
    ScriviCampoGrezzo(archivio, 1, C::Cliente, "Anna Rossi ");
    scriviFile("Contatti.qdv", archivio);
    EXPECT_EQ(Numeri(CercaClienti(percorso, filtri({{C::Cliente, "rossi "}})).voci),
              QList<qint64>{1});
}

TEST_F(RicercaClienti, LineHoldsTheColumnsAndTheNotesAndEqualLinesKeepTheirRecords) {
    const QString lungo = "Bartolomeo Fitzgerald-Smith Jr"; // 30 characters
    const TSchedaCliente copia = ClienteProva({{C::Cliente, lungo + " primo"},
                                               {C::Recapito, "  333 1234567  "},
                                               {C::Veicolo, "Fiat Panda"},
                                               {C::Targa, "AB123CD"},
                                               {C::Note, "  cliente  [abc]  "}});
    TSchedaCliente altra = copia;
    altra[C::Cliente] = lungo + " secondo"; // the same first 26 characters
    scriviFile("Contatti.qdv",
               ArchivioClienti({copia, ClienteProva({{C::Cliente, "Aldo"}}), altra}));

    const EsitoRicercaClienti esito = CercaClienti(percorso, filtri({{C::Note, "[ABC]"}}));
    // The name is cut to 26 characters, the telephone is trimmed and padded to 15, the vehicle to
    // 30 and the plate to 12; the note follows trimmed, with its inner blanks kept.
    const QString riga = QStringLiteral("Bartolomeo Fitzgerald-Smit  Tel. 333 1234567      "
                                        "Veicolo: Fiat Panda                      Targa: "
                                        "AB123CD       cliente  [abc]");
    EXPECT_EQ(riga.indexOf(u"cliente"), InizioCodaRigaElenco);
    // Both copies give the same line, yet each keeps its own record, 1 and 3; Aldo's card has no
    // note, so the filter passes it over.
    EXPECT_EQ(Righe(esito.voci), QStringList({riga, riga}));
    EXPECT_EQ(Numeri(esito.voci), QList<qint64>({1, 3}));
}

TEST_F(RicercaClienti, MissingArchiveIsCreatedAndListsNothing) {
    const EsitoRicercaClienti esito = CercaClienti(percorso, {});
    EXPECT_TRUE(esito.accesso);
    EXPECT_EQ(esito.voci.size(), 0);
    EXPECT_TRUE(QFileInfo::exists(percorso));
    // The count text takes the number as it is, using "schede" for 0 and 1 alike.
    EXPECT_EQ(TestoClientiTrovati(0), "Il presente riepilogo contiene 0 schede.");
    EXPECT_EQ(TestoClientiTrovati(1), "Il presente riepilogo contiene 1 schede.");
}

TEST_F(RicercaClienti, ArchiveThatCannotBeOpenedIsReported) {
    // A directory at the archive path cannot be opened as a file, so access fails while the filter
    // still counts as in use.
    ASSERT_TRUE(QDir().mkdir(percorso));
    const EsitoRicercaClienti esito = CercaClienti(percorso, filtri({{C::Cliente, "a"}}));
    EXPECT_FALSE(esito.accesso);
    EXPECT_EQ(esito.criteriInUso, 1);
}

} // namespace
