#include "shell/Crypt.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Constants chosen so that the expected texts can be worked out by hand.
constexpr Cifra cifraDiProva{0x1234, 0x0101, 0x0001};

TEST(Cifratura, KnownTextsWithGivenConstants) {
    const struct {
        QString chiaro;
        QString cifrato;
    } casi[] = {
        {QString(), QString()},
        // 'A' 0x41 xor 0x12 = 0x53; key (0x53 + 0x1234) * 0x101 + 1 = 0x9988;
        // 'B' 0x42 xor 0x99 = 0xDB.
        {QStringLiteral("AB"), QStringLiteral("53DB")},
        // Only the low 8 bits of a character's code are enciphered.
        {QStringLiteral("A\u00E8\u0141"), QStringLiteral("5371D3")},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(Encrypt(c.chiaro, cifraDiProva), c.cifrato) << c.chiaro.toStdString();
    }
    EXPECT_EQ(Decrypt(QStringLiteral("53DB"), cifraDiProva), QStringLiteral("AB"));
}

TEST(Cifratura, RoundTripsEveryTextOfEightBitCharacters) {
    QString tuttiICodici;
    for (char16_t c = 0; c <= 0xFF; ++c) {
        tuttiICodici += QChar(c);
    }
    const QString testi[] = {
        QString(),
        QStringLiteral("PARCHEGGIO"),
        QStringLiteral(" SPAZI  DENTRO "),
        QStringLiteral("CAFF\u00C8 \u00E0\u00FF"),
        tuttiICodici,
        QString(300, u'Z'),
    };
    const QRegularExpression esadecimaleMaiuscolo(QStringLiteral("^[0-9A-F]*$"));
    for (const QString& testo : testi) {
        const QString cifrato = Encrypt(testo);
        EXPECT_EQ(cifrato.size(), 2 * testo.size());
        EXPECT_TRUE(esadecimaleMaiuscolo.match(cifrato).hasMatch()) << cifrato.toStdString();
        EXPECT_EQ(Decrypt(cifrato), testo);
    }
}

TEST(Cifratura, StoredTextsAsTheyMayBeFound) {
    const QString cifrato = Encrypt(QStringLiteral("SEGRETO"));
    // An odd last digit is ignored; lower-case digits read like upper-case ones.
    EXPECT_EQ(Decrypt(cifrato + u'7'), QStringLiteral("SEGRETO"));
    EXPECT_EQ(Decrypt(cifrato.toLower()), QStringLiteral("SEGRETO"));
    EXPECT_EQ(Decrypt(QStringLiteral("7")), QString());
    EXPECT_EQ(Decrypt(QString()), QString());
}

TEST(Cifratura, PairsThatAreNotHexadecimalAreDamage) {
    const QString danneggiati[] = {
        QStringLiteral("5G"), QStringLiteral("0A53 2"), QStringLiteral("+1"),
        QStringLiteral(" 1"), QStringLiteral("0x"),     QStringLiteral("0A\u00E9F"),
    };
    for (const QString& valore : danneggiati) {
        EXPECT_FALSE(Decrypt(valore).has_value()) << valore.toStdString();
    }
}

TEST(Cifratura, EachCharacterDependsOnAllBeforeIt) {
    const QString a = Encrypt(QStringLiteral("PARCO"));
    const QString b = Encrypt(QStringLiteral("PARTE"));
    EXPECT_EQ(a.left(6), b.left(6));
    EXPECT_NE(a.mid(6, 2), b.mid(6, 2));
}

} // namespace
