// Opening a document, folder, web address or mail link with the desktop.
#pragma once

#include <QString>

class QUrl;

class TMisc {
public:
    // Hands the target to the interaction layer: "mailto:..." as a mail link,
    // an http or https address as a web address, anything else as a local
    // file or folder, each as it is (no quotes around it).
    // Returns at once; when the desktop reports that it could not open the
    // target, a warning naming it is shown over the active window.
    static void Open(const QString& bersaglio);
};

// The warning shown when the desktop could not open the target: the file
// or folder with its path, the mail address, or the web address.
QString AperturaNonRiuscita(const QUrl& indirizzo);
