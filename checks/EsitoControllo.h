// What a check window does once its check has run: the message it shows and
// whether it then closes.
#pragma once

#include <QString>

struct EsitoControllo {
    enum class Tipo {
        Avviso,       // a warning box, OK and Cancel
        Informazione, // an information box, OK and Cancel
    };

    Tipo tipo;
    QString testo;
    // False when the user is asked to correct the text and try again.
    bool chiude;

    bool operator==(const EsitoControllo&) const = default;
};
