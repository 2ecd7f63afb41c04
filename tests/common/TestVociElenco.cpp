#include "common/CodicePagina.h"
#include "common/Testo.h"
#include "common/VociElenco.h"
#include "tests/support/VociProva.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

TEST(VociElenco, SortingComparesWholeLinesIgnoringCaseAndKeepsNumbers) {
    VociElenco voci = Voci(
        {
            "Data: 02/01/2026  rossi",
            "Data: 01/03/2026  Verdi",
            "Data: 02/01/2026  ROSSI",
            "Data: 02/01/2026  Rossi",
            "Data: 02/01/2026  Ross",
            "Data: 02/01/2026  rossa",
        },
        {1, 2, 3, 4, 5, 6});
    voci.ordina();
    EXPECT_EQ(Righe(voci), (QStringList{
                               "Data: 01/03/2026  Verdi", // by the day first
                               "Data: 02/01/2026  Ross",  // a shorter line first
                               "Data: 02/01/2026  rossa",
                               "Data: 02/01/2026  rossi", // equal lines keep their order
                               "Data: 02/01/2026  ROSSI",
                               "Data: 02/01/2026  Rossi",
                           }));
    EXPECT_EQ(Numeri(voci), (QList<qint64>{2, 5, 6, 1, 3, 4}));
}

TEST(VociElenco, OnlyTheLettersAToZFoldTheirCase) {
    EXPECT_EQ(ConfrontaSenzaMaiuscole(u"abc", u"ABC"), 0);
    EXPECT_NE(ConfrontaSenzaMaiuscole(u"\u00e8", u"\u00c8"), 0);
    // Small letters compare as capitals, so they come before '_' like A to Z.
    EXPECT_LT(ConfrontaSenzaMaiuscole(u"a", u"_"), 0);
    EXPECT_LT(ConfrontaSenzaMaiuscole(u"Z", u"_"), 0);
}

// The lines are sorted in their bytes, where the euro sign (0x80) stands
// before the accented letters; the order must still be that of their texts,
// where it stands after them.
TEST(VociElenco, LinesOfBytesSortAsTheirTexts) {
    const auto segno = [](int n) {
        return (n > 0) - (n < 0);
    };
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            const QByteArray x = QByteArray("riga ") + char(a) + 'x';
            const QByteArray y = QByteArray("riga ") + char(b);
            ASSERT_EQ(segno(ConfrontaRighe(x, y)),
                      segno(ConfrontaSenzaMaiuscole(CodicePagina::daWindows1252(x),
                                                    CodicePagina::daWindows1252(y))))
                << a << " " << b;
        }
    }
    // Equal runs are skipped eight bytes at a time: a difference after them.
    EXPECT_LT(ConfrontaRighe("0123456789abcdefA", "0123456789ABCDEFb"), 0);
    EXPECT_GT(ConfrontaRighe("0123456789abcdefgh", "0123456789abcdefg"), 0);
}

// The sort compares the first characters of the lines as numbers and the
// rest in their bytes: either must order every character as its text does.
TEST(VociElenco, SortedLinesStandInTheOrderOfTheirTexts) {
    QStringList testi;
    for (const qsizetype dove : {3, 11}) {
        for (int b = 0; b < 256; ++b) {
            QByteArray riga = "0123456789abc";
            riga[dove] = static_cast<char>(b);
            testi << CodicePagina::daWindows1252(riga)
                  << CodicePagina::daWindows1252(riga.left(dove));
        }
    }
    testi << ""
          << "0"
          << "0123456"
          << "01234567"
          << "012345678";
    QList<qint64> numeri;
    for (qsizetype i = 0; i < testi.size(); ++i) {
        numeri << i;
    }
    VociElenco voci = Voci(testi, numeri);
    voci.ordina();

    std::stable_sort(numeri.begin(), numeri.end(), [&testi](qint64 a, qint64 b) {
        return ConfrontaSenzaMaiuscole(testi[a], testi[b]) < 0;
    });
    EXPECT_EQ(Numeri(voci), numeri);
}

TEST(VociElenco, WithKeysTheLinesGoByKeyThenByWhatFollowsTheirFirstCharacters) {
    VociElenco voci = Voci({"02 zeta", "01 beta", "03 Alfa", "01 Alfa", "02 alfa", "01 alfa"},
                           {1, 2, 3, 4, 5, 6});
    const std::vector<qint64> chiavi = {2, 1, 1, 1, 2, 2};
    voci.ordina(chiavi, 3);
    EXPECT_EQ(Numeri(voci), (QList<qint64>{3, 4, 2, 5, 6, 1}))
        << "by the key, then by the text after the third character, equal ones in order";
}

TEST(VociElenco, EachLineComesBackAsItsTextWithItsNumber) {
    QByteArray tutti;
    for (int b = 0; b < 256; ++b) {
        tutti.append(static_cast<char>(b));
    }
    VociElenco voci;
    voci.aggiungi(QByteArrayView(tutti), 7);
    voci.aggiungi(QByteArrayView(), 0);
    std::memcpy(voci.accoda(3, 9), "abc", 3);
    ASSERT_EQ(voci.size(), 3);
    EXPECT_EQ(voci.riga(0), CodicePagina::daWindows1252(tutti));
    EXPECT_EQ(voci.riga(1), "");
    EXPECT_EQ(voci.riga(2), "abc");
    EXPECT_EQ(Numeri(voci), (QList<qint64>{7, 0, 9}));
    EXPECT_EQ(voci.numero(3), 0) << "no such line";
    EXPECT_EQ(voci.numero(-1), 0) << "no such line";
}

} // namespace
