/*
 * Moves records between their strings and their packed bytes, field by field, using each
 * DefinizioneCampo's offset and width. It also reads and writes the "Sì"/"No" flag texts.
 */
#include "common/nucleo/Record.h"

#include "common/nucleo/CodicePagina.h"
#include "common/nucleo/Testo.h"

#include <algorithm>
#include <cstring>

namespace CodecRecord {

void CodificaCampi(std::span<const DefinizioneCampo> campi, std::span<const QString> valori,
                   char* record) {
    for (std::size_t i = 0; i < campi.size(); ++i) {
        const DefinizioneCampo& campo = campi[i];
        // The cut is made on the trimmed text, in characters, before conversion.
        const QString testo = Taglia(valori[i]).left(campo.larghezza);
        const QByteArray byte = CodicePagina::AWindows1252(testo);
        char* inizio = record + campo.offset;
        // Clears the length byte and the whole width, so the bytes after a shorter text are zeros.
        std::memset(inizio, 0, campo.larghezza + 1);
        inizio[0] = static_cast<char>(byte.size());
        std::memcpy(inizio + 1, byte.constData(), byte.size());
    }
}

QByteArrayView Tagliato(QByteArrayView testo) {
    const char* primo = testo.data();
    const char* fine = primo + testo.size();
    // Compared as unsigned, so bytes 128 and above, such as 0x80, are kept rather than read as
    // negative.
    while (primo < fine && static_cast<unsigned char>(*primo) <= 32) {
        ++primo;
    }
    while (fine > primo && static_cast<unsigned char>(fine[-1]) <= 32) {
        --fine;
    }
    return QByteArrayView(primo, fine - primo);
}

void DecodificaCampi(std::span<const DefinizioneCampo> campi, const char* record,
                     std::span<QString> valori) {
    for (std::size_t i = 0; i < campi.size(); ++i) {
        const DefinizioneCampo& campo = campi[i];
        const char* inizio = record + campo.offset;
        // The length byte is read unsigned and capped at the width: 200 in a width-10 field reads
        // 10 bytes.
        const int lunghezza =
            std::min(static_cast<int>(static_cast<unsigned char>(inizio[0])), campo.larghezza);
        CodicePagina::DaWindows1252(Tagliato(QByteArrayView(inizio + 1, lunghezza)), valori[i]);
    }
}

std::optional<std::size_t> CampoTroppoLungo(std::span<const DefinizioneCampo> campi,
                                            std::span<const QString> valori) {
    // One byte per character in the code page, so the length in characters
    // is the length stored.
    for (std::size_t i = 0; i < campi.size(); ++i) {
        // Trimmed first, as CodificaCampi trims before it cuts, so blanks at the ends never count.
        if (Taglia(valori[i]).size() > campi[i].larghezza) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace CodecRecord

QString TestoSiNo(bool si) {
    return si ? QStringLiteral("S\u00ec") : QStringLiteral("No");
}

std::optional<bool> LeggiSiNo(const QString& testo) {
    const QString valore = Taglia(testo);
    // Exact match after trimming: "sì" or "NO" give nothing.
    if (valore == TestoSiNo(true)) {
        return true;
    }
    if (valore == TestoSiNo(false)) {
        return false;
    }
    return std::nullopt;
}

QString TSchedaCliente::testoRicontatta(bool ricontatta) {
    return TestoSiNo(ricontatta);
}

std::optional<bool> TSchedaCliente::ricontatta() const {
    return LeggiSiNo(valori[Ricontatta]);
}
