// The fixture of the tests that need no window: a fresh temporary program
// folder, a fixed clock and the '/' date separator.
#pragma once

#include "tests/support/TestoLeggibile.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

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
// file system's immutable flag is set. riuscito() tells whether the file is
// unwritable now; where it is not (a file system without the flag, no right
// to set it) motivo() says why, and SALTA_SE_SCRIVIBILE skips the test.
class SolaLettura {
public:
    explicit SolaLettura(const QString& percorso);
    ~SolaLettura();
    SolaLettura(const SolaLettura&) = delete;
    SolaLettura& operator=(const SolaLettura&) = delete;
    bool riuscito() const { return motivo_.empty(); }
    const std::string& motivo() const { return motivo_; }

private:
    int immutabile(bool attiva) const;
    QString percorso_;
    std::string motivo_;
};

// Skips the running test, giving the reason, when the protection could not
// make its file unwritable. Use it in the body of the test.
#define SALTA_SE_SCRIVIBILE(protezione)                                                            \
    do {                                                                                           \
        if (!(protezione).riuscito()) {                                                            \
            GTEST_SKIP() << (protezione).motivo();                                                 \
        }                                                                                          \
    } while (false)
