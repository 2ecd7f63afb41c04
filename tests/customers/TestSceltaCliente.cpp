/*
 * Tests two helpers behind choosing a customer. LeggiModoScelta turns a stored label into a mode.
 * TestiScelta gives, for a mode and a card, the names of the edits to fill and the text for each.
 */
#include "customers/SceltaCliente.h"

#include "tests/customers/ClientiProva.h"

#include <gtest/gtest.h>

namespace {

using C = TSchedaCliente;

TEST(SceltaCliente, ModeIsTheLabelTrimmedComparedExactly) {
    // Labels match only after trimming blanks, tabs and line ends, with case kept: capitals, a
    // suffix, an unrelated name or an empty label all give Nessuno.
    const std::pair<const char*, ModoScelta> casi[] = {
        {"clienti", ModoScelta::Clienti},
        {" clienti ", ModoScelta::Clienti},
        {"\tricevute\r\n", ModoScelta::Ricevute},
        {"riepilogo", ModoScelta::Riepilogo},
        {"Clienti", ModoScelta::Nessuno},
        {"RICEVUTE", ModoScelta::Nessuno},
        {"ricevute_data", ModoScelta::Nessuno},
        {"lblMemory", ModoScelta::Nessuno},
        {"", ModoScelta::Nessuno},
    };
    for (const auto& [memoria, modo] : casi) {
        EXPECT_EQ(LeggiModoScelta(QString::fromUtf8(memoria)), modo) << memoria;
    }
}

TEST(SceltaCliente, EachModeWritesItsEditsWithTheFieldsTrimmed) {
    const TSchedaCliente scheda = ClienteProva({{C::Cliente, " Rossi Mario "},
                                                {C::Recapito, "333 1234567 "},
                                                {C::Veicolo, "Fiat Panda"},
                                                {C::Targa, " AB123CD"},
                                                {C::Prezzo, "1,2346"},
                                                {C::Estremi, "Bonifico a 30 giorni"},
                                                {C::Note, "non copiate"}});
    // Ricevute joins name and telephone as "name (Tel. number)" and copies vehicle, plate, tariff
    // and payment terms, each trimmed; the notes are never written.
    EXPECT_EQ(TestiScelta(ModoScelta::Ricevute, scheda),
              (std::vector<TestoScelta>{
                  {"txtCliente", "Rossi Mario (Tel. 333 1234567)"},
                  {"txtVeicolo", "Fiat Panda"},
                  {"txtTarga", "AB123CD"},
                  {"txtTariffa", "1,2346"}, // four decimals, as stored
                  {"txtPagamento", "Bonifico a 30 giorni"},
              }));
    // Riepilogo writes only the name, without the telephone, and the plate.
    EXPECT_EQ(TestiScelta(ModoScelta::Riepilogo, scheda),
              (std::vector<TestoScelta>{{"txtCliente", "Rossi Mario"}, {"txtTarga", "AB123CD"}}));
    // The customer card loads the whole record itself; no other mode writes anything.
    EXPECT_TRUE(TestiScelta(ModoScelta::Clienti, scheda).empty());
    EXPECT_TRUE(TestiScelta(ModoScelta::Nessuno, scheda).empty());
}

} // namespace
