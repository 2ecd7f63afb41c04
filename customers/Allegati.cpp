/*
 * Turns attachment names into paths inside the program's attachment folder and copies a chosen
 * file there. AllegaFile checks in this order: that the trimmed name is a bare file name, that the
 * card can keep it, and that the source opens as a regular file. Only then does it create the
 * folder and copy. Each refusal gives no name and a message for the operator. An existing target
 * the operator chooses to keep gives the name without any copy.
 */
#include "customers/Allegati.h"

#include "common/nucleo/CartellaProgramma.h"
#include "common/nucleo/CodicePagina.h"
#include "common/nucleo/FileScelto.h"
#include "common/nucleo/Record.h"
#include "common/nucleo/RegistroFile.h"
#include "common/nucleo/ScritturaFile.h"
#include "common/nucleo/Testo.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

const QString suggerimentoScrittura = QStringLiteral(
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
    "programma.");

// Copies through the whole-file writer: a file beside the target, renamed
// over it only when the whole copy reached the disk.
bool Copia(FileScelto& sorgente, const QString& a) {
    return ScriviFileIntero(a, [&sorgente](QIODevice& destinazione) {
        QByteArray blocco(1 << 20, Qt::Uninitialized);
        // A read of zero or fewer bytes before the end, or a write that takes fewer bytes than
        // were read, ends the copy as failed.
        while (!sorgente.atEnd()) {
            const qint64 letti = sorgente.read(blocco.data(), blocco.size());
            if (letti <= 0 || destinazione.write(blocco.constData(), letti) != letti) {
                return false;
            }
        }
        return true;
    });
}

// Creates the folder with its missing parents; a failure is logged.
bool CreaCartella(const QString& cartella) {
    std::error_code errore;
    // An existing folder is no error here, so this also passes when the folder is already there;
    // the path goes to the file system in its local 8-bit encoding.
    std::filesystem::create_directories(QFile::encodeName(cartella).toStdString(), errore);
    if (errore) {
        RegistroFile::Guasto("creazione della cartella", cartella,
                             QString::fromLocal8Bit(errore.message()));
    }
    return !errore;
}

// Whether a card can keep the name as it is: no longer than its field and
// made only of characters the archive's code page holds, so that the stored
// name always names the file copied.
bool NomeConservabile(const QString& nome) {
    // A character outside Windows-1252 does not survive the round trip, so the name comes back
    // different and is refused; the length is counted in UTF-16 units against the field's width.
    return nome.size() <= TSchedaCliente::campi[TSchedaCliente::File01].larghezza &&
           CodicePagina::DaWindows1252(CodicePagina::AWindows1252(nome)) == nome;
}

} // namespace

QString CartellaAllegati() {
    return CartellaProgramma::File(QStringLiteral("Documenti_Allegati/"));
}

bool NomeAllegatoValido(const QString& nome) {
    const QStringView n = TagliaVista(nome);
    // The test runs on the trimmed name, so " a.txt " passes as "a.txt". Refusing "." and "..",
    // and any slash or backslash, keeps every path inside the attachment folder.
    return !n.isEmpty() && n != u"." && n != u".." && !n.contains(u'/') && !n.contains(u'\\');
}

std::optional<QString> PercorsoAllegato(const QString& nome) {
    if (!NomeAllegatoValido(nome)) {
        return std::nullopt;
    }
    return CartellaAllegati() + Taglia(nome);
}

EsitoAllegato AllegaFile(const QString& scelto, const std::function<bool()>& sovrascrivi) {
    // An empty choice gives neither a name nor a message, so the slot stays as it was and nothing
    // is reported.
    if (scelto.isEmpty()) {
        return {};
    }
    // Only the last part of the chosen path is kept, trimmed, and that is the name checked and
    // stored.
    const QString nome = Taglia(QFileInfo(scelto).fileName());
    if (!NomeAllegatoValido(nome)) {
        return {std::nullopt,
                QStringLiteral("Attenzione: il file \"%1\" non può essere allegato: il suo nome "
                               "non è un semplice nome di file.")
                    .arg(scelto)};
    }
    if (!NomeConservabile(nome)) {
        return {std::nullopt,
                QStringLiteral("Attenzione: il file \"%1\" non può essere allegato: il suo nome è "
                               "troppo lungo o contiene caratteri che la scheda del cliente non "
                               "può conservare. Rinominare il file e riprovare.")
                    .arg(nome)};
    }
    const auto copiaFallita = [&nome] {
        return EsitoAllegato{
            std::nullopt,
            QStringLiteral("Attenzione: non è stato possibile copiare il file \"%1\" nella "
                           "cartella dei documenti allegati; il file non è stato "
                           "allegato.\r\n\r\nAccertarsi che il file sia leggibile e che il "
                           "disco non sia pieno. ")
                    .arg(nome) +
                suggerimentoScrittura};
    };
    FileScelto sorgente(scelto);
    if (sorgente.esito() == FileScelto::Esito::NonOrdinario) {
        return {std::nullopt,
                QStringLiteral("Attenzione: il file \"%1\" non può essere allegato: non è un file "
                               "ordinario, ma %2.")
                    .arg(scelto, sorgente.natura())};
    }
    // Any failure to open other than a non-regular file gets the generic copy message.
    if (sorgente.esito() != FileScelto::Esito::Aperto) {
        return copiaFallita();
    }
    // The folder is created only once the source is open.
    if (!CreaCartella(CartellaAllegati())) {
        return {std::nullopt,
                QStringLiteral("Attenzione: il file \"%1\" non è stato allegato: non è stato "
                               "possibile creare la cartella dei documenti allegati.\r\n\r\n")
                        .arg(nome) +
                    suggerimentoScrittura};
    }
    const QString destinazione = CartellaAllegati() + nome;
    // The question is asked only when the target already exists. Declining keeps the file already
    // there and still gives its name, so the slot names that file.
    if (QFileInfo::exists(destinazione) && !sovrascrivi()) {
        return {nome, {}};
    }
    if (!Copia(sorgente, destinazione)) {
        return copiaFallita();
    }
    return {nome, {}};
}
