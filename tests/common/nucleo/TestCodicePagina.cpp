/*
 * Checks that Windows-1252 decoding and encoding round-trip all 256 bytes, including the euro sign
 * at 0x80, and that characters outside the code page become '?'.
 */
#include "common/nucleo/CodicePagina.h"

#include <gtest/gtest.h>

namespace {

TEST(CodicePagina, MapsEveryByteBothWays) {
    QByteArray tutti;
    for (int b = 0; b < 256; ++b) {
        tutti.append(static_cast<char>(b));
    }
    const QString testo = CodicePagina::DaWindows1252(tutti);
    ASSERT_EQ(testo.size(), 256);
    EXPECT_EQ(testo[0xE8], QChar(0x00E8));
    EXPECT_EQ(testo[0x80], QChar(0x20AC));
    EXPECT_EQ(testo[0x9C], QChar(0x0153));
    EXPECT_EQ(CodicePagina::AWindows1252(testo), tutti);
}

TEST(CodicePagina, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    // Each of ł and 中 becomes one '?', while € keeps its code-page byte 0x80.
    EXPECT_EQ(CodicePagina::AWindows1252(QString::fromUtf8("a€ł中")), QByteArray("a\x80??"));
}

} // namespace
