// The fixture of the tests that need no window: a fresh temporary program
// folder, a fixed clock and the '/' date separator.
#pragma once

#include "tests/support/TestoLeggibile.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class AmbienteFile : public ::testing::Test {
protected:
    AmbienteFile();
    ~AmbienteFile() override;

    // The full path of a file in the temporary program folder.
    QString file(const QString& nome) const;
    // Writes bytes into a file of the program folder.
    void scriviFile(const QString& nome, const QByteArray& contenuto) const;
    // Reads a whole file of the program folder.
    QByteArray leggiFile(const QString& nome) const;

    QTemporaryDir cartella;
    // 14 December 2026, 10:30:15
    static QDateTime momentoFisso();
};

// Makes a file or a folder unwritable for this process, root included, while
// it lives: the owner's write permission is taken away and, for root, the
// file system's immutable flag is set. riuscito() tells whether it worked.
class SolaLettura {
public:
    explicit SolaLettura(const QString& percorso);
    ~SolaLettura();
    SolaLettura(const SolaLettura&) = delete;
    SolaLettura& operator=(const SolaLettura&) = delete;
    bool riuscito() const { return riuscito_; }

private:
    bool immutabile(bool attiva) const;
    QString percorso_;
    bool riuscito_ = false;
};
