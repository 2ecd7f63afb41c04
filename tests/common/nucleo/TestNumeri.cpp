/*
 * Tests the number helpers with tables of cases: formatting an amount at a chosen number of
 * decimals, half-up rounding of doubles, the general text form of a double, and reading text that
 * uses a decimal comma. Each test walks its list, calls the helper on every row and streams the
 * input into the failure message, so a failing row names itself. The rows fix the rules callers
 * rely on. The comma is the decimal separator. Empty or blank text formats as zero. A text that
 * cannot be read gives an empty optional.
 */
#include "common/nucleo/Numeri.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct CasoImporto {
    const char* testo;
    const char* dueDecimali; // nullptr: the reading fails
    // Expected text at four decimals. The rows show at least two digits after the comma and at
    // most four, with zeros past the second dropped, so "1,5" stays "1,50" rather than "1,5000".
    const char* quattroDecimali;
};

TEST(Numeri, FormattaImportoAtTwoAndFourDecimals) {
    const std::vector<CasoImporto> casi = {
        {"", "0,00", "0,00"},          {"   ", "0,00", "0,00"},
        {"1,5", "1,50", "1,50"},       {",5", "0,50", "0,50"},
        {"5,", "5,00", "5,00"},        {",", "0,00", "0,00"},
        {"1,234", "1,23", "1,234"},    {"1,235", "1,24", "1,235"},
        {"0,495", "0,49", "0,495"},    {"007", "7,00", "7,00"},
        {"0,004", "0,00", "0,004"},    {"0,00005", "0,00", "0,0001"},
        {"1,23456", "1,23", "1,2346"}, {"1,2,3", nullptr, nullptr},
        {" 12 ", "12,00", "12,00"},    {"-4,994", "-4,99", "-4,994"},
        {"-5", "-5,00", "-5,00"},      {"-0,001", "0,00", "-0,001"},
        {"1,5E2", "150,00", "150,00"}, {"12,5 euro", nullptr, nullptr},
        {"\t5", nullptr, nullptr},
    };
    // A null expectation covers both widths, so both results are checked for emptiness and the
    // equality checks are skipped.
    for (const auto& c : casi) {
        const auto due = FormattaImporto(c.testo, 2);
        const auto quattro = FormattaImporto(c.testo, 4);
        if (c.dueDecimali == nullptr) {
            EXPECT_FALSE(due.has_value()) << c.testo;
            EXPECT_FALSE(quattro.has_value()) << c.testo;
            continue;
        }
        // EXPECT_EQ compares an optional QString with a QString, so an empty result also fails
        // this check.
        EXPECT_EQ(due, QString(c.dueDecimali)) << c.testo;
        EXPECT_EQ(quattro, QString(c.quattroDecimali)) << c.testo;
    }
}

struct CasoArrotonda {
    double x;
    int decimali;
    double atteso;
};

// Rounding works on the double as stored. -2.5 at zero decimals goes up to -2, not away from zero.
// A huge value such as 1e17 comes back unchanged.
TEST(Numeri, ArrotondaRoundsHalfUpOnTheBinaryValue) {
    const std::vector<CasoArrotonda> casi = {
        // Just below the half in binary, so they go down.
        {1.005, 2, 1.00},
        {0.495, 2, 0.49},
        {2.675, 2, 2.67},
        {1.115, 2, 1.11},
        // On or above the half.
        {0.125, 2, 0.13},
        {0.005, 2, 0.01},
        {1.5, 0, 2},
        {2.5, 0, 3},
        {0.25, 1, 0.3},
        {0.00005, 4, 0.0001},
        // A negative number of decimals acts as 0.
        {2.5, -1, 3},
        {1.4, -3, 1},
        // Negative values round half up too.
        {-5, 2, -5.00},
        {-4.994, 2, -4.99},
        {-1.224, 2, -1.22},
        {-0.01, 2, -0.01},
        {-2.5, 0, -2},
        {-0.004, 2, 0},
        // x times 10^d beyond 2^63 keeps its value.
        {1e17, 2, 1e17},
        {-1e300, 4, -1e300},
        {123456789012345.67, 2, 123456789012345.67},
    };
    // EXPECT_EQ on doubles checks exact equality, so each expected value must be the very double
    // the rounding yields.
    for (const auto& c : casi) {
        EXPECT_EQ(Arrotonda(c.x, c.decimali), c.atteso) << c.x << " to " << c.decimali;
    }
}

// Fifteen significant digits are kept. 999999999999999.9 rounds up to sixteen digits and so turns
// into 1E15, from 1E15 upward the exponent form is used, tiny values such as 1e-5 stay in plain
// decimals, and both zeros print as "0".
TEST(Numeri, ScriviNumeroWritesTheGeneralNumberText) {
    const std::vector<std::pair<double, const char*>> casi = {
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {1e15, "1E15"},
        {1e14, "100000000000000"},
        {999999999999999.9, "1E15"},
        {1.5e20, "1,5E20"},
        {-4.99, "-4,99"},
        {3, "3"},
        {1.5, "1,5"},
        {0.33, "0,33"},
        {0.1 + 0.2, "0,3"},
        {123456.789, "123456,789"},
        {0.0001, "0,0001"},
        {0.00005, "0,00005"},
        {1e-5, "0,00001"},
        {-1.25e-7, "-0,000000125"},
        {1.0 / 3 * 1e-6, "0,000000333333333333333"},
        // A tie at the fifteenth digit goes away from zero; the rounding
        // looks at the exact binary value, which for 0,1000000000000005
        // lies a little above the tie and for 1,0000000000000049 below it.
        {100000000000000.5, "100000000000001"},
        {-100000000000000.5, "-100000000000001"},
        {999999999999999.5, "1E15"},
        {0.1000000000000005, "0,100000000000001"},
        {1.0000000000000049, "1"},
        {0, "0"},
        {-0.0, "0"},
    };
    for (const auto& [valore, atteso] : casi) {
        EXPECT_EQ(ScriviNumero(valore), atteso) << valore;
    }
}

// Accepted: blanks around the number, one sign, digits on either side of a single comma, and an
// exponent after E or e. Rejected: a point, a tab, a second comma or sign, a blank inside,
// trailing letters, and 1,8E308, which lies beyond the largest double.
TEST(Numeri, LeggiDecimaleReadsTheDecimalComma) {
    const std::vector<std::pair<QString, std::optional<double>>> casi = {
        {",", 0.0},
        {",5", 0.5},
        {"5,", 5.0},
        {"007", 7.0},
        {"0,1", 0.1},
        {"0,495", 0.495},
        {"  -1,5  ", -1.5},
        {"+7", 7.0},
        {"1,5E2", 150.0},
        {"1e-2", 0.01},
        {"2E+3", 2000.0},
        {",5e1", 5.0},
        {"1,7E308", 1.7e308},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1.5", std::nullopt},
        {"- 5", std::nullopt},
        {"--5", std::nullopt},
        {"5-", std::nullopt},
        {"1E", std::nullopt},
        {"1E+", std::nullopt},
        {"E5", std::nullopt},
        {"1 E5", std::nullopt},
        {"12a", std::nullopt},
        {"\t5", std::nullopt},
        {"1,8E308", std::nullopt},
    };
    for (const auto& [testo, atteso] : casi) {
        EXPECT_EQ(LeggiDecimale(testo), atteso) << testo.toStdString();
    }
}

TEST(Numeri, LeggiDecimaleReadsLongDigitRuns) {
    // More digits than the extended format holds still read as the number.
    const QString terzo = QStringLiteral("0,") + QString(6000, u'3');
    const auto valore = LeggiDecimale(terzo);
    ASSERT_TRUE(valore.has_value());
    EXPECT_DOUBLE_EQ(*valore, 1.0 / 3);

    // 400 ones shifted by E-390 leave ten digits before the comma, so the value is about 1.111e9.
    const QString grande = QString(400, u'1') + QStringLiteral(",5E-390");
    ASSERT_TRUE(LeggiDecimale(grande).has_value());
    EXPECT_NEAR(*LeggiDecimale(grande), 1.1111111111e9, 1.0);

    // A single 1 after 5000 zeros lies below the smallest double and reads as zero instead of
    // failing.
    EXPECT_EQ(LeggiDecimale(QStringLiteral("0,") + QString(5000, u'0') + u'1'), 0.0);
}

} // namespace
