#include "common/nucleo/RegistroFile.h"

Q_LOGGING_CATEGORY(registroFile, "quadrivello.file")

namespace RegistroFile {

void guasto(const char* operazione, const QString& percorso, const QString& causa) {
    qCWarning(registroFile).noquote().nospace()
        << operazione << " \"" << percorso << "\": " << causa;
}

void guasto(const char* operazione, const QString& percorso, int errore) {
    guasto(operazione, percorso, qt_error_string(errore));
}

} // namespace RegistroFile
