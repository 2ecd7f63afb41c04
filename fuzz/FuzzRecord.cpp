// Any bytes as a receipt and as a customer card: decoding reads nothing past
// a field, every text fits its field and is trimmed, and storing what was
// read and reading it again gives the same texts; the list line written from
// the bytes as stored is the line of the texts read.
#include "common/nucleo/Record.h"
#include "common/nucleo/RigheElenco.h"
#include "common/nucleo/Testo.h"
#include "fuzz/Verifica.h"

#include <cstdint>
#include <cstring>

namespace {

void VerificaRighe(QByteArrayView byte, const TRicevuta& letto) {
    VociElenco voci;
    AccodaRigaRicevuta(voci, VistaRecord<TRicevuta>(byte), 1);
    VERIFICA(voci.riga(0) == RigaRicevuta(letto));
}

void VerificaRighe(QByteArrayView byte, const TSchedaCliente& letto) {
    for (const TSchedaCliente::Campo coda : {TSchedaCliente::Note, TSchedaCliente::Questioni}) {
        VociElenco voci;
        AccodaRigaElenco(voci, VistaRecord<TSchedaCliente>(byte), coda, 1);
        VERIFICA(voci.riga(0) == RigaElenco(letto, coda));
    }
}

template <typename Record> void Verifica(const std::uint8_t* dati, std::size_t dimensione) {
    // Exactly one record, so that reading past it shows as a fault.
    QByteArray byte(Record::dimensione, '\0');
    std::memcpy(byte.data(), dati, std::min<std::size_t>(dimensione, Record::dimensione));

    const Record letto = Decodifica<Record>(byte);
    for (std::size_t i = 0; i < letto.valori.size(); ++i) {
        VERIFICA(letto.valori[i].size() <= Record::campi[i].larghezza);
        VERIFICA(Taglia(letto.valori[i]) == letto.valori[i]);
    }

    const QByteArray scritto = Codifica(letto);
    VERIFICA(scritto.size() == Record::dimensione);
    for (const DefinizioneCampo& campo : Record::campi) {
        const auto lunghezza = static_cast<unsigned char>(scritto[campo.offset]);
        VERIFICA(lunghezza <= campo.larghezza);
        for (int j = lunghezza; j < campo.larghezza; ++j) {
            VERIFICA(scritto[campo.offset + 1 + j] == '\0');
        }
    }
    VERIFICA(Decodifica<Record>(scritto).valori == letto.valori);
    VerificaRighe(byte, letto);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    Verifica<TRicevuta>(dati, dimensione);
    Verifica<TSchedaCliente>(dati, dimensione);
    return 0;
}
