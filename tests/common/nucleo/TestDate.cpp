/*
 * Tests LeggiData and DataValida against one table of accepted and rejected texts. It also checks
 * that the date separator comes from Formati unless a separator is passed in explicitly.
 */
#include "common/nucleo/Date.h"
#include "common/nucleo/Formati.h"
#include "tests/support/AmbienteFile.h"

namespace {

// The clock of the fixture stands in 2026, so two-digit years fall in 1976-2075.
class Date : public AmbienteFile {};

TEST_F(Date, ReadsDatesOfTwoOrThreeNumbers) {
    // Under the fixture's clock, a missing year means 2026. Two-digit years map 76 to 1976 and 75
    // to 2075, while four digits stand as written, so 0076 is year 76. Spaces around the parts and
    // one trailing separator are accepted, but a tab is not.
    const std::vector<std::pair<QString, QDate>> casi = {
        {"", {}},
        {"31/02/2026", {}},
        {"29/02/2027", {}},
        {"29/02/2028", {2028, 2, 29}},
        {"12/13/2026", {}},
        {"0/3/2026", {}},
        {"05/03", {2026, 3, 5}},
        {"5/3/76", {1976, 3, 5}},
        {"5/3/75", {2075, 3, 5}},
        {"5/3/0", {2000, 3, 5}},
        {"5/3/0076", {76, 3, 5}},
        {"5/3/000", {}},
        {" 1 / 2 / 2026 ", {2026, 2, 1}},
        {" 1 / 2 ", {2026, 2, 1}},
        {"05/03/2026/", {2026, 3, 5}},
        {"05/03/2026 / ", {2026, 3, 5}},
        {"05/03/", {}},
        {"05/03/2026//", {}},
        {"05/03/2026/1", {}},
        {"05/03/20260", {}},
        {"31/12/9999", {9999, 12, 31}},
        {"0005/03/2026", {2026, 3, 5}},
        {"05-03-2026", {}},
        {"5/3/2026x", {}},
        {"/3/2026", {}},
        {"5//2026", {}},
        {"\t5/3/2026", {}},
    };
    for (const auto& [testo, atteso] : casi) {
        const std::optional<QDate> data = LeggiData(testo);
        // An empty optional becomes an invalid QDate, so it compares equal to the cases that are
        // expected to fail.
        EXPECT_EQ(data.value_or(QDate()), atteso) << testo.toStdString();
        EXPECT_EQ(DataValida(testo), atteso.isValid()) << testo.toStdString();
    }
}

TEST_F(Date, UsesTheSystemDateSeparator) {
    Formati::ImpostaSeparatoreData(u'.');
    EXPECT_TRUE(DataValida("05.03.2026"));
    EXPECT_FALSE(DataValida("05/03/2026"));
}

TEST_F(Date, AGivenSeparatorHoldsWhateverTheSystemUses) {
    Formati::ImpostaSeparatoreData(u'.');
    // The explicit '/' wins over the '.' set just above, and '.' is then refused.
    EXPECT_EQ(LeggiData("05/03/2026", u'/'), QDate(2026, 3, 5));
    EXPECT_FALSE(LeggiData("05.03.2026", u'/'));
}

} // namespace
