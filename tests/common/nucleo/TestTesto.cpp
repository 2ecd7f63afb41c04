/*
 * Checks the text helpers of Testo.h against tables of cases. The helpers cut a text from the
 * left, the right or the middle, test for digits, trim the ends, change the case of ASCII letters
 * only, find a key and order two texts. Each test builds its cases up front and loops over them,
 * streaming the case index or the text so that a failure names its row.
 */
#include "common/nucleo/Testo.h"

#include <gtest/gtest.h>

namespace {

struct CasoTaglio {
    QString risultato;
    const char* atteso;
};

TEST(Testo, SinistraDestraAndEstraiCutWithinTheText) {
    // Counts past the end, up to 65535, give the whole text, and a start past the end gives
    // nothing. Estrai counts from 1 and takes 0 as 1, so (0, 2) and (1, 2) both give "ab" and (6,
    // 1) gives the last "f".
    const std::vector<CasoTaglio> casi = {
        {Sinistra("abc", 5), "abc"},     {Sinistra("abc", 0), ""},
        {Sinistra("", 3), ""},           {Sinistra("abc", 2), "ab"},
        {Sinistra("abc", 65535), "abc"}, {Destra("abc", 5), "abc"},
        {Destra("abc", 0), ""},          {Destra("", 2), ""},
        {Destra("1,5", 2), ",5"},        {Destra("x", 2), "x"},
        {Destra("abc", 65535), "abc"},   {Estrai("abcdef", 0, 2), "ab"},
        {Estrai("abcdef", 1, 2), "ab"},  {Estrai("abc", 4, 2), ""},
        {Estrai("abcdef", 5, 10), "ef"}, {Estrai("abcdef", 3, 0), ""},
        {Estrai("abcdef", 6, 1), "f"},   {Estrai("abc", 65535, 65535), ""},
        {Estrai("", 1, 1), ""},
    };
    for (std::size_t i = 0; i < casi.size(); ++i) {
        EXPECT_EQ(casi[i].risultato, casi[i].atteso) << "case " << i;
    }
}

TEST(Testo, SoloCifreAcceptsOnlyTheTenDigits) {
    // The empty text counts as all digits, while blanks, signs, separators and digits of another
    // script all fail.
    const std::vector<std::pair<QString, bool>> casi = {
        {"", true},     {"0123456789", true}, {"12 3", false}, {"-1", false},
        {"1,5", false}, {"12a", false},       {" 1", false},   {QString::fromUtf8("١٢"), false},
    };
    for (const auto& [testo, atteso] : casi) {
        EXPECT_EQ(SoloCifre(testo), atteso) << testo.toStdString();
    }
}

TEST(Testo, TagliaCutsControlsAndBlanksOnlyAtTheEnds) {
    // Only characters up to the blank (0x20) are cut, and only from the ends: inner tabs stay, and
    // DEL (0x7f) and the no-break space U+00A0 are kept even at the ends.
    const std::vector<std::pair<QString, QString>> casi = {
        {"  a b  ", "a b"},
        {QStringLiteral("\t\r\n\x01 a\tb \x1f\x20"), QStringLiteral("a\tb")},
        {QStringLiteral(" \x7f "), QStringLiteral("\x7f")},
        {QString::fromUtf8("\u00a0a\u00a0"), QString::fromUtf8("\u00a0a\u00a0")},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& [testo, atteso] : casi) {
        EXPECT_EQ(Taglia(testo), atteso) << testo.toStdString();
    }
}

TEST(Testo, LetterCaseChangesOnlyAsciiLetters) {
    const QString testo = QString::fromUtf8("aZ è É ß 9-x");
    EXPECT_EQ(MaiuscoloAscii(testo), QString::fromUtf8("AZ è É ß 9-X"));
    EXPECT_EQ(MinuscoloAscii(testo), QString::fromUtf8("az è É ß 9-x"));
}

TEST(Testo, AKeyIsFoundWithoutRegardToTheCaseOfAsciiLettersOnly) {
    const struct {
        QString testo;
        QString chiave;
        bool atteso;
    } casi[] = {
        {"Rossi Mario", "ross", true},
        {"DE ROSSI", "ross", true},
        {"DE ROSSI", "ROSS", true},
        {"Rossi Mario", "ross ", false},
        {"Ross Anna", "ross ", true},
        {"abc", "", false},
        {"ab", "abc", false},
        {"xxab", "ab", true},
        {"aab", "ab", true},
        {QString::fromUtf8("è"), QString::fromUtf8("È"), false},
        {QString::fromUtf8("PERÈ"), QString::fromUtf8("perÈ"), true},
    };
    for (const auto& c : casi) {
        // The key is lowered before the call, as the search does with what is typed. A trailing
        // blank is part of the key, an empty key is found nowhere, and È never matches è because
        // only ASCII letters fold.
        EXPECT_EQ(ContieneChiave(c.testo, MinuscoloAscii(c.chiave)), c.atteso)
            << c.testo.toStdString() << " / " << c.chiave.toStdString();
    }
}

TEST(Testo, TextsAreOrderedByCodeWithLettersAsCapitals) {
    const struct {
        QString a;
        QString b;
        int segno;
    } casi[] = {
        {"abete", "DE ROSSI", -1}, // by code alone 'a' would follow 'D'
        {"Rossi", "ROSSI", 0},
        {"ross", "rossi", -1},
        {"a", "_", -1}, // letters count as capitals, which stand before '_'
        {"Z", "a", 1},
        {"", "", 0},
        // Long shared beginnings, as the lines of a sorted list have.
        {"Rossi Mario   Tel. 333", "Rossi Mario   Tel. 334", -1},
        {"ROSSI MARIO  abcd", "rossi mario  ABCD", 0},
        {"abcdefgh", "abcdefghi", -1},
        {"abcdefgZ", "abcdefga", 1},
    };
    for (const auto& c : casi) {
        const int r = ConfrontaSenzaMaiuscole(c.a, c.b);
        // Only the sign is compared, mapped to -1, 0 or 1, since the function may return any
        // magnitude; the reversed call must then give the opposite sign.
        EXPECT_EQ((r > 0) - (r < 0), c.segno) << c.a.toStdString() << " / " << c.b.toStdString();
        const int inverso = ConfrontaSenzaMaiuscole(c.b, c.a);
        EXPECT_EQ((inverso > 0) - (inverso < 0), -c.segno);
    }
}

} // namespace
