#include "tests/shell/Finestre.h"

#include "shell/ArchivioPassword.h"
#include "shell/Crypt.h"

void memorizzaPassword(const QString& password) {
    ASSERT_TRUE(ArchivioPassword::scrivi(Encrypt(password)));
}

QString passwordMemorizzata() {
    return ArchivioPassword::leggi().value_or(QStringLiteral("<damaged>"));
}
