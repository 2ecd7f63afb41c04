/*
 * Turns the texts of the income statement's request window into either the first refusal or an
 * accepted request. Every refusal leaves through one lambda that stores it in the outcome being
 * built, so the outcome keeps any date texts built before the failure. Each date is composed from
 * a day, a month name and the trimmed year, then read back as a date; a day the month lacks, such
 * as 31 with February, is only caught at that reading.
 */
#include "summaries/RichiestaIncassi.h"

#include "common/nucleo/Archivio.h"
#include "common/nucleo/Date.h"
#include "common/nucleo/Testo.h"
#include "summaries/PeriodiRiepilogo.h"

namespace {

// Added to the text of a date that does not exist; the blank lines set it apart from the first
// sentence.
const QString completaConData = QStringLiteral(
    "\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare una data valida.");

// The date of a day and a month combo in the year: "05/03/2024"; empty when
// the month is no month name.
QString ComponiData(const QString& giorno, const QString& mese, const QString& anno) {
    // 0 means the text names no month, and the date text is left empty.
    const int numero = NumeroMese(mese);
    if (numero == 0) {
        return {};
    }
    // The month number is padded to two digits: day " 05 ", month "Marzo" and year "2024" give
    // "05/03/2024".
    return Taglia(giorno) + u'/' + QStringLiteral("%1").arg(numero, 2, 10, QChar(u'0')) + u'/' +
           anno;
}

// The dates are built with '/', whatever separator the system uses.
std::optional<QDate> LeggiDataComposta(const QString& testo) {
    return LeggiData(testo, u'/');
}

} // namespace

// Compares the trimmed, lower-cased text with each monthly period's name and returns that period's
// first month: "Marzo" becomes "marzo" and gives 3.
int NumeroMese(const QString& testo) {
    const QString nome = MinuscoloAscii(Taglia(testo));
    for (const Periodo& mese : Periodi(Periodicita::Mensile)) {
        if (mese.nome == nome) {
            return mese.primoMese;
        }
    }
    return 0;
}

// Exactly two digits: "5" and "005" fail before the range test, while "00" and "32" fail on it.
bool GiornoInElenco(const QString& testo) {
    const QString giorno = Taglia(testo);
    if (giorno.size() != 2 || !SoloCifre(giorno)) {
        return false;
    }
    const int numero = giorno.toInt();
    return numero >= 1 && numero <= 31;
}

EsitoRichiestaIncassi ControllaRichiestaIncassi(const TestiRichiestaIncassi& t) {
    using Tipo = RifiutoRichiesta::Tipo;
    EsitoRichiestaIncassi esito;
    // Stores the refusal in esito and returns a copy, so the date texts built so far go back with
    // it.
    const auto rifiuta = [&esito](Tipo tipo, QString testo, const char* fuoco) {
        esito.rifiuto = RifiutoRichiesta{tipo, std::move(testo), QString::fromLatin1(fuoco)};
        return esito;
    };

    // The length is taken untrimmed, so " 24 " has four characters and passes here.
    if (t.anno.size() != 4) {
        return rifiuta(
            Tipo::Avviso,
            QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."),
            "txtAnno");
    }
    const struct {
        const QString& testo;
        const char* cosa;
        const char* controllo;
    } scelte[] = {
        {t.giornoInizio, "il giorno di inizio", "txtGiornoInizio"},
        {t.meseInizio, "il mese di inizio", "txtMeseInizio"},
        {t.giornoFine, "il giorno di fine", "txtGiornoFine"},
        {t.meseFine, "il mese di fine", "txtMeseFine"},
    };
    // Only emptiness after trimming is tested here; whether day and month make a real date is left
    // to the date reading below.
    for (const auto& scelta : scelte) {
        if (Taglia(scelta.testo).isEmpty()) {
            return rifiuta(Tipo::Avviso,
                           QStringLiteral("Attenzione: indicare %1 intervallo selezionandolo "
                                          "dall'elenco a cascata.")
                               .arg(QLatin1String(scelta.cosa)),
                           scelta.controllo);
        }
    }

    // The year labels beside the combos are the trimmed year. Each date is
    // built, and checked, before the next.
    const QString anno = Taglia(t.anno);
    // data refers into esito, so each built date text stays in the outcome even when its own check
    // then fails.
    const struct {
        const QString& giorno;
        const QString& mese;
        QString& data;
        const char* estremo;
        const char* controllo;
    } estremi[] = {
        {t.giornoInizio, t.meseInizio, esito.dataInizio, "inizio", "txtGiornoInizio"},
        {t.giornoFine, t.meseFine, esito.dataFine, "fine", "txtGiornoFine"},
    };
    std::optional<QDate> date[2];
    // Start before end: a bad start date returns before the end date text is filled in.
    for (int i = 0; i < 2; ++i) {
        const auto& e = estremi[i];
        e.data = ComponiData(e.giorno, e.mese, anno);
        date[i] = LeggiDataComposta(e.data);
        if (!date[i]) {
            return rifiuta(Tipo::Messaggio,
                           QStringLiteral("Attenzione: la data %1 di %2 intervallo non esiste.")
                                   .arg(Taglia(e.data), QLatin1String(e.estremo)) +
                               completaConData,
                           e.controllo);
        }
    }
    const QDate inizio = *date[0];
    const QDate fine = *date[1];
    // Equal dates pass, so a one-day interval is accepted; the empty focus name leaves the focus
    // where it is.
    if (inizio > fine) {
        return rifiuta(Tipo::Messaggio,
                       QStringLiteral("Attenzione: la data di fine intervallo (") +
                           Taglia(esito.dataFine) +
                           QStringLiteral(") non può essere anteriore a quella di inizio "
                                          "intervallo (") +
                           Taglia(esito.dataInizio) +
                           QStringLiteral(").\n\r\n\rPer poter visualizzare il riepilogo è "
                                          "necessario indicare un intervallo di tempo valido."),
                       "");
    }
    // The archive path comes from the trimmed year, while customer and plate go on as typed.
    esito.richiesta = RichiestaIncassi{PercorsoArchivioRicevute(anno), t.cliente, t.targa,
                                       esito.dataInizio, esito.dataFine};
    return esito;
}
