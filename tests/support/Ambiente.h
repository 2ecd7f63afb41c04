// The test fixture most tests start from: a fresh temporary program folder,
// the scripted interaction layer, a fixed clock and the '/' date separator.
#pragma once

#include "common/InterazioneProva.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class Ambiente : public ::testing::Test {
protected:
    Ambiente();
    ~Ambiente() override;

    // The full path of a file in the temporary program folder.
    QString file(const QString& nome) const;
    // Writes bytes into a file of the program folder.
    void scriviFile(const QString& nome, const QByteArray& contenuto) const;
    // Reads a whole file of the program folder.
    QByteArray leggiFile(const QString& nome) const;

    QTemporaryDir cartella;
    InterazioneProva ui;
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
