// Build-time tool: writes the password store that ships with the program,
// holding the enciphered first-access password, into the given folder.
#include "Configurazione.h"
#include "common/nucleo/CartellaProgramma.h"
#include "common/nucleo/Testo.h"
#include "shell/ArchivioPassword.h"
#include "shell/Crypt.h"

#include <QFile>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "uso: crea_archivio_password <cartella del programma>\n";
        return 2;
    }
    // Stored passwords are upper-cased, as the password change stores them.
    const QString password =
        Taglia(MaiuscoloAscii(QString::fromUtf8(configurazione::primaPassword)));
    if (password.isEmpty() || !PasswordCifrabile(password)) {
        std::cerr << "QUADRIVELLO_PRIMA_PASSWORD must be non-blank and hold only characters "
                     "of code 255 or less\n";
        return 1;
    }
    CartellaProgramma::Imposta(QString::fromLocal8Bit(argv[1]));
    QFile::remove(ArchivioPassword::Percorso());
    if (!ArchivioPassword::Scrivi(Encrypt(password))) {
        std::cerr << "cannot write " << ArchivioPassword::Percorso().toStdString() << '\n';
        return 1;
    }
    return 0;
}
