// One value kept in a settings file of the program folder: the file's name,
// the section and the key, read and written through the INI layer.
//
//   const Impostazione tariffa{"Quadrivello.ini", "Tariffa Oraria", "Ricevuta"};
//   const QString valore = tariffa.leggi().value_or(QString());
//   if (!tariffa.scrivi(valore)) { /* the file cannot be written */ }
#pragma once

#include <QString>
#include <optional>

struct Impostazione {
    QString file; // the file's name in the program folder
    QString sezione;
    QString chiave;

    // The full path of the file in the program folder.
    QString percorso() const;

    // The stored value: the default when the file, the section or the key is
    // missing; nothing when the file exists but cannot be read.
    std::optional<QString> leggi(const QString& predefinito = {}) const;

    // Stores the value, creating the file, the section and the key when they
    // are missing and keeping the rest of the file; false on failure.
    bool scrivi(const QString& valore) const;
};
