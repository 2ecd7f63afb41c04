#include "shell/ArchivioPassword.h"

#include "common/CartellaProgramma.h"
#include "common/Ini.h"
#include "common/Testo.h"
#include "shell/Crypt.h"

#include <algorithm>

namespace {
const QString sezione = QStringLiteral("Accesso");
const QString chiave = QStringLiteral("Valore");
} // namespace

namespace ArchivioPassword {

QString percorso() {
    return CartellaProgramma::file(QStringLiteral("unins000.dll"));
}

std::optional<QString> leggi() {
    const std::optional<QString> valore = LeggiIni(percorso(), sezione, chiave);
    if (!valore) {
        return std::nullopt;
    }
    return Decrypt(*valore);
}

bool scrivi(const QString& cifrata) {
    return ScriviIni(percorso(), sezione, chiave, cifrata);
}

} // namespace ArchivioPassword

bool PasswordCorrisponde(const QString& digitata, const QString& memorizzata) {
    return Taglia(memorizzata) == Taglia(MaiuscoloAscii(digitata));
}

bool PasswordCifrabile(const QString& password) {
    return std::all_of(password.begin(), password.end(),
                       [](QChar c) { return c.unicode() <= 0xFF; });
}
