// Opening a document, folder, web address or mail link with the desktop.
#pragma once

#include <QString>

class TMisc {
public:
    // Hands the target to the interaction layer: "mailto:..." as a mail link,
    // an http or https address as a web address, anything else as a local
    // file or folder. Surrounding double quotes are not part of the target.
    // What the desktop answers is ignored.
    static void Open(const QString& bersaglio);
};
