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
    ASSERT_TRUE(bloccato.riuscito());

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
    ASSERT_TRUE(bloccato.riuscito());

    EXPECT_FALSE(SalvaScheda(archivio, TRicevuta{}, 0).has_value());
    EXPECT_FALSE(SalvaScheda(archivio, TRicevuta{}, 1).has_value());
    EXPECT_EQ(leggiFile("2026.ric"), prima);
}

TEST_F(SchedaRicevuta, ATextLongerThanItsFieldIsRefusedNamingTheField) {
    TRicevuta completa;
    completa.valori = {"02/03/2026", "Autovettura", "AB123CD",    "Mario Rossi", "02/03/2026",
                       "08",         "00",          "02/03/2026", "10",          "30",
                       "2,5",        "1,50",        "0,00",       "3,75",        "Contanti"};
    ASSERT_FALSE(ControllaScheda(completa).has_value());
    struct Caso {
        TRicevuta::Campo campo;
        QString valore;
        const char* nome; // nullptr: it fits
    };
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
        TRicevuta scheda = completa;
        scheda[c.campo] = c.valore;
        const auto avviso = ControllaScheda(scheda);
        if (c.nome == nullptr) {
            EXPECT_FALSE(avviso.has_value());
            continue;
        }
        ASSERT_TRUE(avviso.has_value());
        EXPECT_EQ(avviso->campo, c.campo);
        EXPECT_TRUE(avviso->testo.startsWith(
            QStringLiteral("Attenzione: il valore del campo \"%1\" è troppo lungo").arg(c.nome)))
            << avviso->testo.toStdString();
        EXPECT_TRUE(avviso->testo.contains("al massimo 15 caratteri"));
    }
    // The checks for the missing fields come first.
    TRicevuta senzaTarga = completa;
    senzaTarga[TRicevuta::Targa] = "";
    senzaTarga[TRicevuta::Totale] = "9,99999999989999E23";
    EXPECT_EQ(ControllaScheda(senzaTarga)->campo, TRicevuta::Targa);
}

TEST_F(SchedaRicevuta, TheNumberOnScreen) {
    EXPECT_EQ(NumeroScheda(""), 0);
    EXPECT_EQ(NumeroScheda(" 12 "), 12);
}

} // namespace
