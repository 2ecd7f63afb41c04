/*
 * Checks Italian VAT numbers and names the office that issued them. ControllaPartitaIva tests the
 * eleventh digit against a sum of the first ten. UfficioIva finds a three-digit code in the uffici
 * table by a linear search. EsitoPartitaIva runs the length test, the digit check and the office
 * lookup in that order, and builds the message and the closing flag the VAT window shows.
 */
#include "checks/ControlloPartitaIva.h"

#include "common/nucleo/Testo.h"

#include <array>

namespace {

// Views over string literals, so the constexpr table needs no allocation.
struct Ufficio {
    QStringView codice;
    QStringView nome;
};

// The provincial VAT offices by the code in digits 8 to 10 of the number.
constexpr std::array<Ufficio, 104> uffici{{
    {u"001", u"Torino"},
    {u"002", u"Vercelli"},
    {u"003", u"Novara"},
    {u"004", u"Cuneo"},
    {u"005", u"Asti"},
    {u"006", u"Alessandria"},
    {u"007", u"Aosta"},
    {u"008", u"Imperia"},
    {u"009", u"Savona"},
    {u"010", u"Genova 1"},
    {u"011", u"La Spezia"},
    {u"012", u"Varese"},
    {u"013", u"Como"},
    {u"014", u"Sondrio"},
    {u"015", u"Milano 1"},
    {u"016", u"Bergamo"},
    {u"017", u"Brescia 1"},
    {u"018", u"Pavia"},
    {u"019", u"Cremona"},
    {u"020", u"Mantova"},
    {u"021", u"Bolzano"},
    {u"022", u"Trento"},
    {u"023", u"Verona"},
    {u"024", u"Vicenza"},
    {u"025", u"Belluno"},
    {u"026", u"Treviso"},
    {u"027", u"Venezia"},
    {u"028", u"Padova"},
    {u"029", u"Rovigo"},
    {u"030", u"Udine"},
    {u"031", u"Gorizia"},
    {u"032", u"Trieste"},
    {u"033", u"Piacenza"},
    {u"034", u"Parma"},
    {u"035", u"Reggio Emilia"},
    {u"036", u"Modena"},
    {u"037", u"Bologna 1"},
    {u"038", u"Ferrara"},
    {u"039", u"Ravenna"},
    {u"040", u"Forlì"},
    {u"041", u"Pesaro"},
    {u"042", u"Ancona"},
    {u"043", u"Macerata"},
    {u"044", u"Ascoli Piceno"},
    {u"045", u"Massa Carrara"},
    {u"046", u"Lucca"},
    {u"047", u"Pistoia"},
    {u"048", u"Firenze 1"},
    {u"049", u"Livorno"},
    {u"050", u"Pisa"},
    {u"051", u"Arezzo"},
    {u"052", u"Siena"},
    {u"053", u"Grosseto"},
    {u"054", u"Perugia"},
    {u"055", u"Terni"},
    {u"056", u"Viterbo"},
    {u"057", u"Rieti"},
    {u"058", u"Roma 1"},
    {u"059", u"Latina"},
    {u"060", u"Frosinone"},
    {u"061", u"Caserta"},
    {u"062", u"Benevento"},
    {u"063", u"Napoli 1"},
    {u"064", u"Avellino"},
    {u"065", u"Salerno"},
    {u"066", u"Aquila"},
    {u"067", u"Teramo"},
    {u"068", u"Pescara"},
    {u"069", u"Chieti"},
    {u"070", u"Campobasso"},
    {u"071", u"Foggia"},
    {u"072", u"Bari"},
    {u"073", u"Taranto"},
    {u"074", u"Brindisi"},
    {u"075", u"Lecce"},
    {u"076", u"Potenza"},
    {u"077", u"Matera"},
    {u"078", u"Cosenza"},
    {u"079", u"Catanzaro"},
    {u"080", u"Reggio Calabria"},
    {u"081", u"Trapani"},
    {u"082", u"Palermo"},
    {u"083", u"Messina"},
    {u"084", u"Agrigento"},
    {u"085", u"Caltanissetta"},
    {u"086", u"Enna"},
    {u"087", u"Catania"},
    {u"088", u"Ragusa"},
    {u"089", u"Siracusa"},
    {u"090", u"Sassari"},
    {u"091", u"Nuoro"},
    {u"092", u"Cagliari"},
    {u"093", u"Pordenone"},
    {u"094", u"Isernia"},
    {u"095", u"Oristano"},
    {u"096", u"Monza (Milano 2)"},
    {u"097", u"Prato (Firenze 2)"},
    {u"098", u"Brescia 2"},
    {u"099", u"Chiavari (Genova 2)"},
    {u"100", u"Roma 2"},
    {u"101", u"Bologna 2"},
    {u"102", u"Napoli 2"},
    {u"120", u"Bologna 2"},
    {u"121", u"Napoli 2"},
}};

// Shared by the length test in EsitoPartitaIva and the digit check.
constexpr qsizetype lunghezza = 11;

// Meaningful only for '0' to '9'; its only caller tests SoloCifre first.
int Cifra(QChar c) {
    return c.unicode() - u'0';
}

} // namespace

bool ControllaPartitaIva(const QString& numero) {
    // Rejecting non-digits here is what keeps Cifra within 0 to 9 below.
    if (numero.size() != lunghezza || !SoloCifre(numero)) {
        return false;
    }
    int somma = 0;
    for (qsizetype i = 0; i < lunghezza - 1; ++i) {
        // i counts from 0: an odd i is an even position, whose digit is
        // doubled and counted digit by digit.
        const int valore = i % 2 == 0 ? Cifra(numero[i]) : 2 * Cifra(numero[i]);
        // The sum of the digits of valore; a digit left undoubled is below 10, so it adds
        // unchanged.
        somma += valore / 10 + valore % 10;
    }
    const int resto = somma % 10;
    // Example: a sum of 43 leaves 3 and expects 7; a sum of 40 expects 0.
    const int attesa = resto == 0 ? 0 : 10 - resto;
    return Cifra(numero[lunghezza - 1]) == attesa;
}

std::optional<QString> UfficioIva(const QString& codice) {
    for (const Ufficio& ufficio : uffici) {
        // Codes are compared as texts, so "1" or "001 " finds nothing; the last two entries repeat
        // office names under other codes.
        if (ufficio.codice == codice) {
            return ufficio.nome.toString();
        }
    }
    return std::nullopt;
}

EsitoControllo EsitoPartitaIva(const QString& testo) {
    // Upper-casing leaves digits alone. An 11-character text with a letter or blank passes this
    // length test and is reported ERRATO, closing the window, rather than getting the length
    // warning.
    const QString numero = MaiuscoloAscii(testo);
    if (numero.size() != lunghezza) {
        // false keeps the window open for a corrected number.
        return {EsitoControllo::Tipo::Avviso,
                QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 "
                               "caratteri numerici."),
                false};
    }
    // true: a wrong number is still reported and the window closes.
    if (!ControllaPartitaIva(numero)) {
        return {
            EsitoControllo::Tipo::Avviso,
            QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                           "Non è quindi possibile fornire informazioni relative all'Ufficio "
                           "IVA che lo ha rilasciato."),
            true};
    }
    const QString valido =
        QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n");
    // The code comes from the original text; after the check above it holds only digits, so it
    // equals the same part of numero.
    if (const auto ufficio = UfficioIva(Estrai(testo, 8, 3))) {
        return {EsitoControllo::Tipo::Informazione,
                valido + QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di ") +
                    *ufficio + u'.',
                true};
    }
    // A valid number whose code is missing from uffici is still reported as valid.
    return {EsitoControllo::Tipo::Informazione,
            valido + QStringLiteral("L'Ufficio IVA che lo ha rilasciato non è presente nella "
                                    "tabella degli uffici."),
            true};
}
