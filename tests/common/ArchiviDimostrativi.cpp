// Not a test: fills a program folder with a few receipts of one year and a
// few customer cards, written with the program's own record codec, so that
// the lists, the summaries and the chart of scripts/schermate.sh have lines
// to show.
//   archivi_dimostrativi <folder> <year>
// The receipts fall in several months of the year; one customer is to be
// recontacted and has an attached file, which is written into the
// attachments folder.
#include "common/nucleo/Archivio.h"
#include "common/nucleo/CartellaProgramma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

// Holds one receipt's varying fields as text in the program's format, with a comma for decimals.
// totale is ore times the fixed 1,50 tariff: for example, 9,5 × 1,50 = 14,25.
struct Sosta {
    int giorno;
    int mese;
    const char* veicolo;
    const char* targa;
    const char* cliente;
    const char* ore;
    const char* totale;
    const char* pagamento;
};

// Holds thirteen stays, covering every month with two in January, for five customers who each come
// at least twice.
const Sosta soste[] = {
    {8, 1, "Fiat Panda", "AB123CD", "Rossi Mario", "9,5", "14,25", "Contanti"},
    {21, 1, "Renault Clio", "CF456GH", "Bianchi Laura", "3", "4,50", "Bancomat"},
    {3, 2, "Fiat Panda", "AB123CD", "Rossi Mario", "10", "15,00", "Contanti"},
    {17, 3, "Volkswagen Golf", "DK789LM", "Verdi Giuseppe", "26", "39,00", "Carta di credito"},
    {2, 4, "Renault Clio", "CF456GH", "Bianchi Laura", "4,5", "6,75", "Bancomat"},
    {29, 5, "Furgone Iveco Daily", "EP012QR", "Trasporti Esposito srl", "48", "72,00", "Bonifico"},
    {12, 6, "Fiat Panda", "AB123CD", "Rossi Mario", "8", "12,00", "Contanti"},
    {30, 7, "Toyota Yaris", "GS345TU", "Ferrari Anna", "120", "180,00", "Carta di credito"},
    {6, 8, "Toyota Yaris", "GS345TU", "Ferrari Anna", "96", "144,00", "Carta di credito"},
    {14, 9, "Volkswagen Golf", "DK789LM", "Verdi Giuseppe", "2", "3,00", "Contanti"},
    {25, 10, "Furgone Iveco Daily", "EP012QR", "Trasporti Esposito srl", "36", "54,00", "Bonifico"},
    {9, 11, "Renault Clio", "CF456GH", "Bianchi Laura", "5", "7,50", "Bancomat"},
    {19, 12, "Fiat Panda", "AB123CD", "Rossi Mario", "11,5", "17,25", "Contanti"},
};

// Builds a full receipt for the given year. The date is zero-padded to dd/mm, so {8, 1} gives
// "08/01/" followed by the year, and it serves as issue, start and end date. The times 08:00 to
// 17:30, the tariff and the discount are the same on every receipt; hours and total come from the
// row, not from the times.
TRicevuta Ricevuta(const Sosta& s, const QString& anno) {
    const QString data = QStringLiteral("%1/%2/%3")
                             .arg(s.giorno, 2, 10, QChar(u'0'))
                             .arg(s.mese, 2, 10, QChar(u'0'))
                             .arg(anno);
    TRicevuta r;
    r[TRicevuta::Data] = data;
    r[TRicevuta::Veicolo] = QString::fromUtf8(s.veicolo);
    r[TRicevuta::Targa] = QString::fromUtf8(s.targa);
    r[TRicevuta::Cliente] = QString::fromUtf8(s.cliente);
    r[TRicevuta::DataInizio] = data;
    r[TRicevuta::DaOre] = QStringLiteral("08");
    r[TRicevuta::DaMin] = QStringLiteral("00");
    r[TRicevuta::DataFine] = data;
    r[TRicevuta::AOre] = QStringLiteral("17");
    r[TRicevuta::AMin] = QStringLiteral("30");
    r[TRicevuta::TotOre] = QString::fromUtf8(s.ore);
    r[TRicevuta::Tariffa] = QStringLiteral("1,50");
    r[TRicevuta::Sconto] = QStringLiteral("0,00");
    r[TRicevuta::Totale] = QString::fromUtf8(s.totale);
    r[TRicevuta::Pagamento] = QString::fromUtf8(s.pagamento);
    return r;
}

// Sets only the listed fields and leaves the rest as a default TSchedaCliente has them; a field
// listed twice keeps its last value.
TSchedaCliente Cliente(std::initializer_list<std::pair<TSchedaCliente::Campo, const char*>> campi) {
    TSchedaCliente scheda;
    for (const auto& [campo, valore] : campi) {
        scheda[campo] = QString::fromUtf8(valore);
    }
    return scheda;
}

// Builds four cards for four of the five customers in the receipts. The first card's File01 names
// contratto.txt, the file that main writes into the attachments folder.
QList<TSchedaCliente> Clienti() {
    using C = TSchedaCliente;
    return {
        Cliente({{C::Cliente, "Rossi Mario"},
                 {C::DataNasc, "10/12/1985"},
                 {C::ComuneNasc, "Roma"},
                 {C::ProvNasc, "RM"},
                 {C::Sesso, "M"},
                 {C::Recapito, "333 1234567"},
                 {C::IndirizzoRes, "Via Garibaldi 12"},
                 {C::ProvRes, "MI"},
                 {C::ComuneRes, "Milano"},
                 {C::CapRes, "20121"},
                 {C::TelCel, "333 1234567"},
                 {C::Email, "mario.rossi@esempio.it"},
                 {C::CodFisc, "RSSMRA85T10A562S"},
                 {C::Carta, "4111111111111111"},
                 {C::ScadeCarta, "12/2029"},
                 {C::PartitaIva, "01234567897"},
                 {C::Iban, "IT60X0542811101000000123456"},
                 {C::Documento, "Patente MI1234567"},
                 {C::Veicolo, "Fiat Panda"},
                 {C::Targa, "AB123CD"},
                 {C::Prezzo, "1,5000"},
                 {C::Questioni, "Rinnovo dell'abbonamento mensile"},
                 {C::Note, "Preferisce il posto coperto."},
                 {C::Ricontatta, "Sì"},
                 {C::File01, "contratto.txt"},
                 {C::Desc01, "Contratto di abbonamento"}}),
        Cliente({{C::Cliente, "Bianchi Laura"},
                 {C::ComuneRes, "Monza"},
                 {C::ProvRes, "MB"},
                 {C::TelCasa, "039 765432"},
                 {C::Veicolo, "Renault Clio"},
                 {C::Targa, "CF456GH"},
                 {C::Prezzo, "1,5000"},
                 {C::Ricontatta, "No"}}),
        Cliente({{C::Cliente, "Verdi Giuseppe"},
                 {C::ComuneRes, "Bergamo"},
                 {C::ProvRes, "BG"},
                 {C::Veicolo, "Volkswagen Golf"},
                 {C::Targa, "DK789LM"},
                 {C::Questioni, "Fattura di marzo da reinviare"},
                 {C::Ricontatta, "Sì"}}),
        Cliente({{C::Cliente, "Trasporti Esposito srl"},
                 {C::ComuneRes, "Sesto San Giovanni"},
                 {C::ProvRes, "MI"},
                 {C::PartitaIva, "01234567897"},
                 {C::Veicolo, "Furgone Iveco Daily"},
                 {C::Targa, "EP012QR"},
                 {C::Prezzo, "1,2000"},
                 {C::Ricontatta, "No"}}),
    };
}

} // namespace

// Exits with 2 for a wrong argument count, with 1 as soon as any write fails, and with 0 when all
// writes succeed.
int main(int argc, char** argv) {
    QCoreApplication applicazione(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: archivi_dimostrativi <folder> <year>\n");
        return 2;
    }
    // Sets the program folder before any archive path is asked for, since both paths below are
    // obtained after this call.
    CartellaProgramma::Imposta(QString::fromLocal8Bit(argv[1]));
    const QString anno = QString::fromLocal8Bit(argv[2]);
    // The year argument picks the receipt archive and is used as given, without any check.
    const ArchivioRicevute ricevute(PercorsoArchivioRicevute(anno));
    for (const Sosta& s : soste) {
        // Adds records one at a time; the first refusal ends the run with 1.
        if (!ricevute.aggiungi(Ricevuta(s, anno))) {
            return 1;
        }
    }
    const ArchivioContatti contatti(PercorsoArchivioContatti());
    for (const TSchedaCliente& scheda : Clienti()) {
        if (!contatti.aggiungi(scheda)) {
            return 1;
        }
    }
    // The attachments folder is built from the command-line folder directly, not obtained through
    // CartellaProgramma.
    const QDir cartella(QString::fromLocal8Bit(argv[1]));
    QFile allegato(cartella.filePath(QStringLiteral("Documenti_Allegati/contratto.txt")));
    // The folder is created before the file is opened, and && stops at the first failure. write
    // returns the bytes written or -1, so > 0 confirms the line went out.
    return cartella.mkpath(QStringLiteral("Documenti_Allegati")) &&
                   allegato.open(QIODevice::WriteOnly) &&
                   allegato.write("Contratto di abbonamento\n") > 0
               ? 0
               : 1;
}
