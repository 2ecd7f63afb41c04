/*
 * Computes a receipt's stay hours and amount, and normalises the hour, minute, hours and amount
 * texts. CalcolaOre requires both dates, converts each end of the stay to milliseconds through
 * Momento, and returns either the rounded hours or a warning naming the field to fix.
 * CalcolaImporto fills empty inputs with zeros and sets Totale to hours times tariff minus
 * discount. If any input is unreadable, all four fields are reset to zero. The Uscita functions
 * give a field's text when it is left, falling back to zero texts on bad input.
 */
#include "receipts/CalcoloSosta.h"

#include "common/nucleo/Date.h"
#include "common/nucleo/Numeri.h"
#include "common/nucleo/Testo.h"

#include <QDate>
#include <variant>

namespace {

constexpr qint64 msAlMinuto = 60 * 1000;
constexpr qint64 msAlGiorno = 24 * 60 * msAlMinuto;

const QString zeroOre = QStringLiteral("0");
const QString zeroImporto = QStringLiteral("0,00");

// An hour or a minute as the time conversion takes it: digits only, up to
// the highest value.
std::optional<int> LeggiParteOra(const QString& testo, int massimo) {
    const QString t = Taglia(testo);
    if (t.isEmpty() || t.size() > 4 || !SoloCifre(t)) {
        return std::nullopt;
    }
    const int valore = t.toInt();
    if (valore > massimo) {
        return std::nullopt;
    }
    return valore;
}

// One end of the stay, as milliseconds on a calendar without time zones
// (the card's times are wall-clock times, as the operator reads them).
struct Estremo {
    TRicevuta::Campo data;
    TRicevuta::Campo ore;
    TRicevuta::Campo minuti;
    const char* nome; // "inizio" or "fine", for the messages
};

constexpr Estremo inizio{TRicevuta::DataInizio, TRicevuta::DaOre, TRicevuta::DaMin, "inizio"};
constexpr Estremo fine{TRicevuta::DataFine, TRicevuta::AOre, TRicevuta::AMin, "fine"};

// Day and time are summed into one millisecond count, so that two ends can be subtracted. A stay
// from 01/03 10:00 to 02/03 09:30 differs by one day minus 30 minutes, which is 23.5 hours.
std::variant<qint64, Avviso> Momento(const TRicevuta& scheda, const Estremo& e) {
    const auto data = LeggiData(Taglia(scheda[e.data]));
    if (!data) {
        return Avviso{QStringLiteral("Attenzione: la data di %1 sosta indicata non esiste.\n\r\n\r"
                                     "Per poter calcolare il totale delle ore è necessario "
                                     "indicare una data valida nel formato gg/mm/aaaa.")
                          .arg(QLatin1String(e.nome)),
                      e.data};
    }
    const auto ore = LeggiParteOra(scheda[e.ore], 23);
    const auto minuti = LeggiParteOra(scheda[e.minuti], 59);
    if (!ore || !minuti) {
        return Avviso{QStringLiteral("Attenzione: l'ora di %1 sosta indicata non è valida.\n\r\n\r"
                                     "Per poter calcolare il totale delle ore è necessario "
                                     "indicare ore da 00 a 23 e minuti da 00 a 59.")
                          .arg(QLatin1String(e.nome)),
                      ore ? e.minuti : e.ore};
    }
    return data->toJulianDay() * msAlGiorno + (*ore * 60 + *minuti) * msAlMinuto;
}

} // namespace

EsitoOre CalcolaOre(const TRicevuta& scheda) {
    EsitoOre esito;
    // Emptiness is checked before parsing, so a missing date gets its own message and leaves
    // totaleAzzerato false.
    if (Taglia(scheda[TRicevuta::DataInizio]).isEmpty()) {
        esito.avviso = {QStringLiteral("Attenzione: per poter calcolare il totale delle ore è "
                                       "necessario indicare la data di inizio sosta."),
                        TRicevuta::DataInizio};
        return esito;
    }
    if (Taglia(scheda[TRicevuta::DataFine]).isEmpty()) {
        esito.avviso = {QStringLiteral("Attenzione: per poter calcolare il totale delle ore è "
                                       "necessario indicare la data di fine sosta."),
                        TRicevuta::DataFine};
        return esito;
    }
    // From here on every return, whether a warning or the hours, reports the total as reset.
    esito.totaleAzzerato = true;

    const auto da = Momento(scheda, inizio);
    if (const auto* avviso = std::get_if<Avviso>(&da)) {
        esito.avviso = *avviso;
        return esito;
    }
    const auto a = Momento(scheda, fine);
    if (const auto* avviso = std::get_if<Avviso>(&a)) {
        esito.avviso = *avviso;
        return esito;
    }
    const qint64 millisecondi = std::get<qint64>(a) - std::get<qint64>(da);
    // An end earlier than the start is reported on the end hour field, even when the dates cause
    // it.
    if (millisecondi < 0) {
        esito.avviso = {QStringLiteral("Attenzione: l'ora di inizio sosta non può essere "
                                       "posteriore a quella di fine sosta."),
                        TRicevuta::AOre};
        return esito;
    }
    // Example: 5,400,000 ms divided by 3,600,000 gives 1.5 hours, rounded to two decimals before
    // ScriviNumero.
    const double ore = static_cast<double>(millisecondi) / 3600.0 / 1000.0;
    esito.ore = ScriviNumero(Arrotonda(ore, 2));
    return esito;
}

void CalcolaImporto(TRicevuta& scheda) {
    // Totale holds TotaleDaCalcolare until one of the two outcomes below overwrites it.
    scheda[TRicevuta::Totale] = TotaleDaCalcolare;
    for (const auto& [campo, zero] :
         {std::pair{TRicevuta::TotOre, zeroOre}, std::pair{TRicevuta::Tariffa, zeroImporto},
          std::pair{TRicevuta::Sconto, zeroImporto}}) {
        // Only fields that are empty after trimming get a zero. Fields holding unreadable text are
        // left for the reset below.
        if (Taglia(scheda[campo]).isEmpty()) {
            scheda[campo] = zero;
        }
    }
    const auto ore = LeggiDecimale(scheda[TRicevuta::TotOre]);
    const auto tariffa = LeggiDecimale(scheda[TRicevuta::Tariffa]);
    const auto sconto = LeggiDecimale(scheda[TRicevuta::Sconto]);
    std::optional<double> importo;
    if (ore && tariffa && sconto) {
        const long double esatto = static_cast<long double>(*tariffa) * *ore - *sconto;
        // Through the 15-digit text, which drops the binary noise beyond the
        // fifteenth significant digit before the rounding.
        importo = LeggiDecimale(ScriviNumero(static_cast<double>(esatto)));
    }
    // Reached when any of the three inputs fails to parse. All four fields are then reset
    // together, so the card is never left half computed.
    if (!importo) {
        scheda[TRicevuta::TotOre] = zeroOre;
        scheda[TRicevuta::Tariffa] = zeroImporto;
        scheda[TRicevuta::Sconto] = zeroImporto;
        scheda[TRicevuta::Totale] = zeroImporto;
        return;
    }
    // Example: 2.5 hours at 3,00 with 1,00 discount gives 6.5, which is written with two decimals.
    scheda[TRicevuta::Totale] = CompletaDecimali(ScriviNumero(Arrotonda(*importo, 2)));
}

// "" gives "00" and "7" gives "07". Out-of-range or non-digit text such as "75" with a maximum of
// 59 also gives "00". Valid text of two or more digits is returned trimmed as typed.
QString UscitaOraMinuti(const QString& testo, int massimo) {
    QString t = Taglia(testo);
    if (t.isEmpty()) {
        return QStringLiteral("00");
    }
    if (t.size() == 1) {
        t.prepend(u'0');
    }
    if (!LeggiParteOra(t, massimo)) {
        return QStringLiteral("00");
    }
    return t;
}

// An unreadable number falls back to "0", the same as an empty field.
QString UscitaTotOre(const QString& testo) {
    if (Taglia(testo).isEmpty()) {
        return zeroOre;
    }
    const auto ore = LeggiDecimale(testo);
    return ore ? ScriviNumero(Arrotonda(*ore, 2)) : zeroOre;
}

// Text that FormattaImporto refuses becomes "0,00".
QString UscitaImporto(const QString& testo) {
    return FormattaImporto(testo, 2).value_or(zeroImporto);
}
