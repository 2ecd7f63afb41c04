/*
 * Tests ControllaScheda's length and presence checks on a receipt card, and CampiDaCliente's copy
 * of a customer into a receipt. The first test starts from a card whose fifteen values all pass.
 * It then changes one field at a time and reads the notice that comes back: its field, its label
 * and the 15-character limit. It also checks which field is named when a card has two faults at
 * once. The second test compares the five receipt fields filled from a customer, in order, against
 * their trimmed and joined texts.
 */
#include "receipts/SchedaRicevuta.h"

#include "tests/customers/ClientiProva.h"

#include <gtest/gtest.h>

namespace {

TEST(SchedaRicevuta, ATextLongerThanItsFieldIsRefusedNamingTheField) {
    TRicevuta completa;
    // The baseline must raise no notice, so each case below differs from a valid card in exactly
    // one field.
    completa.valori = {"02/03/2026", "Autovettura", "AB123CD",    "Mario Rossi", "02/03/2026",
                       "08",         "00",          "02/03/2026", "10",          "30",
                       "2,5",        "1,50",        "0,00",       "3,75",        "Contanti"};
    // If the baseline already failed, every case would report the wrong field, so the test stops
    // here.
    ASSERT_FALSE(ControllaScheda(completa).has_value());
    struct Caso {
        TRicevuta::Campo campo;
        QString valore;
        const char* nome; // nullptr: it fits
    };
    // The refused values have 19, 16 and 16 characters. The accepted ones are exactly 15, and the
    // padded copy is 19 with its blanks but 15 once trimmed.
    const Caso casi[] = {
        {TRicevuta::Totale, "9,99999999989999E23", "Totale dovuto"},
        {TRicevuta::TotOre, "1234567890,12345", "Totale ore"},
        {TRicevuta::Tariffa, "1234567890123,45", "Tariffa oraria"},
        // Exactly the width, or longer only by blanks that are trimmed away.
        {TRicevuta::Totale, "123456789012,34", nullptr},
        {TRicevuta::Totale, "  123456789012,34  ", nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.valore.toStdString());
        // A fresh copy per case keeps one case's change out of the next.
        TRicevuta scheda = completa;
        scheda[c.campo] = c.valore;
        const auto avviso = ControllaScheda(scheda);
        if (c.nome == nullptr) {
            EXPECT_FALSE(avviso.has_value());
            continue;
        }
        ASSERT_TRUE(avviso.has_value());
        EXPECT_EQ(avviso->campo, c.campo);
        // The notice names the field by its printed label (nome), not by its enum value.
        EXPECT_TRUE(avviso->testo.startsWith(
            QStringLiteral("Attenzione: il valore del campo \"%1\" è troppo lungo").arg(c.nome)))
            << avviso->testo.toStdString();
        EXPECT_TRUE(avviso->testo.contains("al massimo 15 caratteri"));
    }
    // The checks for the missing fields come first.
    TRicevuta senzaTarga = completa;
    senzaTarga[TRicevuta::Targa] = "";
    // Both faults are present at once, so only the order of the checks decides which field the
    // notice names.
    senzaTarga[TRicevuta::Totale] = "9,99999999989999E23";
    EXPECT_EQ(ControllaScheda(senzaTarga)->campo, TRicevuta::Targa);
}

TEST(SchedaRicevuta, ACustomerFillsFiveFieldsEachTrimmed) {
    using C = TSchedaCliente;
    const C cliente = ClienteProva({{C::Cliente, " Rossi Mario "},
                                    {C::Recapito, "333 1234567 "},
                                    {C::Veicolo, "Fiat Panda"},
                                    {C::Targa, " AB123CD"},
                                    {C::Prezzo, "1,2346"},
                                    {C::Estremi, "Bonifico a 30 giorni"},
                                    {C::Note, "non copiate"}});
    // The name and phone are trimmed and joined as "name (Tel. phone)", the plate loses its
    // leading blank, Prezzo goes to Tariffa as text, and Estremi goes to Pagamento.
    const std::array<std::pair<TRicevuta::Campo, QString>, 5> attesi = {{
        {TRicevuta::Cliente, "Rossi Mario (Tel. 333 1234567)"},
        {TRicevuta::Veicolo, "Fiat Panda"},
        {TRicevuta::Targa, "AB123CD"},
        {TRicevuta::Tariffa, "1,2346"}, // four decimals, as stored
        {TRicevuta::Pagamento, "Bonifico a 30 giorni"},
    }};
    // Comparing whole arrays also checks the order of the five pairs and that nothing else, such
    // as Note, is copied.
    EXPECT_EQ(CampiDaCliente(cliente), attesi);
}

} // namespace
