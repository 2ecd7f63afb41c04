/*
 * Turns the number a card shows into a record number, and checks a card's field lengths before a
 * save, building the warning that names the first field too long.
 */
#include "common/nucleo/SchedaArchivio.h"

#include "common/nucleo/Testo.h"

qint64 NumeroScheda(const QString& posizione) {
    // A blank or non-numeric text makes toLongLong give 0, the number of a new card; surrounding
    // blanks are cut first, so " 12 " gives 12.
    return Taglia(posizione).toLongLong();
}

std::optional<CampoNonArchiviabile> ControllaLunghezze(std::span<const DefinizioneCampo> campi,
                                                       std::span<const QString> valori,
                                                       std::span<const char* const> nomi) {
    const auto i = CodecRecord::CampoTroppoLungo(campi, valori);
    if (!i) {
        return std::nullopt;
    }
    return CampoNonArchiviabile{
        *i, QStringLiteral("Attenzione: il valore del campo \"%1\" è troppo lungo per l'archivio, "
                           "che ne conserva al massimo %2 caratteri.\n\r\n\rLa scheda non è "
                           "stata salvata: correggere i valori e salvarla di nuovo.")
                .arg(QString::fromUtf8(nomi[*i]))
                .arg(campi[*i].larghezza)};
}
