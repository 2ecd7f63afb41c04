#include "common/nucleo/Testo.h"
#include "common/nucleo/VociElenco.h"

#include <gtest/gtest.h>

namespace {

TEST(VociElenco, SortingComparesWholeLinesIgnoringCaseAndKeepsNumbers) {
    VociElenco voci;
    voci.aggiungi("Data: 02/01/2026  rossi", 1);
    voci.aggiungi("Data: 01/03/2026  Verdi", 2);
    voci.aggiungi("Data: 02/01/2026  ROSSI", 3);
    voci.aggiungi("Data: 02/01/2026  Rossi", 4);
    voci.aggiungi("Data: 02/01/2026  Ross", 5);
    voci.aggiungi("Data: 02/01/2026  rossa", 6);
    OrdinaVoci(voci);
    EXPECT_EQ(voci.righe, (QStringList{
                              "Data: 01/03/2026  Verdi", // by the day first
                              "Data: 02/01/2026  Ross",  // a shorter line first
                              "Data: 02/01/2026  rossa",
                              "Data: 02/01/2026  rossi", // equal lines keep their order
                              "Data: 02/01/2026  ROSSI",
                              "Data: 02/01/2026  Rossi",
                          }));
    EXPECT_EQ(voci.numeri, (QList<qint64>{2, 5, 6, 1, 3, 4}));
}

TEST(VociElenco, OnlyTheLettersAToZFoldTheirCase) {
    EXPECT_EQ(ConfrontaSenzaMaiuscole(u"abc", u"ABC"), 0);
    EXPECT_NE(ConfrontaSenzaMaiuscole(u"\u00e8", u"\u00c8"), 0);
    // Small letters compare as capitals, so they come before '_' like A to Z.
    EXPECT_LT(ConfrontaSenzaMaiuscole(u"a", u"_"), 0);
    EXPECT_LT(ConfrontaSenzaMaiuscole(u"Z", u"_"), 0);
}

} // namespace
