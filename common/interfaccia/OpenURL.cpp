/*
 * Builds the warning for a target the desktop failed to open, and opens a target as a web or mail
 * address or as a local path, reporting failure through a callback.
 */
#include "common/interfaccia/OpenURL.h"

#include "common/interfaccia/Interazione.h"

#include <QApplication>
#include <QDir>
#include <QUrl>

namespace {

bool IniziaPer(const QString& testo, QLatin1String prefisso) {
    return testo.startsWith(prefisso, Qt::CaseInsensitive);
}

} // namespace

QString AperturaNonRiuscita(const QUrl& indirizzo) {
    // Local files are checked first and shown with the platform's path separators.
    if (indirizzo.isLocalFile()) {
        return QStringLiteral(
                   "Attenzione: il sistema non è riuscito ad aprire il file \"%1\".\r\n\r\n"
                   "Accertarsi che il file esista e che sul computer sia installato un "
                   "programma in grado di aprirlo.")
            .arg(QDir::toNativeSeparators(indirizzo.toLocalFile()));
    }
    // For a mailto address the URL's path is the mail address itself.
    if (indirizzo.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("Attenzione: il sistema non è riuscito ad aprire un nuovo messaggio "
                              "di posta per l'indirizzo \"%1\".\r\n\r\nAccertarsi che sul computer "
                              "sia installato un programma di posta elettronica.")
            .arg(indirizzo.path());
    }
    return QStringLiteral(
               "Attenzione: il sistema non è riuscito ad aprire l'indirizzo \"%1\".\r\n\r\n"
               "Accertarsi che sul computer sia installato un browser.")
        .arg(indirizzo.toDisplayString());
}

void TMisc::Open(const QString& bersaglio) {
    // Prefixes match in any case; every other text, relative paths included, becomes a local file
    // URL.
    const bool indirizzo = IniziaPer(bersaglio, QLatin1String("mailto:")) ||
                           IniziaPer(bersaglio, QLatin1String("http://")) ||
                           IniziaPer(bersaglio, QLatin1String("https://"));
    const QUrl url = indirizzo ? QUrl(bersaglio) : QUrl::fromLocalFile(bersaglio);
    // The answer comes after the caller went on: the warning goes over the
    // window the operator works in by then.
    InterazioneCorrente().apri(url, [url] {
        // A modal dialog open at that moment is preferred as parent over the active window, which
        // may itself be null.
        QWidget* sopra = QApplication::activeModalWidget();
        InterazioneCorrente().avviso(sopra ? sopra : QApplication::activeWindow(),
                                     AperturaNonRiuscita(url));
    });
}
