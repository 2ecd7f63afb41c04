// The program folder: the folder of the executable, where every file of the
// program lives.
#pragma once

#include <QString>

namespace CartellaProgramma {

// The folder with its trailing separator.
QString Percorso();

// The full path of a file in the program folder.
QString File(const QString& nome);

// Points the program folder elsewhere (tests use a fresh temporary folder);
// an empty text gives the executable's folder back.
void Imposta(const QString& cartella);

} // namespace CartellaProgramma
