// The desktop entry and icon that the run command installs for the user, and
// how the program names itself to the desktop.
#include "shell/Programma.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QString script = QStringLiteral(QUADRIVELLO_SORGENTI "/scripts/voce-desktop.sh");

struct Esito {
    int codice = -1;
    QString uscita;
};

// Every file under a folder, as paths relative to it.
QStringList FileSotto(const QString& cartella) {
    QStringList file;
    QDirIterator voci(cartella, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (voci.hasNext()) {
        file << QDir(cartella).relativeFilePath(voci.next());
    }
    file.sort();
    return file;
}

// A program folder whose program only writes down the path it was started
// as, so that starting the entry shows what the desktop runs.
class VoceDesktop : public ::testing::Test {
protected:
    QTemporaryDir radice;
    const QString casa = radice.filePath(QStringLiteral("casa"));
    const QString avviato = radice.filePath(QStringLiteral("avviato"));

    void SetUp() override {
        ASSERT_TRUE(radice.isValid());
        ASSERT_TRUE(QDir().mkpath(casa));
        PresentaProgramma();
    }

    QString cartellaProgramma(const QString& nome) const {
        const QString cartella = radice.filePath(nome);
        EXPECT_TRUE(QDir().mkpath(cartella));
        QFile programma(cartella + QStringLiteral("/quadrivello"));
        EXPECT_TRUE(programma.open(QIODevice::WriteOnly));
        programma.write("#!/bin/sh\nprintf '%s' \"$0\" > '" + avviato.toUtf8() + "'\n");
        programma.setPermissions(programma.permissions() | QFileDevice::ExeOwner);
        return cartella;
    }

    // Runs a program as the user whose home is casa, from the temporary
    // folder; datiUtente is XDG_DATA_HOME (null: not set).
    Esito esegui(const QString& programma, const QStringList& argomenti,
                 const QString& datiUtente = {}) const {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("HOME"), casa);
        ambiente.remove(QStringLiteral("XDG_DATA_HOME"));
        if (!datiUtente.isNull()) {
            ambiente.insert(QStringLiteral("XDG_DATA_HOME"), datiUtente);
        }
        QProcess processo;
        processo.setProcessEnvironment(ambiente);
        processo.setWorkingDirectory(radice.path());
        processo.setProcessChannelMode(QProcess::MergedChannels);
        processo.start(programma, argomenti);
        if (!processo.waitForFinished(60000)) {
            return {};
        }
        return {processo.exitCode(), QString::fromUtf8(processo.readAll())};
    }

    // The entry as the desktop finds it by the program's desktop file name.
    static QString voce(const QString& dati) {
        return dati + QStringLiteral("/applications/") + QGuiApplication::desktopFileName() +
               QStringLiteral(".desktop");
    }

    // Starts the entry as a desktop does (GLib's launcher) and returns the
    // path the program was started as.
    QString avvia(const QString& voceDesktop) const {
        QFile::remove(avviato);
        const Esito lancio = esegui(QStringLiteral("gio"), {QStringLiteral("launch"), voceDesktop});
        EXPECT_EQ(lancio.codice, 0) << lancio.uscita.toStdString();
        for (int i = 0; i < 200 && !QFileInfo::exists(avviato); ++i) {
            QThread::msleep(50);
        }
        QFile file(avviato);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

TEST_F(VoceDesktop, TheEntryIsValidAndStartsTheProgramOfTheProgramFolder) {
    // Blanks, and the characters that a quoted argument of Exec escapes.
    const QString nomi[] = {
        QStringLiteral("Quadrivello"),
        QStringLiteral("Parcheggio centrale"),
        QStringLiteral("Il \"mio\" $HOME `date` a\\b & c"),
    };
    for (const QString& nome : nomi) {
        SCOPED_TRACE(nome.toStdString());
        const QString cartella = cartellaProgramma(nome);
        const Esito installazione = esegui(QStringLiteral("bash"), {script, cartella});
        ASSERT_EQ(installazione.codice, 0) << installazione.uscita.toStdString();

        const QString dati = casa + QStringLiteral("/.local/share");
        const Esito convalida = esegui(QStringLiteral("desktop-file-validate"), {voce(dati)});
        EXPECT_EQ(convalida.codice, 0);
        EXPECT_EQ(convalida.uscita, QString());
        EXPECT_EQ(avvia(voce(dati)), cartella + QStringLiteral("/quadrivello"));

        QSettings letta(voce(dati), QSettings::IniFormat);
        EXPECT_EQ(letta.value(QStringLiteral("Desktop Entry/Name")).toString(), "Quadrivello");
        EXPECT_EQ(letta.value(QStringLiteral("Desktop Entry/StartupWMClass")).toString(),
                  QCoreApplication::applicationName());
    }
}

TEST_F(VoceDesktop, APercentSignInTheFolderIsWrittenAsTheEntryWants) {
    const QString cartella = cartellaProgramma(QStringLiteral("Sconto 100%"));
    ASSERT_EQ(esegui(QStringLiteral("bash"), {script, cartella}).codice, 0);
    const Esito convalida = esegui(QStringLiteral("desktop-file-validate"),
                                   {voce(casa + QStringLiteral("/.local/share"))});
    EXPECT_EQ(convalida.codice, 0);
    EXPECT_EQ(convalida.uscita, QString());
}

TEST_F(VoceDesktop, OnlyTheEntryAndTheIconAreWrittenIntoTheUsersDataFolder) {
    const QString cartella = cartellaProgramma(QStringLiteral("Quadrivello"));
    const QString altrove = radice.filePath(QStringLiteral("dati"));
    struct Caso {
        const char* nome;
        QString datiUtente; // XDG_DATA_HOME; null: not set
        QString dati;       // where the files must be
    };
    const Caso casi[] = {
        {"XDG_DATA_HOME not set", {}, casa + QStringLiteral("/.local/share")},
        {"XDG_DATA_HOME names a folder", altrove, altrove},
        // Relative to the folder the script runs from, that is altrove.
        {"XDG_DATA_HOME relative, which the desktop ignores", QStringLiteral("dati"),
         casa + QStringLiteral("/.local/share")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QDir(casa).removeRecursively();
        QDir(altrove).removeRecursively();
        QDir().mkpath(casa);
        const Esito installazione =
            esegui(QStringLiteral("bash"), {script, cartella}, c.datiUtente);
        ASSERT_EQ(installazione.codice, 0) << installazione.uscita.toStdString();

        const QString icona = QStringLiteral("icons/hicolor/scalable/apps/") +
                              QSettings(voce(c.dati), QSettings::IniFormat)
                                  .value(QStringLiteral("Desktop Entry/Icon"))
                                  .toString() +
                              QStringLiteral(".svg");
        const QString applicazioni = QStringLiteral("applications/") +
                                     QGuiApplication::desktopFileName() +
                                     QStringLiteral(".desktop");
        QStringList attesi{applicazioni, icona};
        attesi.sort();
        EXPECT_EQ(FileSotto(c.dati), attesi);
        if (c.dati != altrove) {
            EXPECT_FALSE(QFileInfo::exists(altrove));
        } else {
            EXPECT_EQ(FileSotto(casa), QStringList());
        }

        // The desktop's icon is the picture of the program's windows.
        const QSize misura(64, 64);
        EXPECT_EQ(QIcon(c.dati + '/' + icona).pixmap(misura).toImage(),
                  QApplication::windowIcon().pixmap(misura).toImage());
    }
}

TEST(Presentazione, TheProgramGivesTheDesktopItsNameVersionAndIcon) {
    PresentaProgramma();
    EXPECT_EQ(QCoreApplication::applicationName(), "Quadrivello");
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral(QUADRIVELLO_VERSIONE));
    const QImage icona = QApplication::windowIcon().pixmap(QSize(48, 48)).toImage();
    ASSERT_FALSE(icona.isNull());
    EXPECT_NE(icona.pixelColor(24, 24).alpha(), 0);
}

} // namespace
