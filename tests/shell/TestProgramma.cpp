/*
 * Starts the program's event loop with CicloProgramma and checks each run: at start only the
 * access window is visible, every way of leaving returns 0 and clears the window pointers, and
 * leftovers of an abrupt end are deleted while ordinary attachments stay. Other tests check that
 * dialogs created at start build no design, that hidden windows are not polished before being
 * shown, and that a child process with a file-size limit sees a failed append instead of dying.
 * Further tests run the built program without a display, and look for English words in the texts
 * of Qt's dialogs under the Italian translation. TestiLeggibili collects a window's texts and
 * ParoleInglesiIn searches them.
 */
#include "common/interfaccia/FinestraBase.h"
#include "common/interfaccia/Guida.h"
#include "common/interfaccia/InterazioneQt.h"
#include "common/nucleo/Archivio.h"
#include "customers/Allegati.h"
#include "customers/Clienti.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Info.h"
#include "shell/Password.h"
#include "shell/Programma.h"
#include "shell/SessioneGrafica.h"
#include "shell/Splash.h"
#include "tests/shell/Finestre.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <memory>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class Avvio : public Ambiente {};

// Keeps the order of QApplication::topLevelWidgets, so comparing the result with a one-element
// list checks both which window is visible and that it is the only one.
QList<QWidget*> FinestreVisibili() {
    QList<QWidget*> visibili;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            visibili << w;
        }
    }
    return visibili;
}

// One way of leaving the program; accedi decides whether the password is typed first, so that esci
// acts on the launcher rather than on the access window.
struct Uscita {
    const char* nome;
    bool accedi; // through the access check to the launcher first
    std::function<void()> esci;
};

TEST_F(Avvio, StartsOnTheAccessWindowAndEndsWhenTheProgramIsLeft) {
    const Uscita uscite[] = {
        {"closing the access window", false,
         [] {
             frmPassword->close();
         }},
        {"Esci of the access window", false,
         [] {
             QTest::mouseClick(ControlloDi<QWidget>(frmPassword, "cmdEsci"), Qt::LeftButton);
         }},
        {"closing the launcher", true,
         [] {
             frmAvvio->close();
         }},
        {"exit picture of the launcher", true,
         [] {
             QTest::mouseClick(ControlloDi<QWidget>(frmAvvio, "imgEsci"), Qt::LeftButton);
         }},
    };
    // The stored password is upper case and the one typed below is lower case, so the cases that
    // pass the access check expect the check to accept the lower-case entry.
    MemorizzaPassword(QStringLiteral("SEGRETO"));
    for (const Uscita& uscita : uscite) {
        SCOPED_TRACE(uscita.nome);
        // A zero-delay timer fires only once CicloProgramma has entered its event loop, so the
        // checks see the windows as the running program created them. Capturing uscita by
        // reference holds because CicloProgramma returns before the loop variable changes.
        QTimer::singleShot(0, [&uscita] {
            // Each case starts a fresh run, so these pointers must be set again at every start,
            // not only at the first.
            const QWidget* create[] = {frmPassword, frmAvvio,  frmCambiaPassword, frmGuida,
                                       frmInfo,     frmSplash, frmClienti};
            for (const QWidget* finestra : create) {
                EXPECT_NE(finestra, nullptr);
            }
            EXPECT_EQ(FinestreVisibili(), QList<QWidget*>{frmPassword});
            if (uscita.accedi) {
                Digita(ControlloDi<QLineEdit>(frmPassword, "txtPassword"), "segreto");
                QTest::mouseClick(ControlloDi<QWidget>(frmPassword, "cmdOK"), Qt::LeftButton);
                EXPECT_EQ(FinestreVisibili(), QList<QWidget*>{frmAvvio});
            }
            uscita.esci();
        });

        // Blocks until the program ends. Any of the four exits must give code 0, and afterwards
        // the access and launcher pointers are expected to be null with nothing left visible.
        EXPECT_EQ(CicloProgramma(), 0);

        EXPECT_EQ(frmPassword, nullptr);
        EXPECT_EQ(frmAvvio, nullptr);
        EXPECT_TRUE(FinestreVisibili().isEmpty());
    }
}

// What an earlier run that ended abruptly left in the program folder and in
// the attachment folder is gone once the program has started.
TEST_F(Avvio, TheStartRemovesTheFilesAnAbruptEndLeftBehind) {
    // The attachment folder must exist before a leftover can be written into it.
    ASSERT_TRUE(QDir().mkpath(CartellaAllegati()));
    // One leftover sits in the program folder and one in the attachment folder, so both places the
    // start cleans are covered.
    const QString rimasti[] = {".quadrivello-0123456789abcdef.nuovo",
                               "Documenti_Allegati/.quadrivello-fedcba9876543210.vecchio"};
    for (const QString& nome : rimasti) {
        scriviFile(nome, "rimasto");
    }
    // An ordinary attachment next to the leftover must keep its content, so the cleanup cannot
    // simply empty the folder.
    scriviFile("Documenti_Allegati/contratto.pdf", "allegato");
    // Closing the access window at the first turn of the loop ends the run straight after start,
    // so whatever the files show comes from the start alone.
    QTimer::singleShot(0, [] { frmPassword->close(); });

    EXPECT_EQ(CicloProgramma(), 0);

    for (const QString& nome : rimasti) {
        EXPECT_FALSE(QFileInfo::exists(file(nome))) << nome.toStdString();
    }
    EXPECT_EQ(leggiFile("Documenti_Allegati/contratto.pdf"), "allegato");
}

class Creazione : public Finestre {};

// Of the 29 windows created at start, the 21 dialogs are never shown: every
// use creates a fresh one. So their start instances never build a design.
TEST_F(Creazione, TheDialogsCreatedAtStartBuildNoDesign) {
    int dialoghi = 0;
    for (const QWidget* finestra : QApplication::topLevelWidgets()) {
        // A window is counted as a dialog exactly when it derives from FinestraBase<QDialog>.
        // Having no child widgets confirms what DisegnoPronto reports.
        if (const auto* dialogo = dynamic_cast<const FinestraBase<QDialog>*>(finestra)) {
            ++dialoghi;
            EXPECT_FALSE(dialogo->DisegnoPronto()) << finestra->metaObject()->className();
            EXPECT_TRUE(finestra->findChildren<QWidget*>().isEmpty())
                << finestra->metaObject()->className();
        }
    }
    EXPECT_EQ(dialoghi, 21);
}

// The hidden windows are polished (style sheets, fonts) when first shown:
// the first turn of the event loop, before the access window paints, leaves
// them alone.
TEST_F(Creazione, TheHiddenWindowsArePolishedWhenFirstShown) {
    // Records the top-level window of every widget that receives a Polish event, so a polished
    // child counts as its window.
    struct ContaRifiniture : QObject {
        bool eventFilter(QObject* oggetto, QEvent* evento) override {
            if (evento->type() == QEvent::Polish) {
                rifinite.insert(static_cast<QWidget*>(oggetto)->window());
            }
            // Returning false lets every event reach its target, so the filter only observes.
            return false;
        }
        QSet<QWidget*> rifinite;
    } conta;
    qApp->installEventFilter(&conta);
    // One turn of the event loop. No window may be polished yet.
    QCoreApplication::processEvents();
    EXPECT_TRUE(conta.rifinite.isEmpty());

    // Showing polishes during the call, so the set can be checked right after it. It must hold
    // frmAvvio alone, since its children map to it through window().
    frmAvvio->show();
    EXPECT_EQ(conta.rifinite, QSet<QWidget*>{frmAvvio});
    // conta lives on the stack, so the filter must be removed before the test returns or the
    // application would keep a dangling filter.
    qApp->removeEventFilter(&conta);
}

// The program ignores the signal of the file-size limit, so an append that
// reaches the limit is a failed operation, which the card reports, and the
// archive is as it was; by default the signal would end the program.
TEST_F(Avvio, AnAppendThatReachesTheFileSizeLimitFailsInsteadOfEndingTheProgram) {
    // The file already holds more than two receipts. The limit set below equals its current size,
    // so the first byte an append writes goes past the limit.
    const QByteArray prima(2 * TRicevuta::dimensione + 100, 'a');
    scriviFile("2026.ric", prima);
    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        // Restoring the default action means that only PreparaProcesso can make the child ignore
        // SIGXFSZ. Without it the append would end the child by the signal.
        std::signal(SIGXFSZ, SIG_DFL);
        PreparaProcesso();
        rlimit limite{};
        ::getrlimit(RLIMIT_FSIZE, &limite);
        // Only the soft limit changes, and only in the child, so the parent's writes are not
        // limited.
        limite.rlim_cur = static_cast<rlim_t>(prima.size());
        ::setrlimit(RLIMIT_FSIZE, &limite);
        // Exit code 0 means the append reported failure. _exit ends the forked copy without
        // running the test framework's exit handlers a second time.
        const bool fallito = !ArchivioRicevute(file("2026.ric")).aggiungi(TRicevuta{});
        ::_exit(fallito ? 0 : 1);
    }
    int stato = 0;
    ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
    // A child ended by a signal fails here, and the message prints the signal number.
    ASSERT_TRUE(WIFEXITED(stato)) << "ended by signal " << WTERMSIG(stato);
    EXPECT_EQ(WEXITSTATUS(stato), 0);
    // The archive must be byte-for-byte as before, so a failed append leaves no partial receipt.
    EXPECT_EQ(leggiFile("2026.ric"), prima);
}

TEST(SessioneGrafica, WithoutADisplayTheProgramSaysSoInOneLineAndEnds) {
    struct Caso {
        const char* nome;
        const char* display; // nullptr: none at all
    };
    const Caso casi[] = {
        {"no display", nullptr},
        {"a display that does not answer", ":9731"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // Removing all three variables keeps Qt from finding any platform or session inherited
        // from the test's own environment.
        for (const char* nome : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
            ambiente.remove(nome);
        }
        if (c.display != nullptr) {
            ambiente.insert("DISPLAY", c.display);
        }
        QProcess programma;
        programma.setProcessEnvironment(ambiente);
        programma.start(QStringLiteral(QUADRIVELLO_CARTELLA_BUILD "/quadrivello"), {});
        // The program has 30 seconds to give up. A hang fails here.
        ASSERT_TRUE(programma.waitForFinished(30000));

        // A normal exit with a non-zero code, not a crash, and standard error must hold exactly
        // SenzaSessioneGrafica and nothing more.
        EXPECT_EQ(programma.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(programma.exitCode(), 0);
        EXPECT_EQ(QString::fromUtf8(programma.readAllStandardError()),
                  QString::fromUtf8(SenzaSessioneGrafica));
        EXPECT_TRUE(programma.readAllStandardOutput().isEmpty());
    }
}

TEST(Traduzione, QtsOwnButtonsAndMenusAreItalian) {
    ASSERT_TRUE(CaricaTraduzioneQt()) << "qtbase_it from qt6-translations-l10n is not installed";

    // A warning box of the program, with OK and Cancel.
    QStringList pulsanti;
    AlDialogo([] { InterazioneQt().avviso(nullptr, QStringLiteral("Attenzione: prova.")); },
              [&pulsanti](QDialog* dialogo) {
                  auto* box = qobject_cast<QMessageBox*>(dialogo);
                  ASSERT_NE(box, nullptr);
                  for (const QAbstractButton* pulsante : box->buttons()) {
                      // The '&' marks a mnemonic. Removing it lets the text be compared with a
                      // plain word.
                      pulsanti << pulsante->text().remove(u'&');
                  }
              });
    EXPECT_TRUE(pulsanti.contains("Annulla")) << pulsanti.join(", ").toStdString();
    EXPECT_FALSE(pulsanti.contains("Cancel"));

    // The edit menu of an edit.
    QLineEdit campo;
    // createStandardContextMenu hands the menu to the caller, so the unique_ptr deletes it.
    const std::unique_ptr<QMenu> menu(campo.createStandardContextMenu());
    QStringList voci;
    for (const QAction* voce : menu->actions()) {
        // Menu texts carry their shortcut after a tab, so only the part before the first tab is
        // kept; for example "&Incolla\tCtrl+V" becomes "Incolla".
        voci << voce->text().remove(u'&').section(u'\t', 0, 0);
    }
    EXPECT_TRUE(voci.contains("Incolla")) << voci.join(", ").toStdString();
    EXPECT_FALSE(voci.contains("Paste"));
}

// Every text a user can read in a window: its caption, labels, buttons,
// group and tab titles, list entries, column headers and cells, hints and
// the texts of its commands and menus, hidden ones included (a page of
// options, a group shown only for some printers).
QStringList TestiLeggibili(const QWidget* finestra) {
    // The else-if chain takes only the first matching widget kind, while tooltips and window
    // titles are collected from every widget.
    QStringList testi{finestra->windowTitle()};
    for (const QWidget* w : finestra->findChildren<QWidget*>()) {
        testi << w->toolTip() << w->windowTitle();
        if (const auto* etichetta = qobject_cast<const QLabel*>(w)) {
            // Label text can be rich text, so it is converted to plain text before being kept.
            testi << QTextDocumentFragment::fromHtml(etichetta->text()).toPlainText();
        } else if (const auto* pulsante = qobject_cast<const QAbstractButton*>(w)) {
            testi << pulsante->text();
        } else if (const auto* gruppo = qobject_cast<const QGroupBox*>(w)) {
            testi << gruppo->title();
        } else if (const auto* schede = qobject_cast<const QTabWidget*>(w)) {
            for (int i = 0; i < schede->count(); ++i) {
                testi << schede->tabText(i);
            }
        } else if (const auto* scelta = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < scelta->count(); ++i) {
                testi << scelta->itemText(i);
            }
        } else if (const auto* campo = qobject_cast<const QLineEdit*>(w)) {
            testi << campo->placeholderText();
        } else if (const auto* vista = qobject_cast<const QAbstractItemView*>(w);
                   vista && vista->model()) {
            const QAbstractItemModel* modello = vista->model();
            for (int c = 0; c < modello->columnCount(vista->rootIndex()); ++c) {
                testi << modello->headerData(c, Qt::Horizontal).toString();
                for (int r = 0; r < modello->rowCount(vista->rootIndex()); ++r) {
                    testi << modello->index(r, c, vista->rootIndex()).data().toString();
                }
            }
        }
    }
    for (const QAction* azione : finestra->findChildren<QAction*>()) {
        testi << azione->text() << azione->toolTip();
    }
    // Also drops the empty strings, because QString treats empty and null as equal; most widgets
    // leave their tooltip and title unset.
    testi.removeAll(QString());
    return testi;
}

// The English words of Qt's print, printer properties and file dialogs;
// none of them is an Italian word.
const QStringList paroleInglesi = {
    "Pages",     "Page",      "Print",       "Printer",   "Properties", "Options", "Copies",
    "Collate",   "Reverse",   "Color",       "Grayscale", "Double",     "Sided",   "Duplex",
    "Long",      "Short",     "binding",     "Off",       "Advanced",   "Job",     "Paper",
    "Width",     "Height",    "Orientation", "Portrait",  "Landscape",  "Margins", "Cancel",
    "Open",      "Look",      "Back",        "Forward",   "Parent",     "Folder",  "Name",
    "Size",      "Type",      "Modified",    "Detail",    "List",       "Drive",   "Unknown",
    "Automatic", "Specify",   "ranges",      "Location",  "Preview",    "Files",   "Current",
    "Selection", "conflicts", "Range",       "Settings",
};

// The English words found among the texts, each with the text it is in.
QStringList ParoleInglesiIn(const QStringList& testi) {
    QStringList trovate;
    for (const QString& testo : testi) {
        const QStringList parole =
            QString(testo).remove(u'&').split(QRegularExpression(QStringLiteral("\\W+")));
        for (const QString& parola : paroleInglesi) {
            // Whole words are compared, ignoring case, so "Pagine" does not match "Page" while
            // "PAGE" would.
            if (parole.contains(parola, Qt::CaseInsensitive)) {
                trovate << parola + QStringLiteral(" in \"") + testo + u'"';
            }
        }
    }
    return trovate;
}

// Supplies cartella, the temporary folder the file dialog is pointed at.
class DialoghiQt : public AmbienteFile {};

TEST_F(DialoghiQt, PrintPageSetupAndFileDialogsShowNoEnglishWord) {
    ASSERT_TRUE(CaricaTraduzioneQt()) << "qtbase_it from qt6-translations-l10n is not installed";
    InterazioneQt qt;

    // The print dialog, with its printer properties and their page setup.
    QStringList stampa;
    QStringList proprieta;
    QPrinter stampante;
    // The first callable opens the dialog and the second receives it. Nesting the call opens the
    // printer properties from inside the print dialog, so both texts are collected while both
    // dialogs exist.
    AlDialogo([&] { qt.dialogoStampa(nullptr, stampante); },
              [&](QDialog* dialogo) {
                  stampa = TestiLeggibili(dialogo);
                  // Looked up by the object name Qt's print dialog gives its properties button.
                  auto* pulsante = dialogo->findChild<QPushButton*>(QStringLiteral("properties"));
                  ASSERT_NE(pulsante, nullptr);
                  AlDialogo([pulsante] { pulsante->click(); },
                            [&](QDialog* impostazioni) {
                                // The page setup: paper, orientation and margins.
                                EXPECT_NE(impostazioni->findChild<QComboBox*>(
                                              QStringLiteral("pageSizeCombo")),
                                          nullptr);
                                proprieta = TestiLeggibili(impostazioni);
                            });
              });

    // The file dialog over a folder that holds a folder.
    ASSERT_TRUE(QDir(cartella.path()).mkdir(QStringLiteral("Documenti")));
    QStringList scelta;
    AlDialogo(
        [&] {
            qt.scegliFile(nullptr, QStringLiteral("Selezionare il file"),
                          QStringLiteral("Tutti i file (*.*)|*.*"));
        },
        [&](QDialog* dialogo) {
            auto* file = qobject_cast<QFileDialog*>(dialogo);
            ASSERT_NE(file, nullptr);
            // Points the dialog at the temporary folder, which holds just the Documenti folder.
            file->setDirectory(cartella.path());
            const auto* vista = file->findChild<QTreeView*>();
            ASSERT_NE(vista, nullptr);
            // The folder's entries and their kinds are read in the background.
            EXPECT_TRUE(QTest::qWaitFor([vista] {
                const QModelIndex radice = vista->rootIndex();
                // Column 2 is the one whose text must be filled before the texts are collected, so
                // a half-loaded listing is not read.
                return vista->model()->rowCount(radice) == 1 &&
                       !vista->model()->index(0, 2, radice).data().toString().isEmpty();
            }));
            scelta = TestiLeggibili(dialogo);
        });

    for (const QStringList* testi : {&stampa, &proprieta, &scelta}) {
        // More than ten texts per dialog ensures that an empty or partly read list cannot pass the
        // English-word check.
        EXPECT_GT(testi->size(), 10);
        EXPECT_EQ(ParoleInglesiIn(*testi), QStringList()) << testi->join(" | ").toStdString();
    }
    // Positive checks that the Italian texts were actually collected.
    EXPECT_TRUE(stampa.contains(QStringLiteral("Pagine")));
    EXPECT_TRUE(scelta.contains(QStringLiteral("Cartella")));
}

} // namespace
