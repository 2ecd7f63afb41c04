/*
 * Enciphers text into hexadecimal and back with a byte-wide stream cipher. Each character's low
 * byte is XORed with the high byte of a 16-bit running key. The key starts at the Cifra's seed
 * and, after each byte, is advanced from the cipher byte by a multiply-add step. Encrypt and
 * Decrypt both advance the key from the cipher byte, so deciphering with the same Cifra replays
 * the same keys. For example, key 0x1234 gives mask 0x12, and 'A' (0x41) becomes 0x53, written
 * "53".
 */
#include "shell/Crypt.h"

#include "Configurazione.h"

namespace {

// The key advances with the cipher byte in both directions.
std::uint16_t Passo(std::uint16_t chiave, std::uint8_t cifrato, const Cifra& cifra) {
    // The mask keeps the sum within 16 bits, and the cast below truncates the 32-bit product, so
    // the step works modulo 65536: key 0xFFFF and cipher byte 0x02 give a sum of 0x0001.
    const std::uint32_t somma = (cifrato + chiave) & 0xFFFFu;
    return static_cast<std::uint16_t>(somma * cifra.moltiplicatore + cifra.addendo);
}

std::uint8_t MascheraDi(std::uint16_t chiave) {
    return static_cast<std::uint8_t>(chiave >> 8);
}

// Accepts upper- and lower-case digits; -1 marks any other character.
int ValoreCifra(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    return -1;
}

} // namespace

Cifra CifraProgramma() {
    return {configurazione::cifraSeme, configurazione::cifraMoltiplicatore,
            configurazione::cifraAddendo};
}

QString Encrypt(const QString& testo, const Cifra& cifra) {
    static constexpr char16_t cifre[] = u"0123456789ABCDEF";
    QString risultato;
    risultato.reserve(testo.size() * 2);
    std::uint16_t chiave = cifra.seme;
    for (const QChar c : testo) {
        // Characters above 0xFF lose their high byte: U+20AC is enciphered as 0xAC and deciphers
        // to U+00AC.
        const auto chiaro = static_cast<std::uint8_t>(c.unicode() & 0xFFu);
        const auto cifrato = static_cast<std::uint8_t>(chiaro ^ MascheraDi(chiave));
        // High nibble first, upper-case digits, two per character.
        risultato += QChar(cifre[cifrato >> 4]);
        risultato += QChar(cifre[cifrato & 0x0F]);
        chiave = Passo(chiave, cifrato, cifra);
    }
    return risultato;
}

std::optional<QString> Decrypt(const QString& esadecimale, const Cifra& cifra) {
    // An odd length drops the last digit: "53A" is read as the one pair "53".
    const qsizetype coppie = esadecimale.size() / 2;
    QString risultato;
    risultato.reserve(coppie);
    std::uint16_t chiave = cifra.seme;
    for (qsizetype i = 0; i < coppie; ++i) {
        const int alta = ValoreCifra(esadecimale[2 * i]);
        const int bassa = ValoreCifra(esadecimale[2 * i + 1]);
        // One bad pair rejects the whole text; no partial result is returned.
        if (alta < 0 || bassa < 0) {
            return std::nullopt;
        }
        const auto cifrato = static_cast<std::uint8_t>(alta * 16 + bassa);
        risultato += QChar(static_cast<char16_t>(cifrato ^ MascheraDi(chiave)));
        // The key is stepped with the cipher byte, exactly as in Encrypt.
        chiave = Passo(chiave, cifrato, cifra);
    }
    return risultato;
}
