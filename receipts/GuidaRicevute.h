// The help text of the receipts area, shown by the year chooser and by the
// receipt card.
#pragma once

#include <QString>
#include <QStringList>

inline const QString TitoloGuidaRicevute = QStringLiteral("Applicazione Ricevute e Tagliandi.");

// The paragraphs of the help text, in order.
QStringList GuidaRicevute();
