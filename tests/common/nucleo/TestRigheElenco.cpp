#include "common/nucleo/RigheElenco.h"

#include <gtest/gtest.h>

namespace {

TEST(RigheElenco, AColumnIsTheTrimmedTextCutOrFilledToItsWidth) {
    struct Caso {
        const char* nome;
        QString testo;
        qsizetype larghezza;
        QString atteso;
    };
    const Caso casi[] = {
        {"shorter text filled", "ab", 5, "ab   "},
        {"longer text cut", "abcdefgh", 5, "abcde"},
        {"blanks at both ends go first", "  ab \t", 4, "ab  "},
        {"empty field is a column of blanks", "", 3, "   "},
        {"an accented letter counts as one", QStringLiteral("ÈÈÈÈ"), 3, QStringLiteral("ÈÈÈ")},
        {"exactly the width", "abc", 3, "abc"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QString riga = "x";
        AccodaColonna(riga, c.testo, c.larghezza);
        EXPECT_EQ(riga, "x" + c.atteso);
    }
}

TRicevuta Ricevuta() {
    TRicevuta r;
    r[TRicevuta::Data] = "15/03/2026";
    r[TRicevuta::Cliente] = QString(60, u'C');
    r[TRicevuta::Veicolo] = "Fiat Panda";
    r[TRicevuta::Targa] = "AB123CDXYZ12";
    r[TRicevuta::DaOre] = "08";
    r[TRicevuta::DaMin] = "05";
    r[TRicevuta::AOre] = " 9";
    r[TRicevuta::AMin] = "30 ";
    r[TRicevuta::Totale] = " 12,50 ";
    return r;
}

TEST(RigheElenco, TheReceiptLinePutsEveryColumnInItsPlace) {
    const QString riga = RigaRicevuta(Ricevuta());

    EXPECT_EQ(riga.left(18), "Data: 15/03/2026  ");
    EXPECT_EQ(riga.mid(18, 45), QString(45, u'C')) << "a 60-character customer is cut to 45";
    EXPECT_EQ(riga.mid(63, 8 + 25), "  Auto: Fiat Panda" + QString(15, u' '));
    EXPECT_EQ(riga.mid(96, 9 + 10), "  Targa: AB123CDXYZ") << "a 12-character plate is cut to 10";
    EXPECT_EQ(riga.mid(115, 6 + 5), "  Da: 08:05");
    EXPECT_EQ(riga.mid(126, 5 + 5), "  A: 9:30 ");
    EXPECT_EQ(riga.mid(136, 9), QStringLiteral("  Tot. € "));
    EXPECT_EQ(riga.mid(InizioImportoRigaRicevuta), "12,50") << "the amount starts at 146";
}

TEST(RigheElenco, AnEmptyReceiptKeepsItsColumns) {
    const QString riga = RigaRicevuta(TRicevuta{});
    EXPECT_EQ(riga.size(), InizioImportoRigaRicevuta);
    EXPECT_EQ(riga.mid(115, 11), "  Da: :    ");
    EXPECT_EQ(riga.mid(6, 10), QString(10, u' '));
}

TEST(RigheElenco, AnAccentedCustomerKeepsTheAmountInPlace) {
    TRicevuta r = Ricevuta();
    r[TRicevuta::Cliente] = QStringLiteral("NICCOLÒ È");
    EXPECT_EQ(RigaRicevuta(r).mid(InizioImportoRigaRicevuta), "12,50");
}

} // namespace
