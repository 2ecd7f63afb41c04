/*
 * Tests TrovaSuccessiva, which answers one press of a find button over a list of lines. It takes
 * the selected row and the typed key, keeps the key lowered in the caller's last key, and returns
 * the row to select or the fact that the list is empty. The last test checks that each kind of
 * list has its own last key, and when SvuotaUltimaChiave empties it.
 */
#include "common/nucleo/TrovaElenco.h"

#include "common/nucleo/Testo.h"
#include "tests/support/VociProva.h"

#include <gtest/gtest.h>

namespace {

TEST(TrovaElenco, EachPressSelectsTheNextLineHoldingTheKey) {
    const VociElenco righe = Voci({
        "Fiat Panda BIANCO",             // 0
        "Ford Ka rossa",                 // 1
        "Renault Clio bianco sporco",    // 2
        "Opel Corsa Bianco",             // 3
        QStringLiteral("Lancia è nera"), // 4
        "Targa? nessuna",                // 5
    });
    // selezionata is the row selected before the press, -1 for none; ultima is the last key kept
    // from the previous press; attesa is the row selected after it.
    struct Caso {
        const char* nome;
        qsizetype selezionata;
        QString chiave;
        QString ultima;
        qsizetype attesa;
    };
    // A key that differs from ultima restarts at the top, while the same key goes on past the
    // selection and wraps; with no match the selection stays. For "bianco " rows 0 and 3 end in
    // the word, so only row 2 holds it with the blank.
    const Caso casi[] = {
        {"a new key starts from the top even below the selection", 3, "bianco", "", 0},
        {"the same key goes on after the selection", 0, "bianco", "bianco", 2},
        {"and on", 2, "bianco", "bianco", 3},
        {"and wraps from the last match to the first", 3, "bianco", "bianco", 0},
        {"the same key from a line that does not hold it", 1, "bianco", "bianco", 2},
        {"a single match stays selected", 1, "rossa", "rossa", 1},
        {"BIANCO is the same key as bianco", 0, "BIANCO", "bianco", 2},
        {"Bianco from the top finds BIANCO", -1, "Bianco", "", 0},
        {"a trailing blank belongs to the key", -1, "bianco ", "", 2},
        {"an empty key finds nothing and selects the first line", -1, "", "", 0},
        {"an empty key leaves the selection", 3, "", "x", 3},
        {"a key no line holds leaves the selection", 2, "giallo", "", 2},
        {"È does not find è", 1, QStringLiteral("È"), "", 1},
        {"è finds è", 1, QStringLiteral("è"), "", 4},
        {"? finds ?", 1, "?", "", 5},
        {"a key the code page cannot hold is in no line", 1, QStringLiteral("\u0101"), "", 1},
        {"a selection past the end counts as none", 9, "rossa", "", 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QString ultima = c.ultima;
        const EsitoTrova esito = TrovaSuccessiva(righe, c.selezionata, c.chiave, ultima);
        EXPECT_FALSE(esito.elencoVuoto);
        EXPECT_EQ(esito.riga, c.attesa);
        // The kept key is the lowered form, so typing BIANCO after bianco goes on from the
        // selection instead of restarting.
        EXPECT_EQ(ultima, MinuscoloAscii(c.chiave)) << "the key is kept, found or not";
    }
}

TEST(TrovaElenco, AnEmptyListOnlyAsksForTheNotice) {
    QString ultima = "vecchia";
    const EsitoTrova esito = TrovaSuccessiva({}, -1, "nuova", ultima);
    EXPECT_TRUE(esito.elencoVuoto);
    EXPECT_EQ(esito.riga, -1);
    // With no lines nothing is sought, and the caller's last key is left as it was.
    EXPECT_EQ(ultima, "vecchia");
}

TEST(TrovaElenco, RepeatedPressesVisitEveryMatchOnceInOrder) {
    const VociElenco righe = Voci({"x", "ab", "x", "AB", "x", "aB"});
    QString ultima;
    qsizetype selezionata = -1;
    QList<qsizetype> visitate;
    // With no selection and no last key, the first press starts at the top and finds row 1; the
    // same key then gives 3 and 5 and wraps back to 1.
    for (int i = 0; i < 4; ++i) {
        selezionata = TrovaSuccessiva(righe, selezionata, "Ab", ultima).riga;
        visitate << selezionata;
    }
    EXPECT_EQ(visitate, (QList<qsizetype>{1, 3, 5, 1}));
}

TEST(TrovaElenco, EachKindEmptiesItsLastKeyAtItsOwnMoment) {
    struct Caso {
        TipoElenco tipo;
        bool alVedere;
        bool alCostruire;
    };
    const Caso casi[] = {
        {TipoElenco::TrovaRicevute, true, false}, {TipoElenco::TrovaClienti, true, false},
        {TipoElenco::Ricontatta, true, false},    {TipoElenco::RiepAnnuale, true, false},
        {TipoElenco::RiepMensile, false, true},   {TipoElenco::RiepTrimestrale, false, true},
        {TipoElenco::RiepLavoro, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.tipo));
        // UltimaChiave returns a key that can be assigned and that outlives the call, so each case
        // sets it, empties it at one moment, checks it, and clears it at the end so no later case
        // starts with it.
        UltimaChiave(c.tipo) = "chiave";
        SvuotaUltimaChiave(c.tipo, Svuotamento::AllaVisualizzazione);
        EXPECT_EQ(UltimaChiave(c.tipo).isEmpty(), c.alVedere);
        UltimaChiave(c.tipo) = "chiave";
        SvuotaUltimaChiave(c.tipo, Svuotamento::AllaCostruzione);
        EXPECT_EQ(UltimaChiave(c.tipo).isEmpty(), c.alCostruire);
        UltimaChiave(c.tipo).clear();
    }
    UltimaChiave(TipoElenco::TrovaClienti) = "propria";
    EXPECT_TRUE(UltimaChiave(TipoElenco::TrovaRicevute).isEmpty()) << "one key per kind";
    UltimaChiave(TipoElenco::TrovaClienti).clear();
}

} // namespace
