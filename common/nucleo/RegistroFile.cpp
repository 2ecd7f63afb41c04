/*
 * Writes each file failure as one warning line to the registroFile category; the error-number
 * overload turns the number into the system's text through qt_error_string.
 */
#include "common/nucleo/RegistroFile.h"

Q_LOGGING_CATEGORY(registroFile, "quadrivello.file")

namespace RegistroFile {

void Guasto(const char* operazione, const QString& percorso, const QString& causa) {
    qCWarning(registroFile).noquote().nospace()
        << operazione << " \"" << percorso << "\": " << causa;
}

void Guasto(const char* operazione, const QString& percorso, int errore) {
    Guasto(operazione, percorso, qt_error_string(errore));
}

} // namespace RegistroFile
