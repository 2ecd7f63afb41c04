/*
 * Checks the customer export: an archive of two cards is written, loaded into the export model,
 * then saved and compared byte for byte with a reference file under the test data. scriviArchivio
 * must run before CaricaClienti, since the model is filled from the archive path. One card fills
 * every field, so the test can prove which fields the export leaves out. The other holds only a
 * name, a tariff, a note and the flag, so empty columns show up. The grid test reads the same
 * model directly through its header and index data.
 */
#include "common/nucleo/Archivio.h"
#include "customers/EsportazioneClienti.h"
#include "tests/support/AmbienteFile.h"

#include <QFile>

namespace {

class EsportazioneClienti : public AmbienteFile {
protected:
    // A card with every field filled, the fields that are never exported
    // included, and a card with only a name, a tariff and a note.
    void scriviArchivio() const {
        using C = TSchedaCliente;
        TSchedaCliente piena;
        // The note holds angle brackets, an ampersand and quotes, so the byte comparison also
        // covers how such characters are written.
        const std::pair<C::Campo, QString> campi[] = {
            {C::Cliente, "Esposito Gennaro"},
            {C::DataNasc, "01/02/1970"},
            {C::ComuneNasc, "Napoli"},
            {C::ProvNasc, "NA"},
            {C::Sesso, "M"},
            {C::Recapito, "081 5551234"},
            {C::IndirizzoRes, "Via Toledo 1"},
            {C::ProvRes, "NA"},
            {C::ComuneRes, "Pozzuoli"},
            {C::CapRes, "80078"},
            {C::Estremi, "Bonifico"},
            {C::TelCasa, "081 111"},
            {C::TelUff, "081 222"},
            {C::TelCel, "333 333"},
            {C::Fax, "081 444"},
            {C::Email, "g.esposito@example.it"},
            {C::CodFisc, "SPSGNR70B01F839X"},
            {C::Carta, "4111111111111111"},
            {C::ScadeCarta, "12/28"},
            {C::PartitaIva, "01234567890"},
            {C::Iban, "IT60X0542811101000000123456"},
            {C::Documento, "C.I. AB1234567"},
            {C::EnteRil, "Comune di Napoli"},
            {C::DataRil, "01/01/2020"},
            {C::Veicolo, "Fiat 500"},
            {C::Targa, "NA123AA"},
            {C::Prezzo, "1,2345"},
            {C::Questioni, "Nessuna"},
            {C::Note, "Paga < 30 giorni & \"puntuale\" >"},
            {C::Ricontatta, TSchedaCliente::testoRicontatta(true)},
            {C::File01, "contratto.pdf"},
            {C::File02, "patente.jpg"},
            {C::File03, "libretto.png"},
            {C::Desc01, "Contratto firmato"},
            {C::Desc02, "Patente di guida"},
            {C::Desc03, "Libretto auto"},
        };
        // Ties the list to the card layout: a field added to TSchedaCliente breaks the build here
        // until the full card covers it.
        static_assert(std::size(campi) == C::NumeroCampi);
        for (const auto& [campo, valore] : campi) {
            piena[campo] = valore;
        }
        TSchedaCliente vuota;
        vuota[C::Cliente] = "Zeta Srl";
        vuota[C::Prezzo] = "0,00";
        // A non-ASCII letter in the note checks that the character comes through from the archive
        // to the grid and the file.
        vuota[C::Note] = QStringLiteral("Città");
        vuota[C::Ricontatta] = TSchedaCliente::testoRicontatta(false);

        // The cards are appended in this order, so the full card is record 1 and the short one is
        // record 2.
        const ArchivioContatti archivio(PercorsoArchivioContatti());
        ASSERT_TRUE(archivio.aggiungi(piena));
        ASSERT_TRUE(archivio.aggiungi(vuota));
    }

    // Qualified with the global scope, because inside this fixture the bare name
    // EsportazioneClienti would name the fixture class itself.
    ModelloEsportazione modello{::EsportazioneClienti};
};

TEST_F(EsportazioneClienti, TheFileMatchesTheReferenceByteForByte) {
    scriviArchivio();
    ASSERT_TRUE(CaricaClienti(modello, PercorsoArchivioContatti()));

    ASSERT_TRUE(modello.esportaSuFile(PercorsoEsportazione(::EsportazioneClienti)));

    // The export path derived from the description lands in the test folder as Contatti.xls.
    EXPECT_EQ(PercorsoEsportazione(::EsportazioneClienti), file(QStringLiteral("Contatti.xls")));
    QFile riferimento(QStringLiteral(DATI_PROVA "/esportazioni/Contatti.xls"));
    ASSERT_TRUE(riferimento.open(QIODevice::ReadOnly));
    const QByteArray esportato = leggiFile(QStringLiteral("Contatti.xls"));
    EXPECT_EQ(esportato, riferimento.readAll());
    // These are values of fields the export leaves out: the residence postcode, the first file
    // name, and the second and third file descriptions. None of them may appear anywhere in the
    // bytes.
    for (const char* escluso : {"80078", "contratto.pdf", "Patente di guida", "Libretto auto"}) {
        EXPECT_FALSE(esportato.contains(escluso)) << escluso;
    }
}

TEST_F(EsportazioneClienti, TheGridShowsTheTownsWithTheirProvinceAndItsOwnBirthplaceHeader) {
    scriviArchivio();
    ASSERT_TRUE(CaricaClienti(modello, PercorsoArchivioContatti()));

    ASSERT_EQ(modello.rowCount(), 2);
    // Column 0 holds the 1-based row number and column 25 the note, across 26 columns in all.
    ASSERT_EQ(modello.columnCount(), 26);
    EXPECT_EQ(modello.headerData(3, Qt::Horizontal).toString(), "Comune / Stato estero di nascita");
    EXPECT_EQ(modello.headerData(25, Qt::Horizontal).toString(), "Note");
    const auto testo = [this](int riga, int colonna) {
        return modello.index(riga, colonna).data().toString();
    };
    EXPECT_EQ(testo(0, 0), "1");
    // A town is joined to its province by one blank, so Napoli and NA give "Napoli NA"; the
    // residence column 6 works the same way.
    EXPECT_EQ(testo(0, 3), "Napoli NA");
    EXPECT_EQ(testo(0, 6), "Pozzuoli NA");
    EXPECT_EQ(testo(1, 3), " ") << "both parts empty leave the blank between them";
    EXPECT_EQ(testo(1, 25), QStringLiteral("Città"));
}

} // namespace
