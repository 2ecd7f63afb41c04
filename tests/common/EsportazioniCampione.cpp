// Not a test: writes a small receipt archive and a small customer archive
// into a folder, exports both as the export windows do, and beside each
// export writes what a spreadsheet program must show: a JSON array of rows,
// the header row first, each cell trimmed as the Windows-1252 file can hold
// it (a control character left inside a cell as stored: the script tells
// which of them LibreOffice cannot show as stored).
// scripts/controlla-esportazioni.sh opens the exports with LibreOffice and
// compares the text and the kind of every cell.
//   esportazioni_campione <folder>
#include "common/nucleo/Archivio.h"
#include "common/nucleo/CartellaProgramma.h"
#include "common/nucleo/CodicePagina.h"
#include "common/nucleo/Testo.h"
#include "customers/EsportazioneClienti.h"
#include "receipts/EsportazioneRicevute.h"
#include "tests/customers/ClientiProva.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <cstdio>

namespace {

template <typename Record> Record RecordDa(const QStringList& valori) {
    Record r;
    for (qsizetype c = 0; c < valori.size(); ++c) {
        r.valori[c] = valori[c];
    }
    return r;
}

// Escaped characters, accented letters, the euro sign, a character that the
// code page cannot hold, empty fields and empty hours; amounts and tariffs
// of two, three and four decimals, a negative amount, values that a
// spreadsheet would take for a formula, a number or a date, and a TAB, a CR
// LF, an LF and an ESC between letters.
const QList<QStringList> ricevute = {
    {"05/03/2026", "Fiat Panda", "AB123CD", "Rossi & Figli <srl> \"Il Faro\"", "05/03/2026", "08",
     "05", "05/03/2026", "17", "45", "9,67", "1,50", "0,00", "14,50", "Contanti"},
    {"06/03/2026", "Furgone è bianco", "ZZ999ZZ", "Niccolò Bianchi (Tel. 333 1234567)",
     "06/03/2026", "", "", "06/03/2026", "", "", "", "2,00", "1,00", "-1,00", "  Bancomat  "},
    {"07/03/2026", "", "", "Ωmega <b>grassetto</b> a < b > c", "", "", "", "", "", "", "", "", "",
     "", "€ carta; pagato all'uscita, tutto in ordine"},
    {"08/03/2026", "=HYPERLINK(\"http://example.com\";\"clic\")", "@SOMMA(1;2)", "=1+1",
     "08/03/2026", "09", "00", "08/03/2026", "10", "30", "1,5", "2,469", "0,00", "3,70",
     "+39 333 1234567"},
    {"9/3/2026", "-Furgone", "+AB123CD", "-4,99", "09/03/2026", "07", "15", "09/03/2026", "08",
     "15", "1", "1,2345", "-0,50", "-4,99", "=A1*2"},
    {"10/03/2026", "Fiat\tPanda", "AB\033CD", "Rossi Mario\r\nvia Roma 1", "10/03/2026", "08", "00",
     "10/03/2026", "09", "30", "1,5", "2,00", "0,00", "3,00", "Contanti\nresto 1,00"},
};

QList<TSchedaCliente> Clienti() {
    TSchedaCliente pieno;
    for (int c = 0; c < TSchedaCliente::NumeroCampi; ++c) {
        pieno.valori[c] = QStringLiteral("Città & <%1> \"è\"").arg(c);
    }
    pieno[TSchedaCliente::ComuneNasc] = QStringLiteral("Napoli");
    pieno[TSchedaCliente::ProvNasc] = QStringLiteral("NA");
    TSchedaCliente vuoto;
    vuoto[TSchedaCliente::Cliente] = QStringLiteral("Müller Jürgen Ω");
    vuoto[TSchedaCliente::Note] = QStringLiteral("</td></tr><tr><td>non una riga");
    // Numbers, dates and formulas to a spreadsheet's eye.
    const TSchedaCliente numeri = ClienteProva({
        {TSchedaCliente::Cliente, "-Rossi Mario"},
        {TSchedaCliente::DataNasc, "01/02/1970"},
        {TSchedaCliente::Recapito, "+39 081 5551234"},
        {TSchedaCliente::TelCasa, "0815551234"},
        {TSchedaCliente::Email, "@rossi"},
        {TSchedaCliente::CodFisc, "=RSSMRA70B01F839"},
        {TSchedaCliente::PartitaIva, "01234560637"},
        {TSchedaCliente::Carta, "4111111111111111"},
        {TSchedaCliente::ScadeCarta, "12/28"},
        {TSchedaCliente::DataRil, "1/1/2020"},
        {TSchedaCliente::Prezzo, "2,469"},
        {TSchedaCliente::Questioni, "@SOMMA(1;2)"},
        {TSchedaCliente::Note, "=2+3"},
    });
    // Control characters between letters, pasted or written by another
    // program.
    const TSchedaCliente controlli = ClienteProva({
        {TSchedaCliente::Cliente, "Verdi\tLuca"},
        {TSchedaCliente::IndirizzoRes, "Via Roma 1\nScala B"},
        {TSchedaCliente::Estremi, "Bonifico\t\tmensile"},
        {TSchedaCliente::Email, "verdi\001luca@example.com"},
        {TSchedaCliente::Documento, "CI\033AB12345"},
        {TSchedaCliente::Questioni, "Richiamare\r\nlunedì"},
        {TSchedaCliente::Note, "Nota\rvecchia\r\n\r\nultima riga"},
    });
    TSchedaCliente quattroDecimali;
    quattroDecimali[TSchedaCliente::Cliente] = QStringLiteral("Bianchi");
    quattroDecimali[TSchedaCliente::Prezzo] = QStringLiteral("1,2345");
    quattroDecimali[TSchedaCliente::PartitaIva] = QStringLiteral("00743110157");
    quattroDecimali[TSchedaCliente::Note] = QStringLiteral("-4,99");
    return {pieno, vuoto, numeri, quattroDecimali, controlli};
}

// The sheet a spreadsheet program must show for an export's grid.
QJsonArray Atteso(const DefinizioneEsportazione& definizione, const ModelloEsportazione& modello) {
    // Trimmed, in Windows-1252.
    const auto comeNelFile = [](QStringView testo) {
        return CodicePagina::DaWindows1252(CodicePagina::AWindows1252(Taglia(testo.toString())));
    };
    QJsonArray righe;
    QJsonArray intestazione;
    for (const ColonnaGriglia& colonna : definizione.colonne) {
        intestazione.append(comeNelFile(colonna.esportata.titolo));
    }
    righe.append(intestazione);
    for (int r = 0; r < modello.rowCount(); ++r) {
        QJsonArray riga;
        for (qsizetype c = 0; c < qsizetype(definizione.colonne.size()); ++c) {
            riga.append(comeNelFile(modello.cella(r, c)));
        }
        righe.append(riga);
    }
    return righe;
}

bool Esporta(const DefinizioneEsportazione& definizione,
             const std::function<bool(ModelloEsportazione&)>& carica) {
    ModelloEsportazione modello(definizione);
    const QString percorso = PercorsoEsportazione(definizione);
    if (!carica(modello) || !modello.esportaSuFile(percorso)) {
        std::fprintf(stderr, "cannot export %s\n", qPrintable(percorso));
        return false;
    }
    QFile json(percorso + QStringLiteral(".json"));
    return json.open(QIODevice::WriteOnly) &&
           json.write(QJsonDocument(Atteso(definizione, modello)).toJson()) > 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication applicazione(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: esportazioni_campione <folder>\n");
        return 2;
    }
    CartellaProgramma::Imposta(QString::fromLocal8Bit(argv[1]));
    const QString archivioRicevute = PercorsoArchivioRicevute(QStringLiteral("2026"));
    QFile::remove(archivioRicevute);
    QFile::remove(PercorsoArchivioContatti());
    for (const QStringList& valori : ricevute) {
        if (!ArchivioRicevute(archivioRicevute).aggiungi(RecordDa<TRicevuta>(valori))) {
            return 1;
        }
    }
    for (const TSchedaCliente& scheda : Clienti()) {
        if (!ArchivioContatti(PercorsoArchivioContatti()).aggiungi(scheda)) {
            return 1;
        }
    }
    const bool riuscite =
        Esporta(EsportazioneRicevute,
                [&](ModelloEsportazione& m) { return CaricaRicevute(m, archivioRicevute); }) &&
        Esporta(EsportazioneClienti, [](ModelloEsportazione& m) {
            return CaricaClienti(m, PercorsoArchivioContatti());
        });
    return riuscite ? 0 : 1;
}
