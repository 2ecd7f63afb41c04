/*
 * Tests the receipts export. CaricaRicevute fills a ModelloEsportazione from a year archive, and
 * esportaSuFile writes it to the export path; the result is compared byte for byte with a
 * reference file under DATI_PROVA. Further tests check the grid the model presents, an archive
 * that does not exist yet, and one that cannot be read.
 */
#include "common/nucleo/Archivio.h"
#include "receipts/EsportazioneRicevute.h"
#include "tests/support/AmbienteFile.h"

#include <QFile>

namespace {

class EsportazioneRicevute : public AmbienteFile {
protected:
    // Returns an empty array when the reference cannot be opened; callers assert it is non-empty,
    // so a missing reference fails on that check rather than as a content mismatch.
    static QByteArray riferimento(const QString& nome) {
        QFile file(QStringLiteral(DATI_PROVA "/esportazioni/") + nome);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Three receipts: every escaped character in one customer, an accented
    // letter, empty hours and the euro sign.
    void scriviArchivio() const {
        const ArchivioRicevute archivio(file(QStringLiteral("2026.ric")));
        const QStringList righe[] = {
            {"05/03/2026", "Fiat Panda", "AB123CD", "Rossi & Figli <srl> \"Il Faro\"", "05/03/2026",
             "08", "05", "05/03/2026", "17", "45", "9,67", "1,50", "0,00", "14,50", "Contanti"},
            {"06/03/2026", QStringLiteral("Furgone è bianco"), "ZZ999ZZ",
             QStringLiteral("Niccolò Bianchi (Tel. 333 1234567)"), "06/03/2026", "", "",
             "06/03/2026", "", "", "", "2,00", "1,00", "-1,00", "  Bancomat  "},
            {"07/03/2026", "", "", "", "", "", "", "", "", "", "", "", "", "",
             QStringLiteral("€ carta")},
        };
        for (const QStringList& campi : righe) {
            TRicevuta r;
            // Each row gives fifteen values in field order, copied straight into the record.
            std::copy(campi.begin(), campi.end(), r.valori.begin());
            ASSERT_TRUE(archivio.aggiungi(r));
        }
    }

    // Built with the receipts export kind, which PercorsoEsportazione also takes to name the
    // output file.
    ModelloEsportazione modello{::EsportazioneRicevute};
};

TEST_F(EsportazioneRicevute, TheFileMatchesTheReferenceByteForByte) {
    scriviArchivio();
    ASSERT_TRUE(CaricaRicevute(modello, file(QStringLiteral("2026.ric"))));

    ASSERT_TRUE(modello.esportaSuFile(PercorsoEsportazione(::EsportazioneRicevute)));

    EXPECT_EQ(PercorsoEsportazione(::EsportazioneRicevute),
              file(QStringLiteral("Ricevute_e_Tagliandi.xls")));
    const QByteArray atteso = riferimento(QStringLiteral("Ricevute_e_Tagliandi.xls"));
    ASSERT_FALSE(atteso.isEmpty());
    EXPECT_EQ(leggiFile(QStringLiteral("Ricevute_e_Tagliandi.xls")), atteso);
}

TEST_F(EsportazioneRicevute, TheGridNumbersTheRowsAndJoinsTheTimes) {
    scriviArchivio();
    ASSERT_TRUE(CaricaRicevute(modello, file(QStringLiteral("2026.ric"))));
    // Filling again replaces the rows.
    ASSERT_TRUE(CaricaRicevute(modello, file(QStringLiteral("2026.ric"))));

    // Fourteen columns come from fifteen fields: a row-number column "N." is added, and the start
    // and end hour and minute pairs are each joined into one "hh:mm" column (15 + 1 − 2). Empty
    // hours join to ":", and the payment is trimmed.
    ASSERT_EQ(modello.rowCount(), 3);
    ASSERT_EQ(modello.columnCount(), 14);
    const auto testo = [this](int riga, int colonna) {
        return modello.index(riga, colonna).data().toString();
    };
    const auto intestazione = [this](int colonna) {
        return modello.headerData(colonna, Qt::Horizontal).toString();
    };
    EXPECT_EQ(intestazione(0), "N.");
    EXPECT_EQ(intestazione(1), "Data emissione");
    EXPECT_EQ(intestazione(6), "Ora inizio sosta");
    EXPECT_EQ(intestazione(13), "Pagamento");
    EXPECT_EQ(testo(0, 0), "1");
    EXPECT_EQ(testo(2, 0), "3");
    EXPECT_EQ(testo(0, 6), "08:05");
    EXPECT_EQ(testo(0, 8), "17:45");
    EXPECT_EQ(testo(1, 6), ":");
    EXPECT_EQ(testo(1, 13), "Bancomat");
    EXPECT_EQ(testo(2, 13), QStringLiteral("€ carta"));
}

TEST_F(EsportazioneRicevute, AMissingArchiveIsCreatedAndExportsTheHeaderRowAlone) {
    // Loading a year with no archive succeeds and creates the file. The export then holds only the
    // header row, one "<tr>", ending with the Pagamento cell.
    ASSERT_TRUE(CaricaRicevute(modello, file(QStringLiteral("2030.ric"))));
    EXPECT_EQ(modello.rowCount(), 0);
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("2030.ric"))));

    ASSERT_TRUE(modello.esportaSuFile(PercorsoEsportazione(::EsportazioneRicevute)));
    const QByteArray esportato = leggiFile(QStringLiteral("Ricevute_e_Tagliandi.xls"));
    EXPECT_EQ(esportato.count("<tr>"), 1);
    EXPECT_TRUE(esportato.endsWith(
        "width=350 sdnum=\"1040;0;@\">Pagamento</td></tr></table></body></html>"));
}

TEST_F(EsportazioneRicevute, AnUnreadableArchiveFillsNothingAndSaysSo) {
    scriviArchivio();
    // Here the protection must take effect, as the test asserts; loading then fails and leaves the
    // model with no rows.
    SolaLettura protezione(file(QStringLiteral("2026.ric")));
    ASSERT_TRUE(protezione.riuscito());

    EXPECT_FALSE(CaricaRicevute(modello, file(QStringLiteral("2026.ric"))));
    EXPECT_EQ(modello.rowCount(), 0);
}

} // namespace
