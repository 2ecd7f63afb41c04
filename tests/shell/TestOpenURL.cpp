/*
 * Checks how the program opens files, web addresses and mail messages, at three levels.
 * TMisc::Open is run against the recording interaction ui, which keeps each URL it is asked to
 * open and each warning shown, and can be told whether the open succeeds. InterazioneQt is then
 * run against a shell script standing in for the desktop's opener: the script records its
 * arguments, chatters on both outputs and blocks until the test writes its exit code. This lets
 * the tests watch the window keep running, and see failures counted once, logged in the program's
 * words and kept off standard error. The last test checks the Collegamento link's colours while
 * pressed and its click signal from both its text and a bound picture button.
 */
#include "common/interfaccia/Collegamento.h"
#include "common/interfaccia/InterazioneQt.h"
#include "common/interfaccia/OpenURL.h"
#include "tests/support/Ambiente.h"
#include "tests/support/RegistroProva.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>
#include <cstdio>
#include <unistd.h>

namespace {

class Apertura : public Ambiente {};

TEST_F(Apertura, HandsEachKindOfTargetToTheDesktopAsAUrl) {
    // Each target as the program may hold it, with the URL the desktop must get: local paths
    // become file URLs even with spaces, '#' and '%'; the scheme is lower-cased; spaces in web and
    // mail addresses are percent-encoded.
    const struct {
        QString bersaglio;
        QUrl atteso;
    } casi[] = {
        {"/cartella con spazi/Guida.pdf", QUrl::fromLocalFile("/cartella con spazi/Guida.pdf")},
        {"/prog/Documenti_Allegati/", QUrl::fromLocalFile("/prog/Documenti_Allegati/")},
        {"/prog/#1 100%.xls", QUrl::fromLocalFile("/prog/#1 100%.xls")},
        {"https://www.quadrivello.it", QUrl("https://www.quadrivello.it")},
        {"HTTP://www.quadrivello.it/a b", QUrl("http://www.quadrivello.it/a%20b")},
        {"mailto:cliente@esempio.it", QUrl("mailto:cliente@esempio.it")},
        {"mailto:a@b.it?subject=Oggetto con spazi&body=Salve, testo:",
         QUrl("mailto:a@b.it?subject=Oggetto%20con%20spazi&body=Salve,%20testo:")},
    };
    for (const auto& c : casi) {
        // Cleared for each case, so aperti holds only the URL of this case.
        ui.svuota();
        TMisc::Open(c.bersaglio);
        ASSERT_EQ(ui.aperti().size(), 1);
        EXPECT_EQ(ui.aperti()[0], c.atteso) << c.bersaglio.toStdString();
    }
    // The file URL gives back the same path, spaces included, so nothing is lost on the way to the
    // desktop.
    EXPECT_EQ(QUrl::fromLocalFile("/cartella con spazi/Guida.pdf").toLocalFile(),
              "/cartella con spazi/Guida.pdf");
}

TEST_F(Apertura, AFailedOpenWarnsOnceNamingTheTargetAndASuccessIsSilent) {
    const struct {
        QString bersaglio;
        bool riuscita;
        // For a failed mail open, the warning names only the address and not the subject or body
        // of the query.
        QString avviso; // empty: none
    } casi[] = {
        {"/cartella con spazi/Guida.pdf", false,
         "Attenzione: il sistema non è riuscito ad aprire il file \"/cartella con "
         "spazi/Guida.pdf\"."
         "\r\n\r\nAccertarsi che il file esista e che sul computer sia installato un programma in "
         "grado di aprirlo."},
        {"/cartella con spazi/Guida.pdf", true, {}},
        {"https://www.quadrivello.it/pagina", false,
         "Attenzione: il sistema non è riuscito ad aprire l'indirizzo "
         "\"https://www.quadrivello.it/pagina\".\r\n\r\nAccertarsi che sul computer sia installato "
         "un browser."},
        {"mailto:cliente@esempio.it?subject=Oggetto con spazi&body=Salve", false,
         "Attenzione: il sistema non è riuscito ad aprire un nuovo messaggio di posta per "
         "l'indirizzo \"cliente@esempio.it\".\r\n\r\nAccertarsi che sul computer sia installato un "
         "programma di posta elettronica."},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.bersaglio.toStdString());
        ui.svuota();
        // Sets whether the next open reported by the recording layer succeeds.
        ui.rispondiApertura(c.riuscita);
        TMisc::Open(c.bersaglio);
        // The open is tried exactly once, whether or not it fails.
        EXPECT_EQ(ui.aperti().size(), 1);
        if (c.avviso.isEmpty()) {
            EXPECT_TRUE(ui.eventi().isEmpty());
        } else {
            ASSERT_EQ(ui.eventi().size(), 1);
            EXPECT_EQ(ui.eventi()[0].tipo, InterazioneProva::Tipo::Avviso);
            EXPECT_EQ(ui.eventi()[0].testo, c.avviso);
        }
    }
}

// The desktop's opener of the Qt layer, played by a script: it writes its
// arguments, one a line, and chatters on both its outputs as a real opener
// does, then waits until the test writes the exit code it ends with.
class ApritoreFinto : public AmbienteFile {
protected:
    // The script's full path in the fixture's folder, set before the body writes the script there.
    ApritoreFinto() : apritore(file(QStringLiteral("apritore"))) {
        // "$0.argomenti" and "$0.esito" lie beside the script, so the tests read
        // "apritore.argomenti" and write "apritore.esito"; the loop checks every 0.02 s until the
        // exit-code file is non-empty.
        scriviFile(QStringLiteral("apritore"), "#!/bin/sh\n"
                                               "printf '%s\\n' \"$@\" > \"$0.argomenti\"\n"
                                               "echo 'x-www-browser: not found' >&2\n"
                                               "echo 'gio: Operation not supported'\n"
                                               "while [ ! -s \"$0.esito\" ]; do sleep 0.02; done\n"
                                               "exit \"$(cat \"$0.esito\")\"\n");
        // Owner read, write and execute, so the script can be run as a program.
        QFile::setPermissions(apritore, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Opens the target through the Qt layer; counts the failures reported.
    void apri(InterazioneQt& qt, const QUrl& bersaglio) {
        // The failure callback is the only report counted; fallimenti adds up over every open
        // within one test.
        qt.apri(bersaglio, [this] { ++fallimenti; });
    }

    // Waits until every opener started has ended and been let go.
    static bool tuttiConclusi() {
        // qWaitFor runs the event loop while it polls, up to its default of five seconds; it is
        // true once no QProcess is left among the application object's descendants.
        return QTest::qWaitFor([] { return qApp->findChildren<QProcess*>().isEmpty(); });
    }

    QString apritore;
    int fallimenti = 0;
};

TEST_F(ApritoreFinto, TheWindowGoesOnWhileTheOpenerRunsAndItsFailureIsReportedOnce) {
    InterazioneQt qt(apritore);
    // A name that a shell would take apart or run: it must reach the opener
    // whole, as its one argument.
    const QString nome = QStringLiteral("a b; \"c\" $(touch fatto) 'd'.pdf");
    // The quotes, the ';' and the $(...) in this name would split the argument or run a command
    // under a shell.
    apri(qt, QUrl::fromLocalFile(file(nome)));

    // Back at once, the opener still waiting: the window's event loop runs.
    EXPECT_EQ(fallimenti, 0);
    // The script has started and written its arguments, and it is now blocked waiting, yet no
    // failure has been reported.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QFile::exists(apritore + ".argomenti"); }));
    EXPECT_EQ(fallimenti, 0);
    // Exactly one line holding the whole path, so the name reached the opener as a single
    // argument.
    EXPECT_EQ(leggiFile(QStringLiteral("apritore.argomenti")), (file(nome) + "\n").toUtf8());
    // No "fatto" file, so the $(touch fatto) in the name never ran.
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("fatto"))));

    // Exit code 4 lets the script end; once it has finished, that counts as exactly one failure.
    scriviFile(QStringLiteral("apritore.esito"), "4");
    ASSERT_TRUE(tuttiConclusi());
    EXPECT_EQ(fallimenti, 1);
}

TEST_F(ApritoreFinto, AnOpenerThatSucceedsIsSilentAndOneThatCannotStartIsAFailure) {
    InterazioneQt qt(apritore);
    // Written before the open, so the script exits with 0 as soon as it has recorded its
    // arguments.
    scriviFile(QStringLiteral("apritore.esito"), "0");
    apri(qt, QUrl(QStringLiteral("https://www.quadrivello.it/a b")));
    ASSERT_TRUE(tuttiConclusi());
    EXPECT_EQ(fallimenti, 0);
    // The space in the web address reaches the opener as %20.
    EXPECT_EQ(leggiFile(QStringLiteral("apritore.argomenti")),
              QByteArray("https://www.quadrivello.it/a%20b\n"));

    // An opener path that does not exist cannot start; that is the second failure, since the first
    // open succeeded.
    InterazioneQt senzaApritore(file(QStringLiteral("manca/apritore")));
    apri(senzaApritore, QUrl::fromLocalFile(file(QStringLiteral("Guida.pdf"))));
    ASSERT_TRUE(tuttiConclusi());
    EXPECT_EQ(fallimenti, 1);
}

// The process's standard error, sent into a file while an object lives.
class ErroreStandardInFile {
public:
    explicit ErroreStandardInFile(const QString& percorso) {
        // Pending stdio output is flushed to the old destination first; dup keeps the original
        // standard error to restore later.
        std::fflush(stderr);
        salvato_ = ::dup(STDERR_FILENO);
        // "w" empties the file; once descriptor 2 points at it, the FILE can be closed because
        // descriptor 2 holds its own reference.
        std::FILE* file = std::fopen(percorso.toLocal8Bit().constData(), "w");
        ::dup2(::fileno(file), STDERR_FILENO);
        std::fclose(file);
    }
    ~ErroreStandardInFile() {
        // Flushes what is still buffered into the file before standard error is put back.
        std::fflush(stderr);
        ::dup2(salvato_, STDERR_FILENO);
        ::close(salvato_);
    }
    // A copy would restore and close the same saved descriptor twice.
    ErroreStandardInFile(const ErroreStandardInFile&) = delete;
    ErroreStandardInFile& operator=(const ErroreStandardInFile&) = delete;

private:
    // The duplicate of the original standard error, restored and closed by the destructor.
    int salvato_;
};

TEST_F(ApritoreFinto, ItsChatterStaysOffStandardErrorAndAFailureIsLoggedOnceInOurWords) {
    const QString guida = file(QStringLiteral("Guida.pdf"));
    const QString manca = file(QStringLiteral("manca/apritore"));
    // Exit 3 is logged with its code and a reason; exit 0 logs nothing; an opener that cannot
    // start logs "non si avvia:" followed by the system's text, so only that prefix is compared.
    const struct {
        QString apritore;
        QByteArray esito;
        QStringList registro;
    } casi[] = {
        {apritore,
         "3",
         {"apertura \"" + guida + "\": l'apritore \"" + apritore +
          "\" è terminato con il codice 3 (nessun programma del computer sa aprirlo)"}},
        {apritore, "0", {}},
        {manca, {}, {"apertura \"" + guida + "\": l'apritore \"" + manca + "\" non si avvia: "}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.esito.toStdString());
        // Removes the previous case's exit code, so the script waits again.
        QFile::remove(apritore + ".esito");
        // Collects the lines logged under "quadrivello.apertura", which are read through righe()
        // below.
        const RegistroProva registro("quadrivello.apertura");
        {
            // Scoped to the inner block, so standard error is restored before errore.txt is read.
            const ErroreStandardInFile errore(file(QStringLiteral("errore.txt")));
            InterazioneQt qt(c.apritore);
            apri(qt, QUrl::fromLocalFile(guida));
            // The missing-opener case writes no exit code because its script never runs.
            if (!c.esito.isEmpty()) {
                scriviFile(QStringLiteral("apritore.esito"), c.esito);
            }
            ASSERT_TRUE(tuttiConclusi());
        }
        // Neither the script's chatter on both outputs nor anything else reached standard error.
        EXPECT_EQ(leggiFile(QStringLiteral("errore.txt")).toStdString(), "");
        ASSERT_EQ(registro.righe().size(), c.registro.size());
        if (!c.registro.isEmpty()) {
            // The system's text for a program that cannot start ends the line.
            EXPECT_TRUE(registro.righe()[0].startsWith(c.registro[0]))
                << registro.righe()[0].toStdString();
        }
    }
    // Two failures, the exit 3 and the opener that cannot start; the exit 0 case adds none.
    EXPECT_EQ(fallimenti, 2);
}

TEST(Collegamento, IsOrangeWhileHeldAndClicksFromTextOrPicture) {
    QWidget finestra;
    // Parented to the window, which deletes the link and the picture button when the test ends.
    auto* link = new Collegamento(&finestra);
    auto* immagine = new QToolButton(&finestra);
    link->setText("Visualizza guida in formato PDF");
    // Gives the link an area, so the press at its centre, where QTest clicks by default, lands on
    // it.
    link->resize(200, 30);
    // Binds the picture button to the link, so pressing it colours the link and clicking it emits
    // cliccato.
    link->lega(immagine);
    QSignalSpy Clic(link, &Collegamento::cliccato);
    EXPECT_EQ(link->colore(), Collegamento::bluScuro);

    for (QWidget* bersaglio : {static_cast<QWidget*>(link), static_cast<QWidget*>(immagine)}) {
        QTest::mousePress(bersaglio, Qt::LeftButton);
        EXPECT_EQ(link->colore(), Collegamento::arancio);
        QTest::mouseRelease(bersaglio, Qt::LeftButton);
        EXPECT_EQ(link->colore(), Collegamento::bluScuro);
    }
    // One click from the text and one from the picture.
    EXPECT_EQ(Clic.count(), 2);
}

} // namespace
