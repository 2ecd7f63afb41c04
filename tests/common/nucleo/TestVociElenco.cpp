#include "common/nucleo/CodicePagina.h"
#include "common/nucleo/Testo.h"
#include "common/nucleo/VociElenco.h"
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
                      segno(ConfrontaSenzaMaiuscole(CodicePagina::DaWindows1252(x),
                                                    CodicePagina::DaWindows1252(y))))
                << a << " " << b;
        }
    }
    // Equal runs are skipped eight bytes at a time: a difference after them.
    EXPECT_LT(ConfrontaRighe("0123456789abcdefA", "0123456789ABCDEFb"), 0);
    EXPECT_GT(ConfrontaRighe("0123456789abcdefgh", "0123456789abcdefg"), 0);
}

// The order the sorted lists had when their lines were texts: the whole
// lines by ConfrontaSenzaMaiuscole, or by their keys first and then by what
// follows their first `da` characters; equal lines keep their order. The
// numbers of the lines in that order.
QList<qint64> OrdineDeiTesti(const QList<QByteArray>& righe, const std::vector<qint64>& chiavi,
                             qsizetype da) {
    QStringList testi;
    for (const QByteArray& riga : righe) {
        testi << CodicePagina::DaWindows1252(riga);
    }
    QList<qint64> numeri;
    for (qsizetype i = 0; i < testi.size(); ++i) {
        numeri << i;
    }
    std::stable_sort(numeri.begin(), numeri.end(), [&](qint64 a, qint64 b) {
        if (!chiavi.empty() && chiavi[a] != chiavi[b]) {
            return chiavi[a] < chiavi[b];
        }
        const QStringView x = QStringView(testi[a]).sliced(std::min(da, testi[a].size()));
        const QStringView y = QStringView(testi[b]).sliced(std::min(da, testi[b].size()));
        return ConfrontaSenzaMaiuscole(x, y) < 0;
    });
    return numeri;
}

// The sort compares the first eight characters of each line as one number
// and the rest in their bytes: either must order every byte as its text
// does. Each line of the table is taken as written, all in capitals and all
// in small letters; from each of these come the lines that differ from it by
// one byte of any value at any place and the line cut before every place,
// all sorted together.
TEST(VociElenco, SortedLinesStandInTheOrderOfTheirTexts) {
    struct Caso {
        const char* riga;
        int chiavi; // lines with keys take 0 to chiavi - 1 in turn; 0: no keys
        qsizetype da;
    };
    const Caso casi[] = {
        {"0123456789abc", 0, 0},
        {"Data: 02/01/2026  Rossi \x80\xe8", 0, 0}, // blanks, the euro sign, an accented letter
        {"aZ 9", 0, 0},                             // shorter than eight characters
        {"02/01/2026  Rossi Mario", 3, 5},          // with keys, past a date column
        {"02/01/2026  Rossi Mario", 2, 12},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.riga);
        const QByteArray base(caso.riga);
        QList<QByteArray> righe = {""};
        for (const QByteArray& forma : {base, base.toUpper(), base.toLower()}) {
            for (qsizetype dove = 0; dove < forma.size(); ++dove) {
                righe << forma.left(dove);
                for (int b = 0; b < 256; ++b) {
                    QByteArray riga = forma;
                    riga[dove] = static_cast<char>(b);
                    righe << riga;
                }
            }
        }
        std::vector<qint64> chiavi;
        VociElenco voci;
        for (qsizetype i = 0; i < righe.size(); ++i) {
            voci.aggiungi(QByteArrayView(righe[i]), i);
            if (caso.chiavi > 0) {
                chiavi.push_back(i % caso.chiavi);
            }
        }
        voci.ordina(chiavi, caso.da);
        const QList<qint64> avuto = Numeri(voci);
        const QList<qint64> atteso = OrdineDeiTesti(righe, chiavi, caso.da);
        ASSERT_EQ(avuto.size(), atteso.size());
        const auto [a, b] = std::mismatch(avuto.begin(), avuto.end(), atteso.begin());
        EXPECT_TRUE(a == avuto.end())
            << "place " << (a - avuto.begin()) << " holds " << righe[*a].toHex(' ').constData()
            << " for " << righe[*b].toHex(' ').constData();
    }
}

TEST(VociElenco, WithKeysTheLinesGoByKeyThenByWhatFollowsTheirFirstCharacters) {
    VociElenco voci = Voci({"02 zeta", "01 beta", "03 Alfa", "01 Alfa", "02 alfa", "01 alfa"},
                           {1, 2, 3, 4, 5, 6});
    const std::vector<qint64> chiavi = {2, 1, 1, 1, 2, 2};
    voci.ordina(chiavi, 3);
    EXPECT_EQ(Numeri(voci), (QList<qint64>{3, 4, 2, 5, 6, 1}))
        << "by the key, then by the text after the third character, equal ones in order";
}

// The memory of a list that ended, or was assigned over, goes on to the next
// list its thread fills; its lines do not, and two lists never share it.
TEST(VociElenco, AListFilledInTheMemoryOfAnotherHoldsOnlyItsOwnLines) {
    {
        VociElenco prima = Voci({"una riga lunga", "due", "tre"}, {1, 2, 3});
        prima.ordina();
    }
    VociElenco seconda = Voci({"x"}, {9});
    VociElenco terza = Voci({"y", "z"}, {7, 8}); // filled while seconda holds that memory
    EXPECT_EQ(Righe(seconda), QStringList{"x"});
    EXPECT_EQ(Numeri(seconda), QList<qint64>{9});
    seconda = std::move(terza);
    const VociElenco quarta = Voci({"w"}, {4}); // in the memory seconda had
    EXPECT_EQ(Righe(seconda), (QStringList{"y", "z"}));
    EXPECT_EQ(Numeri(seconda), (QList<qint64>{7, 8}));
    EXPECT_EQ(Righe(quarta), QStringList{"w"});
    EXPECT_EQ(Numeri(quarta), QList<qint64>{4});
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
    EXPECT_EQ(voci.riga(0), CodicePagina::DaWindows1252(tutti));
    EXPECT_EQ(voci.riga(1), "");
    EXPECT_EQ(voci.riga(2), "abc");
    EXPECT_EQ(Numeri(voci), (QList<qint64>{7, 0, 9}));
    EXPECT_EQ(voci.numero(3), 0) << "no such line";
    EXPECT_EQ(voci.numero(-1), 0) << "no such line";
}

} // namespace
