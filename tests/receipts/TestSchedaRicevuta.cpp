#include "receipts/SchedaRicevuta.h"
#include "tests/support/Ambiente.h"

#include <QFile>

namespace {

class SchedaRicevuta : public Ambiente {
protected:
    ArchivioRicevute archivio{file("2026.ric")};

    // An archive of n records whose plates are "T1", "T2", ...
    void riempi(int n) {
        for (int i = 1; i <= n; ++i) {
            TRicevuta r;
            r[TRicevuta::Targa] = QStringLiteral("T%1").arg(i);
            ASSERT_EQ(archivio.aggiungi(r), i);
        }
    }
};

TEST_F(SchedaRicevuta, BrowsingAnArchiveOfThreeRecords) {
    riempi(3);
    using Tipo = EsitoScorrimento::Tipo;
    struct Caso {
        Scorrimento comando;
        qint64 sulloSchermo;
        Tipo tipo;
        qint64 caricata;
    };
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
        const EsitoScorrimento esito = Scorri(archivio, c.comando, c.sulloSchermo);
        EXPECT_EQ(esito.tipo, c.tipo);
        if (c.tipo == Tipo::Caricata) {
            EXPECT_EQ(esito.numero, c.caricata);
            EXPECT_EQ(esito.ricevuta[TRicevuta::Targa], QStringLiteral("T%1").arg(c.caricata));
        }
    }
}

TEST_F(SchedaRicevuta, AnEmptyArchiveIsCreatedAndReported) {
    using Tipo = EsitoScorrimento::Tipo;
    for (const auto comando :
         {Scorrimento::Primo, Scorrimento::Ultimo, Scorrimento::Avanti, Scorrimento::Indietro}) {
        const EsitoScorrimento esito = Scorri(archivio, comando, 0);
        EXPECT_EQ(esito.tipo, Tipo::Vuoto);
        EXPECT_EQ(esito.svuotaNumero, comando == Scorrimento::Avanti);
    }
    EXPECT_TRUE(QFile::exists(file("2026.ric")));
    EXPECT_EQ(QFile(file("2026.ric")).size(), 0);
}

TEST_F(SchedaRicevuta, PreviousOnTheFirstRecordDoesNotTouchTheArchive) {
    riempi(1);
    SolaLettura bloccato(file("2026.ric"));
    SALTA_SE_SCRIVIBILE(bloccato);

    EXPECT_EQ(Scorri(archivio, Scorrimento::Indietro, 1).tipo, EsitoScorrimento::Tipo::Niente);
    EXPECT_EQ(Scorri(archivio, Scorrimento::Primo, 1).tipo, EsitoScorrimento::Tipo::Errore);
}

TEST_F(SchedaRicevuta, SaveAppendsANewCardAndOverwritesALoadedOne) {
    riempi(2);
    TRicevuta r;
    r[TRicevuta::Targa] = "NUOVA";
    EXPECT_EQ(SalvaScheda(archivio, r, 0), 3);
    r[TRicevuta::Targa] = "CAMBIATA";
    EXPECT_EQ(SalvaScheda(archivio, r, 1), 1);

    EXPECT_EQ(archivio.conta(), 3);
    EXPECT_EQ(archivio.leggi(1)->valori[TRicevuta::Targa], "CAMBIATA");
    EXPECT_EQ(archivio.leggi(3)->valori[TRicevuta::Targa], "NUOVA");
}

TEST_F(SchedaRicevuta, SaveIntoAnUnwritableArchiveFails) {
    riempi(1);
    const QByteArray prima = leggiFile("2026.ric");
    SolaLettura bloccato(file("2026.ric"));
    SALTA_SE_SCRIVIBILE(bloccato);

    EXPECT_FALSE(SalvaScheda(archivio, TRicevuta{}, 0).has_value());
    EXPECT_FALSE(SalvaScheda(archivio, TRicevuta{}, 1).has_value());
    EXPECT_EQ(leggiFile("2026.ric"), prima);
}

TEST_F(SchedaRicevuta, TheNumberOnScreen) {
    EXPECT_EQ(NumeroScheda(""), 0);
    EXPECT_EQ(NumeroScheda(" 12 "), 12);
}

} // namespace
