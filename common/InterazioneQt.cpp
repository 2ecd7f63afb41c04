/*
 * The program's dialogs built on Qt: message boxes titled with the program name, with Windows line
 * breaks turned into plain ones, a yes/no question, a text prompt, a file chooser, print and
 * preview dialogs, and opening with the desktop. Each dialog is built on the stack and run
 * modally, and only the answer the caller needs is returned.
 */
#include "common/InterazioneQt.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

const QString titolo = QStringLiteral("Quadrivello");

// The texts keep the Windows line breaks ("\r\n", "\n\r"); on screen each
// pair is one line break.
QString perSchermo(QString testo) {
    // Pairs are replaced before lone carriage returns, so "a\r\n\r\nb" becomes "a\n\nb" and not
    // four breaks.
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    testo.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    testo.replace(u'\r', u'\n');
    return testo;
}

void mostra(QWidget* finestra, QMessageBox::Icon icona, const QString& testo,
            QMessageBox::StandardButtons pulsanti) {
    QMessageBox box(icona, titolo, perSchermo(testo), pulsanti, finestra);
    // The button that was pressed is not passed back to the caller.
    box.exec();
}

// "Desc|*.a;*.b|Desc2|*.c" to "Desc (*.a *.b);;Desc2 (*.c)".
QString filtroQt(const QString& filtro) {
    const QStringList parti = filtro.split(u'|');
    QStringList voci;
    // Parts are taken as description and pattern pairs, and an unpaired trailing part is dropped;
    // for example, "Testo|*.txt;*.csv" gives "Testo (*.txt *.csv)".
    for (qsizetype i = 0; i + 1 < parti.size(); i += 2) {
        QString modelli = parti[i + 1];
        modelli.replace(u';', u' ');
        voci << QStringLiteral("%1 (%2)").arg(parti[i], modelli);
    }
    return voci.join(QStringLiteral(";;"));
}

} // namespace

void InterazioneQt::messaggio(QWidget* finestra, const QString& testo) {
    mostra(finestra, QMessageBox::NoIcon, testo, QMessageBox::Ok);
}

void InterazioneQt::informazione(QWidget* finestra, const QString& testo) {
    mostra(finestra, QMessageBox::Information, testo, QMessageBox::Ok | QMessageBox::Cancel);
}

void InterazioneQt::avviso(QWidget* finestra, const QString& testo) {
    mostra(finestra, QMessageBox::Warning, testo, QMessageBox::Ok | QMessageBox::Cancel);
}

void InterazioneQt::errore(QWidget* finestra, const QString& testo) {
    mostra(finestra, QMessageBox::Critical, testo, QMessageBox::Ok | QMessageBox::Cancel);
}

bool InterazioneQt::domanda(QWidget* finestra, const QString& testo) {
    QMessageBox box(QMessageBox::Question, titolo, perSchermo(testo),
                    QMessageBox::Yes | QMessageBox::No, finestra);
    // Only Yes gives true; No or closing the box gives false.
    return box.exec() == QMessageBox::Yes;
}

void InterazioneQt::erroreGenerale(QWidget* finestra, const QString& testo) {
    // This is the same as errore but offers Ok alone.
    mostra(finestra, QMessageBox::Critical, testo, QMessageBox::Ok);
}

std::optional<QString> InterazioneQt::chiediValore(QWidget* finestra, const QString& titoloBox,
                                                   const QString& domanda,
                                                   const QString& predefinito) {
    QInputDialog dialogo(finestra);
    dialogo.setWindowTitle(titoloBox);
    dialogo.setLabelText(domanda);
    dialogo.setTextValue(predefinito);
    // Wide enough for the title bar to show the whole title beside its
    // buttons: the dialog takes its width from its layout, so the edit sets it.
    if (auto* campo = dialogo.findChild<QLineEdit*>()) {
        campo->setMinimumWidth(dialogo.fontMetrics().horizontalAdvance(titoloBox) + 120);
    }
    // Cancelling gives nothing, so the caller can tell it apart from an empty value that was
    // accepted.
    if (dialogo.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialogo.textValue();
}

QString InterazioneQt::scegliFile(QWidget* finestra, const QString& titoloBox,
                                  const QString& filtro) {
    // No start folder is given, and the result is an empty text when the user cancels.
    return QFileDialog::getOpenFileName(finestra, titoloBox, QString(), filtroQt(filtro));
}

bool InterazioneQt::dialogoStampa(QWidget* finestra, QPrinter& stampante) {
    QPrintDialog dialogo(&stampante, finestra);
    // Only an accepted dialog means the printer now holds the user's settings.
    return dialogo.exec() == QDialog::Accepted;
}

void InterazioneQt::anteprima(QWidget* finestra, QPrinter& stampante,
                              const std::function<void(QPrinter*)>& disegna) {
    QPrintPreviewDialog dialogo(&stampante, finestra);
    // The preview calls disegna each time it needs pages. It is captured by reference, so it must
    // outlive exec.
    QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, &dialogo,
                     [&disegna](QPrinter* p) { disegna(p); });
    dialogo.exec();
}

void InterazioneQt::apri(const QUrl& indirizzo) {
    // Whether the desktop could open it is not reported.
    QDesktopServices::openUrl(indirizzo);
}
