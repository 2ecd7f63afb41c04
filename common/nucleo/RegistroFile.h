// The log of file failures: every failure of an archive, settings file,
// password store, picture or whole-file write is written once, with the path,
// the operation and the system's text for the error, to the logging category
// "quadrivello.file" (standard error by default). The operator's messages
// say nothing of the cause; this is where it is found again. Only paths and
// causes are written, never the content of a file.
//
//   quadrivello.file: scrittura "/opt/quadrivello/Logo.ini": No space left on device
#pragma once

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(registroFile)

namespace RegistroFile {

// A failure that the system reported with an error number.
void Guasto(const char* operazione, const QString& percorso, int errore);

// A failure that the program found itself, with its own text for the cause.
void Guasto(const char* operazione, const QString& percorso, const QString& causa);

} // namespace RegistroFile
