// The password cipher: a byte-wide stream cipher with a 16-bit running key.
// The stored form is hexadecimal text, two upper-case digits per character.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The three constants of the cipher: the start value of the running key and
// the multiplier and addend of its step. All arithmetic is modulo 65536.
struct Cifra {
    std::uint16_t seme;
    std::uint16_t moltiplicatore;
    std::uint16_t addendo;
};

// The constants of the program and of the store it ships with (build settings).
Cifra CifraProgramma();

// Enciphers a text into its stored form. Only the low 8 bits of each
// character's code are enciphered.
QString Encrypt(const QString& testo, const Cifra& cifra = CifraProgramma());

// Deciphers a stored text; a last, unpaired digit is ignored. Nothing when a
// pair of characters is not a hexadecimal number (a damaged store).
std::optional<QString> Decrypt(const QString& esadecimale, const Cifra& cifra = CifraProgramma());
