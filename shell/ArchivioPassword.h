// The password store: the file "unins000.dll" of the program folder, an INI
// file despite its name, holding the enciphered access password in section
// "Accesso", key "Valore". No code creates it with a first value: the store
// ships with the program.
#pragma once

#include <QString>
#include <optional>

namespace ArchivioPassword {

// The full path of the store.
QString Percorso();

// The stored password, deciphered: the empty text when the file, the section
// or the key is missing; nothing when the file cannot be read or its value is
// damaged.
std::optional<QString> Leggi();

// Replaces the stored value with an enciphered one; false when the store
// cannot be written.
bool Scrivi(const QString& cifrata);

} // namespace ArchivioPassword

// The access rule: the typed password, upper-cased (letters A to Z only) and
// cut at both ends, equals the stored one cut at both ends.
bool PasswordCorrisponde(const QString& digitata, const QString& memorizzata);

// True when every character of a password has a code of at most 255, the
// most the cipher carries: any other character could never be matched again.
bool PasswordCifrabile(const QString& password);
