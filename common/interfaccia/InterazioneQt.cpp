#include "common/interfaccia/InterazioneQt.h"

#include "common/interfaccia/AnteprimaStampa.h"
#include "common/interfaccia/Finestra.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <iterator>

namespace {

const QString titolo = QStringLiteral("Quadrivello");

// The texts keep the Windows line breaks ("\r\n", "\n\r"); on screen each
// pair is one line break.
QString PerSchermo(QString testo) {
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    testo.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    testo.replace(u'\r', u'\n');
    return testo;
}

// Every box and dialog of the layer sits in the middle of its owner.
int Esegui(QDialog& dialogo) {
    CentraSulProprietario(&dialogo);
    return dialogo.exec();
}

int Mostra(QWidget* finestra, QMessageBox::Icon icona, const QString& testo,
           QMessageBox::StandardButtons pulsanti) {
    QMessageBox box(icona, titolo, PerSchermo(testo), pulsanti, finestra);
    return Esegui(box);
}

// Why the desktop's opener ended without opening its target, from its exit
// code as xdg-open gives it; empty when it opened it.
QString CausaFineApritore(const QString& apritore, int codice, QProcess::ExitStatus stato) {
    if (stato != QProcess::NormalExit) {
        return QStringLiteral("l'apritore \"%1\" si è interrotto").arg(apritore);
    }
    if (codice == 0) {
        return {};
    }
    static const char* const significati[] = {
        "",
        "la richiesta non è stata capita",
        "il file non esiste",
        "nessun programma del computer sa aprirlo",
        "il programma che doveva aprirlo non c'è riuscito",
    };
    const QString significato =
        codice < static_cast<int>(std::size(significati))
            ? QStringLiteral(" (%1)").arg(QString::fromUtf8(significati[codice]))
            : QString();
    return QStringLiteral("l'apritore \"%1\" è terminato con il codice %2%3")
        .arg(apritore)
        .arg(codice)
        .arg(significato);
}

} // namespace

Q_LOGGING_CATEGORY(registroApertura, "quadrivello.apertura")

QString FiltroQt(const QString& filtro) {
    const QStringList parti = filtro.split(u'|');
    QStringList voci;
    for (qsizetype i = 0; i + 1 < parti.size(); i += 2) {
        // A description that already shows its patterns in brackets keeps
        // them; Qt reads the patterns from the last brackets.
        QString descrizione = parti[i].trimmed();
        if (descrizione.endsWith(u')') && descrizione.contains(u'(')) {
            descrizione = descrizione.left(descrizione.lastIndexOf(u'(')).trimmed();
        }
        QString modelli = parti[i + 1];
        modelli.replace(u';', u' ');
        voci << QStringLiteral("%1 (%2)").arg(descrizione, modelli.simplified());
    }
    return voci.join(QStringLiteral(";;"));
}

InterazioneQt::InterazioneQt(QString apritore) : apritore_(std::move(apritore)) {}

void InterazioneQt::messaggio(QWidget* finestra, const QString& testo) {
    Mostra(finestra, QMessageBox::NoIcon, testo, QMessageBox::Ok);
}

void InterazioneQt::informazione(QWidget* finestra, const QString& testo) {
    Mostra(finestra, QMessageBox::Information, testo, QMessageBox::Ok | QMessageBox::Cancel);
}

void InterazioneQt::avviso(QWidget* finestra, const QString& testo) {
    Mostra(finestra, QMessageBox::Warning, testo, QMessageBox::Ok | QMessageBox::Cancel);
}

void InterazioneQt::errore(QWidget* finestra, const QString& testo) {
    Mostra(finestra, QMessageBox::Critical, testo, QMessageBox::Ok | QMessageBox::Cancel);
}

bool InterazioneQt::domanda(QWidget* finestra, const QString& testo) {
    return Mostra(finestra, QMessageBox::Question, testo, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void InterazioneQt::erroreGenerale(QWidget* finestra, const QString& testo) {
    Mostra(finestra, QMessageBox::Critical, testo, QMessageBox::Ok);
}

std::optional<QString> InterazioneQt::chiediValore(QWidget* finestra, const QString& titoloBox,
                                                   const QString& domanda,
                                                   const QString& predefinito) {
    QInputDialog box(finestra);
    box.setWindowTitle(titoloBox);
    box.setLabelText(domanda);
    box.setTextValue(predefinito);
    // Wide enough for the title bar to show the whole title beside its
    // buttons: the dialog takes its width from its layout, so the edit sets it.
    if (auto* campo = box.findChild<QLineEdit*>()) {
        campo->setMinimumWidth(box.fontMetrics().horizontalAdvance(titoloBox) + 120);
    }
    if (Esegui(box) != QDialog::Accepted) {
        return std::nullopt;
    }
    return box.textValue();
}

QString InterazioneQt::scegliFile(QWidget* finestra, const QString& titoloBox,
                                  const QString& filtro) {
    QFileDialog dialogo(finestra, titoloBox, QString(), FiltroQt(filtro));
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    if (Esegui(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialogo.selectedFiles().constFirst();
}

bool InterazioneQt::dialogoStampa(QWidget* finestra, QPrinter& stampante) {
    QPrintDialog dialogo(&stampante, finestra);
    return Esegui(dialogo) == QDialog::Accepted;
}

void InterazioneQt::anteprima(QWidget* finestra, QPrinter& stampante,
                              const std::function<void(QPrinter*)>& disegna) {
    AnteprimaStampa dialogo(stampante, disegna, finestra);
    dialogo.exec();
}

void InterazioneQt::apri(const QUrl& indirizzo, std::function<void()> seFallisce) {
    // The opener is a program with its one argument: no shell, no command
    // line to split. It runs beside the program, which does not wait for it
    // (an opener may stay until its viewer is closed), and it tells by its
    // exit code whether it could open the target. What it prints (the tools
    // it tried in vain, in the desktop's language) stays out of the
    // program's standard error; a failure is logged once, in our own words.
    const QString bersaglio = indirizzo.isLocalFile()
                                  ? QFileInfo(indirizzo.toLocalFile()).absoluteFilePath()
                                  : indirizzo.toString(QUrl::FullyEncoded);
    auto* processo = new QProcess(qApp);
    processo->setProgram(apritore_);
    processo->setArguments({bersaglio});
    processo->setStandardInputFile(QProcess::nullDevice());
    processo->setStandardOutputFile(QProcess::nullDevice());
    processo->setStandardErrorFile(QProcess::nullDevice());
    const auto esito = [processo, bersaglio,
                        seFallisce = std::move(seFallisce)](const QString& causa) {
        processo->deleteLater();
        // An opener still running when the program ends is stopped with it:
        // that is no failure to report.
        if (causa.isEmpty() || QCoreApplication::closingDown()) {
            return;
        }
        qCWarning(registroApertura).noquote().nospace()
            << "apertura \"" << bersaglio << "\": " << causa;
        if (seFallisce) {
            seFallisce();
        }
    };
    // A program that cannot start reports that alone; any other end comes
    // through finished.
    QObject::connect(processo, &QProcess::errorOccurred, processo,
                     [esito, processo](QProcess::ProcessError errore) {
                         if (errore == QProcess::FailedToStart) {
                             esito(QStringLiteral("l'apritore \"%1\" non si avvia: %2")
                                       .arg(processo->program(), processo->errorString()));
                         }
                     });
    QObject::connect(processo, &QProcess::finished, processo,
                     [esito, processo](int codice, QProcess::ExitStatus stato) {
                         esito(CausaFineApritore(processo->program(), codice, stato));
                     });
    processo->start();
}
