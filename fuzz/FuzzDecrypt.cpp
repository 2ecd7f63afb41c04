// Any text through the password decipher, under any cipher constants: a
// text of hexadecimal pairs deciphers to characters that encipher back to
// the same pairs, and any other text is refused without harm.
#include "fuzz/Verifica.h"
#include "shell/Crypt.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* byte, std::size_t dimensione) {
    FuzzedDataProvider dati(byte, dimensione);
    const Cifra cifra{dati.ConsumeIntegral<std::uint16_t>(), dati.ConsumeIntegral<std::uint16_t>(),
                      dati.ConsumeIntegral<std::uint16_t>()};
    const std::string resto = dati.ConsumeRemainingBytesAsString();
    const QString testo = QString::fromLatin1(resto.data(), static_cast<qsizetype>(resto.size()));

    const std::optional<QString> chiaro = Decrypt(testo, cifra);
    if (chiaro) {
        VERIFICA(chiaro->size() == testo.size() / 2);
        VERIFICA(Encrypt(*chiaro, cifra) == testo.left(chiaro->size() * 2).toUpper());
    }
    VERIFICA(Decrypt(Encrypt(testo, cifra), cifra) == testo);
    return 0;
}
