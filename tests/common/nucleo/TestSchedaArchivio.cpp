/*
 * Typed tests run the same browsing and saving cases over the receipt archive and the customer
 * archive. Scorri takes a command and the number of the record on screen, where 0 stands for none.
 * It returns an outcome whose type may be Caricata, with the record and its number, Niente, Vuoto
 * or Errore. SalvaScheda appends when given 0 and otherwise overwrites that record, returning the
 * record's number. NumeroScheda reads that number back from the text on screen.
 */
#include "common/nucleo/SchedaArchivio.h"
#include "tests/support/AmbienteFile.h"

#include <QFile>

namespace {

// The same cases run over the receipt archive and the customer archive; each
// record carries its number in the plate, a field both record types have.
template <typename Record> class SchedaArchivio : public AmbienteFile {
protected:
    // The file name follows the record type, so each instantiation uses its own archive file.
    const QString nome = std::is_same_v<Record, TRicevuta> ? QStringLiteral("2026.ric")
                                                           : QStringLiteral("Contatti.qdv");
    // Declared after nome, so nome is already set when the archive is built; moving this member
    // above it would leave the name empty.
    const Archivio<Record> archivio{file(nome)};

    static Record conTarga(const QString& targa) {
        Record r;
        r[Record::Targa] = targa;
        return r;
    }

    // An archive of n records whose plates are "T1", "T2", ...
    void riempi(int n) {
        for (int i = 1; i <= n; ++i) {
            // aggiungi returns the new record's number, counting from 1.
            ASSERT_EQ(archivio.aggiungi(conTarga(QStringLiteral("T%1").arg(i))), i);
        }
    }
};

using TipiRecord = ::testing::Types<TRicevuta, TSchedaCliente>;
TYPED_TEST_SUITE(SchedaArchivio, TipiRecord);

TYPED_TEST(SchedaArchivio, BrowsingAnArchiveOfThreeRecords) {
    this->riempi(3);
    using Tipo = EsitoScorrimentoBase::Tipo;
    struct Caso {
        Scorrimento comando;
        qint64 sulloSchermo;
        Tipo tipo;
        qint64 caricata;
    };
    // From 0, both Avanti and Indietro load record 1. Moving past either end gives Niente, with no
    // record to check.
    const Caso casi[] = {
        {Scorrimento::Primo, 0, Tipo::Caricata, 1},
        {Scorrimento::Primo, 3, Tipo::Caricata, 1},
        {Scorrimento::Ultimo, 0, Tipo::Caricata, 3},
        {Scorrimento::Ultimo, 1, Tipo::Caricata, 3},
        {Scorrimento::Avanti, 0, Tipo::Caricata, 1},
        {Scorrimento::Avanti, 2, Tipo::Caricata, 3},
        {Scorrimento::Avanti, 3, Tipo::Niente, 0},
        {Scorrimento::Indietro, 0, Tipo::Caricata, 1},
        {Scorrimento::Indietro, 3, Tipo::Caricata, 2},
        {Scorrimento::Indietro, 1, Tipo::Niente, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message()
                     << "command " << static_cast<int>(c.comando) << " from " << c.sulloSchermo);
        const auto esito = Scorri(this->archivio, c.comando, c.sulloSchermo);
        EXPECT_EQ(esito.tipo, c.tipo);
        if (c.tipo == Tipo::Caricata) {
            EXPECT_EQ(esito.numero, c.caricata);
            EXPECT_EQ(esito.record[TypeParam::Targa], QStringLiteral("T%1").arg(c.caricata));
        }
    }
}

TYPED_TEST(SchedaArchivio, AnEmptyArchiveIsCreatedAndReported) {
    using Tipo = EsitoScorrimentoBase::Tipo;
    for (const auto comando :
         {Scorrimento::Primo, Scorrimento::Ultimo, Scorrimento::Avanti, Scorrimento::Indietro}) {
        const auto esito = Scorri(this->archivio, comando, 0);
        EXPECT_EQ(esito.tipo, Tipo::Vuoto);
        // Only Avanti on an empty archive asks the caller to clear the number on screen.
        EXPECT_EQ(esito.svuotaNumero, comando == Scorrimento::Avanti);
    }
    // Browsing a missing archive creates it as an empty file.
    EXPECT_TRUE(QFile::exists(this->file(this->nome)));
    EXPECT_EQ(QFile(this->file(this->nome)).size(), 0);
}

TYPED_TEST(SchedaArchivio, PreviousOnTheFirstRecordDoesNotTouchTheArchive) {
    this->riempi(1);
    SolaLettura bloccato(this->file(this->nome));
    // Skipped where the file stays writable despite being made read-only.
    SALTA_SE_SCRIVIBILE(bloccato);

    // Indietro from record 1 is answered without the file, while Primo has to read it and reports
    // the error.
    EXPECT_EQ(Scorri(this->archivio, Scorrimento::Indietro, 1).tipo,
              EsitoScorrimentoBase::Tipo::Niente);
    EXPECT_EQ(Scorri(this->archivio, Scorrimento::Primo, 1).tipo,
              EsitoScorrimentoBase::Tipo::Errore);
}

TYPED_TEST(SchedaArchivio, SaveAppendsANewCardAndOverwritesALoadedOne) {
    this->riempi(2);
    // Number 0 appends and gets 3. Number 1 overwrites record 1 and returns 1.
    EXPECT_EQ(SalvaScheda(this->archivio, this->conTarga("NUOVA"), 0), 3);
    EXPECT_EQ(SalvaScheda(this->archivio, this->conTarga("CAMBIATA"), 1), 1);

    EXPECT_EQ(this->archivio.conta(), 3);
    EXPECT_EQ(this->archivio.leggi(1)->valori[TypeParam::Targa], "CAMBIATA");
    EXPECT_EQ(this->archivio.leggi(2)->valori[TypeParam::Targa], "T2");
    EXPECT_EQ(this->archivio.leggi(3)->valori[TypeParam::Targa], "NUOVA");
}

TYPED_TEST(SchedaArchivio, SaveIntoAnUnwritableArchiveFails) {
    this->riempi(1);
    const QByteArray prima = this->leggiFile(this->nome);
    SolaLettura bloccato(this->file(this->nome));
    SALTA_SE_SCRIVIBILE(bloccato);

    EXPECT_FALSE(SalvaScheda(this->archivio, TypeParam{}, 0).has_value());
    EXPECT_FALSE(SalvaScheda(this->archivio, TypeParam{}, 1).has_value());
    // A failed save leaves the file byte for byte as it was.
    EXPECT_EQ(this->leggiFile(this->nome), prima);
}

TEST(NumeroScheda, TheNumberOnScreen) {
    // Blank or empty text means no record on screen, 0, and surrounding blanks are ignored.
    EXPECT_EQ(NumeroScheda(""), 0);
    EXPECT_EQ(NumeroScheda("   "), 0);
    EXPECT_EQ(NumeroScheda(" 12 "), 12);
}

} // namespace
