/*
 * Writes and reads the test password store through the program's own cipher and store code.
 */
#include "tests/shell/Finestre.h"

#include "shell/ArchivioPassword.h"
#include "shell/Crypt.h"

void MemorizzaPassword(const QString& password) {
    ASSERT_TRUE(ArchivioPassword::Scrivi(Encrypt(password)));
}

QString PasswordMemorizzata() {
    return ArchivioPassword::Leggi().value_or(QStringLiteral("<damaged>"));
}
