/*
 * Reaches the password store through one Impostazione that names its file, section and key. It
 * deciphers on read and logs a damaged value, and holds the matching and character rules that the
 * change window applies.
 */
#include "shell/ArchivioPassword.h"

#include "common/nucleo/Impostazione.h"
#include "common/nucleo/RegistroFile.h"
#include "common/nucleo/Testo.h"
#include "shell/Crypt.h"

#include <algorithm>

namespace {
const Impostazione archivio{QStringLiteral("unins000.dll"), QStringLiteral("Accesso"),
                            QStringLiteral("Valore")};
} // namespace

namespace ArchivioPassword {

QString Percorso() {
    return archivio.percorso();
}

std::optional<QString> Leggi() {
    const std::optional<QString> valore = archivio.leggi();
    if (!valore) {
        return std::nullopt;
    }
    // A value that fails to decipher is logged by place only and comes back as nothing, like an
    // unreadable file.
    std::optional<QString> password = Decrypt(*valore);
    if (!password) {
        // Neither the value nor any part of it is logged.
        RegistroFile::Guasto("lettura", archivio.percorso(),
                             QStringLiteral("il valore memorizzato è danneggiato"));
    }
    return password;
}

bool Scrivi(const QString& cifrata) {
    return archivio.scrivi(cifrata);
}

} // namespace ArchivioPassword

bool PasswordCorrisponde(const QString& digitata, const QString& memorizzata) {
    // Only the typed side is upper-cased, so the stored value must already be upper-case: typed "
    // abc " matches stored "ABC".
    return Taglia(memorizzata) == Taglia(MaiuscoloAscii(digitata));
}

bool PasswordCifrabile(const QString& password) {
    // "è" (code 232) passes, while the euro sign (code 8364) fails.
    return std::all_of(password.begin(), password.end(),
                       [](QChar c) { return c.unicode() <= 0xFF; });
}
