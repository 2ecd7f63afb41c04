/*
 * Turns a target into a URL for the interaction layer. Surrounding quotes are dropped. Mail and
 * web prefixes, in any case, keep it as an address, and anything else becomes a local file URL.
 */
#include "common/OpenURL.h"

#include "common/Interazione.h"

#include <QUrl>

namespace {

QString senzaVirgolette(const QString& testo) {
    // Only a pair of quotes at both ends is removed, so a single lone quote stays as it is.
    if (testo.size() >= 2 && testo.front() == u'"' && testo.back() == u'"') {
        return testo.mid(1, testo.size() - 2);
    }
    return testo;
}

bool iniziaPer(const QString& testo, QLatin1String prefisso) {
    return testo.startsWith(prefisso, Qt::CaseInsensitive);
}

} // namespace

void TMisc::Open(const QString& bersaglio) {
    const QString testo = senzaVirgolette(bersaglio);
    const bool indirizzo = iniziaPer(testo, QLatin1String("mailto:")) ||
                           iniziaPer(testo, QLatin1String("http://")) ||
                           iniziaPer(testo, QLatin1String("https://"));
    interazione().apri(indirizzo ? QUrl(testo) : QUrl::fromLocalFile(testo));
}
